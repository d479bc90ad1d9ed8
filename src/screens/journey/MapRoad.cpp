#include "screens/journey/MapRoad.h"

#include "platform/Canvas.h"
#include "screens/journey/WorldMapPath.h"

#include <algorithm>
#include <cmath>

namespace numbleap {

MapRoad::MapRoad(const WorldMapPath& path, float roadLength, float walkedLength,
                 const WorldPalette& colours)
    : colours_(colours) {
    // A few stones in the middle of each stretch between two buttons, where no button covers
    // them.
    for (float gap = 0; gap < roadLength; gap += WorldMapPath::BUTTON_SPACING) {
        for (const float along : STONES_IN_GAP) {
            stones_.push_back(path.pointAt(gap + along));
            if (gap + along < walkedLength) {
                walkedStones_ = stones_.size();
            }
        }
    }
}

void MapRoad::draw(Canvas& canvas) {
    // The road runs downwards all the way, so its stones are in order of height.
    const Rect shown = canvas.clip();
    const float top = shown.y - globalPosition().y - STONE_RADIUS;
    const float bottom = shown.bottom() - globalPosition().y + STONE_RADIUS;
    const auto byHeight = [](Vec2 stone, float y) { return stone.y < y; };
    const auto first = std::lower_bound(stones_.begin(), stones_.end(), top, byHeight);
    const auto last = std::lower_bound(first, stones_.end(), bottom, byHeight);
    for (auto stone = first; stone != last; ++stone) {
        const bool walked = static_cast<std::size_t>(stone - stones_.begin()) < walkedStones_;
        canvas.fillCircle(*stone, STONE_RADIUS, walked ? colours_.walked : colours_.road);
    }
}

} // namespace numbleap
