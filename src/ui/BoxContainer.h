#pragma once

#include "ui/Node.h"

namespace numbleap {

enum class BoxAlign { Begin, Centre, End };

// Lays its visible children out in a column or a row at their minimum sizes, with a gap between
// them; across the line each child takes the container's full width (or height). The container
// grows to fit them.
class BoxContainer : public Node {
public:
    explicit BoxContainer(bool vertical, float separation = 20);

    void setSeparation(float separation);
    float separation() const { return separation_; }
    // Where the children sit along the line when there is room to spare.
    void setAlign(BoxAlign align);
    // Children keep their own cross size, centred, instead of filling the line.
    void setFillsAcross(bool fills);

    Vec2 minimumSize() const override;

protected:
    void layoutChildren() override;

private:
    bool vertical_;
    float separation_;
    BoxAlign align_ = BoxAlign::Begin;
    bool fillsAcross_ = true;
};

} // namespace numbleap
