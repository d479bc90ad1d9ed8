/*
 * Checks how addGameFlags turns command-line words into AppOptions: which values are taken, which
 * are refused, and with what message. The parse helper makes a new parser and new options on each
 * call, so one case cannot leak into the next. The tests are mostly tables: rows that are taken
 * compare the filled-in fields, and refused rows expect the CLI::ValidationError thrown while
 * parsing. The route test at the end also hands such an error to the parser's exit, to see what
 * gets printed.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace numbleap {
namespace {

AppOptions parse(std::vector<std::string> arguments) {
    CLI::App parser;
    AppOptions options;
    // The parser writes into options while it parses, so options has to outlive that call. A
    // refused argument throws out of this helper, and the caller then gets no options at all.
    addGameFlags(parser, options);
    // CLI11 takes a vector of arguments from its back, so the words are turned round first:
    // {"--window", "720x1280"} goes in as {"720x1280", "--window"}. Without this the value would
    // come before its flag.
    std::reverse(arguments.begin(), arguments.end());
    parser.parse(arguments);
    return options;
}

TEST(CommandLineTest, WindowSizeIsTheGivenOneOrTheDefaultOfTheMode) {
    struct Case {
        std::vector<std::string> arguments;
        int width;
        int height;
    };
    // The last two rows ask for 540x960 together with --headless. That size is also the windowed
    // default, so code that took it to mean "no size given" would wrongly answer 1080x1920. Both
    // orders of the flags are tried, because the default may only be settled once all flags are
    // known.
    const std::vector<Case> cases{
        {{}, 540, 960},
        {{"--headless"}, 1080, 1920},
        {{"--window", "720x1280"}, 720, 1280},
        {{"--headless", "--window", "540x960"}, 540, 960},
        {{"--window", "540x960", "--headless"}, 540, 960},
    };
    for (const Case& c : cases) {
        const AppOptions options = parse(c.arguments);
        EXPECT_EQ(options.windowWidth, c.width) << c.arguments.size();
        EXPECT_EQ(options.windowHeight, c.height) << c.arguments.size();
    }
}

TEST(CommandLineTest, BadWindowSizesAreRefused) {
    // The list holds missing halves, sizes under 100 or over 16384, and spellings that a lenient
    // number reader would accept in part, such as a sign, a fraction, a space or trailing text.
    // 99999999999 does not fit in 32 bits and must be refused, not wrapped.
    for (const char* size : {"540", "x960", "50x50", "wide", "540x", "540x960junk", "540.5x960",
                             "99999999999x100", "16385x960", "+540x960", "540 x960", "0x10x960"}) {
        EXPECT_THROW(parse({"--window", size}), CLI::ValidationError) << size;
    }
    // The loop above already proves that this size throws, so this block only looks at the
    // wording: a number too big for an int must still get the message about the range.
    try {
        parse({"--window", "99999999999x100"});
    } catch (const CLI::ValidationError& error) {
        EXPECT_NE(std::string(error.what()).find("each from 100 to 16384"), std::string::npos);
    }
    // Both limits belong to the range: 16384 is the largest side taken and 100 the smallest.
    EXPECT_EQ(parse({"--window", "16384x100"}).windowWidth, 16384);
}

TEST(CommandLineTest, NumbersAreTakenOnlyInPlainDecimalWithinTheirRange) {
    struct Case {
        std::vector<std::string> arguments;
        std::optional<std::uint64_t> seed;
        std::optional<int> frames;
    };
    // An absent flag leaves its optional empty, which keeps "not given" apart from a given 0. The
    // largest values are the ends of the types: 2^64 - 1 for the seed and 2^31 - 1 for the frames.
    const std::vector<Case> taken{
        {{}, std::nullopt, std::nullopt},
        {{"--seed", "0"}, 0, std::nullopt},
        {{"--seed", "18446744073709551615"}, 18446744073709551615u, std::nullopt},
        {{"--seed", "007"}, 7, std::nullopt},
        {{"--frames", "0"}, std::nullopt, 0},
        {{"--frames", "2147483647"}, std::nullopt, 2147483647},
    };
    for (const Case& c : taken) {
        const AppOptions options = parse(c.arguments);
        EXPECT_EQ(options.seed, c.seed) << c.arguments.size();
        EXPECT_EQ(options.frames, c.frames) << c.arguments.size();
    }
    // 18446744073709551616 and 2147483648 are each one past the largest value taken. The others
    // guard against lenient reading, which could turn 1e3 into 1000, 0x10 into 16, or a seed of -1
    // into 2^64 - 1.
    const std::vector<std::vector<std::string>> refused{
        {"--seed", "-1"},
        {"--seed", "18446744073709551616"},
        {"--seed", "1e3"},
        {"--seed", "0x10"},
        {"--seed", ""},
        {"--seed", "+5"},
        {"--frames", "-1"},
        {"--frames", "1.5"},
        {"--frames", "2147483648"},
        {"--frames", "ten"},
    };
    for (const auto& arguments : refused) {
        EXPECT_THROW(parse(arguments), CLI::ValidationError) << arguments[0] << " " << arguments[1];
    }
}

TEST(CommandLineTest, EmptyFolderNamesAreRefused) {
    for (const char* flag : {"--data-dir", "--assets", "--screenshot-dir"}) {
        EXPECT_THROW(parse({flag, ""}), CLI::ValidationError) << flag;
        // The same flag with a real name must pass, which shows that the empty name was the reason
        // for the refusal.
        EXPECT_NO_THROW(parse({flag, "saves"})) << flag;
    }
    EXPECT_EQ(parse({"--data-dir", "saves"}).dataDir, "saves");
}

TEST(CommandLineTest, OpenTakesARouteOfTheGameAndADictionaryForItsData) {
    struct Case {
        std::vector<std::string> arguments;
        std::string path;
        Json data;
    };
    // The dictionary after the route is optional. Without one the data is null, while a given {}
    // is an empty object, and the two must stay distinct. The /store row also shows that a flag
    // after the data is not swallowed by --open.
    const std::vector<Case> taken{
        {{"--open", "/level", R"({"level":0,"mode":"journey"})"},
         "/level",
         {{"level", 0}, {"mode", "journey"}}},
        {{"--open", "/journey/forest"}, "/journey/forest", nullptr},
        {{"--open", "/store", "{}", "--headless"}, "/store", Json::object()},
        {{"--open", "/pause", R"({"type":"pauseLevel"})"}, "/pause", {{"type", "pauseLevel"}}},
        {{"--open", "/level", R"({"level":399,"mode":"journey"})"},
         "/level",
         {{"level", 399}, {"mode", "journey"}}},
        {{"--open", "/level", R"({"level":20,"mode":"suddenDeath","settings":{}})"},
         "/level",
         {{"level", 20}, {"mode", "suddenDeath"}, {"settings", Json::object()}}},
        {{"--open", "/arcade/gauntlet"}, "/arcade/gauntlet", nullptr},
    };
    for (const Case& c : taken) {
        const AppOptions options = parse(c.arguments);
        // Fatal on purpose, since the next lines dereference the optional.
        ASSERT_TRUE(options.open.has_value()) << c.path;
        EXPECT_EQ(options.open->path, c.path);
        EXPECT_EQ(options.open->data, c.data) << c.path;
    }
    EXPECT_FALSE(parse({}).open.has_value());
}

TEST(CommandLineTest, OpenRefusesUnknownRoutesAndDataThatIsNoDictionary) {
    struct Case {
        std::vector<std::string> arguments;
        std::string said;
    };
    // Each row holds a piece of the expected message. Bad data comes in two sorts: text that is
    // not JSON, such as the unclosed {"level":0, and valid JSON that is no object, such as 7. The
    // level range follows the mode, so 0 is fine for journey but refused for gauntlet. 1e300, 2.5
    // and "3" check that the level must be a whole number, not something cast to one.
    const std::vector<Case> refused{
        {{"--open", "/nowhere"}, "no screen of the game has the route /nowhere"},
        {{"--open", "/journey/forest/extra"}, "no screen"},
        {{"--open", "/level", "[1, 2]"}, "must be a JSON dictionary"},
        {{"--open", "/level", "level 0"}, "must be a JSON dictionary"},
        {{"--open", "/level", R"({"level":0)"}, "must be a JSON dictionary"},
        {{"--open", "/level", "7"}, "must be a JSON dictionary"},
        {{"--open", "/journey/atlantis"}, "the journey has no world named atlantis"},
        {{"--open", "/arcade/marathon"}, "the arcade has no mode named marathon"},
        {{"--open", "/level"}, "/level needs a \"mode\" out of journey, countdown, gauntlet"},
        {{"--open", "/level", R"({"level":0,"mode":"nonsense"})"}, "needs a \"mode\""},
        {{"--open", "/level", R"({"mode":"journey"})"}, "a \"level\" from 0 to 399 for journey"},
        {{"--open", "/level", R"({"level":400,"mode":"journey"})"}, "from 0 to 399"},
        {{"--open", "/level", R"({"level":-1,"mode":"journey"})"}, "from 0 to 399"},
        {{"--open", "/level", R"({"level":1e300,"mode":"countdown"})"}, "from 1 to 20"},
        {{"--open", "/level", R"({"level":0,"mode":"gauntlet"})"}, "from 1 to 20"},
        {{"--open", "/level", R"({"level":2.5,"mode":"gauntlet"})"}, "from 1 to 20"},
        {{"--open", "/level", R"({"level":"3","mode":"gauntlet"})"}, "from 1 to 20"},
        {{"--open", "/level", R"({"level":3,"mode":"gauntlet","settings":"x"})"},
         "\"settings\" must be a JSON dictionary"},
    };
    for (const Case& c : refused) {
        try {
            parse(c.arguments);
            // Reached only if nothing was thrown. EXPECT_THROW would not do here, because the
            // message is needed as well.
            ADD_FAILURE() << "taken: " << c.arguments[1];
        } catch (const CLI::ValidationError& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find(c.said), std::string::npos) << what;
            EXPECT_EQ(what.find('\n'), std::string::npos) << what;
        }
    }
    // A missing route is a wrong number of values, which has its own CLI11 error type.
    EXPECT_THROW(parse({"--open"}), CLI::ArgumentMismatch);

    // What the player reads: that line alone, and a non-zero exit.
    CLI::App parser;
    AppOptions options;
    addGameFlags(parser, options);
    try {
        // Written back to front by hand, as parse does with std::reverse. The helper cannot be
        // used here, because exit has to be called on the parser itself.
        parser.parse(std::vector<std::string>{"/nowhere", "--open"});
        ADD_FAILURE() << "taken";
    } catch (const CLI::ParseError& error) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_NE(parser.exit(error, out, err), 0);
        EXPECT_EQ(err.str(), "--open: no screen of the game has the route /nowhere\n");
        EXPECT_EQ(out.str(), "");
    }
}

} // namespace
} // namespace numbleap
