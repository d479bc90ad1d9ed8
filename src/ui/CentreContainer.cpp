/*
 * Stacks visible children on the same centre, and needs the largest width and the largest height
 * among them, which may come from different children.
 */
#include "ui/CentreContainer.h"

#include <algorithm>

namespace numbleap {

Vec2 CentreContainer::minimumSize() const {
    Vec2 largest;
    for (const auto& child : children()) {
        if (child->visible()) {
            const Vec2 minimum = child->minimumSize();
            largest = {std::max(largest.x, minimum.x), std::max(largest.y, minimum.y)};
        }
    }
    return atLeastCustomMinimum(largest);
}

void CentreContainer::layoutChildren() {
    for (const auto& child : children()) {
        if (!child->visible()) {
            continue;
        }
        const Vec2 minimum = child->minimumSize();
        child->setSize(minimum);
        // A child 100 wide in a container of 300 starts at 100; one wider than the container gets
        // a negative position and overhangs both sides equally.
        child->setPosition({(size().x - minimum.x) / 2, (size().y - minimum.y) / 2});
    }
}

} // namespace numbleap
