/*
 * Draws random numbers and weighted table keys, and filters and compares JSON values. A roll sums
 * the table's weights in getMax, draws through rng, then walks the keys until the running sum
 * passes the draw. rollableKeys draws nothing: it mirrors the rule of that walk to tell which keys
 * can come up, so it and rollDie must change together.
 */
#include "base/Console.h"
#include "platform/RandomSource.h"
#include "puzzle/Functions.h"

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

std::int64_t Functions::rng(std::int64_t minN, std::int64_t maxN) {
    // An empty or reversed range gives maxN without taking a draw from the random source.
    if (minN >= maxN) {
        return maxN;
    }
    // Both ends are included, so -2 to 3 spans 6 values. Unsigned arithmetic avoids signed
    // overflow on wide ranges; the full 64-bit range wraps to 0, and the raw draw is then used
    // because a modulo by 0 is undefined.
    const std::uint64_t span =
        static_cast<std::uint64_t>(maxN) - static_cast<std::uint64_t>(minN) + 1;
    const std::uint64_t offset = span == 0 ? random_.next() : random_.next() % span;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(minN) + offset);
}

Json Functions::rollDie(const Json& table) {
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
        // The subtotal holds the weights before this key. With weights 2 and 3 the roll is 1 to 5:
        // the first key wins only on 1, the second on 2 to 5.
        if (roll >= subtotal) {
            result = &key;
        } else {
            break;
        }
        subtotal += weight;
    }
    // The total above 0 guarantees that some key was chosen, so result is not null here. A key
    // such as "4" is returned as the number 4, other keys as text.
    if (isWholeNumberText(*result)) {
        return wholeValue(*result);
    }
    return *result;
}

std::int64_t Functions::getMax(const Json& obj) const {
    std::int64_t total = 0;
    if (obj.is_object()) {
        for (const Json& value : obj) {
            total += weightOf(value);
        }
    }
    return total;
}

std::vector<std::string> Functions::rollableKeys(const Json& table) const {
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

Json& Functions::filterNullValues(Json& obj) const {
    if (!obj.is_object()) {
        return obj;
    }
    // Keys are collected first because erasing during the loop would invalidate its iterator.
    // Null, 0, "" and false go; empty arrays and objects stay.
    std::vector<std::string> keys;
    for (const auto& [key, value] : obj.items()) {
        const bool isFalse = value.is_null() || (value.is_number() && value.get<double>() == 0.0) ||
                             (value.is_string() && value.get_ref<const std::string&>().empty()) ||
                             (value.is_boolean() && !value.get<bool>());
        if (isFalse) {
            keys.push_back(key);
        }
    }
    for (const std::string& key : keys) {
        obj.erase(key);
    }
    return obj;
}

Json Functions::filterMatch(const Json& arr, const Json& mat) const {
    Json matches = Json::array();
    if (arr.is_array()) {
        for (const Json& element : arr) {
            if (sameValue(element, mat)) {
                matches.push_back(element);
            }
        }
    }
    return matches;
}

bool Functions::stringNumberSort(std::string_view a, std::string_view b) const {
    // Strictly less, as std::sort requires: texts of equal value count as equivalent.
    return wholeValue(a) < wholeValue(b);
}

} // namespace numbleap
