/*
 * Rolls a wheel one number at a time from a weight table that shrinks as it goes. Each number
 * drawn either spends some of a repeat allowance and stays in the table, or loses its key so that
 * it cannot come up again. The caller's table is changed by this, so a later wheel needs a fresh
 * copy.
 */
#include "puzzle/WheelNumbers.h"

#include "base/Console.h"
#include "puzzle/Dice.h"
#include "puzzle/ValueFilters.h"

#include <algorithm>

namespace numbleap {

namespace {

bool isNonZeroNumberKey(const std::string& key) {
    return isWholeNumberText(key) && wholeValue(key) != 0;
}

} // namespace

Json WheelNumbers::generateNumbers(std::int64_t wheelCount, Json& wheelNums) {
    if (wheelCount > MAX_WHEEL_COUNT) {
        console::printLine("generateNumbers: a wheel of " + std::to_string(wheelCount) +
                           " numbers is too many; making one of " +
                           std::to_string(MAX_WHEEL_COUNT));
        wheelCount = MAX_WHEEL_COUNT;
    }
    // A negative count, as a damaged preset may roll, places nothing and cannot overflow below.
    wheelCount = std::max<std::int64_t>(wheelCount, 0);
    // A third of the wheel may repeat, plus one for each number the table is short of: 6 numbers
    // from 4 keys allow 2 + 2 = 4.
    std::int64_t maxDuplicates = std::max<std::int64_t>(1, wheelCount / 3);
    // Must come before the keys are counted, or entries of weight 0 would pass for usable numbers
    // and lower the allowance.
    filterNullValues(wheelNums);
    const auto keyCount = static_cast<std::int64_t>(wheelNums.is_object() ? wheelNums.size() : 0);
    maxDuplicates += std::max<std::int64_t>(0, wheelCount - keyCount);

    Json wheel = Json::array();
    for (std::int64_t placed = 0; placed < wheelCount; ++placed) {
        const std::vector<std::string> rollable = Dice::rollableKeys(wheelNums);
        // Checked again for each place because keys are erased below. Without a non-zero key left,
        // the roll loop that follows would never end.
        if (std::none_of(rollable.begin(), rollable.end(), isNonZeroNumberKey)) {
            console::printLine("generateNumbers: only 0 is left to roll from " + wheelNums.dump() +
                               "; the wheel keeps " + std::to_string(placed) + " of " +
                               std::to_string(wheelCount) + " numbers");
            break;
        }
        // 0 never stands on a wheel: roll again until a number comes up.
        std::int64_t number = 0;
        while (number == 0) {
            const Json roll = dice_.rollDie(wheelNums);
            number = roll.is_number_integer() ? roll.get<std::int64_t>() : 0;
        }
        const auto copies = static_cast<std::int64_t>(filterMatch(wheel, number).size());
        // With an allowance of 1, the first number spends it and stays rollable; the next finds it
        // at 0 and loses its key, though it still joins the wheel.
        if (copies > 1 || maxDuplicates > copies) {
            --maxDuplicates;
        } else {
            wheelNums.erase(std::to_string(number));
        }
        wheel.push_back(number);
    }
    return wheel;
}

} // namespace numbleap
