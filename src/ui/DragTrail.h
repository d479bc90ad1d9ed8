#pragma once

#include "ui/Node.h"

#include <optional>
#include <vector>

namespace numbleap {

// The trail of a swipe, in the node's coordinates: a filled circle on every point, a thick line
// from each point to the next, and from the last one on to the pointer, which gets a small circle.
class DragTrail : public Node {
public:
    struct Look {
        float pointRadius = 50;
        float lineWidth = 30;
        float pointerRadius = 15;
        Color color{0x02, 0xda, 0xfd, 255};
    };

    DragTrail() = default;
    explicit DragTrail(Look look) : look_(look) {}

    void setLook(const Look& look) { look_ = look; }
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points) { points_ = std::move(points); }
    void addPoint(Vec2 point) { points_.push_back(point); }
    void clear() { points_.clear(); }
    // Where the line from the last point ends; nothing draws no such line.
    void setPointer(std::optional<Vec2> pointer) { pointer_ = pointer; }

protected:
    void draw(Canvas& canvas) override;

private:
    Look look_;
    std::vector<Vec2> points_;
    std::optional<Vec2> pointer_;
};

} // namespace numbleap
