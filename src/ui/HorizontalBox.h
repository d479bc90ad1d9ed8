#pragma once

#include "ui/BoxContainer.h"

namespace numbleap {

// A row of children, left to right.
class HorizontalBox : public BoxContainer {
public:
    explicit HorizontalBox(float separation = 20) : BoxContainer(false, separation) {}
};

} // namespace numbleap
