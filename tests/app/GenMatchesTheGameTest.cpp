/*
 * Builds each listed level twice, once through the gen command and once by opening the /level
 * route on a real set of services, and compares the numbers and equations. Both sides use seed 99,
 * so a difference means that the two paths draw or use random numbers differently.
 */
#include "app/GenCommand.h"
#include "services/Services.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace numbleap {
namespace {

// `numbleap gen` and the level service, given random sources with the same seed, build the same
// level for the same difficulty and level.
TEST(GenMatchesTheGame, TheSameSeedBuildsTheSameLevel) {
    const struct {
        const char* difficulty;
        std::int64_t level;
        const char* mode;
    } cases[] = {{"beginner", 0, "journey"},
                 {"moderate", 12, "journey"},
                 {"insane", 399, "journey"},
                 {"hard", 7, "countdown"},
                 {"insane", 20, "suddenDeath"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.difficulty) + " " + c.mode + " " + std::to_string(c.level));
        CLI::App parser;
        AppOptions options;
        GenCommand gen(parser, options);
        // Given a string, CLI11 splits it into words itself, so nothing is reversed here. The
        // false says that the text does not begin with a program name.
        parser.parse("gen --difficulty " + std::string(c.difficulty) + " --level " +
                         std::to_string(c.level) + " --mode " + c.mode + " --seed 99 --assets " +
                         NUMBLEAP_TEST_ASSET_DIR,
                     false);
        std::ostringstream out;
        ASSERT_EQ(gen.run(out), 0);
        const Json printed = Json::parse(out.str());

        test::TempDir dir;
        Services services(
            {dir.path(), 5, nullptr, std::filesystem::path(NUMBLEAP_TEST_ASSET_DIR) / "data"});
        services.start();
        // Difficulty and seed must both be in place before the route is assigned, since that step
        // builds the level. Seeding after start() means that any random draws made while starting
        // cannot shift the sequence.
        services.profileStore.getCurrentProfile()["difficulty"] = c.difficulty;
        services.random.seed(99);
        services.history.assign("/level", {{"level", c.level}, {"mode", c.mode}});
        EXPECT_EQ(services.levelStore.getNumbers(), printed["numbers"]);
        EXPECT_EQ(services.levelStore.getEquations(), printed["equations"]);
    }
}

} // namespace
} // namespace numbleap
