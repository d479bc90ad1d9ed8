/*
 * Pins down how an equation's cells are placed, which font they get, which of hint, pencil and
 * solved number they show, and how they fly in. Most tests go through showEquation, which gives
 * the same tokens to the level store and to the widget and lays the tree out before anything is
 * measured. The tests of hints and pencils select numbers through the level store and read the
 * result back with operands(), as pairs of layer and text.
 */
#include "screens/level/EquationWidget.h"

#include "LevelWidgetsFixture.h"
#include "screens/level/EquationCell.h"
#include "screens/widgets/Theme.h"

#include <vector>

namespace numbleap::test {
namespace {

using Layer = EquationCell::Layer;

class EquationWidgetTest : public LevelWidgetsFixture {
protected:
    // The level gets these tokens as its only equation, so a selection made through level()
    // belongs to the row on show. Positions can be read only after the layout. A caller that loops
    // discards the widget before asking for the next one.
    EquationWidget& showEquation(const Json& tokens) {
        enterJourney({3, 4, 5, 6, 7}, Json::array({tokens}));
        auto& widget = show<EquationWidget>();
        widget.setEquation(tokens);
        tree().layout();
        return widget;
    }

    FontStyle tableFont(const char* name) { return theme::font(services().data, name); }

    // The layer each operand cell shows, and its text.
    std::vector<std::pair<Layer, std::string>> operands(const EquationWidget& widget) {
        std::vector<std::pair<Layer, std::string>> shown;
        for (const EquationCell* cell : widget.operandCells()) {
            shown.emplace_back(cell->shownLayer(), cell->shownText());
        }
        return shown;
    }
};

// The lefts are measured from the row's centre. Five cells of 120 with gaps of 25 are 700 wide and
// so start at -350; seven with gaps of 15 are 930 wide and start at -465; nine cells of 104 with
// gaps of 8 are 1000 wide and start at -500.
TEST_F(EquationWidgetTest, RowsOfFiveSevenAndNineCellsFollowTheGeometryTable) {
    struct Row {
        Json tokens;
        float size;
        std::vector<float> lefts;
    };
    const std::vector<Row> rows{
        {{3, "+", 4, "=", 7}, 120, {-350, -205, -60, 85, 230}},
        {{1, "+", 2, "*", 3, "=", 7}, 120, {-465, -330, -195, -60, 75, 210, 345}},
        {{1, "+", 2, "*", 3, "-", 4, "=", 3},
         104,
         {-500, -388, -276, -164, -52, 60, 172, 284, 396}},
    };
    for (const Row& row : rows) {
        EquationWidget& widget = showEquation(row.tokens);
        // An assertion and not an expectation, because the loop below indexes the cells by the
        // number of expected lefts.
        ASSERT_EQ(widget.cells().size(), row.lefts.size()) << row.tokens.dump();
        for (std::size_t i = 0; i < row.lefts.size(); ++i) {
            const EquationCell& cell = *widget.cells()[i];
            EXPECT_EQ(cell.position().x, row.lefts[i]) << row.tokens.dump() << " cell " << i;
            EXPECT_EQ(cell.position().y, -row.size / 2);
            EXPECT_EQ(cell.size(), (Vec2{row.size, row.size}));
        }
        // Operands stand at every second place left of "=", so halving the token count and
        // dropping the rest gives their number: 5 tokens have 2, 7 have 3 and 9 have 4.
        EXPECT_EQ(widget.operandCells().size(), row.tokens.size() / 2);
        // The row's centre is the widget's.
        EXPECT_EQ(widget.row().position(), widget.size() * 0.5f);
        widget.discard();
    }
    // Cell counts that none of the rows above has must give a usable answer too.
    EXPECT_EQ(EquationWidget::rowGeometry(8).separation, 0);
    EXPECT_EQ(EquationWidget::rowGeometry(11).cellSize, 90);
}

// Fonts go by the cell count first, then by the length of the result. With five cells "100" takes
// white80, "1000" and "-100" take white60, while 500 as an operand keeps the cell's own font.
// Seven cells start from white80, so only "1000" still shrinks; nine are all white60.
TEST_F(EquationWidgetTest, FontsFollowTheCellCountAndLongTexts) {
    // The font of a cell that no widget has touched, which is what a row of five leaves in place.
    const FontStyle own = EquationCell(services().data).font();
    const FontStyle f80 = tableFont("white80");
    const FontStyle f60 = tableFont("white60");
    struct Case {
        Json tokens;
        std::vector<FontStyle> fonts;
    };
    const std::vector<Case> cases{
        {{3, "+", 4, "=", 7}, {own, own, own, own, own}},
        {{50, "*", 2, "=", 100}, {own, own, own, own, f80}},
        {{500, "*", 2, "=", 1000}, {own, own, own, own, f60}},
        {{-5, "*", 20, "=", -100}, {own, own, own, own, f60}},
        {{1, "+", 2, "*", 3, "=", 7}, {f80, f80, f80, f80, f80, f80, f80}},
        {{10, "*", 10, "*", 10, "=", 1000}, {f80, f80, f80, f80, f80, f80, f60}},
        {{1, "+", 2, "*", 3, "-", 4, "=", 3}, std::vector<FontStyle>(9, f60)},
    };
    for (const Case& test : cases) {
        EquationWidget& widget = showEquation(test.tokens);
        std::vector<FontStyle> fonts;
        for (const EquationCell* cell : widget.cells()) {
            fonts.push_back(cell->font());
        }
        EXPECT_EQ(fonts, test.fonts) << test.tokens.dump();
        widget.discard();
    }
}

TEST_F(EquationWidgetTest, APencilCoversACompassHintUntilTheSelectionEnds) {
    const Json tokens = {3, "+", 4, "*", 5, "=", 23};
    enterJourney({3, 4, 5, 6, 7}, Json::array({tokens}));
    // Stored before the widget gets its equation, so the hint has to be picked up from the level
    // and not from a change announced later.
    level().setUsedHint(1, "4");
    auto& widget = show<EquationWidget>();
    widget.setEquation(tokens);
    using Shown = std::vector<std::pair<Layer, std::string>>;
    EXPECT_EQ(operands(widget), (Shown{{Layer::None, ""}, {Layer::Hint, "4"}, {Layer::None, ""}}));

    press({540, 1500});
    // The first argument is a place in {3, 4, 5, 6, 7}: place 3 is the 6 and place 4 the 7.
    // Numbers fill the blanks from the left, so the 6 goes before the hint and only the 7 covers
    // it.
    level().addNumber(3, Vec2{0, 0});
    EXPECT_EQ(operands(widget),
              (Shown{{Layer::Pencil, "6"}, {Layer::Hint, "4"}, {Layer::None, ""}}));
    level().addNumber(4, Vec2{0, 1});
    EXPECT_EQ(operands(widget),
              (Shown{{Layer::Pencil, "6"}, {Layer::Pencil, "7"}, {Layer::None, ""}}));

    // Two numbers for three blanks: a wrong count, and the hint is back.
    release();
    EXPECT_EQ(operands(widget), (Shown{{Layer::None, ""}, {Layer::Hint, "4"}, {Layer::None, ""}}));
    EXPECT_EQ(widget.operandCells()[1]->hint(), "4");
}

// Once solved, a cell ignores removePencil, a new hint and a new selection. The first cell had a
// hint before, which its number replaces; the second gets one afterwards, which is not even kept.
TEST_F(EquationWidgetTest, SolvedCellsShowOnlyTheirNumber) {
    EquationWidget& widget = showEquation({3, "+", 4, "*", 5, "=", 23});
    widget.setHint(0, "3");
    widget.solve({3, 4, 5});
    widget.removePencil();
    widget.setHint(1, "9");
    press({540, 1500});
    level().addNumber(0, Vec2{0, 0});
    using Shown = std::vector<std::pair<Layer, std::string>>;
    EXPECT_EQ(operands(widget),
              (Shown{{Layer::Label, "3"}, {Layer::Label, "4"}, {Layer::Label, "5"}}));
    EXPECT_FALSE(widget.operandCells()[1]->hint().has_value());
    // Operators, "=" and the result were fixed from the start.
    for (const EquationCell* cell : widget.cells()) {
        EXPECT_TRUE(cell->isTextSet());
    }
    EXPECT_EQ(widget.cells()[1]->shownText(), "+");
    // The token is "*", but the cell draws the multiplication sign, so tokens and shown texts
    // cannot be compared directly.
    EXPECT_EQ(widget.cells()[3]->shownText(), "\u00d7");
    EXPECT_EQ(widget.cells()[6]->shownText(), "23");
}

// The cells leave 0.05 s apart and fly for 0.15 s, so the fifth leaves after 4 * 0.05 = 0.2 s.
TEST_F(EquationWidgetTest, CellsFlyInFromTheCentreOneAfterAnother) {
    EquationWidget& widget = showEquation({3, "+", 4, "=", 7});
    widget.animateIn();
    const std::vector<EquationCell*>& cells = widget.cells();
    for (const EquationCell* cell : cells) {
        EXPECT_EQ(cell->scale(), 0);
        EXPECT_EQ(cell->position(), (Vec2{0, 0}));
    }
    // After 0.1 s the first two are on their way, the third has just left, the last two wait.
    for (double t = 0; t < 0.1 - 1e-9; t += 0.005) {
        tree().step(0.005);
    }
    EXPECT_GT(cells[0]->scale(), cells[1]->scale());
    EXPECT_GT(cells[1]->scale(), 0);
    EXPECT_EQ(cells[3]->scale(), 0);
    EXPECT_EQ(cells[4]->scale(), 0);
    // The last starts at 0.2 s and lands at 0.35 s.
    for (double t = 0; t < 0.25 + 1e-9; t += 0.005) {
        tree().step(0.005);
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i]->scale(), 1);
        EXPECT_FLOAT_EQ(cells[i]->position().x, EquationWidget::cellLeft(5, i));
        EXPECT_FLOAT_EQ(cells[i]->position().y, -60);
    }
}

} // namespace
} // namespace numbleap::test
