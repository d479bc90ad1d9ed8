/*
 * Keeps the requested scroll position apart from the applied one: setScroll() and each layout
 * clamp the request again to the content's present extent, then move the content node by the
 * negated result.
 */
#include "ui/ScrollArea.h"

#include <algorithm>

namespace numbleap {

ScrollArea::ScrollArea() : content_(&emplace<Node>()) {
    setClipsChildren(true);
}

namespace {

// The bottom-right corner of everything in the content.
Vec2 extentOf(const Node& content) {
    Vec2 extent = content.size();
    for (const auto& child : content.children()) {
        const Vec2 size = child->size();
        const Vec2 minimum = child->minimumSize();
        // The larger of size and minimum counts: a child at x 100 with size 0 and minimum 50
        // reaches to 150.
        extent.x = std::max(extent.x, child->position().x + std::max(size.x, minimum.x));
        extent.y = std::max(extent.y, child->position().y + std::max(size.y, minimum.y));
    }
    return extent;
}

} // namespace

Vec2 ScrollArea::maxScroll() const {
    const Vec2 extent = extentOf(*content_);
    // Content smaller than the area gives 0, as std::clamp in applyScroll() needs an upper bound
    // no lower than 0.
    return {std::max(0.0f, extent.x - size().x), std::max(0.0f, extent.y - size().y)};
}

void ScrollArea::setScroll(Vec2 scroll) {
    requested_ = scroll;
    applyScroll();
}

void ScrollArea::applyScroll() {
    const Vec2 limit = maxScroll();
    scroll_ = {std::clamp(requested_.x, 0.0f, limit.x), std::clamp(requested_.y, 0.0f, limit.y)};
    content_->setPosition({-scroll_.x, -scroll_.y});
}

void ScrollArea::layoutChildren() {
    applyScroll();
}

} // namespace numbleap
