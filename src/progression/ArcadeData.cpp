/*
 * Builds the unlock conditions of the arcade modes as plain JSON; no condition is tested here.
 * Small helpers wrap a predicate's name and its argument into a requirement, special() attaches
 * one to a level, and mode() joins both kinds into the entry that makeArcadeData stores under the
 * mode's key. ModeStore builds the table once, in its constructor, and hands out entries by key.
 */
#include "progression/ArcadeData.h"

namespace numbleap {

namespace {

// The same 20 is held separately by profile_limits::ARCADE_LEVELS and by the rows of
// makeModeDifficultyMap, so the three have to change together.
constexpr int LEVEL_COUNT = 20;

// journey(30) becomes {"function": "journeyLevelCompleted", "req": 30}; req is a Json so that
// level numbers and achievement titles fit one shape.
Json requirement(const char* function, Json req) {
    return Json{{"function", function}, {"req", std::move(req)}};
}

Json journey(int level) {
    return requirement("journeyLevelCompleted", level);
}

Json achievement(const char* title) {
    return requirement("isAchievementAchieved", title);
}

// The single requirement still goes into an array, which gives a level the same "requirements"
// shape as a mode.
Json special(const char* description, Json req) {
    return Json{{"description", description}, {"requirements", Json::array({std::move(req)})}};
}

Json mode(const char* description, Json requirements, Json levels) {
    return Json{{"description", description},
                {"requirements", std::move(requirements)},
                {"levelCount", LEVEL_COUNT},
                {"levels", std::move(levels)}};
}

} // namespace

// Level keys are texts, as JSON object keys must be, so level 8 is found under "8".
Json makeArcadeData() {
    Json table = Json::object();
    table["countdown"] =
        mode("Complete journey level 30 to unlock", Json::array({journey(30)}),
             {{"8", special("beat level 50 in journey mode", journey(50))},
              {"12", special("earn \"Streaky\" achievement", achievement("Streaky"))},
              {"15", special("earn \"Speed Demon\" achievement", achievement("Speed Demon"))}});
    table["gauntlet"] = mode(
        "Complete Countdown/Sudden Death modes and Journey level 200 to unlock",
        Json::array({journey(200), requirement("countdownLevelCompleted", 15),
                     requirement("suddenDeathLevelCompleted", 10)}),
        {{"5", special("beat level 250 in journey mode", journey(250))},
         {"10", special("earn \"On Fire\" achievement", achievement("On Fire"))},
         {"15", special("earn \"Equation Expert\" achievement", achievement("Equation Expert"))},
         {"18", special("beat level 350 in journey mode", journey(350))}});
    table["suddenDeath"] =
        mode("Complete Countdown Mode and Journey Level 100 to unlock",
             Json::array({journey(100), requirement("countdownLevelCompleted", 10)}),
             {{"3", special("beat level 120 in journey mode", journey(120))},
              {"12", special("earn \"Cool Your Jets\" achievement", achievement("Cool Your Jets"))},
              {"15", special("beat level 160 in journey mode", journey(160))}});
    return table;
}

} // namespace numbleap
