/*
 * Runs the gen command inside the test process and checks which arguments it takes, what it prints
 * and how it fails. The tests go through runGen, which parses the arguments, runs the command and
 * gathers the results in a GenRun. There are two ways to fail: a bad argument stops at parsing and
 * fills refusal, while bad difficulty data is found only by the run and shows in the exit code and
 * console lines.
 */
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

// What a run of gen did: its exit code, what it printed, its console lines, and the message
// with which parsing refused the arguments.
struct GenRun {
    int exitCode = 0;
    std::string out;
    std::vector<std::string> lines;
    std::string refusal;
};

// Runs gen with the arguments after "gen", over the build's assets unless they name others.
GenRun runGen(std::vector<std::string> arguments) {
    CLI::App parser;
    AppOptions options;
    options.assetsDir = NUMBLEAP_TEST_ASSET_DIR;
    GenCommand gen(parser, options);
    arguments.insert(arguments.begin(), "gen");
    // CLI11 reads the vector from its back, so "gen" is put in front first and then everything is
    // reversed: {"--level", "3"} ends up as {"3", "--level", "gen"}.
    std::reverse(arguments.begin(), arguments.end());
    GenRun run;
    try {
        parser.parse(arguments);
    } catch (const CLI::ParseError& error) {
        // ParseError is the base of CLI11's parsing errors, so every kind of refusal ends here.
        // The command is not run, and out and lines stay empty.
        run.exitCode = error.get_exit_code();
        run.refusal = error.what();
        return run;
    }
    // Created after parsing, so lines holds just what the run itself writes to the console.
    console::Capture capture;
    std::ostringstream out;
    run.exitCode = gen.run(out);
    run.out = out.str();
    run.lines = capture.lines();
    return run;
}

std::string joined(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& argument : arguments) {
        text += (text.empty() ? "" : " ") + argument;
    }
    return text;
}

