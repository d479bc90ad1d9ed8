/*
 * Builds a scrolling map for the current world and opens it at a useful place. The constructor
 * lays out the road first, then puts one button on each centre that the path gives, and keeps the
 * buttons in level order. The first layout with a height picks one of these buttons and scrolls to
 * it. Without a current world the screen stays empty, and the layout finds no button to scroll to.
 */
#include "screens/journey/WorldMapScreen.h"

#include "base/Console.h"
#include "screens/journey/LevelButton.h"
#include "screens/journey/MapRoad.h"
#include "screens/journey/WorldPalette.h"
#include "screens/widgets/Scroller.h"
#include "services/Services.h"

#include <algorithm>

namespace numbleap {

namespace {

constexpr float WIDTH = 1080;

// The path is built in the initializer list, before the constructor's own null check, so a missing
// world has to count as 0 levels here.
std::int64_t levelCountOf(const WorldBase* world) {
    return world != nullptr ? world->numLevels : 0;
}

} // namespace

WorldMapScreen::WorldMapScreen(ScreenContext& context)
    : Screen(context), path_(levelCountOf(context.services.worldStore.getCurrentWorld())),
      scroller_(&emplace<Scroller>()) {
    Services& all = services();
    const WorldBase* world = all.worldStore.getCurrentWorld();
    if (world == nullptr) {
        console::printLine("a world map without a world to show");
        return;
    }
    const WorldPalette& colours = WorldPalette::of(world->name);
    const std::int64_t first = world->getFirstLevelNumber();
    const auto lastDistance = WorldMapPath::BUTTON_SPACING *
                              static_cast<float>(std::max<std::int64_t>(0, world->numLevels - 1));
    // With a first level of 21 and level 24 unlocked this is 3 * 250 = 750, the distance of the
    // fourth button. It is negative for a world not reached yet.
    const auto walked = WorldMapPath::BUTTON_SPACING *
                        static_cast<float>(all.profileStore.getLevelUnlocked() - first);
    Node& content = scroller_->content();
    auto& road = content.emplace<MapRoad>(path_, lastDistance, walked, colours);
    road.setPosition(ORIGIN);

    const std::vector<Vec2>& centres = path_.buttonCentres();
    float lastButtonY = 0;
    for (std::size_t k = 0; k < centres.size(); ++k) {
        auto& button = content.emplace<LevelButton>(context, first + static_cast<std::int64_t>(k),
                                                    colours, *scroller_);
        // The path gives centres but a node is placed by its corner, hence the half size taken
        // off.
        const Vec2 half = button.size() * 0.5f;
        button.setPosition(ORIGIN + centres[k] - half);
        lastButtonY = button.position().y;
        buttons_.push_back(&button);
    }
    road.setSize({WorldMapPath::RIGHT_EDGE, lastButtonY - ORIGIN.y + BOTTOM_MARGIN});
    content.setSize({WIDTH, lastButtonY});
}

const LevelButton* WorldMapScreen::buttonInView() const {
    if (buttons_.empty()) {
        return nullptr;
    }
    for (const LevelButton* button : buttons_) {
        if (button->isNext()) {
            return button;
        }
    }
    // With no next level here the world is either finished or not reached, and its last button
    // tells which: disabled means not reached.
    return buttons_.back()->disabled() ? buttons_.front() : buttons_.back();
}

void WorldMapScreen::draw(Canvas& canvas) {
    // All at once when the map opens, so that scrolling makes none.
    for (LevelButton* button : buttons_) {
        button->preparePicture(canvas);
    }
}

void WorldMapScreen::layoutChildren() {
    scroller_->setPosition({0, HUD_HEIGHT});
    scroller_->setSize({size().x, std::max(0.0f, size().y - HUD_HEIGHT)});
    // Waits for a real height, then runs once, so later layouts keep the player's own scroll
    // position.
    if (!scrolledIntoView_ && size().y > 0) {
        scrolledIntoView_ = true;
        if (const LevelButton* shown = buttonInView()) {
            // Puts the button's centre in the middle of the view: a centre at 2000 in a view 1600
            // high scrolls to 1200. The scroller must have its size by now.
            const float centre = shown->position().y + shown->size().y / 2;
            scroller_->setScroll({0, centre - scroller_->size().y / 2});
        }
    }
}

} // namespace numbleap
