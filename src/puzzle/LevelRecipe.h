#pragma once

#include "core/JsonValues.h"

namespace numbleap {

class EG;
class Functions;
class LG;

// How a level is built from its difficulty preset: the wheel first, then the equations from it.
// The level service, `numbleap gen`, the tests and the benchmarks all build levels through it, so
// that the same seed gives the same level everywhere.
class LevelRecipe {
public:
    struct Level {
        Json numbers = Json::array();
        Json equations = Json::array();
    };

    LevelRecipe(Functions& functions, EG& eg, LG& lg);

    // A wheel: its size rolled from the preset's "wheelCount", its numbers from a copy of the
    // preset's "numbers" table (which the wheel generator consumes).
    Json generateWheel(const Json& preset);
    // One equation on the wheel numbers: the operand count rolled from the preset's
    // "operandCount", the operators from its "availableOps", avoiding the skeletons of recent.
    Json generateEquation(const Json& preset, const Json& recent, const Json& numbers);
    // A new level: the wheel, then every equation of a journey level or the first equation of
    // an arcade run. No preset (the lookup has already said why) gives an empty level.
    Level generateLevel(const Json& preset, bool arcade);

private:
    Functions& functions_;
    EG& eg_;
    LG& lg_;
};

} // namespace numbleap
