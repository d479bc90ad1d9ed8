/*
 * Spends hint items on the equation being played. useHint is the entry point: it checks that the
 * item exists, is owned and has an equation to act on, then passes the compass to useCompass, the
 * GPS to useGPS, and has the level replace the equation for the map. Both helpers act through the
 * level service and report a refusal as false, which makes useHint return before the inventory
 * count is touched.
 */
#include "base/Console.h"
#include "base/Saturating.h"
#include "core/Global.h"
#include "platform/RandomSource.h"
#include "progression/Data.h"
#include "progression/HintTarget.h"
#include "progression/ProfileStore.h"
#include "puzzle/EquationTokens.h"

#include <set>
#include <vector>

namespace numbleap {

bool ProfileStore::useHint(std::string_view type) {
    const std::string item(type);
    if (!data_.buyables.contains(item)) {
        console::printLine("useHint: there is no hint item named \"" + item + "\"");
        return false;
    }
    if (wholeOf(valueUnder(getInventory(), item)) <= 0) {
        return false;
    }
    if (!hasLevel("useHint")) {
        return false;
    }
    // Held by value, so the item works on the equation as it stood here, whatever the level does
    // meanwhile.
    const Json equation = level_->getCurrentEquation();
    if (equation.empty()) {
        console::printLine("useHint: there is no equation to use the " + item + " on");
        return false;
    }
    // Every check that must refuse without any effect has to stand above this line, because from
    // here on the streak is gone.
    global_.resetCurrentStreak();
    if (item == "compass" && !useCompass(equation)) {
        return false;
    }
    if (item == "map") {
        level_->newEquation();
    }
    if (item == "gps" && !useGPS(equation)) {
        return false;
    }
    // Lowered only now: the map's reload, or the GPS's whole answer, has already run.
    Json& count = getInventory()[item];
    count = saturatingAdd(wholeOf(count), -1);
    // StatsStore adds to its hint count on this signal, so it must stay behind the refusals above.
    Profile_updateHintStats.emit();
    save();
    return true;
}

bool ProfileStore::hasLevel(std::string_view operation) const {
    if (level_ == nullptr) {
        console::printLine(std::string(operation) + ": the profiles have no level to act on");
    }
    return level_ != nullptr;
}

bool ProfileStore::useCompass(const Json& equation) {
    if (!hasLevel("useCompass")) {
        return false;
    }
    std::set<std::int64_t> hinted;
    // The keys of the used hints are operand positions as text; they become numbers to match the
    // loop below.
    for (const auto& [position, number] : level_->getUsedHints().items()) {
        hinted.insert(wholeValue(position));
    }
    std::vector<std::int64_t> candidates;
    // Operands sit at the even tokens with an operator or "=" after each: 3 + 4 = 7 has five
    // tokens, and 5 / 2 gives 2 operands, which leaves the result out.
    const auto operandCount = static_cast<std::int64_t>(equation.size() / 2);
    for (std::int64_t position = 0; position < operandCount; ++position) {
        if (!hinted.contains(position)) {
            candidates.push_back(position);
        }
    }
    if (candidates.size() <= 1) {
        global_.queueToast(toast("Sorry!", "You cannot use a compass to fill in the last box"));
        return false;
    }
    const std::int64_t candidate = candidates[random_.next() % candidates.size()];
    Profile_compassUsed.emit(valueText(equation[static_cast<std::size_t>(2 * candidate)]),
                             candidate);
    return true;
}

bool ProfileStore::useGPS(const Json& equation) {
    if (!hasLevel("useGPS")) {
        return false;
    }
    const Json& wheel = level_->getNumbers();
    // Positions are gathered in full before anything is selected, so an operand that is not on the
    // wheel leaves the player's selection as it was.
    std::vector<std::int64_t> positions;
    for (const Json& token : equation) {
        // What follows "=" is the result, which is not picked on the wheel.
        if (token == "=") {
            break;
        }
        if (!isNumberToken(valueText(token))) {
            continue;
        }
        std::int64_t position = 0;
        while (position < static_cast<std::int64_t>(wheel.size()) &&
               realOf(wheel[static_cast<std::size_t>(position)]) != realOf(token)) {
            ++position;
        }
        if (position == static_cast<std::int64_t>(wheel.size())) {
            console::printLine("useGPS: the operand " + valueText(token) +
                               " of the equation is not on the wheel");
            return false;
        }
        positions.push_back(position);
    }
    for (const std::int64_t position : positions) {
        level_->addNumber(position, std::nullopt);
    }
    level_->checkNums();
    return true;
}

} // namespace numbleap
