/*
 * Builds a row of cells from an equation's tokens and keeps its operands in step with the level
 * store. setEquation() makes the cells and puts the stored hints on them; from entering the tree
 * on, each change of the selection rewrites the pencils. solve() then fixes the operands, after
 * which the cells ignore pencils. Cell places are measured from the row's centre, and the row sits
 * at the widget's centre.
 */
#include "screens/level/EquationWidget.h"

#include "platform/Canvas.h"
#include "screens/level/EquationCell.h"
#include "screens/widgets/Theme.h"
#include "services/Services.h"

#include <algorithm>
#include <cmath>

namespace numbleap {

namespace {

constexpr float ROW_WIDTH = 1000;
// The glass strip reaches this far beyond the cells on every side.
constexpr float STRIP_MARGIN = 22;
constexpr Color STRIP_FILL{0x0e, 0x1a, 0x2e, 0xf2};
constexpr Color STRIP_EDGE{255, 255, 255, 0x30};
constexpr double FLY_IN_SECONDS = 0.15;
constexpr double FLY_IN_STAGGER = 0.05;

std::string tokenText(const Json& token) {
    return token.is_number() ? numberText(realOf(token)) : valueText(token);
}

// The signs of the operators as a printed sum shows them.
std::string operatorSign(const std::string& token) {
    if (token == "*") {
        return "\u00d7";
    }
    if (token == "/") {
        return "\u00f7";
    }
    if (token == "-") {
        return "\u2212";
    }
    return token;
}

} // namespace

// For 11 cells the gap is 0 and the side is floor(1000 / 11) = 90, a row of 990. Rounding down
// keeps such rows from passing the full width.
EquationWidget::RowGeometry EquationWidget::rowGeometry(std::size_t cellCount) {
    float separation = 0;
    if (cellCount < 7) {
        separation = 25;
    } else if (cellCount == 7) {
        separation = 15;
    } else if (cellCount == 9) {
        separation = 8;
    }
    float cellSize = 120;
    if (cellCount >= 9) {
        const auto n = static_cast<float>(cellCount);
        cellSize = std::floor((ROW_WIDTH - (n - 1) * separation) / n);
    }
    return {separation, cellSize};
}

// Five cells take 5 * 120 + 4 * 25 = 700, so cell 0 starts at -350 and cell 2 at -350 + 2 * 145 =
// -60, which puts it astride the centre.
float EquationWidget::cellLeft(std::size_t cellCount, std::size_t i) {
    const auto [separation, cellSize] = rowGeometry(cellCount);
    const auto n = static_cast<float>(cellCount);
    return -(n * cellSize + (n - 1) * separation) / 2 +
           static_cast<float>(i) * (cellSize + separation);
}

EquationWidget::EquationWidget(Services& services) : services_(services), row_(&emplace<Node>()) {
    setSize({1080, 200});
}

void EquationWidget::enterTree() {
    services_.levelStore.Level_selectedNumbersChanged.connect(
        *this, [this] { handleSelectedNumbersChanged(); });
}

void EquationWidget::setEquation(const Json& tokens) {
    // Both lists only point at cells, so they are emptied here and below rather than left pointing
    // at discarded ones.
    operandCells_.clear();
    const Json hints = services_.levelStore.getHints();
    const std::size_t n = tokens.is_array() ? tokens.size() : 0;
    const float cellSize = rowGeometry(n).cellSize;
    for (EquationCell* old : cells_) {
        old->discard();
    }
    cells_.clear();

    const Data& data = services_.data;
    for (std::size_t i = 0; i < n; ++i) {
        // Operands and operators alternate, and the last token is the result. With five tokens, 0
        // and 2 are operands, 1 and 3 operators and 4 the result.
        const bool fixed = i % 2 == 1 || i + 1 == n;
        const EquationCell::Role role = !fixed      ? EquationCell::Role::Operand
                                        : i + 1 < n ? EquationCell::Role::Operator
                                                    : EquationCell::Role::Result;
        auto& cell = row_->emplace<EquationCell>(data, role);
        bool asks80 = false;
        bool asks60 = false;
        if (fixed) {
            const std::string text = tokenText(tokens[i]);
            cell.setText(role == EquationCell::Role::Operator ? operatorSign(text) : text);
            // Measures the token, not the printed sign: size() counts bytes, and the minus sign
            // takes three in UTF-8, so it would be given the smaller font.
            asks80 = text.size() == 3;
            asks60 = text.size() > 3;
        } else {
            operandCells_.push_back(&cell);
        }
        if (n == 7 || asks80) {
            cell.setFont(theme::font(data, "white80"));
        }
        // Comes after the test for 80 so that the smaller font wins, as for a result of four
        // characters in a row of seven.
        if (n == 9 || asks60) {
            cell.setFont(theme::font(data, "white60"));
        }
        cell.setSize({cellSize, cellSize});
        cell.setPosition(placeOf(n, i));
        cells_.push_back(&cell);
    }
    // Must follow the loop, because setHint() finds its cell in operandCells_. The keys count
    // operands, not cells: operand 1 is cell 2.
    if (hints.is_object()) {
        for (const auto& [key, text] : hints.items()) {
            setHint(wholeValue(key), valueText(text));
        }
    }
    minimumSizeChanged();
}

Vec2 EquationWidget::placeOf(std::size_t cellCount, std::size_t i) {
    return {cellLeft(cellCount, i), -rowGeometry(cellCount).cellSize / 2};
}

void EquationWidget::animateIn() {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        EquationCell& cell = *cells_[i];
        const Vec2 place = placeOf(cells_.size(), i);
        const Vec2 half = cell.size() * 0.5f;
        // The cell grows about its centre, which travels from the row's centre to its place.
        const auto at = [&cell, place, half](float k) {
            if (cell.reducesMotion()) {
                cell.setScale(1);
                cell.setPosition(place);
                cell.setMotionFade(k);
                return;
            }
            // Halfway, cell 0 of five has its centre at (-350 + 60) * 0.5 = -145 and is scaled to
            // half, so its corner lies at -145 - 30 = -175.
            const Vec2 centre = (place + half) * k;
            cell.setScale(k);
            cell.setPosition(centre - half * k);
        };
        // Puts the cell in its first state at once; otherwise it would stand finished in its place
        // until its delay is over. The fifth cell waits 0.2 seconds.
        at(0);
        cell.tween(FLY_IN_SECONDS, Easing::QuadOut, at)
            .delay(FLY_IN_STAGGER * static_cast<double>(i));
    }
}

