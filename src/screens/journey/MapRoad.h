#pragma once

#include "screens/journey/WorldPalette.h"
#include "ui/Node.h"

#include <vector>

namespace numbleap {

class WorldMapPath;

// The road of a world map, drawn under the level buttons: a rim, the road, and over it the
// stretch the player has already walked. Only the part inside the screen is drawn.
class MapRoad : public Node {
public:
    static constexpr float RIM_WIDTH = 76;
    static constexpr float ROAD_WIDTH = 52;

    // The road runs from the path's start to roadLength; the first walkedLength of it is walked.
    MapRoad(const WorldMapPath& path, float roadLength, float walkedLength,
            const WorldPalette& colours);

protected:
    void draw(Canvas& canvas) override;

private:
    // Draws the pieces of the line that reach into the visible rows, top to bottom.
    static void drawVisible(Canvas& canvas, const std::vector<Vec2>& line, float top, float bottom,
                            float width, Color color);

    std::vector<Vec2> road_;
    std::vector<Vec2> walked_;
    WorldPalette colours_;
};

} // namespace numbleap
