/*
 * Checks the list of solved equations at three depths: the text of one line, the lines the list
 * gathers from a level, and what a row tells about the other answers that were possible. Some
 * tests answer through the level and let the list hear of it, others call handleEquationSolved
 * directly with hand-made data. A list built late fills itself from the level's solved equations,
 * while one built early grows with each answer, and both ways are tried. What a row can say
 * depends on the wheel at the time of the answer, so the order of building, answering and changing
 * the wheel matters.
 */
#include "screens/level/SolvedEquationList.h"

#include "../ScreenProbe.h"
#include "LevelPlay.h"
#include "screens/level/SolvedLine.h"

#include <gtest/gtest.h>

namespace numbleap::test {
namespace {

// The numbers of an equation stand at its even positions, and the last one is the result. The
// chosen numbers replace the others from left to right, so 1+2*3=11 with 3, 4, 2 reads 3+4*2=11.
struct LineCase {
    Json tokens;
    Json chosen;
    const char* line;
};

TEST(SolvedEquationLineTest, ChosenNumbersFillTheBlanksOfACopy) {
    // Tokens and choices may be text or numbers, and 3.0 is written as 3. When there are fewer
    // choices than blanks, the remaining numbers keep their place: 8/4=2 with just 6 gives 6/4=2.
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
        // Equations are an array, but the solved answers are an object keyed by the index as text,
        // hence the conversion for the second lookup.
        return SolvedEquationList::lineText(level().getEquations()[index],
                                            level().getSolvedEquations()[std::to_string(index)]);
    }
};

TEST_F(SolvedEquationListTest, AnEmptyListShowsItsNotice) {
    SolvedEquationList& list = build();
    EXPECT_TRUE(list.showsNotice());
    EXPECT_TRUE(list.lines().empty());
    // The list already stands when this answer comes, so its line can come only from hearing the
    // event.
    answerRight(*services);
    EXPECT_FALSE(list.showsNotice());
    EXPECT_EQ(list.lines().size(), 1u);
}

TEST_F(SolvedEquationListTest, FillsFromTheLevelAndGrowsWithEachAnswer) {
    answerRight(*services);
    answerRight(*services);
    // A copy from before the list is built. The last two checks compare with it to show that
    // filling in chosen numbers changes neither the level's equations nor the saved ones.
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
    // Stops before the equals sign and the result. For 1+5=6 the size is 5, so i takes 0 and 2,
    // and at 4 the test 4 + 2 < 5 ends the loop.
    for (std::size_t i = 0; i + 2 < equation.size(); i += 2) {
        chosen.push_back(equation[i]);
    }
    SolvedEquationList& list = build();
    // Another answer than the generated one, as the player may find.
    Json other = chosen;
    std::swap(other[0], other[1]);
    // Called directly and not through the level, so the level stays on its first equation and can
    // be compared again below.
    list.handleEquationSolved(
        {{"prevPoints", 0}, {"selectedNumbers", other}, {"solvedEquationIndex", 0}});
    EXPECT_EQ(list.lines().at(0), SolvedEquationList::lineText(equation, other));
    EXPECT_EQ(level().getCurrentEquation(), equation);
}

// A hand-made level: the wheel 1 to 4 and 5 twice, and the equation _+_=6.
class SolvedEquationInsightTest : public SolvedEquationListTest {
protected:
    SolvedEquationInsightTest() {
        level().setNumbers({1, 5, 2, 4, 3, 5});
        level().getEquations()[0] = Json{"1", "+", "5", "=", "6"};
    }

    void answer(const Json& chosen) {
        list().handleEquationSolved(
            {{"prevPoints", 0}, {"selectedNumbers", chosen}, {"solvedEquationIndex", 0}});
    }
    // Builds the list on first use and returns the same one from then on. A test can therefore set
    // up the wheel first, and a second answer adds a row at index 1 instead of starting a new
    // list.
    SolvedEquationList& list() {
        if (list_ == nullptr) {
            list_ = &build();
        }
        return *list_;
    }

    SolvedEquationList* list_ = nullptr;
};

TEST_F(SolvedEquationInsightTest, CountsTheOtherChoicesByValueAndShowsThemOnATap) {
    answer({1, 5});
    const SolvedLine& row = *list().lineRows().at(0);
    // 5+1, 2+4, 4+2 and 3+3 is not possible with one 3; the second 5 makes no other choice.
    EXPECT_EQ(row.insight(), "3 other answers");
    EXPECT_TRUE(row.shownAnswers().empty());
    list().lineRows()[0]->setExpanded(true);
    // The answers follow the wheel's order by their first number: 5, 2, 4. The player's own 1+5 is
    // left out.
    EXPECT_EQ(row.shownAnswers(), (std::vector<std::string>{"5+1=6", "2+4=6", "4+2=6"}));
    list().lineRows()[0]->setExpanded(false);
    EXPECT_TRUE(row.shownAnswers().empty());
}

TEST_F(SolvedEquationInsightTest, SaysSoWhenTheAnswerIsTheOnlyOne) {
    // Order counts: with this wheel 5+1 is the one other way to make 6.
    level().setNumbers({1, 5, 7, 9});
    answer({1, 5});
    EXPECT_EQ(list().lineRows().at(0)->insight(), "1 other answer");
    level().setNumbers({1, 5});
    // Subtraction cannot be turned round: 5-1 is 4 and not -4, so 1-5 stands alone. The index in
    // the event is still 0, so the equation has to be replaced before the second answer is handed
    // over.
    level().getEquations()[0] = Json{"1", "-", "5", "=", "-4"};
    answer({1, 5});
    SolvedLine& only = *list().lineRows().at(1);
    EXPECT_EQ(only.insight(), "The only answer");
    // A row without other answers has nothing to unfold and stays closed.
    only.setExpanded(true);
    EXPECT_FALSE(only.expanded());
}

TEST_F(SolvedEquationListTest, AnArcadeLineTellsNothingOnceItsWheelIsGone) {
    enterLevel(*services, 1, "countdown");
    for (std::int64_t solved = 0; solved < LevelStore::WHEEL_RESET_INTERVAL; ++solved) {
        answerRight(*services);
    }
    SolvedEquationList& list = build();
    ASSERT_EQ(list.lineRows().size(), 10u);
    // Equations 0 to 9 came from the wheel the 10th answer replaced, before the list was built.
    EXPECT_EQ(list.lineRows()[9]->insight(), "");
    // The list now hears each answer as it comes. The last of these, answer 9 + 11 = 20, replaces
    // the wheel itself, and its row must still be worked out from the wheel it was given on.
    for (std::int64_t solved = 0; solved < LevelStore::WHEEL_RESET_INTERVAL; ++solved) {
        answerRight(*services);
        EXPECT_NE(list.lineRows().back()->insight(), "") << "answer " << solved + 11;
    }
    // Answer 21 is the first on the new wheel, so its row shows that the list goes on with the new
    // numbers.
    answerRight(*services);
    EXPECT_NE(list.lineRows().back()->insight(), "");
}

} // namespace
} // namespace numbleap::test
