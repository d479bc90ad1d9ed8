/*
 * Checks the linter that compares presets and the level map with the limits the puzzle generator
 * needs. The builders below make a small data set without faults. Each case of the second test
 * breaks one thing in a fresh copy of it and looks for the matching line. The base data must
 * therefore stay free of faults, or a line could come from the base instead of the break.
 */
#include "puzzle/DifficultyLint.h"

#include "PuzzleFixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace numbleap {
namespace {

// Gives each listed key a weight, 0 unless the second argument names another. A weight whose key
// is not listed is dropped, so an unknown key has to be added to the result afterwards.
Json table(const std::vector<std::string>& keys, const Json& weights) {
    Json result = Json::object();
    for (const std::string& key : keys) {
        // The object check is needed because value throws on null, and null is what an empty pair
        // of braces passes in.
        result[key] = weights.is_object() ? weights.value(key, 0) : 0;
    }
    return result;
}

// The weights of each table add up to 100, as in 60 + 40 for the operators. The largest weighted
// operand count, 3, still fits the smallest weighted wheel, also 3, and the number 0 has no
// weight. A change to these figures can add faults to the cases below.
Json soundPreset(const std::string& id, const std::string& name) {
    return {{"id", id},
            {"name", name},
            {"availableOps", table({"+", "-", "*", "/"}, {{"+", 60}, {"/", 40}})},
            {"equationCount", table(test::numberKeys(3, 20), {{"3", 50}, {"4", 50}})},
            {"numbers", table(test::numberKeys(-10, 20), {{"2", 50}, {"6", 50}})},
            {"operandCount", table(test::numberKeys(2, 4), {{"2", 70}, {"3", 30}})},
            {"wheelCount", table(test::numberKeys(3, 7), {{"3", 40}, {"5", 60}})}};
}

Json soundPresets() {
    return {{"a", soundPreset("a", "Alpha")}, {"b", soundPreset("b", "Beta")}};
}

// Each difficulty needs a level 0, so that the first level has a preset; the 100 gives the cases a
// second entry to break.
Json soundMap() {
    Json map = Json::object();
    for (const char* difficulty : {"beginner", "easy", "moderate", "hard", "insane"}) {
        map[difficulty] = {{"0", "a"}, {"100", "b"}};
    }
    return map;
}

TEST(DifficultyLint, SoundDataHaveNoFaults) {
    EXPECT_EQ(lintDifficultyData(soundPresets(), soundMap()), std::vector<std::string>{});
}

TEST(DifficultyLint, EachBrokenLimitGivesOneClearLine) {
    const struct {
        const char* expected;
        // Receives both documents, since some cases break the presets and others the map.
        std::function<void(Json& presets, Json& map)> breakData;
    } cases[] = {
        {"preset \"Alpha\" (a): numbers gives the number 0 a weight",
         [](Json& p, Json&) { p["a"]["numbers"]["0"] = 10, p["a"]["numbers"]["2"] = 40; }},
        {"preset \"Alpha\" (a): numbers gives no number other than 0 a weight",
         [](Json& p, Json&) {
             // The whole weight of 100 moves to the number 0, so the sum stays right and only the
             // choice of number is at fault.
             p["a"]["numbers"] = table(test::numberKeys(-10, 20), {{"0", 100}});
         }},
        {"preset \"Alpha\" (a): availableOps has no non-zero weight",
         [](Json& p, Json&) {
             p["a"]["availableOps"] = table({"+", "-", "*", "/"}, {});
         }},
        {"preset \"Alpha\" (a): availableOps weights no operator other than \"/\"",
         [](Json& p, Json&) {
             // Division alone cannot be relied on, since a wheel may hold no divisor; the sum of
             // 100 is still correct.
             p["a"]["availableOps"] = table({"+", "-", "*", "/"}, {{"/", 100}});
         }},
        {"preset \"Alpha\" (a): operandCount weights 4 operands but wheelCount weights a wheel "
         "of 3",
         [](Json& p, Json&) {
             // Four operands need four wheel entries, but the wheel of 3 keeps its weight of 40,
             // so the two tables contradict each other.
             p["a"]["operandCount"] = table(test::numberKeys(2, 4), {{"4", 100}});
         }},
        {"preset \"Alpha\" (a): equationCount weights add up to 99, not 100",
         [](Json& p, Json&) { p["a"]["equationCount"]["3"] = 49; }},
        {"preset \"Alpha\" (a): wheelCount weights add up to 9223372036854775807, not 100",
         [](Json& p, Json&) { p["a"]["wheelCount"]["3"] = p["a"]["wheelCount"]["5"] = 9e18; }},
        {"preset \"Alpha\" (a): availableOps weights add up to 9223372036854775807, not 100",
         [](Json& p, Json&) {
             // Three weights of 9e18 come to about 2.7e19, which is beyond even an unsigned 64-bit
             // number. The sum has to stop at the largest signed value, because a wrapped one
             // could look like an ordinary positive number.
             p["a"]["availableOps"]["+"] = p["a"]["availableOps"]["-"] =
                 p["a"]["availableOps"]["*"] = 9e18;
         }},
        {"preset \"Alpha\" (a): wheelCount \"5\" has the weight 59.5",
         [](Json& p, Json&) { p["a"]["wheelCount"]["5"] = 59.5; }},
        {"preset \"Alpha\" (a): wheelCount \"5\" has the weight -60",
         [](Json& p, Json&) { p["a"]["wheelCount"]["5"] = -60; }},
        {"preset \"Alpha\" (a): wheelCount has the unknown key \"8\"",
         [](Json& p, Json&) { p["a"]["wheelCount"]["8"] = 0; }},
        {"preset \"Alpha\" (a): operandCount lacks the key \"4\"",
         [](Json& p, Json&) { p["a"]["operandCount"].erase("4"); }},
        {"preset \"Alpha\" (a): numbers is missing or not a weight table",
         [](Json& p, Json&) { p["a"].erase("numbers"); }},
        {"preset \"Alpha\" (b): has the name \"Alpha\" of another preset",
         [](Json& p, Json&) { p["b"]["name"] = "Alpha"; }},
        {"preset \"Alpha\" (a): its \"id\" is not \"a\"",
         [](Json& p, Json&) { p["a"]["id"] = "z"; }},
        {"preset \"Alpha\" (a): allowNegatives is not true or false",
         [](Json& p, Json&) { p["a"]["allowNegatives"] = "yes"; }},
        {"difficulty-map.json: \"hard\" has no level \"0\"",
         [](Json&, Json& m) { m["hard"].erase("0"); }},
        {"difficulty-map.json: \"easy\" level \"100\" names the preset \"c\", which does not "
         "exist",
         [](Json&, Json& m) { m["easy"]["100"] = "c"; }},
        {"difficulty-map.json: \"insane\" has no level table",
         [](Json&, Json& m) { m.erase("insane"); }},
        {"difficulty-map.json: \"nightmare\" is not a difficulty",
         [](Json&, Json& m) {
             m["nightmare"] = {{"0", "a"}};
         }},
        {"difficulty-map.json: \"easy\" level \"400\" is not a level from 0 to 398",
         [](Json&, Json& m) { m["easy"]["400"] = "a"; }},
        {"difficulty-presets.json: not a dictionary of presets",
         [](Json& p, Json&) { p = Json::array(); }},
    };
    for (const auto& c : cases) {
        // Both documents are built anew, so the damage of one case cannot reach the next.
        Json presets = soundPresets();
        Json map = soundMap();
        c.breakData(presets, map);
        const std::vector<std::string> faults = lintDifficultyData(presets, map);
        // One break may cause further faults, so the expected text only has to occur in one of the
        // lines, and the others are ignored.
        const bool found = std::any_of(faults.begin(), faults.end(), [&](const std::string& line) {
            return line.find(c.expected) != std::string::npos;
        });
        EXPECT_TRUE(found) << c.expected << "\n got: " << Json(faults).dump();
    }
}

} // namespace
} // namespace numbleap
