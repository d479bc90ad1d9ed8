/*
 * Plays one journey level twice by the same scripted drags, first with reduced motion off and then
 * on, and compares the two records. playFirstLevel listens to the stores' signals, stamps each
 * event with a running frame count, and adds the profile and stats as they stand at the end. The
 * test clears the data folder between the two runs so that the second starts from the same state
 * as the first.
 */
#include "LevelPlayFixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace numbleap::test {
namespace {

// A journey level played by dragging, once as it moves and once with less motion: the game
// must play the same, every award credited and every event in the same order at the same frame.
class ReducedMotionPlayTest : public LevelPlayFixture {
protected:
    struct Played {
        std::vector<std::string> events;
        Json profile;
        Json stats;
    };

    Played playFirstLevel(bool reducedMotion) {
        Played played;
        startReturningPlayerAt({{"level", 0}, {"mode", "journey"}}, 50);
        services().accessOptions.setReducedMotion(reducedMotion);
        int frame = 0;
        const auto note = [&played, &frame](const std::string& what) {
            played.events.push_back(std::to_string(frame) + " " + what);
        };
        std::vector<Connection> heard;
        heard.push_back(services().levelStore.Level_equationSolved.connect(
            [&note](const Json& data) { note("solved " + data["solvedEquationIndex"].dump()); }));
        heard.push_back(services().levelStore.Level_badGuess.connect(
            [&note](bool real) { note(real ? "wrong" : "miscount"); }));
        heard.push_back(services().profileStore.Profile_gemsChanged.connect(
            [&note](std::int64_t from, std::int64_t to) {
                note("gems " + std::to_string(from) + "->" + std::to_string(to));
            }));
        // The count goes up after the script has played, so events raised during a drag carry the
        // count from before it. The first drag is stamped 0; the next comes after 120 frames and
        // is stamped 120; the one after that is stamped 120 + 1 + 150 = 271.
        const auto run = [this, &frame](const std::string& script) {
            play(script);
            frame += 1;
        };
        dragThrough(answerFor(services(), false));
        for (int i = 0; i < 120; ++i, ++frame) {
            frames(1);
        }
        // The 150 frames also follow the answer that completes the level, so awards that arrive
        // late are still recorded before the connections go out of scope.
        while (!level().isLevelComplete()) {
            run(dragLine(answerFor(services(), true)));
            for (int i = 0; i < 150; ++i, ++frame) {
                frames(1);
            }
        }
        services().database.flush();
        played.profile = services().profileStore.getCurrentProfile();
        played.stats = services().statsStore.getProfileStats();
        return played;
    }
};

TEST_F(ReducedMotionPlayTest, LessMotionPlaysTheSameLevelTheSameWay) {
    const Played moving = playFirstLevel(false);
    // The first game has to go before its folder does; otherwise it could still write there and
    // the second run would not start from nothing.
    game.reset();
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
    const Played still = playFirstLevel(true);
    EXPECT_EQ(still.events, moving.events);
    EXPECT_EQ(still.profile, moving.profile);
    EXPECT_EQ(still.stats, moving.stats);
    // Two empty lists would be equal as well, so this makes sure that something was heard.
    EXPECT_GT(still.events.size(), 3u);
}

} // namespace
} // namespace numbleap::test
