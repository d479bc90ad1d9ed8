#pragma once

#include "core/JsonValues.h"

#include <cstdint>
#include <string_view>

namespace numbleap {

class CurrentLevelSource;
class Data;
class ProfileStore;
class WorldStore;

// The arcade modes: the table of what opens each mode and its special levels, and the points
// target of an arcade level.
class ModeStore {
public:
    ModeStore(const Data& data, const ProfileStore& profiles, const WorldStore& worlds);
    ModeStore(const ModeStore&) = delete;
    ModeStore& operator=(const ModeStore&) = delete;

    // The level service, built after this one, tells the current route's level from here on.
    void start(const CurrentLevelSource& currentLevel);

    // The arcade mode table (see makeArcadeData).
    const Json arcadeData;

    // The entry of an arcade mode in arcadeData; nothing, with one console line, for any other
    // name. Not to be confused with WorldStore::getMode, the name of the mode being played.
    const Json& getMode(std::string_view mode) const;

    // The points target of an arcade level for the current profile's difficulty: 60 × level /
    // the difficulty's multiplier, a whole division for the whole multipliers (4, 2, 1) and a
    // real one for 0.5 and 0.25. In countdown (the mode of the current world; mode is not looked
    // at) it is instead the "time allowed" of the current route's level plus level / the
    // multiplier, divided the same way, so a whole division cuts toward zero.
    double getPointsReq(std::string_view mode, std::int64_t level) const;

private:
    const Data& data_;
    const ProfileStore& profiles_;
    const WorldStore& worlds_;
    const CurrentLevelSource* currentLevel_ = nullptr;
};

} // namespace numbleap
