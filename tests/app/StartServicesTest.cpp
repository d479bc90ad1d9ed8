/*
 * Starts the services on a copy of the difficulty data for each damage case, with a fresh save
 * folder. Damage may cost one console line and a null difficulty, but no toast and no change to
 * the files.
 */
#include "app/StartServices.h"

#include "base/Console.h"
#include "support/DifficultyDataCopy.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace numbleap {
namespace {

TEST(StartServices, DamagedDifficultyDataAreLeftAsTheyAreAndReportedInOneLineWithoutAToast) {
    for (const test::DifficultyDamage& damage : test::difficultyDamages()) {
        const test::DifficultyDataCopy data(damage);
        const test::TempDir saves;
        AppOptions options;
        options.assetsDir = data.root().string();
        options.dataDir = saves.path().string();
        // Must exist before startServices, or lines printed during the start would be missed.
        console::Capture capture;
        const auto services = startServices(options);

        EXPECT_TRUE(data.untouched());
        EXPECT_TRUE(services->global.toasts.empty()) << damage.what;
        // ASSERT ends the test on a wrong count, before lines()[0] is read below.
        ASSERT_EQ(capture.lines().size(), damage.sound() ? 0u : 1u) << damage.what;
        if (!damage.sound()) {
            EXPECT_TRUE(capture.contains(data.faultLine()))
                << damage.what << ": " << capture.lines()[0];
            EXPECT_TRUE(services->functions.getDifficulty(0).is_null()) << damage.what;
        }
    }
}

} // namespace
} // namespace numbleap