void EquationWidget::setHint(std::int64_t operandIndex, const std::string& hintText) {
    // The sign is tested before the cast, which would turn -1 into a huge index. An index without
    // an operand is ignored.
    if (operandIndex >= 0 && static_cast<std::size_t>(operandIndex) < operandCells_.size()) {
        operandCells_[static_cast<std::size_t>(operandIndex)]->setHint(hintText);
    }
}

void EquationWidget::removePencil() {
    for (EquationCell* cell : operandCells_) {
        cell->removePencil();
    }
}

void EquationWidget::solve(const Json& operands) {
    // Surplus operands are dropped, and cells without a number stay as they are.
    const std::size_t count = std::min(operands.size(), operandCells_.size());
    for (std::size_t i = 0; i < count; ++i) {
        operandCells_[i]->removePencil();
        operandCells_[i]->setText(tokenText(operands[i]));
    }
}

// Rewrites every operand, since dropping an early number moves the later ones forward. With two
// numbers chosen for three operands, the third loses its pencil.
void EquationWidget::handleSelectedNumbersChanged() {
    const Json chosen = services_.levelStore.getSelectedNumbers();
    for (std::size_t i = 0; i < operandCells_.size(); ++i) {
        if (i < chosen.size()) {
            operandCells_[i]->setPencil(tokenText(chosen[i]));
        } else {
            operandCells_[i]->removePencil();
        }
    }
}

Vec2 EquationWidget::minimumSize() const {
    const float cellSize = rowGeometry(cells_.size()).cellSize;
    // The row is symmetric, so its width is twice the distance to its left edge: 700 for five
    // cells, and 744 with the margins.
    const float width = cells_.empty() ? 0 : -2 * cellLeft(cells_.size(), 0);
    return atLeastCustomMinimum({width + 2 * STRIP_MARGIN, cellSize + 2 * STRIP_MARGIN});
}

void EquationWidget::layoutChildren() {
    row_->setPosition(size() * 0.5f);
}

void EquationWidget::draw(Canvas& canvas) {
    if (cells_.empty()) {
        return;
    }
    const Vec2 strip = minimumSize();
    const Rect area{(size().x - strip.x) / 2, (size().y - strip.y) / 2, strip.x, strip.y};
    const float radius = 40;
    canvas.fillRoundedRect(area, radius, STRIP_FILL);
    canvas.strokeRoundedRect(area, radius, 3, STRIP_EDGE);
}

} // namespace numbleap
