#include "screens/journey/MapRoad.h"

#include "platform/Canvas.h"
#include "screens/journey/WorldMapPath.h"

#include <algorithm>
#include <iterator>

namespace numbleap {

MapRoad::MapRoad(const WorldMapPath& path, float roadLength, float walkedLength,
                 const WorldPalette& colours)
    : road_(path.polyline(0, roadLength)),
      walked_(path.polyline(0, std::min(walkedLength, roadLength))), colours_(colours) {}

void MapRoad::draw(Canvas& canvas) {
    // The road runs downwards all the way, so its points are in order of height.
    const Rect shown = canvas.clip();
    const float top = shown.y - globalPosition().y - RIM_WIDTH;
    const float bottom = shown.bottom() - globalPosition().y + RIM_WIDTH;
    drawVisible(canvas, road_, top, bottom, RIM_WIDTH, colours_.roadRim);
    drawVisible(canvas, road_, top, bottom, ROAD_WIDTH, colours_.road);
    drawVisible(canvas, walked_, top, bottom, ROAD_WIDTH, colours_.walked);
}

void MapRoad::drawVisible(Canvas& canvas, const std::vector<Vec2>& line, float top, float bottom,
                          float width, Color color) {
    const auto byHeight = [](Vec2 point, float y) { return point.y < y; };
    auto first = std::lower_bound(line.begin(), line.end(), top, byHeight);
    if (first != line.begin()) {
        --first;
    }
    auto last = std::lower_bound(first, line.end(), bottom, byHeight);
    if (last == line.end() && last != first) {
        --last;
    }
    for (auto point = first; point != last; ++point) {
        canvas.drawLine(*point, *std::next(point), width, color);
    }
}

} // namespace numbleap