// Counts line ends, so a last line without one would not be counted. The tests use it as the
// number of levels printed, one to a line.
std::size_t lineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(GenCommandTest, ArgumentsOutsideTheirRangeAreRefusedWithOneMessage) {
    const std::string journey = "is not a journey level; give a whole number from 0 to 399";
    const std::string arcade = "is not an arcade level; give a whole number from 1 to 20";
    const std::string count = "is not a number of levels; give a whole number from 1 to 10000";
    const std::string seed = "is not a seed; give a whole number from 0 to 18446744073709551615";
    // Each refusal repeats the argument as typed, even when it fits no integer type, as with
    // 99999999999999999999. An empty argument therefore leaves two spaces in a row. The range for
    // --level depends on the mode, whichever flag comes first: 0 is refused for countdown although
    // journey takes it.
    const struct {
        std::vector<std::string> arguments;
        std::string refusal;
    } cases[] = {
        {{"--level", "-1"}, "--level: -1 " + journey},
        {{"--level", "400"}, "--level: 400 " + journey},
        {{"--level", "99999999999999999999"}, "--level: 99999999999999999999 " + journey},
        {{"--level", "0x10"}, "--level: 0x10 " + journey},
        {{"--level", "+5"}, "--level: +5 " + journey},
        {{"--level", "1e2"}, "--level: 1e2 " + journey},
        {{"--level", ""}, "--level:  " + journey},
        {{"--level", "0", "--mode", "countdown"}, "--level: 0 " + arcade},
        {{"--mode", "gauntlet", "--level", "21"}, "--level: 21 " + arcade},
        {{"--level", "9223372036854775807", "--mode", "countdown"},
         "--level: 9223372036854775807 " + arcade},
        {{"--level", "3", "--count", "0"}, "--count: 0 " + count},
        {{"--level", "3", "--count", "-2"}, "--count: -2 " + count},
        {{"--level", "3", "--count", "10001"}, "--count: 10001 " + count},
        {{"--level", "3", "--count", "9223372036854775807"},
         "--count: 9223372036854775807 " + count},
        {{"--level", "3", "--seed", "-1"}, "--seed: -1 " + seed},
        {{"--level", "3", "--seed", "18446744073709551616"},
         "--seed: 18446744073709551616 " + seed},
        {{"--level", "3", "--seed", "0x10"}, "--seed: 0x10 " + seed},
    };
    for (const auto& c : cases) {
        // A valid difficulty goes in front of every case, so that only the argument under test can
        // be the cause of a refusal.
        std::vector<std::string> arguments = {"--difficulty", "easy"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const GenRun run = runGen(arguments);
        EXPECT_EQ(run.refusal, c.refusal) << joined(c.arguments);
        EXPECT_NE(run.exitCode, 0) << joined(c.arguments);
        EXPECT_EQ(run.out, "") << joined(c.arguments);
    }
}

TEST(GenCommandTest, ArgumentsAtTheEndsOfTheirRangesAreTaken) {
    // levels is the number of lines expected, which is 1 without --count. Level 399 with a count
    // of 3 is taken, so the count does not have to fit between the level and the end of the range.
    const struct {
        std::vector<std::string> arguments;
        std::size_t levels;
    } cases[] = {
        {{"--level", "0"}, 1},
        {{"--level", "399", "--count", "3"}, 3},
        {{"--mode", "countdown", "--level", "1"}, 1},
        {{"--mode", "suddenDeath", "--level", "20", "--count", "2"}, 2},
        {{"--level", "5", "--seed", "0"}, 1},
        {{"--level", "5", "--seed", "18446744073709551615"}, 1},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {"--difficulty", "hard"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const GenRun run = runGen(arguments);
        EXPECT_EQ(run.refusal, "") << joined(c.arguments);
        EXPECT_EQ(run.exitCode, 0) << joined(c.arguments);
        EXPECT_EQ(lineCount(run.out), c.levels) << joined(c.arguments);
    }
}

TEST(GenCommandTest, NumbersAreReadAsDecimalsEvenWithLeadingZeros) {
    // The easy map changes preset at level 10, so an octal reading would give level 8's.
    const GenRun leadingZero = runGen({"--difficulty", "easy", "--level", "010", "--seed", "010"});
    const GenRun ten = runGen({"--difficulty", "easy", "--level", "10", "--seed", "10"});
    const GenRun eight = runGen({"--difficulty", "easy", "--level", "8", "--seed", "8"});
    EXPECT_EQ(leadingZero.out, ten.out);
    // Guards the comparison above: if levels 8 and 10 came out alike, equality with ten would not
    // rule out an octal reading.
    EXPECT_NE(leadingZero.out, eight.out);
    EXPECT_NE(leadingZero.out.find("\"preset\":\"Counting On\""), std::string::npos)
        << leadingZero.out;
}

TEST(GenCommandTest, DamagedDifficultyDataFailWithOneLineAndAreLeftAsTheyAre) {
    for (const test::DifficultyDamage& damage : test::difficultyDamages()) {
        const test::DifficultyDataCopy data(damage);
        const GenRun run =
            runGen({"--difficulty", "easy", "--level", "3", "--assets", data.root().string()});

        // Checked before the branch, so it holds for sound and damaged data alike: gen may read
        // the folder but not change it.
        EXPECT_TRUE(data.untouched());
        // Some entries leave the data usable. They must run without a word on the console, which
        // shows that the check does not refuse too much.
        if (damage.sound()) {
            EXPECT_EQ(run.exitCode, 0) << damage.what;
            EXPECT_EQ(run.lines.size(), 0u) << damage.what;
            continue;
        }
        EXPECT_EQ(run.exitCode, 1) << damage.what;
        EXPECT_EQ(run.out, "") << damage.what;
        ASSERT_EQ(run.lines.size(), 1u) << damage.what;
        // rfind with position 0 matches only at the start, so the line must begin with the fault
        // line but may go on with more detail.
        EXPECT_EQ(run.lines[0].rfind(data.faultLine(), 0), 0u)
            << damage.what << ": " << run.lines[0];
    }
}

} // namespace
} // namespace numbleap
