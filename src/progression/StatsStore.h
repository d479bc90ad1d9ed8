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
class ProfileStore;

// The statistics of every profile: running counts and averages of right and wrong answers,
// answer times, streaks, gems and hints, one record per profile index in stats.json. It only
// listens: five events of other services update the current profile's record, and each change
// rewrites the whole file.
class StatsStore : public Subscriber {
public:
    StatsStore(Database& database, Global& global, ProfileStore& profiles);
    StatsStore(const StatsStore&) = delete;
    StatsStore& operator=(const StatsStore&) = delete;

    // Reads stats.json (a single record of an older version counts as profile 0's), completes
    // the current profile's record and writes the file back; with no file, nothing is written.
    // The level service, built after this one, reports wrong answers (badGuess: whether it was
    // a real guess) and answer times (equationStats: seconds) through its two events.
    void start(Signal<bool>& badGuess, Signal<double>& equationStats);

    // The keys of a record in their order, every default 0.
    static const Json statsTemplate;
    // The stats records in the order they were added; the first one of an index is that
    // profile's.
    Json fileState = Json::array();

    // The record of the current profile; a new one from the template is appended when there is
    // none (saved with the next change).
    Json& getProfileStats();
    // The value under stat in the current profile's record; nothing for a key it lacks.
    Json getStat(std::string_view stat);
    // Right and wrong answers of the current profile.
    std::int64_t getTotalEquations();

    std::filesystem::path getFileName() const;
    void save();

    // A streak of right answers ended with this length (above 0).
    void handleResetStreak(int streak);
    // A right answer took this many seconds.
    void handleEquationStats(double time);
    void handleBadGuess(bool isRealGuess);
    void handleGemsChanged(std::int64_t prevGems, std::int64_t nextGems);
    void handleUpdateHintStats();

private:
    void load();

    Database& database_;
    Global& global_;
    ProfileStore& profiles_;
};

} // namespace numbleap
