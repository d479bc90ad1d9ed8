#include "screens/level/SolvedEquationList.h"

#include "../ScreenProbe.h"
#include "LevelPlay.h"

#include <gtest/gtest.h>

namespace numbleap::test {
namespace {

struct LineCase {
    Json tokens;
    Json chosen;
    const char* line;
};

TEST(SolvedEquationLineTest, ChosenNumbersFillTheBlanksOfACopy) {
    const std::vector<LineCase> cases{
        {{"1", "+", "2", "*", "3", "=", "11"}, {3, 4, 2}, "3+4*2=11"},
        {{"1", "+", "2", "*", "3", "=", "11"}, {3.0, 4.0, 2.0}, "3+4*2=11"},
        {{9, "-", 2, "=", 3}, {7, 4}, "7-4=3"},
        {{"5", "+", "-3", "=", "2"}, {-1, 3}, "-1+3=2"},
        {{"8", "/", "4", "=", "2"}, {"6", "3"}, "6/3=2"},
        {{"8", "/", "4", "=", "2"}, {6}, "6/4=2"},
    };
    for (const LineCase& c : cases) {
        const Json before = c.tokens;
        EXPECT_EQ(SolvedEquationList::lineText(c.tokens, c.chosen), c.line);
        EXPECT_EQ(c.tokens, before);
    }
}

class SolvedEquationListTest : public ::testing::Test, protected ScreenProbe {
protected:
    SolvedEquationListTest() {
        completeProfile(*services);
        enterLevel(*services, 0);
    }

    LevelStore& level() { return services->levelStore; }
    SolvedEquationList& build() { return tree.root().emplace<SolvedEquationList>(context); }

    // The line that the list should show for a solved equation.
    std::string expectedLine(std::size_t index) {
        return SolvedEquationList::lineText(level().getEquations()[index],
                                            level().getSolvedEquations()[std::to_string(index)]);
    }
};

TEST_F(SolvedEquationListTest, AnEmptyListShowsItsNotice) {
    SolvedEquationList& list = build();
    EXPECT_TRUE(list.showsNotice());
    EXPECT_TRUE(list.lines().empty());
    answerRight(*services);
    EXPECT_FALSE(list.showsNotice());
    EXPECT_EQ(list.lines().size(), 1u);
}

TEST_F(SolvedEquationListTest, FillsFromTheLevelAndGrowsWithEachAnswer) {
    answerRight(*services);
    answerRight(*services);
    const Json equations = level().getEquations();
    SolvedEquationList& list = build();
    EXPECT_FALSE(list.showsNotice());
    ASSERT_EQ(list.lines().size(), 2u);
    EXPECT_EQ(list.lines()[0], expectedLine(0));
    EXPECT_EQ(list.lines()[1], expectedLine(1));

    answerRight(*services);
    ASSERT_EQ(list.lines().size(), 3u);
    EXPECT_EQ(list.lines()[2], expectedLine(2));
    EXPECT_EQ(level().getEquations(), equations);
    EXPECT_EQ(services->database.readJsonFile(dir.path() / "grassland.json")["0"]["equations"],
              equations);
}

TEST_F(SolvedEquationListTest, TheLinesAreTheNumbersChosenNotTheOnesGenerated) {
    const Json equation = level().getCurrentEquation();
    Json chosen = Json::array();
    for (std::size_t i = 0; i + 2 < equation.size(); i += 2) {
        chosen.push_back(equation[i]);
    }
    SolvedEquationList& list = build();
    // Another answer than the generated one, as the player may find.
    Json other = chosen;
    std::swap(other[0], other[1]);
    list.handleEquationSolved(
        {{"prevPoints", 0}, {"selectedNumbers", other}, {"solvedEquationIndex", 0}});
    EXPECT_EQ(list.lines().at(0), SolvedEquationList::lineText(equation, other));
    EXPECT_EQ(level().getCurrentEquation(), equation);
}

} // namespace
} // namespace numbleap::test
