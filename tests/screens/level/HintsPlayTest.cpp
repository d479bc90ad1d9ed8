/*
 * Plays through buying and using a compass, a map and a GPS in one level. The helpers chain the
 * steps of a player: explain opens the fan and an item's explanation, buyOne goes on from there to
 * the store pop-up and back, and use spends what was bought. The order matters, since the map
 * clears the compass's hint by changing the equation and the GPS then solves the new one. Item
 * counts and gems are read from the saved profile, so the checks cover saving as well as what is
 * on the screen.
 */
#include "LevelPlayFixture.h"
#include "screens/level/EquationCell.h"
#include "screens/level/EquationWidget.h"
#include "screens/level/GemFlight.h"
#include "screens/level/HintExplanation.h"
#include "screens/level/HintMenu.h"
#include "screens/level/LevelPopup.h"
#include "screens/store/StoreItemPanel.h"
#include "screens/store/StorePopup.h"
#include "screens/widgets/ButtonWrapper.h"
#include "screens/widgets/RoundButton.h"
#include "ui/Button.h"

namespace numbleap::test {
namespace {

class HintsPlayTest : public LevelPlayFixture {
protected:
    // Enough for all three items, 350 + 200 + 1500 = 2050, with 50 to spare.
    static constexpr std::int64_t GEMS = 2100;

    RoundButton& itemButton(const std::string& name) {
        for (const HintMenu::ItemButton& item : screen().hintMenu().itemButtons()) {
            if (item.name == name) {
                return *item.button;
            }
        }
        ADD_FAILURE() << "no hint item " << name;
        // A reference has to be returned even for an unknown name; the failure is already recorded
        // by then.
        return screen().hintMenu().toggleButton();
    }
    std::int64_t owned(const std::string& name) {
        return wholeOf(valueUnder(valueUnder(savedProfile(), "inventory"), name));
    }
    // Opens the fan when it is folded, then the item's explanation.
    void explain(const std::string& name) {
        // The toggle works both ways, so tapping it with the fan open would fold it. The wait lets
        // the items reach their places before one is tapped.
        if (!screen().hintMenu().expanded()) {
            tapOn(screen().hintMenu().toggleButton());
            seconds(0.2);
        }
        tapOn(itemButton(name));
        seconds(0.2);
        ASSERT_TRUE(screen().levelPopup().isOpen());
        ASSERT_EQ(screen().levelPopup().shownPanel(), "HintExplanation");
    }
    // From the explanation's "Buy" to the store pop-up's button for one, and the pop-up closed.
    void buyOne(const std::string& name, const std::string& shotName) {
        explain(name);
        HintExplanation& explanation = screen().levelPopup().hintExplanation();
        // Holds only while none of the item is owned, so buyOne has to be called with a count of
        // 0, as the check for exactly 1 below also expects.
        EXPECT_TRUE(explanation.useButton().disabled());
        tapOn(explanation.buyButton());
        seconds(0.2);
        StorePopup& store = screen().storePopup();
        ASSERT_TRUE(store.isOpen());
        EXPECT_FALSE(screen().levelPopup().isOpen());
        ASSERT_NE(store.itemPanel(), nullptr);
        EXPECT_EQ(store.itemPanel()->itemName, name);
        shot(shotName);
        tapOn(*store.itemPanel()->quantityButtons().at(0).button);
        EXPECT_EQ(owned(name), 1);
        // The closing button is found by its icon. There must be exactly one, so that the tap
        // cannot land on something else.
        const std::vector<RoundButton*> close = findAll<RoundButton>(
            store, [](RoundButton& button) { return button.icon() == "times"; });
        ASSERT_EQ(close.size(), 1u);
        tapOn(*close[0]);
        EXPECT_FALSE(store.isOpen());
    }
    void use(const std::string& name) {
        explain(name);
        HintExplanation& explanation = screen().levelPopup().hintExplanation();
        ASSERT_FALSE(explanation.useButton().disabled());
        tapOn(explanation.useButton());
    }
};

TEST_F(HintsPlayTest, ACompassAMapAndAGpsBoughtInTheStorePopUpAreUsedFromTheHintMenu) {
    startReturningPlayerAt({{"level", 0}, {"mode", "journey"}}, GEMS);
    std::int64_t gems = GEMS;

    tapOn(screen().hintMenu().toggleButton());
    seconds(0.2);
    EXPECT_TRUE(screen().hintMenu().expanded());
    shot("hints-1-fan-open");

    buyOne("compass", "hints-2-store-compass");
    gems -= 350;
    // Here gems follows only the purchases. What achievements have paid on the way is added apart,
    // since buying may earn some too.
    EXPECT_EQ(wholeOf(savedProfile()["gems"]), gems + achievementRewards());
    use("compass");
    EXPECT_FALSE(screen().levelPopup().isOpen());
    EXPECT_EQ(owned("compass"), 0);
    // Hints are saved under the operand's place as a string key, with the revealed number as
    // value. The key is turned back into an index to find the cell that should show it.
    const Json hints = savedFile(level().getFileName())["0"]["hints"];
    ASSERT_EQ(hints.size(), 1u);
    const auto revealed = static_cast<std::size_t>(wholeValue(hints.begin().key()));
    const EquationCell& box = *screen().equation().operandCells().at(revealed);
    EXPECT_EQ(box.shownLayer(), EquationCell::Layer::Hint);
    EXPECT_EQ(box.shownText(), valueText(hints.begin().value()));
    settledShot("hints-3-compass-used", 0.3);

    // Kept for comparison: using the map drops the first equation and moves the second up, while
    // the list keeps its length. The hint belonged to the dropped equation and goes with it.
    const Json before = level().getEquations();
    buyOne("map", "hints-4-store-map");
    gems -= 200;
    use("map");
    seconds(0.3);
    EXPECT_EQ(owned("map"), 0);
    const Json after = savedFile(level().getFileName())["0"]["equations"];
    ASSERT_EQ(after.size(), before.size());
    EXPECT_NE(after[0], before[0]);
    EXPECT_EQ(after[0], before[1]);
    EXPECT_TRUE(savedFile(level().getFileName())["0"]["hints"].empty());
    // The row on the screen has to be rebuilt as well, since the new equation may have another
    // number of tokens.
    EXPECT_EQ(screen().equation().cells().size(), after[0].size());
    settledShot("hints-5-map-used", 0.3);

    buyOne("gps", "hints-6-store-gps");
    gems -= 1500;
    EXPECT_EQ(wholeOf(savedProfile()["gems"]), gems + achievementRewards());
    use("gps");
    EXPECT_EQ(owned("gps"), 0);
    EXPECT_EQ(level().getCurrentEquationIndex(), 1);
    EXPECT_EQ(savedFile(level().getFileName())["0"]["solvedEquations"].size(), 1u);
    // Read right after the use, while the flight is still among the effects. The last one found is
    // taken as this answer's, and its award is expected in the saved profile a good second later.
    const std::int64_t award = findAll<GemFlight>(screen().effects()).back()->award();
    settledShot("hints-7-gps-used", 0.35);
    seconds(1);
    EXPECT_EQ(wholeOf(savedProfile()["gems"]), gems + award + achievementRewards());
}

} // namespace
} // namespace numbleap::test
