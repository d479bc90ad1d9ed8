#pragma once

#include "screens/journey/WorldPalette.h"
#include "ui/Node.h"

#include <vector>

namespace numbleap {

class WorldMapPath;

// The road of a world map, drawn under the level buttons as a trail of round stones: the stones
// the player has already walked past in the world's walked colour, the others in its road
// colour. Only the stones inside the screen are drawn, one disc each: the map draws them again
// on every frame it scrolls.
class MapRoad : public Node {
public:
    // Where the stones lie along each stretch of BUTTON_SPACING from a button to the next.
    static constexpr float STONES_IN_GAP[] = {100, 125, 150};
    static constexpr float STONE_RADIUS = 11;

    // The road runs from the path's start to roadLength; the first walkedLength of it is walked.
    MapRoad(const WorldMapPath& path, float roadLength, float walkedLength,
            const WorldPalette& colours);

    // The stones' centres, in order down the road.
    const std::vector<Vec2>& stones() const { return stones_; }

protected:
    void draw(Canvas& canvas) override;

private:
    std::vector<Vec2> stones_;
    std::size_t walkedStones_ = 0;
    WorldPalette colours_;
};

} // namespace numbleap
