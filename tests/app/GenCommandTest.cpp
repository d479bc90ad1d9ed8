#include "app/GenCommand.h"

#include "base/Console.h"
#include "support/DifficultyDataCopy.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace numbleap {
namespace {

// What a run of gen did: its exit code, what it printed and its console lines.
struct GenRun {
    int exitCode = 0;
    std::string out;
    std::vector<std::string> lines;
};

// Runs gen with the arguments after "gen", over the build's assets unless they name others.
GenRun runGen(std::vector<std::string> arguments) {
    CLI::App parser;
    AppOptions options;
    options.assetsDir = NUMBLEAP_TEST_ASSET_DIR;
    GenCommand gen(parser, options);
    arguments.insert(arguments.begin(), "gen");
    std::reverse(arguments.begin(), arguments.end());
    parser.parse(arguments);
    console::Capture capture;
    std::ostringstream out;
    GenRun run;
    run.exitCode = gen.run(out);
    run.out = out.str();
    run.lines = capture.lines();
    return run;
}

TEST(GenCommandTest, AnArcadeLevelTooLargeForItsPresetNumberIsRefused) {
    const GenRun run =
        runGen({"--difficulty", "easy", "--mode", "countdown", "--level", "9223372036854775807"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.empty());
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_NE(run.lines[0].find("level"), std::string::npos);
}

TEST(GenCommandTest, DamagedDifficultyDataFailWithOneLineAndAreLeftAsTheyAre) {
    for (const test::DifficultyDamage& damage : test::difficultyDamages()) {
        const test::DifficultyDataCopy data(damage);
        const GenRun run =
            runGen({"--difficulty", "easy", "--level", "3", "--assets", data.root().string()});

        EXPECT_TRUE(data.untouched());
        if (damage.sound()) {
            EXPECT_EQ(run.exitCode, 0) << damage.what;
            EXPECT_EQ(run.lines.size(), 0u) << damage.what;
            continue;
        }
        EXPECT_EQ(run.exitCode, 1) << damage.what;
        EXPECT_EQ(run.out, "") << damage.what;
        ASSERT_EQ(run.lines.size(), 1u) << damage.what;
        EXPECT_EQ(run.lines[0].rfind(data.faultLine(), 0), 0u)
            << damage.what << ": " << run.lines[0];
    }
}

} // namespace
} // namespace numbleap
