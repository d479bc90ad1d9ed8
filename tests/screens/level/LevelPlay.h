#pragma once

#include "core/JsonValues.h"
#include "level/LevelStore.h"
#include "platform/Geometry.h"
#include "services/Services.h"

#include <cstdint>
#include <string>
#include <vector>

namespace numbleap::test {

// Gives the current profile what the profile gate asks for, and a difficulty.
inline void completeProfile(Services& services) {
    Json& profile = services.profileStore.getCurrentProfile();
    profile["avatar"] = "cat";
    profile["difficulty"] = "beginner";
    profile["created"] = "1 January 2026";
    services.profileStore.save();
}

inline void enterLevel(Services& services, std::int64_t level,
                       const std::string& mode = "journey") {
    services.history.assign("/level", Json{{"level", level}, {"mode", mode}});
}

// The wheel positions of the current equation's operands, in order: the answer it was made from.
inline std::vector<std::int64_t> operandPositions(LevelStore& level) {
    const Json equation = level.getCurrentEquation();
    const Json& wheel = level.getNumbers();
    std::vector<std::int64_t> positions;
    for (std::size_t i = 0; i + 2 < equation.size(); i += 2) {
        for (std::size_t at = 0; at < wheel.size(); ++at) {
            if (realOf(wheel[at]) == realOf(equation[i])) {
                positions.push_back(static_cast<std::int64_t>(at));
                break;
            }
        }
    }
    return positions;
}

// Chooses the right numbers as the number widgets would, and lets go.
inline void answerRight(LevelStore& level) {
    for (const std::int64_t position : operandPositions(level)) {
        level.addNumber(position, Vec2{100.0f * static_cast<float>(position), 50.0f});
    }
    level.checkNums();
}

} // namespace numbleap::test
