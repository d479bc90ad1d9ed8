/*
 * Sizes a grid from its visible children's minimum sizes, then places them cell by cell. measure
 * finds the column widths and row heights, minimumSize adds them up with the gaps, and
 * layoutChildren uses both. The walks in measure and layoutChildren must skip and number children
 * alike, or cells and tracks would no longer match.
 */
#include "ui/GridContainer.h"

#include <algorithm>
#include <numeric>

namespace numbleap {

// At least one column, because child indices are divided by the column count.
GridContainer::GridContainer(int columns, Vec2 separation)
    : columns_(std::max(1, columns)), separation_(separation) {}

void GridContainer::setColumns(int columns) {
    columns_ = std::max(1, columns);
    minimumSizeChanged();
    requestLayout();
}

void GridContainer::setSeparation(Vec2 separation) {
    separation_ = separation;
    minimumSizeChanged();
    requestLayout();
}

GridContainer::Tracks GridContainer::measure() const {
    Tracks tracks;
    tracks.columns.assign(static_cast<std::size_t>(columns_), 0);
    std::size_t index = 0;
    for (const auto& child : children()) {
        if (!child->visible()) {
            continue;
        }
        const Vec2 minimum = child->minimumSize();
        // With 3 columns, the fifth visible child has index 4: column 4 % 3 = 1, row 4 / 3 = 1.
        const std::size_t column = index % tracks.columns.size();
        const std::size_t row = index / tracks.columns.size();
        if (row >= tracks.rows.size()) {
            tracks.rows.push_back(0);
        }
        tracks.columns[column] = std::max(tracks.columns[column], minimum.x);
        tracks.rows[row] = std::max(tracks.rows[row], minimum.y);
        ++index;
    }
    return tracks;
}

Vec2 GridContainer::minimumSize() const {
    const Tracks tracks = measure();
    // Three tracks with a gap of 20 add 40. The test keeps the unsigned size - 1 from wrapping
    // round on an empty list.
    const auto gaps = [](const std::vector<float>& list, float gap) {
        return list.size() > 1 ? gap * static_cast<float>(list.size() - 1) : 0.0f;
    };
    const float width = std::accumulate(tracks.columns.begin(), tracks.columns.end(), 0.0f) +
                        gaps(tracks.columns, separation_.x);
    const float height = std::accumulate(tracks.rows.begin(), tracks.rows.end(), 0.0f) +
                         gaps(tracks.rows, separation_.y);
    // The column list is never empty, so without this check a grid with no visible child would
    // still be as wide as its column gaps.
    return atLeastCustomMinimum({tracks.rows.empty() ? 0 : width, height});
}

void GridContainer::layoutChildren() {
    const Vec2 minimum = minimumSize();
    // Grows to the minimum but never shrinks; room beyond it stays empty at the right and bottom,
    // as the tracks keep their measured sizes.
    setSize({std::max(size().x, minimum.x), std::max(size().y, minimum.y)});
    const Tracks tracks = measure();
    std::size_t index = 0;
    float y = 0;
    float x = 0;
    for (const auto& child : children()) {
        if (!child->visible()) {
            continue;
        }
        const std::size_t column = index % tracks.columns.size();
        const std::size_t row = index / tracks.columns.size();
        if (column == 0) {
            x = 0;
            if (row > 0) {
                y += tracks.rows[row - 1] + separation_.y;
            }
        }
        child->setPosition({x, y});
        child->setSize({tracks.columns[column], tracks.rows[row]});
        x += tracks.columns[column] + separation_.x;
        ++index;
    }
}

} // namespace numbleap
