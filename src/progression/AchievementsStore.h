#pragma once

#include "base/Signal.h"
#include "base/Subscriber.h"
#include "core/JsonValues.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace numbleap {

class Database;
class Global;
class History;
class ProfileStore;
class StatsStore;

// The twelve achievements of the current profile: each watches one statistic, is tested on every
// frame until it is earned, and when earned is announced, pays its reward in gems and is written
// to the profile's achievements file. The table follows the current profile.
class AchievementsStore : public Subscriber {
public:
    AchievementsStore(Database& database, const History& history, Global& global,
                      ProfileStore& profiles, StatsStore& stats);
    AchievementsStore(const AchievementsStore&) = delete;
    AchievementsStore& operator=(const AchievementsStore&) = delete;

    // Follows every change of the current profile, and loads the current one's table.
    void start();

    // Title -> {"achieved", "description", "function", "requirement", "reward", "stat",
    // "title"}, in the game's order. "function" names the test (greaterThanOrEqual or
    // lessThanOrEqual) that "requirement" and the statistic "stat" are given to; "reward" is the
    // gems paid, as a text of digits.
    static const Json achievementsTemplate;
    // The table of the current profile: the template with the profile's "achieved" flags.
    Json achievements;

    bool isAchieved(std::string_view title) const;
    // Only "achieved" is taken from the profile's file; everything else is the template's.
    void loadAchievements();
    void saveAchievements();
    // Earns, in table order, every achievement not yet earned whose test is met; each test reads
    // the statistics as the rewards before it left them.
    void checkAchievements();
    // Marks, announces (to the level's completion overlay on a level route, by a toast
    // elsewhere), writes the savegame, pays the reward and writes the table.
    void achieveAchievement(std::string_view title);
    // achievements.json for profile 0, achievements_<index>.json for the others.
    std::filesystem::path getFileName() const;

    // The tests: the statistic is not 0 and is at least, or at most, count.
    bool greaterThanOrEqual(std::int64_t count, std::string_view statName);
    bool lessThanOrEqual(std::int64_t count, std::string_view statName);

    // The record of an achievement earned while a level route is shown.
    Signal<const Json&> Achievements_achievementsAchieved;

private:
    bool isMet(const Json& record);

    Database& database_;
    const History& history_;
    Global& global_;
    ProfileStore& profiles_;
    StatsStore& stats_;
};

} // namespace numbleap
