#include "app/CommandLine.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace numbleap {
namespace {

AppOptions parse(std::vector<std::string> arguments) {
    CLI::App parser;
    AppOptions options;
    addGameFlags(parser, options);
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
    for (const char* size : {"540", "x960", "50x50", "wide", "540x"}) {
        EXPECT_THROW(parse({"--window", size}), CLI::ValidationError) << size;
    }
}

} // namespace
} // namespace numbleap
