#pragma once

#include "ui/Node.h"

namespace numbleap {

// Fits each visible child into the container less a margin on every side.
class MarginContainer : public Node {
public:
    struct Margins {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    MarginContainer() = default;
    explicit MarginContainer(Margins margins);
    explicit MarginContainer(float everySide)
        : MarginContainer({everySide, everySide, everySide, everySide}) {}

    void setMargins(Margins margins);

    Vec2 minimumSize() const override;

protected:
    void layoutChildren() override;

private:
    Margins margins_;
};

} // namespace numbleap
