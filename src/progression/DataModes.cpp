#include "progression/DataModes.h"

#include <array>

namespace numbleap {

namespace {

Json difficulties() {
    return {"easy", "moderate", "hard", "insane"};
}

Json speeds() {
    return {"sluggish", "relaxed", "normal", "brisk", "lightning"};
}

} // namespace

// The difficulty changes every five levels and the speed runs through all five within them,
// while the time allowance drops after levels 8 and 14.
std::map<std::int64_t, Json> makeModeDifficultyMap() {
    constexpr std::array<int, 20> TIME_ALLOWED = {300, 300, 300, 300, 300, 300, 300, 300, 180, 180,
                                                  180, 180, 180, 180, 60,  60,  60,  60,  60,  60};
    std::map<std::int64_t, Json> rows;
    for (std::size_t i = 0; i < TIME_ALLOWED.size(); ++i) {
        rows[static_cast<std::int64_t>(i) + 1] = Json{{"difficulty", difficulties()[i / 5]},
                                                      {"time allowed", TIME_ALLOWED[i]},
                                                      {"speed", speeds()[i % 5]}};
    }
    return rows;
}

Json makeModeSettings() {
    Json settings = Json::object();
    settings["countdown"] = {{"difficulty", difficulties()}, {"time allowed", {60, 180, 300}}};
    settings["gauntlet"] = {{"difficulty", difficulties()}, {"speed", speeds()}};
    settings["suddenDeath"] = {{"difficulty", difficulties()}};
    return settings;
}

} // namespace numbleap
