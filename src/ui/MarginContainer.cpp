/*
 * Asks for the room of its largest visible child plus the margins, then gives every visible child
 * the same inner rectangle, so several children lie on top of each other.
 */
#include "ui/MarginContainer.h"

#include <algorithm>

namespace numbleap {

MarginContainer::MarginContainer(Margins margins) : margins_(margins) {}

void MarginContainer::setMargins(Margins margins) {
    margins_ = margins;
    minimumSizeChanged();
    requestLayout();
}

Vec2 MarginContainer::minimumSize() const {
    Vec2 largest;
    for (const auto& child : children()) {
        if (child->visible()) {
            const Vec2 minimum = child->minimumSize();
            // Width and height are taken separately: children of 100 x 20 and 50 x 60 with margins
            // of 10 need 120 x 80.
            largest = {std::max(largest.x, minimum.x), std::max(largest.y, minimum.y)};
        }
    }
    return atLeastCustomMinimum(
        {largest.x + margins_.left + margins_.right, largest.y + margins_.top + margins_.bottom});
}

void MarginContainer::layoutChildren() {
    const Vec2 minimum = minimumSize();
    // Growing first keeps the inner size from falling below what the children need.
    setSize({std::max(size().x, minimum.x), std::max(size().y, minimum.y)});
    const Vec2 inner{size().x - margins_.left - margins_.right,
                     size().y - margins_.top - margins_.bottom};
    for (const auto& child : children()) {
        if (child->visible()) {
            child->setPosition({margins_.left, margins_.top});
            child->setSize(inner);
        }
    }
}

} // namespace numbleap
