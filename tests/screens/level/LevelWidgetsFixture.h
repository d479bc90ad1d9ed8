#pragma once

#include "core/JsonValues.h"
#include "screens/ScreenProbe.h"
#include "services/Services.h"

#include <gtest/gtest.h>
#include <string>

namespace numbleap::test {

// The level widgets over the real services: a temporary data folder, a seeded random source and
// the level service listening to the tree's input, as in the game. A test enters a level route,
// may replace the level's wheel and equations in memory, builds the widgets in the tree and plays
// them frame by frame with the pointer.
class LevelWidgetsFixture : public ::testing::Test {
protected:
    static constexpr double STEP = 1.0 / 60.0;

    LevelWidgetsFixture() {
        services().profileStore.getCurrentProfile()["difficulty"] = "beginner";
        level().listenTo(tree().inputHooks());
    }

    Services& services() { return *probe.services; }
    LevelStore& level() { return services().levelStore; }
    SceneTree& tree() { return probe.tree; }

    void enter(const std::string& mode, std::int64_t levelNumber, Json settings = nullptr) {
        Json data = {{"level", levelNumber}, {"mode", mode}};
        if (!settings.is_null()) {
            data["settings"] = std::move(settings);
        }
        services().history.assign("/level", data);
        ASSERT_TRUE(level().isLevelLoaded());
    }
    // A journey level whose wheel and equations are the given ones.
    void enterJourney(const Json& numbers, const Json& equations) {
        enter("journey", 0);
        level().setNumbers(numbers);
        level().setEquations(equations);
    }

    template <typename Widget> Widget& show() {
        auto& widget = tree().root().emplace<Widget>(services());
        tree().layout();
        return widget;
    }

    void frame() { tree().step(STEP); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            frame();
        }
    }
    void pointer(InputEvent::Kind kind, Vec2 at) {
        tree().dispatch(InputEvent::pointer(kind, at));
        frame();
    }
    void press(Vec2 at) { pointer(InputEvent::Kind::PointerPress, at); }
    void moveTo(Vec2 at) { pointer(InputEvent::Kind::PointerMove, at); }
    void release() { pointer(InputEvent::Kind::PointerRelease, tree().pointerPosition()); }

    ScreenProbe probe;
};

} // namespace numbleap::test
