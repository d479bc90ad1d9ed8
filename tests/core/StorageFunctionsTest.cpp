/*
 * Checks how a saved record is fitted to a template, how Json values are copied, and how Session
 * keeps values in memory. Normalising walks the template and not the saved data, which is why
 * missing keys are filled and unknown ones disappear at each level.
 */
#include "core/StorageFunctions.h"

#include "base/Console.h"
#include "core/Session.h"

#include <gtest/gtest.h>

namespace numbleap {
namespace {

const Json profileTemplate = Json{
    {"avatar", ""},
    {"gems", 0},
    {"modes",
     {{"countdown", {{"locked", true}, {"level", 1}}},
      {"gauntlet", {{"locked", true}, {"level", 1}}}}},
};

TEST(StorageFunctions, NestedNormalisationFillsEveryLevelAndDropsUnknownKeys) {
    const StorageFunctions functions{};
    const Json saved = Json{
        {"gems", "many"},
        {"unknown", 1},
        {"modes", {{"countdown", {{"level", 4}, {"stale", true}}}, {"retired", {}}}},
    };
    // Only the keys are checked against the template: "many" stays although the default for gems
    // is a number. "unknown", "stale" and "retired" are dropped, and gauntlet is filled in whole.
    EXPECT_EQ(functions._normalizeObj(saved, profileTemplate).dump(),
              R"({"avatar":"","gems":"many","modes":{"countdown":{"locked":true,"level":4},)"
              R"("gauntlet":{"locked":true,"level":1}}})");
}

TEST(StorageFunctions, NormalisedRecordsShareNothing) {
    const StorageFunctions functions{};
    const Json shape = functions.deepCopyObj(profileTemplate);
    Json first = functions._normalizeObj(Json::object(), shape);
    const Json second = functions._normalizeObj(Json{{"modes", Json::object()}}, shape);
    // Both records took gauntlet from the same shape. Changing it in one must reach neither the
    // other record nor the shape, or one profile's progress would alter another's defaults.
    first["modes"]["gauntlet"]["locked"] = false;
    EXPECT_EQ(second["modes"]["gauntlet"]["locked"], true);
    EXPECT_EQ(shape, profileTemplate);
}

TEST(StorageFunctions, DamagedNestedValuesGiveDefaults) {
    const StorageFunctions functions{};
    // Where the template has a dictionary and the save has 5, the whole default branch is used. An
    // array in place of the record gives the full template.
    const Json normalized = functions._normalizeObj(Json{{"modes", 5}}, profileTemplate);
    EXPECT_EQ(normalized["modes"], profileTemplate["modes"]);
    EXPECT_EQ(functions._normalizeObj(Json::array({1}), profileTemplate), profileTemplate);
}

TEST(StorageFunctions, DeepCopies) {
    const StorageFunctions functions{};
    const Json list = Json::array({3, "text", {{"a", 1}}, Json::array({1, 2})});
    EXPECT_EQ(functions.deepCopyArr(list), list);
    EXPECT_EQ(functions.deepCopyObj(Json{{"b", 1}, {"a", list}}).dump(),
              Json({{"b", 1}, {"a", list}}).dump());

    console::Capture capture;
    // Input of the wrong kind gives an empty value of the kind asked for, with one console line
    // per call.
    EXPECT_EQ(functions.deepCopyObj(list), Json::object());
    EXPECT_EQ(functions.deepCopyArr(Json::object()), Json::array());
    EXPECT_EQ(capture.lines().size(), 2u);
}

TEST(Session, ValuesLiveInMemory) {
    Session session;
    EXPECT_TRUE(session.get("countdownLevelFocused").is_null());
    session.set("countdownLevelFocused", 4);
    EXPECT_EQ(session.get("countdownLevelFocused"), Json(4));
}

} // namespace
} // namespace numbleap
