#pragma once

#include "Answers.h"
#include "screens/ScreenProbe.h"
#include "screens/level/GemFlight.h"
#include "screens/level/LevelScreen.h"
#include "services/Services.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace numbleap::test {

// The level screen over started services and a tree of its own, without a shell: a test enters a
// level route, builds the screen as the shell would and plays it frame by frame, answering
// through the level service as the wheel's numbers do.
class LevelScreenFixture : public ::testing::Test {
protected:
    static constexpr double STEP = 1.0 / 60.0;

    LevelScreenFixture() {
        profiles().getCurrentProfile()["difficulty"] = "beginner";
        level().listenTo(tree().inputHooks());
    }

    Services& services() { return *probe.services; }
    LevelStore& level() { return services().levelStore; }
    ProfileStore& profiles() { return services().profileStore; }
    SceneTree& tree() { return probe.tree; }

    // Enters the level route and builds its screen, the tutorial already seen unless asked.
    LevelScreen& enter(const std::string& mode, std::int64_t levelNumber, Json settings = nullptr,
                       bool tutorialSeen = true) {
        if (tutorialSeen) {
            profiles().completeTutorial();
        }
        Json data = {{"level", levelNumber}, {"mode", mode}};
        if (!settings.is_null()) {
            data["settings"] = std::move(settings);
        }
        services().history.assign("/level", data);
        return rebuild();
    }
    // The screen built anew for the current route, as a reload does.
    LevelScreen& rebuild() {
        shown = &probe.show<LevelScreen>();
        return *shown;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            tree().step(STEP);
        }
    }
    void seconds(double time) { frames(static_cast<int>(time / STEP + 0.5)); }

    // Chooses the numbers of a right (or wrong) answer as the number widgets do, and lets go.
    void answer(bool right = true) {
        const std::vector<std::int64_t> indices = answerFor(services(), right);
        ASSERT_FALSE(indices.empty());
        choose(indices);
    }
    void choose(const std::vector<std::int64_t>& indices) {
        for (const std::int64_t index : indices) {
            level().addNumber(index, Vec2{static_cast<float>(index) * 100, 0});
        }
        level().checkNums();
    }

    std::vector<GemFlight*> flights() { return findAll<GemFlight>(shown->effects()); }

    ScreenProbe probe;
    LevelScreen* shown = nullptr;
};

} // namespace numbleap::test
