/*
 * Keeps the table of achievements for the current profile and awards those whose requirement the
 * stats meet. The fixed template supplies the texts, tests and rewards, and the profile's file
 * supplies only which ones are achieved. start() loads the table and reloads it on each profile
 * update. checkAchievements() then compares the unachieved ones with StatsStore, and
 * achieveAchievement() marks, announces, pays and saves each one that passes.
 */
#include "progression/AchievementsStore.h"

#include "base/Console.h"
#include "core/Database.h"
#include "core/Global.h"
#include "core/History.h"
#include "progression/ProfileStore.h"
#include "progression/StatsStore.h"

#include <string>

namespace numbleap {

namespace {

Json achievement(const char* title, const char* description, const char* stat, const char* function,
                 std::int64_t requirement, const char* reward) {
    return Json{{"achieved", false},    {"description", description},
                {"function", function}, {"requirement", requirement},
                {"reward", reward},     {"stat", stat},
                {"title", title}};
}

// Each row names a stat, a test and the number to test against; isMet() reads these back by name.
// The title is the key both here and in the saved file, so a renamed achievement starts out
// unachieved for existing players.
Json makeTemplate() {
    // These texts must match the names that isMet() compares, or the achievement can never be met.
    constexpr const char* AT_LEAST = "greaterThanOrEqual";
    constexpr const char* AT_MOST = "lessThanOrEqual";
    const struct {
        const char* title;
        const char* description;
        const char* stat;
        const char* function;
        std::int64_t requirement;
        const char* reward;
    } rows[] = {
        {"Numbleap",
         "something about something did something to someone. And when someone somewhat "
         "thought something was somewhere, they thought some somebody would somehow find some "
         "sums from some numbers on some thing that finds numbers from something.",
         "equationsCorrect", AT_LEAST, 1, "100"},
        {"Equation Expert", "Solve 1000 equations", "equationsCorrect", AT_LEAST, 1000, "100"},
        {"I Need Help", "Use your first hint", "hintsUsed", AT_LEAST, 1, "100"},
        {"We are Not Alone", "Use 10 hints", "hintsUsed", AT_LEAST, 10, "100"},
        {"Weapons of Math Destruction", "Use 100 hints", "hintsUsed", AT_LEAST, 100, "100"},
        {"Shiny", "Earn 100 gems", "gemsEarned", AT_LEAST, 100, "100"},
        {"I've Got More", "Spend 5000 gems", "gemsSpent", AT_LEAST, 5000, "100"},
        {"Master of Trade", "Spend 100000 gems", "gemsSpent", AT_LEAST, 100000, "100"},
        {"Speed Demon", "Solve an equation in under 2 seconds", "fastestEquationTime", AT_MOST, 2,
         "100"},
        {"Streaky", "Maintain a 10-equation streak", "longestStreak", AT_LEAST, 10, "1000"},
        {"Cool Your Jets", "Maintain a 50-equation streak", "longestStreak", AT_LEAST, 50, "1000"},
        {"On Fire", "Maintain a 100-equation streak", "longestStreak", AT_LEAST, 100, "1000"},
    };
    Json table = Json::object();
    for (const auto& row : rows) {
        table[row.title] = achievement(row.title, row.description, row.stat, row.function,
                                       row.requirement, row.reward);
    }
    return table;
}

// The type is tested first because get<bool>() throws on anything but a boolean; a missing or
// malformed flag thus counts as false.
bool isTrue(const Json& flag) {
    return flag.is_boolean() && flag.get<bool>();
}

} // namespace

const Json AchievementsStore::achievementsTemplate = makeTemplate();

// The table starts as the bare template, so until start() has run every known title answers as not
// achieved.
AchievementsStore::AchievementsStore(Database& database, const History& history, Global& global,
                                     ProfileStore& profiles, StatsStore& stats)
    : achievements(achievementsTemplate), database_(database), history_(history), global_(global),
      profiles_(profiles), stats_(stats) {}

void AchievementsStore::start() {
    global_.Global_updateProfile.connect(*this, [this] { loadAchievements(); });
    loadAchievements();
}

bool AchievementsStore::isAchieved(std::string_view title) const {
    const auto found = achievements.find(std::string(title));
    if (found == achievements.end()) {
        console::printLine("isAchieved: there is no achievement named \"" + std::string(title) +
                           "\"");
        return false;
    }
    return isTrue(valueUnder(*found, "achieved"));
}

// Going back to the template first keeps one profile's flags from leaking into the next, and
// leaves a clean table at each early return.
void AchievementsStore::loadAchievements() {
    achievements = achievementsTemplate;
    const std::filesystem::path path = getFileName();
    if (!database_.exists(path)) {
        return;
    }
    const Json saved = database_.readJsonFile(path, Json::object());
    if (!saved.is_object()) {
        database_.setAside(path, "does not hold a table of achievements");
        return;
    }
    // Only the flag is taken from the file, so changed texts, requirements and rewards reach old
    // saves. Titles that the template lacks are ignored and vanish with the next save.
    for (auto& [title, record] : achievements.items()) {
        if (saved.contains(title)) {
            record["achieved"] = isTrue(valueUnder(saved[title], "achieved"));
        }
    }
}

void AchievementsStore::saveAchievements() {
    database_.saveJsonFile(getFileName(), achievements);
}

void AchievementsStore::checkAchievements() {
    // Walks the constant template rather than achievements, so the loop stays valid even if a
    // listener causes loadAchievements() to replace the table in the middle.
    for (const auto& [title, unused] : achievementsTemplate.items()) {
        if (!isAchieved(title) && isMet(achievements[title])) {
            achieveAchievement(title);
        }
    }
}

// Does not ask whether the title is already achieved: calling it twice pays the reward twice, so
// ask isAchieved() first, as checkAchievements() does. The flag is set before anything is
// announced or paid, so whatever those calls set off already finds it true.
void AchievementsStore::achieveAchievement(std::string_view title) {
    const auto found = achievements.find(std::string(title));
    if (found == achievements.end()) {
        console::printLine("achieveAchievement: there is no achievement named \"" +
                           std::string(title) + "\"");
        return;
    }
    (*found)["achieved"] = true;
    // A copy: whoever hears of it may keep it, whatever happens to the table later.
    const Json record = *found;
    // Within a level the signal carries the news; on other routes a toast does.
    if (history_.currentRoute().isMatch("/level")) {
        Achievements_achievementsAchieved.emit(record);
    } else {
        global_.queueToast(Json{{"title", "Congratulations"},
                                {"desc", "You have earned the achievement, " + std::string(title)},
                                {"pos", {0, 150}}});
    }
    global_.save();
    // The reward is kept as text, such as "100", and turned into a whole number here.
    profiles_.updateGems(wholeOf(record["reward"]));
    saveAchievements();
}

// Asks for the profile on each call, so loading and saving follow a change of profile. Profile 0
// has "achievements" and profile 2 has "achievements_2".
std::filesystem::path AchievementsStore::getFileName() const {
    const std::int64_t index = global_.getCurrentProfile();
    std::string name = "achievements";
    if (index != 0) {
        name += "_" + std::to_string(index);
    }
    return database_.namedFilePath(name);
}

// With a requirement of 1000, a stat of 999 fails and 1000 passes.
bool AchievementsStore::greaterThanOrEqual(std::int64_t count, std::string_view statName) {
    const double stat = realOf(stats_.getStat(statName));
    return stat != 0 && stat >= static_cast<double>(count);
}

// A stat of 0 means nothing has been recorded yet. Without that test a fastestEquationTime of 0
// would meet "at most 2" before any equation was solved.
bool AchievementsStore::lessThanOrEqual(std::int64_t count, std::string_view statName) {
    const double stat = realOf(stats_.getStat(statName));
    return stat != 0 && stat <= static_cast<double>(count);
}

// Expects a record from the template: indexing a const Json requires that the key exists, and
// loading never removes one.
bool AchievementsStore::isMet(const Json& record) {
    const std::string function = valueText(record["function"]);
    const std::int64_t count = wholeOf(record["requirement"]);
    const std::string stat = valueText(record["stat"]);
    if (function == "greaterThanOrEqual") {
        return greaterThanOrEqual(count, stat);
    }
    if (function == "lessThanOrEqual") {
        return lessThanOrEqual(count, stat);
    }
    // An unknown test name counts as not met, so nothing is paid for it.
    console::printLine("checkAchievements: there is no achievement test named \"" + function +
                       "\"");
    return false;
}

} // namespace numbleap
