#pragma once

#include "screens/journey/LevelButton.h"
#include "screens/journey/WorldMapScreen.h"
#include "screens/journey/WorldThumbnail.h"
#include "screens/journey/WorldsScreen.h"
#include "screens/level/LevelPlayFixture.h"
#include "screens/widgets/Scroller.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace numbleap::test {

// The whole game, headless, for the journey's screens: a player at some point of the journey,
// moved about with the pointer only, through script lines.
class JourneyFixture : public LevelPlayFixture {
protected:
    // A later start of a player who has seen the lesson and reached the given level.
    void startPlayerAt(std::int64_t levelUnlocked) {
        saveReturningPlayer({{"levelUnlocked", levelUnlocked}});
        startGame();
        seconds(0.4);
    }

    template <typename T> T* onScreen() {
        const std::vector<T*> found = findAll<T>(tree().root());
        return found.size() == 1 ? found[0] : nullptr;
    }
    WorldsScreen& worlds() {
        WorldsScreen* shown = onScreen<WorldsScreen>();
        EXPECT_NE(shown, nullptr);
        return *shown;
    }
    WorldMapScreen& map() {
        WorldMapScreen* shown = onScreen<WorldMapScreen>();
        EXPECT_NE(shown, nullptr);
        return *shown;
    }
    WorldThumbnail& thumbnail(std::string_view name) {
        return *findAll<WorldThumbnail>(tree().root(), [name](WorldThumbnail& shown) {
                    return shown.worldName() == name;
                }).at(0);
    }
    const std::string& routePath() { return services().history.currentRoute().path; }
    LevelButton& nextOnMap() {
        const std::vector<LevelButton*> found = findAll<LevelButton>(
            tree().root(), [](LevelButton& button) { return button.isNext(); });
        EXPECT_EQ(found.size(), 1u);
        return *found.at(0);
    }

    // A finger put down at from, moved to to in steps of about step units a frame, and lifted.
    void swipe(Vec2 from, Vec2 to, float step) {
        std::string lines = "press " + point(from);
        const Vec2 way = to - from;
        const int moves = std::max(1, static_cast<int>(std::ceil(std::hypot(way.x, way.y) / step)));
        for (int k = 1; k <= moves; ++k) {
            lines +=
                "\nmove " + point(from + way * (static_cast<float>(k) / static_cast<float>(moves)));
        }
        play(lines + "\nwait 1\nrelease");
    }
};

} // namespace numbleap::test
