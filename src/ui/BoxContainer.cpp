/*
 * Measures and places visible children one after another, with the same code for rows and columns.
 * The helpers translate between x and y and the directions along and across the line, so the rest
 * never asks which way it runs. Setters only request a layout; layoutChildren then uses
 * minimumSize for the room needed.
 */
#include "ui/BoxContainer.h"

#include <algorithm>

namespace numbleap {

namespace {

// Along and across the line, whichever way it runs.
float along(Vec2 v, bool vertical) {
    return vertical ? v.y : v.x;
}
float across(Vec2 v, bool vertical) {
    return vertical ? v.x : v.y;
}
Vec2 make(float alongValue, float acrossValue, bool vertical) {
    return vertical ? Vec2{acrossValue, alongValue} : Vec2{alongValue, acrossValue};
}

} // namespace

BoxContainer::BoxContainer(bool vertical, float separation)
    : vertical_(vertical), separation_(separation) {}

void BoxContainer::setSeparation(float separation) {
    separation_ = separation;
    minimumSizeChanged();
    requestLayout();
}

void BoxContainer::setAlign(BoxAlign align) {
    // Alignment moves children within spare room but leaves the minimum size alone, so a new
    // layout is enough.
    align_ = align;
    requestLayout();
}

void BoxContainer::setFillsAcross(bool fills) {
    fillsAcross_ = fills;
    requestLayout();
}

Vec2 BoxContainer::minimumSize() const {
    float length = 0;
    float thickness = 0;
    int count = 0;
    for (const auto& child : children()) {
        // Hidden children take neither length nor a gap, here and in layoutChildren; the two must
        // agree or the children would not fit the measured size.
        if (!child->visible()) {
            continue;
        }
        const Vec2 minimum = child->minimumSize();
        length += along(minimum, vertical_);
        thickness = std::max(thickness, across(minimum, vertical_));
        ++count;
    }
    if (count > 1) {
        // Gaps lie only between children: three of length 50 with a separation of 20 need 150 + 40
        // = 190.
        length += separation_ * static_cast<float>(count - 1);
    }
    return atLeastCustomMinimum(make(length, thickness, vertical_));
}

void BoxContainer::layoutChildren() {
    const Vec2 minimum = minimumSize();
    setSize({std::max(size().x, minimum.x), std::max(size().y, minimum.y)});
    const float spare = std::max(0.0f, along(size(), vertical_) - along(minimum, vertical_));
    // With a length of 300 and a minimum of 190, 110 is spare: Centre starts at 55, End at 110 and
    // Begin at 0.
    float cursor = align_ == BoxAlign::Centre ? spare / 2 : align_ == BoxAlign::End ? spare : 0;
    const float line = across(size(), vertical_);
    for (const auto& child : children()) {
        if (!child->visible()) {
            continue;
        }
        const Vec2 childMinimum = child->minimumSize();
        const float length = along(childMinimum, vertical_);
        const float thickness = fillsAcross_ ? line : across(childMinimum, vertical_);
        // A child 60 thick on a line of 100 sits 20 in from the edge.
        const float offset = fillsAcross_ ? 0 : (line - thickness) / 2;
        child->setPosition(make(cursor, offset, vertical_));
        child->setSize(make(length, thickness, vertical_));
        cursor += length + separation_;
    }
}

} // namespace numbleap
