#include "app/GenCommand.h"

#include "base/Console.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace numbleap {
namespace {

TEST(GenCommandTest, AnArcadeLevelTooLargeForItsPresetNumberIsRefused) {
    CLI::App parser;
    AppOptions options;
    options.assetsDir = NUMBLEAP_TEST_ASSET_DIR;
    GenCommand gen(parser, options);
    parser.parse(std::vector<std::string>{"9223372036854775807", "--level", "countdown", "--mode",
                                          "easy", "--difficulty", "gen"});
    ASSERT_TRUE(gen.chosen());
    console::Capture capture;
    std::ostringstream out;
    EXPECT_EQ(gen.run(out), 1);
    EXPECT_TRUE(out.str().empty());
    EXPECT_TRUE(capture.contains("level")) << capture.lines().size();
}

} // namespace
} // namespace numbleap
