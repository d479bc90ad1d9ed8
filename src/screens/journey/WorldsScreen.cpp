/*
 * Lays the world cards out in a grid of two columns inside a scroller. The constructor makes the
 * cards, while sizes and positions wait for the layout, because the row height depends on how tall
 * the cards' texts are. Each layout places the cards again, but only the first one with a height
 * also scrolls to the furthest unlocked world.
 */
#include "screens/journey/WorldsScreen.h"

#include "screens/journey/WorldThumbnail.h"
#include "screens/widgets/Scroller.h"
#include "services/Services.h"

#include <algorithm>

namespace numbleap {

namespace {

constexpr float WIDTH = 1080;
constexpr float GAP = 40;
constexpr float TOP_MARGIN = 30;
constexpr float BOTTOM_MARGIN = 80;
// (1080 - 940 - 40) / 2 = 50, the same margin on both sides.
constexpr float LEFT = (WIDTH - 2 * WorldThumbnail::SIZE.x - GAP) / 2;

// The remainder picks the column and the whole-number division the row: index 3 with rows of 590
// lies at x 50 + 510 = 560 and y 30 + 630 = 660.
Vec2 cornerOf(std::size_t index, float rowHeight) {
    return {LEFT + static_cast<float>(index % 2) * (WorldThumbnail::SIZE.x + GAP),
            TOP_MARGIN + static_cast<float>(index / 2) * (rowHeight + GAP)};
}

} // namespace

WorldsScreen::WorldsScreen(ScreenContext& context)
    : Screen(context), scroller_(&emplace<Scroller>()) {
    WorldStore& worlds = services().worldStore;
    Node& content = scroller_->content();
    for (const std::string& name : worlds.worldsOrdered) {
        const WorldBase* world = worlds.getWorld(name);
        // A name without a world is left out, and the next card takes its place in the grid, so a
        // card's index can differ from its place in worldsOrdered.
        if (world == nullptr) {
            continue;
        }
        thumbnails_.push_back(&content.emplace<WorldThumbnail>(context, *world, *scroller_));
    }
}

// Larger text makes the cards taller; every row takes the tallest card's height.
void WorldsScreen::placeThumbnails() {
    float rowHeight = WorldThumbnail::SIZE.y;
    for (const WorldThumbnail* thumbnail : thumbnails_) {
        rowHeight = std::max(rowHeight, thumbnail->minimumSize().y);
    }
    for (std::size_t i = 0; i < thumbnails_.size(); ++i) {
        thumbnails_[i]->setPosition(cornerOf(i, rowHeight));
        thumbnails_[i]->setSize({WorldThumbnail::SIZE.x, rowHeight});
    }
    // The last card is in the bottom row whether or not that row is full. Three cards with rows of
    // 590 give 660 + 590 + 80 = 1330.
    const float bottom = thumbnails_.empty() ? 0
                                             : cornerOf(thumbnails_.size() - 1, rowHeight).y +
                                                   rowHeight + BOTTOM_MARGIN;
    scroller_->content().setSize({WIDTH, bottom});
}

void WorldsScreen::layoutChildren() {
    // Must come first, as the scrolling below reads the cards' positions and sizes.
    placeThumbnails();
    scroller_->setPosition({0, HUD_HEIGHT});
    scroller_->setSize({size().x, std::max(0.0f, size().y - HUD_HEIGHT)});
    if (scrolledIntoView_ || size().y <= 0) {
        return;
    }
    scrolledIntoView_ = true;
    // The last world the journey has reached.
    const auto reached =
        std::find_if(thumbnails_.rbegin(), thumbnails_.rend(),
                     [](const WorldThumbnail* shown) { return !shown->isLocked(); });
    if (reached != thumbnails_.rend()) {
        const WorldThumbnail& shown = **reached;
        const float centre = shown.position().y + shown.size().y / 2;
        scroller_->setScroll({0, centre - scroller_->size().y / 2});
    }
}

} // namespace numbleap
