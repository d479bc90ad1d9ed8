/*
 * Plays a press and a release through the game's input path and adds the numbers between them
 * directly on the level service, then checks that the release had the answer judged and saved.
 */
#include "screens/GameFixture.h"

namespace numbleap::test {
namespace {

class LevelInput : public GameFixture {};

// The player's press and release on a level route reach the level service before any control,
// whatever the screen shows.
TEST_F(LevelInput, ASwipeOnALevelRouteIsJudgedByTheLevelService) {
    startGame();
    services().profileStore.getCurrentProfile()["difficulty"] = "beginner";
    services().history.assign("/level", {{"level", 0}, {"mode", "journey"}});
    frames(2);
    LevelStore& level = services().levelStore;
    ASSERT_TRUE(level.isLevelLoaded());
    const Json equation = level.getCurrentEquation();

    play("press 270 700");
    EXPECT_TRUE(level.state.isSwiping);
    // Operands stand at even places and the result last: with five entries, i takes 0 and 2 and
    // leaves out 4.
    for (std::size_t i = 0; i + 2 < equation.size(); i += 2) {
        const Json& wheel = level.getNumbers();
        for (std::size_t at = 0; at < wheel.size(); ++at) {
            if (realOf(wheel[at]) == realOf(equation[i])) {
                level.addNumber(static_cast<std::int64_t>(at), Vec2{static_cast<float>(at), 0});
                break;
            }
        }
    }
    play("release");
    EXPECT_FALSE(level.state.isSwiping);
    // Index 1 means the first equation was accepted and the level moved on.
    EXPECT_EQ(level.getCurrentEquationIndex(), 1);
    EXPECT_EQ(
        services().database.readJsonFile(dir / "grassland.json")["0"]["solvedEquations"].size(),
        1u);
}

} // namespace
} // namespace numbleap::test
