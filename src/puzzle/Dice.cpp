#include "puzzle/Dice.h"

#include "base/Console.h"
#include "platform/RandomSource.h"

#include <algorithm>

namespace numbleap {

namespace {

// Weights are whole numbers; one below zero can never be rolled, like a zero. Capping absurd
// weights keeps every sum of a table's weights far from overflowing.
constexpr std::int64_t MAX_WEIGHT = 1'000'000'000;

std::int64_t weightOf(const Json& value) {
    return std::clamp<std::int64_t>(wholeOf(value), 0, MAX_WEIGHT);
}

} // namespace

std::int64_t Dice::rng(std::int64_t minN, std::int64_t maxN) {
    if (minN >= maxN) {
        return maxN;
    }
    const std::uint64_t span =
        static_cast<std::uint64_t>(maxN) - static_cast<std::uint64_t>(minN) + 1;
    const std::uint64_t offset = span == 0 ? random_.next() : random_.next() % span;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(minN) + offset);
}

Json Dice::rollDie(const Json& table) {
    const std::int64_t total = getMax(table);
    if (total <= 0) {
        console::printLine("rollDie: no key of the table " + table.dump() +
                           " has a weight above 0; nothing rolled");
        return nullptr;
    }
    const std::int64_t roll = rng(1, total);
    std::int64_t subtotal = 0;
    const std::string* result = nullptr;
    for (const auto& [key, value] : table.items()) {
        const std::int64_t weight = weightOf(value);
        if (weight == 0) {
            continue;
        }
        if (roll >= subtotal) {
            result = &key;
        } else {
            break;
        }
        subtotal += weight;
    }
    if (isWholeNumberText(*result)) {
        return wholeValue(*result);
    }
    return *result;
}

std::int64_t Dice::getMax(const Json& obj) {
    std::int64_t total = 0;
    if (obj.is_object()) {
        for (const Json& value : obj) {
            total += weightOf(value);
        }
    }
    return total;
}

std::vector<std::string> Dice::rollableKeys(const Json& table) {
    std::vector<std::string> keys;
    if (!table.is_object()) {
        return keys;
    }
    bool firstIsSingleRoll = false;
    for (const auto& [key, value] : table.items()) {
        const std::int64_t weight = weightOf(value);
        if (weight == 0) {
            continue;
        }
        if (keys.empty()) {
            firstIsSingleRoll = weight == 1;
        }
        keys.push_back(key);
    }
    // The first key wins one roll fewer than its weight, so a weight of 1 wins none unless the
    // key stands alone.
    if (keys.size() > 1 && firstIsSingleRoll) {
        keys.erase(keys.begin());
    }
    return keys;
}

} // namespace numbleap
