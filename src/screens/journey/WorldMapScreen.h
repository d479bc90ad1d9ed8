#pragma once

#include "screens/journey/WorldMapPath.h"
#include "screens/shell/Screen.h"

#include <optional>
#include <vector>

namespace numbleap {

class LevelButton;
class MapRoad;
class Scroller;

// The map of one journey world ("/journey/:world"): its levels as round buttons along a road
// that winds down the screen, in the world's colours over its background. It scrolls by
// swiping and opens where the next level to play is in view.
class WorldMapScreen : public Screen {
public:
    // Where the road starts in the scrolling content: centred across the screen.
    static constexpr Vec2 ORIGIN{(1080 - WorldMapPath::RIGHT_EDGE) / 2, 170};
    // Room under the last button.
    static constexpr float BOTTOM_MARGIN = 200;

    explicit WorldMapScreen(ScreenContext& context);

    // The map scrolls below the heading bar.
    bool staysClearOfHeading() const override { return true; }

    Scroller& scroller() { return *scroller_; }
    const WorldMapPath& path() const { return path_; }
    // In level order.
    const std::vector<LevelButton*>& levelButtons() const { return buttons_; }

protected:
    void draw(Canvas& canvas) override;
    void layoutChildren() override;

private:
    // The button to show first: the next level's, or the last one of a world already done, or
    // the first one of a world not reached yet.
    const LevelButton* buttonInView() const;

    WorldMapPath path_;
    Scroller* scroller_;
    std::vector<LevelButton*> buttons_;
    bool scrolledIntoView_ = false;
};

} // namespace numbleap
