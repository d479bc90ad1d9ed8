/*
 * Runs the lint-data command over one copy of the difficulty data per damage case and checks exit
 * code, fault text and that the files stay as they were. A sound case must return 0 and print no
 * fault; a damaged one returns 1 and names its fault first.
 */
#include "app/LintDataCommand.h"

#include "support/DifficultyDataCopy.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace numbleap {
namespace {

TEST(LintDataCommandTest, DamagedFilesFailWithOneLineEachAndAreLeftAsTheyAre) {
    for (const test::DifficultyDamage& damage : test::difficultyDamages()) {
        const test::DifficultyDataCopy data(damage);
        CLI::App parser;
        AppOptions options;
        LintDataCommand lintData(parser, options);
        parser.parse(std::vector<std::string>{data.root().string(), "--assets", "lint-data"});
        std::ostringstream out;
        std::ostringstream faults;

        EXPECT_EQ(lintData.run(out, faults), damage.sound() ? 0 : 1) << damage.what;
        EXPECT_TRUE(data.untouched());
        if (damage.sound()) {
            EXPECT_EQ(faults.str(), "") << damage.what;
            continue;
        }
        EXPECT_EQ(faults.str().rfind(data.faultLine(), 0), 0u)
            << damage.what << ": " << faults.str();
        // The first line break must be the one before the summary, so a second fault line would
        // fail here.
        EXPECT_EQ(faults.str().find('\n'), faults.str().find("\nlint-data: 1 fault(s)"))
            << damage.what << ": " << faults.str();
    }
}

} // namespace
} // namespace numbleap
