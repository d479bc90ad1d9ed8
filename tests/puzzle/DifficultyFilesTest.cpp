/*
 * Loads difficulty data from copies of the shipped folder, each with its own damage or none.
 * Reading must leave the copy as it is, report a damaged file in exactly one line and put an empty
 * object in its place, while the other file still loads as shipped.
 */
#include "puzzle/DifficultyFiles.h"

#include "PuzzleFixture.h"
#include "base/Console.h"
#include "support/DifficultyDataCopy.h"

#include <gtest/gtest.h>
#include <string_view>

namespace numbleap {
namespace {

TEST(DifficultyFiles, ReadingNeverChangesTheFilesAndReportsAFaultInOneLine) {
    const Json shippedMap = test::readJson(test::shippedDataFolder() / DifficultyFiles::MAP_FILE);
    const Json shippedPresets =
        test::readJson(test::shippedDataFolder() / DifficultyFiles::PRESETS_FILE);
    for (const test::DifficultyDamage& damage : test::difficultyDamages()) {
        const test::DifficultyDataCopy data(damage);
        // The capture has to exist before the files object, whose constructor already reports
        // faults.
        console::Capture capture;
        const DifficultyFiles files(data.folder());

        EXPECT_TRUE(data.untouched());
        ASSERT_EQ(capture.lines().size(), damage.sound() ? 0u : 1u) << damage.what;
        if (!damage.sound()) {
            // Searching backwards from position 0 can only match at the start, so this checks that
            // the line begins with the expected text.
            EXPECT_EQ(capture.lines()[0].rfind(data.faultLine(), 0), 0u)
                << damage.what << ": " << capture.lines()[0];
        }
        EXPECT_EQ(files.faults(), capture.lines()) << damage.what;
        // The case is tested for soundness first, so the file name is read only when there is
        // damage.
        const bool mapDamaged =
            !damage.sound() && std::string_view(damage.file) == DifficultyFiles::MAP_FILE;
        const bool presetsDamaged =
            !damage.sound() && std::string_view(damage.file) == DifficultyFiles::PRESETS_FILE;
        EXPECT_TRUE(files.difficultyMap() == (mapDamaged ? Json::object() : shippedMap))
            << damage.what;
        EXPECT_TRUE(files.difficultyPresets() == (presetsDamaged ? Json::object() : shippedPresets))
            << damage.what;
    }
}

} // namespace
} // namespace numbleap
