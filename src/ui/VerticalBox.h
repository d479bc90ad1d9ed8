#pragma once

#include "ui/BoxContainer.h"

namespace numbleap {

// A column of children, top to bottom.
class VerticalBox : public BoxContainer {
public:
    explicit VerticalBox(float separation = 20) : BoxContainer(true, separation) {}
};

} // namespace numbleap
