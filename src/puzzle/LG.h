// LG, the level generator: builds all the equations of one level with the equation generator.
#pragma once

#include "core/JsonValues.h"

namespace numbleap {

class EG;
class Functions;

// The level generator: the whole list of equations of a journey level.
class LG {
public:
    LG(EG& eg, Functions& functions);

    // More equations than a damaged preset could sensibly ask for.
    static constexpr std::int64_t MAX_EQUATION_COUNT = 100;

    // The equations of a level, as tokens: the count rolled from the preset's equationCount
    // (at least one, at most MAX_EQUATION_COUNT), each equation with its own rolled operand count
    // and checked against all the earlier ones. Nothing to generate from (no preset) gives an
    // empty list and one line.
    Json generateLevel(const Json& difficultyObj, const Json& numbers);

private:
    EG& eg_;
    Functions& functions_;
};

} // namespace numbleap
