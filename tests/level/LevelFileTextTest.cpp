#include "level/LevelFileText.h"

#include "core/FileText.h"

#include <gtest/gtest.h>

namespace numbleap {
namespace {

// However the record being played changes between saves, and whatever a load brings, the text is
// that of the whole dictionary.
TEST(LevelFileText, IsTheTextOfAllTheRecords) {
    LevelFileText text;
    Json records = {{"3", {{"elapsedTime", 1.5}, {"numbers", {2.0, 3.0}}}},
                    {"4", {{"elapsedTime", 0}, {"equations", {{"2", "+", "3", "=", "5"}}}}}};
    const auto same = [&](const char* current) {
        EXPECT_EQ(text.of(records, current), fileText(records) + "\n") << records.dump();
    };
    same("3");
    records["3"]["elapsedTime"] = 2.5;
    same("3");
    records["3"]["numbers"].push_back(7);
    same("3");
    records["10"] = {{"name", "caf\xc3\xa9 \"quoted\""}};
    same("10");
    records["10"]["name"] = "plain";
    same("10");
    // Off a level route the service works on level "0".
    records["0"] = Json::object();
    same("0");

    // A load replaces the records.
    records = {{"3", {{"elapsedTime", 9}}}, {"5", Json::array()}};
    text.forget();
    same("5");
    records.erase("3");
    same("5");
    records = Json::object();
    text.forget();
    same("5");
}

} // namespace
} // namespace numbleap
