/*
 * Checks the achievements screen's two views, their tabs and the texts in their boxes. The fixture
 * prepares a profile and the route; tests then earn achievements or set statistics through the
 * stores before showing the screen, and read its boxes back. Expected lists come from the
 * achievements table itself, so order and membership are compared with the source the screen must
 * follow. After a tab press, the old boxes must be flushed before the tree is searched, which
 * pressTab does.
 */
#include "screens/records/AchievementsScreen.h"

#include "../ScreenProbe.h"
#include "../level/LevelPlay.h"
#include "screens/records/AchievementBox.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace numbleap::test {
namespace {

class AchievementsScreenTest : public ::testing::Test, protected ScreenProbe {
protected:
    AchievementsScreenTest() {
        completeProfile(*services);
        services->history.assign("/achievements");
    }

    Json& stats() { return services->statsStore.getProfileStats(); }
    void earn(const char* title) { services->achievementsStore.achieveAchievement(title); }

    // The shown list, as it stands once the boxes of the view before have gone.
    static std::vector<std::string> titles(AchievementsScreen& screen) {
        std::vector<std::string> shown;
        for (AchievementBox* box : screen.boxes()) {
            shown.push_back(box->title().text());
        }
        return shown;
    }
    // Lists the table's titles in the table's own order, so comparing with it checks the order of
    // the boxes as well as which ones are shown.
    std::vector<std::string> tableTitles(bool achieved) {
        std::vector<std::string> all;
        for (const auto& [title, record] : services->achievementsStore.achievements.items()) {
            if (valueUnder(record, "achieved") == achieved) {
                all.push_back(title);
            }
        }
        return all;
    }
    // Needs at least one box on the screen: when no title matches, it records a failure and
    // returns the first box so that the test can go on.
    AchievementBox& boxTitled(AchievementsScreen& screen, std::string_view title) {
        for (AchievementBox* box : screen.boxes()) {
            if (box->title().text() == title) {
                return *box;
            }
        }
        ADD_FAILURE() << "no box titled " << title;
        return *screen.boxes().front();
    }
    void pressTab(Button& tab) {
        tap(tree, tab);
        // Removes the nodes queued for deletion. Without it a search of the tree could still find
        // boxes of the view just left. The layout then places the new ones.
        tree.flushDeletions();
        tree.layout();
    }
    static void expectTab(const Button& tab, Color fill) {
        // All three states must look alike, so the tab's colour tells which view is open and does
        // not change under the pointer.
        for (const BoxStyle* style :
             {&tab.styles().normal, &tab.styles().hover, &tab.styles().pressed}) {
            EXPECT_EQ(style->fill, fill) << tab.text();
            EXPECT_EQ(style->cornerRadius, 12) << tab.text();
        }
    }
};

TEST_F(AchievementsScreenTest, ANewProfileSeesEveryAchievementStillToEarnOnRed) {
    auto& screen = show<AchievementsScreen>();
    EXPECT_EQ(screen.view(), "incomplete");
    EXPECT_EQ(titles(screen), tableTitles(false));
    ASSERT_EQ(screen.boxes().size(), 12u);
    for (AchievementBox* box : screen.boxes()) {
        EXPECT_FALSE(box->achieved());
        EXPECT_EQ(box->style().fill, (Color{0x71, 0x3a, 0x3a, 0xf0})) << box->title().text();
        EXPECT_EQ(box->style().cornerRadius, 8) << box->title().text();
    }
    AchievementBox& first = boxTitled(screen, "Numbleap");
    EXPECT_EQ(first.progress().text(), "0/1");
    EXPECT_EQ(first.reward().text(), "100");
    // Compares just the first 30 characters, up to and including the space after "did".
    EXPECT_EQ(first.description().text().substr(0, 30), "something about something did ");
    EXPECT_EQ(boxTitled(screen, "Streaky").reward().text(), "1000");
    EXPECT_EQ(boxTitled(screen, "Streaky").description().text(), "Maintain a 10-equation streak");
    // The open view's tab has the same red as its boxes, and the other tab is grey. After the
    // press below, the colours change over, with green for the complete view.
    expectTab(screen.incompleteTab(), {0x71, 0x3a, 0x3a, 0xf0});
    expectTab(screen.completeTab(), {0xaa, 0xaa, 0xaa, 255});

    pressTab(screen.completeTab());
    EXPECT_EQ(screen.view(), "complete");
    EXPECT_TRUE(screen.boxes().empty());
    // The screen's own list may be empty while nodes remain in the tree, so both are checked.
    EXPECT_TRUE(findAll<AchievementBox>(screen).empty());
    expectTab(screen.completeTab(), {0x3a, 0x71, 0x4a, 0xf0});
    expectTab(screen.incompleteTab(), {0xaa, 0xaa, 0xaa, 255});
}

TEST_F(AchievementsScreenTest, AnEarnedAchievementMovesToTheCompleteViewOnTheBoxesOwnLook) {
    services->profileStore.updateGems(100);
    // Runs by hand the check that looks for newly earned achievements, as no game loop does it
    // here.
    services->checkEveryFrame();
    ASSERT_TRUE(services->achievementsStore.isAchieved("Shiny"));
    auto& screen = show<AchievementsScreen>();
    EXPECT_EQ(titles(screen), tableTitles(false));
    // One of the twelve has been earned, which leaves eleven.
    EXPECT_EQ(screen.boxes().size(), 11u);

    pressTab(screen.completeTab());
    ASSERT_EQ(titles(screen), (std::vector<std::string>{"Shiny"}));
    AchievementBox& shiny = *screen.boxes().front();
    EXPECT_TRUE(shiny.achieved());
    EXPECT_NE(shiny.style().fill, STANDARD_FEEDBACK.wrongPanel);
    // Progress is not capped at the goal: 200 is shown against the 100 needed.
    EXPECT_EQ(shiny.progress().text(), "200/100");

    pressTab(screen.incompleteTab());
    EXPECT_EQ(screen.view(), "incomplete");
    EXPECT_EQ(findAll<AchievementBox>(screen).size(), 11u);
    EXPECT_TRUE(labelsWithText(screen, "Shiny").empty());
}

TEST_F(AchievementsScreenTest, EachViewKeepsTheTablesOrderWhateverOrderTheyWereEarnedIn) {
    // Earned in an order unlike the table's, so a list kept in order of earning would fail.
    // "Numbleap" and "Streaky" alone pay 100 and 1000, well over the 100 that "Shiny" needs.
    earn("Streaky");
    earn("I Need Help");
    earn("Numbleap");
    // Their rewards make "Shiny" too, on the next frame's test.
    services->checkEveryFrame();
    auto& screen = show<AchievementsScreen>();
    pressTab(screen.completeTab());
    EXPECT_EQ(titles(screen),
              (std::vector<std::string>{"Numbleap", "I Need Help", "Shiny", "Streaky"}));
    pressTab(screen.incompleteTab());
    EXPECT_EQ(titles(screen), tableTitles(false));
    EXPECT_EQ(titles(screen).front(), "Equation Expert");
}

TEST_F(AchievementsScreenTest, ProgressShowsNumbersInTheirPlainForm) {
    struct Case {
        const char* stat;
        Json value;
        const char* title;
        const char* progress;
    };
    // Whole numbers lose their decimal point, so 3.0 reads "3", and longer fractions stop at six
    // decimals, so 1.4827361 reads "1.482736".
    const std::vector<Case> cases{
        {"hintsUsed", 3.0, "We are Not Alone", "3/10"},
        {"fastestEquationTime", 1.5, "Speed Demon", "1.5/2"},
        {"fastestEquationTime", 2.01, "Speed Demon", "2.01/2"},
        {"fastestEquationTime", 1.4827361, "Speed Demon", "1.482736/2"},
        {"gemsSpent", 4999, "I've Got More", "4999/5000"},
    };
    for (const Case& c : cases) {
        stats()[c.stat] = c.value;
        // A new screen is shown for each case, after its value is set, so the box is built from
        // it. The check for earned achievements is not run here, so no case moves its box out of
        // the opening view.
        auto& screen = show<AchievementsScreen>();
        EXPECT_EQ(boxTitled(screen, c.title).progress().text(), c.progress) << c.stat;
    }
}

TEST_F(AchievementsScreenTest, ASwipeThatStartsOnATabScrollsTheListAndPressesNoTab) {
    auto& screen = show<AchievementsScreen>();
    const Vec2 onTab = screen.completeTab().globalRect().centre();
    tree.dispatch(InputEvent::pointer(InputEvent::Kind::PointerPress, onTab));
    // Ten moves, one each frame, take the pointer about 45 up from the tab, far enough to count as
    // a scroll.
    for (float y = onTab.y; y > onTab.y - 50; y -= 5) {
        tree.dispatch(InputEvent::pointer(InputEvent::Kind::PointerMove, {onTab.x, y}));
        tree.step(1.0 / 60);
    }
    // Back over the tab, slowly, so that no flick follows.
    for (float y = onTab.y - 50; y <= onTab.y; y += 2) {
        tree.dispatch(InputEvent::pointer(InputEvent::Kind::PointerMove, {onTab.x, y}));
        tree.step(1.0 / 60);
    }
    // Press and release both fall on the tab, so only the movement between them tells this swipe
    // from a tap.
    tree.dispatch(InputEvent::pointer(InputEvent::Kind::PointerRelease, onTab));
    tree.step(1.0 / 60);
    EXPECT_EQ(screen.view(), "incomplete");

    // An ordinary tap must still work afterwards, which shows that the swipe left no drag behind.
    pressTab(screen.completeTab());
    EXPECT_EQ(screen.view(), "complete");
}

} // namespace
} // namespace numbleap::test
