#include "screens/journey/MapRoad.h"

#include "platform/Canvas.h"
#include "screens/journey/WorldMapPath.h"

#include <algorithm>
#include <cmath>

namespace numbleap {

MapRoad::MapRoad(const WorldMapPath& path, float roadLength, float walkedLength,
                 const WorldPalette& colours)
    : colours_(colours) {
    // As many stones between two buttons as fit, evenly spaced, so that each button sits
    // between two stones, never on one.
    const float spacing =
        WorldMapPath::BUTTON_SPACING / std::round(WorldMapPath::BUTTON_SPACING / STONE_SPACING);
    for (float along = spacing / 2; along < roadLength; along += spacing) {
        stones_.push_back(path.pointAt(along));
        if (along < walkedLength) {
            walkedStones_ = stones_.size();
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
        canvas.fillCircle(*stone, STONE_RADIUS, colours_.roadRim);
        canvas.fillCircle(*stone, STONE_RADIUS - RIM_WIDTH,
                          walked ? colours_.walked : colours_.road);
    }
}

} // namespace numbleap
