#pragma once

#include "ui/Node.h"

namespace numbleap {

// Lays its visible children out in rows of a fixed number of columns; every column is as wide as
// its widest child and every row as tall as its tallest.
class GridContainer : public Node {
public:
    explicit GridContainer(int columns = 2, Vec2 separation = {20, 20});

    void setColumns(int columns);
    void setSeparation(Vec2 separation);

    Vec2 minimumSize() const override;

protected:
    void layoutChildren() override;

private:
    struct Tracks {
        std::vector<float> columns;
        std::vector<float> rows;
    };
    Tracks measure() const;

    int columns_;
    Vec2 separation_;
};

} // namespace numbleap
