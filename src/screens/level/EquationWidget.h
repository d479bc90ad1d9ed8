#pragma once

#include "core/JsonValues.h"
#include "ui/Node.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace numbleap {

class EquationCell;
class Services;

// The equation being worked on, as one centred row of square cells on a dark glass strip: the
// operand cells start blank, show the running selection in pencil and the compass hints, and take
// the chosen numbers when the equation is solved; operators, "=" and the result are fixed from the
// start, the operators in their printed signs (× for "*", ÷ for "/", − for "-"). The level screen
// builds a new one for every equation. The row's centre is the widget's centre, and the cells are
// placed around it (row().position() is that centre).
class EquationWidget : public Node {
public:
    struct RowGeometry {
        float separation = 0;
        float cellSize = 0;
    };
    // The gap between cells and their side, by the number of cells: 25 and 120 below 7, 15 and
    // 120 at 7, 8 and 104 at 9. From 9 cells on the row fills 1000 units; rows of 8 or of more
    // than 9 cells, which no equation makes, have no gap.
    static RowGeometry rowGeometry(std::size_t cellCount);
    // Where cell i's left edge lies, measured from the row's centre.
    static float cellLeft(std::size_t cellCount, std::size_t i);

    explicit EquationWidget(Services& services);

    // Builds the row for the tokens of an equation, with the level's stored hints on it.
    void setEquation(const Json& tokens);
    // Flies the cells in from the row's centre, one after another from the left.
    void animateIn();
    void setHint(std::int64_t operandIndex, const std::string& hintText);
    void removePencil();
    // The chosen numbers as the operands' fixed text.
    void solve(const Json& operands);

    const std::vector<EquationCell*>& operandCells() const { return operandCells_; }
    const std::vector<EquationCell*>& cells() const { return cells_; }
    Node& row() { return *row_; }

    Vec2 minimumSize() const override;

protected:
    void enterTree() override;
    void layoutChildren() override;
    void draw(Canvas& canvas) override;

private:
    void handleSelectedNumbersChanged();
    // The top-left corner of cell i, measured from the row's centre.
    static Vec2 placeOf(std::size_t cellCount, std::size_t i);

    Services& services_;
    Node* row_;
    std::vector<EquationCell*> cells_;
    std::vector<EquationCell*> operandCells_;
};

} // namespace numbleap
