#pragma once

#include "core/JsonValues.h"

#include <cstdint>
#include <string>
#include <vector>

namespace numbleap {

class RandomSource;

// Weighted dice: whole numbers in a range, and keys of a weight table rolled with a chance that
// follows their weights. A weight table maps key texts to whole weights; a weight of 0 (or
// below) never rolls, and weights above a billion count as a billion.
class Dice {
public:
    explicit Dice(RandomSource& random) : random_(random) {}

    // A whole number from minN to maxN inclusive; maxN when minN >= maxN.
    std::int64_t rng(std::int64_t minN, std::int64_t maxN);

    // The first non-zero key wins one roll fewer than its weight and the last one roll more.
    // Keys that spell a whole number come back as whole numbers, other keys as texts. A table
    // without any non-zero weight gives nothing, with one console line.
    Json rollDie(const Json& table);

    // The sum of the weights.
    static std::int64_t getMax(const Json& obj);

    // The keys of a table that some roll can give: every non-zero key, except a first key of
    // weight 1 when another non-zero key follows it.
    static std::vector<std::string> rollableKeys(const Json& table);

private:
    RandomSource& random_;
};

} // namespace numbleap
