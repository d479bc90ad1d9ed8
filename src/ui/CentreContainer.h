#pragma once

#include "ui/Node.h"

namespace numbleap {

// Keeps each visible child at its minimum size in the middle of the container.
class CentreContainer : public Node {
public:
    Vec2 minimumSize() const override;

protected:
    void layoutChildren() override;
};

} // namespace numbleap
