/*
 * Builds two tab buttons over a scrolling column and fills that column with one box for each
 * record of the chosen status. A press goes through setView, which throws the old boxes away,
 * recolours the tabs through setTabs and filters the achievements store again. When no record
 * passes the filter, a panel with a note appears where the list would start. Positions and sizes
 * are left to layoutChildren.
 */
#include "screens/records/AchievementsScreen.h"

#include "screens/records/AchievementBox.h"
#include "screens/widgets/MenuStyle.h"
#include "screens/widgets/Scroller.h"
#include "services/Services.h"
#include "ui/BoxContainer.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace numbleap {

namespace {

constexpr float WIDTH = 1080;
constexpr float SIDE = (WIDTH - AchievementBox::WIDTH) / 2;
constexpr float TAB_GAP = 20;
// The two tabs and the gap between them together span exactly the width of a box, so their outer
// edges line up with the list below.
constexpr Vec2 TAB_SIZE{(AchievementBox::WIDTH - TAB_GAP) / 2, 130};
constexpr float TABS_TOP = Screen::HUD_HEIGHT + 20;
constexpr float LIST_TOP = TABS_TOP + TAB_SIZE.y + 36;
constexpr float BOX_GAP = 28;
constexpr float EMPTY_NOTE_HEIGHT = 220;
constexpr Color IDLE_TEXT{0x33, 0x33, 0x33, 255};

constexpr float CHOSEN_RING = 5;

// One look whether the tab is resting, under the pointer or held; the chosen tab is ringed.
ButtonStyles tabStyles(Color fill) {
    // The chosen state is read off the colour alone: a chosen fill equal to TAB_IDLE would come
    // out without its ring.
    const bool idle = fill == AchievementsScreen::TAB_IDLE;
    const BoxStyle style{fill, AchievementsScreen::TAB_RADIUS, idle ? 0 : CHOSEN_RING,
                         idle ? TRANSPARENT : WHITE, idle ? IDLE_TEXT : WHITE};
    return {style, style, style, style};
}

} // namespace

AchievementsScreen::AchievementsScreen(ScreenContext& context)
    : Screen(context),
      incompleteTab_(&emplace<Button>("To Earn", FontStyle{"bold", 54}, tabStyles(TAB_IDLE))),
      completeTab_(&emplace<Button>("Earned", FontStyle{"bold", 54}, tabStyles(TAB_IDLE))),
      list_(&emplace<Scroller>()), column_(&list_->content().emplace<BoxContainer>(true, BOX_GAP)),
      emptyPanel_(&emplace<Panel>(menu_style::glass())),
      emptyNote_(&emptyPanel_->emplace<Label>("", menu_style::SUBHEADING, menu_style::TEXT_SOFT)) {
    incompleteTab_->pressed.connect(*this, [this] { setView("incomplete"); });
    completeTab_->pressed.connect(*this, [this] { setView("complete"); });
    // The list scrolls by a swipe that starts anywhere, also on a tab, which then stays unpressed.
    list_->scrollEvent.connect(*this, [this](bool scrolling) {
        incompleteTab_->setDisabled(scrolling);
        completeTab_->setDisabled(scrolling);
    });
    emptyNote_->setWrapping(true);
    emptyNote_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    setView("incomplete");
}

void AchievementsScreen::enterTree() {
    Screen::enterTree();
    // The feedback colours come from the tree, so the tabs are coloured again on entering it. The
    // boxes stay as the constructor built them, since setTabs does not touch them.
    setTabs(view_);
}

void AchievementsScreen::setView(std::string_view view) {
    view_ = view;
    // The column owns the boxes, so the raw pointers in boxes_ are dropped along with them.
    column_->discardChildren();
    boxes_.clear();
    setTabs(view);
    for (const auto& [title, record] : services().achievementsStore.achievements.items()) {
        const Json& achieved = valueUnder(record, "achieved");
        // Only a boolean true counts as earned; a record whose flag is of another type is listed
        // as incomplete.
        const bool complete = achieved.is_boolean() && achieved.get<bool>();
        if ((complete ? "complete" : "incomplete") == view) {
            boxes_.push_back(&column_->emplace<AchievementBox>(record, services().statsStore));
        }
    }
    // Room under the last box, so that the list scrolls it clear of the screen's edge.
    column_->emplace<Node>().setMinimumSize({0, BOX_GAP});
    list_->setScroll({0, 0});
    // The spacer above is not in boxes_, so the vector is empty exactly when no record matched.
    emptyNote_->setText(!boxes_.empty()      ? ""
                        : view == "complete" ? "Nothing earned yet.\nSolve an equation to begin!"
                                             : "You have earned every achievement!");
    emptyPanel_->setVisible(boxes_.empty());
}

void AchievementsScreen::setTabs(std::string_view view) {
    const bool complete = view == "complete";
    const FeedbackColors& colors = feedbackColors();
    completeTab_->setStyles(tabStyles(complete ? colors.rightPanel : TAB_IDLE));
    incompleteTab_->setStyles(tabStyles(complete ? TAB_IDLE : colors.wrongPanel));
}

void AchievementsScreen::layoutChildren() {
    incompleteTab_->setPosition({SIDE, TABS_TOP});
    incompleteTab_->setSize(TAB_SIZE);
    completeTab_->setPosition({SIDE + TAB_SIZE.x + TAB_GAP, TABS_TOP});
    completeTab_->setSize(TAB_SIZE);
    list_->setPosition({SIDE, LIST_TOP});
    // On a screen shorter than LIST_TOP the height stops at zero instead of turning negative.
    list_->setSize({AchievementBox::WIDTH, std::max(0.0f, size().y - LIST_TOP)});
    emptyPanel_->setPosition({SIDE, LIST_TOP});
    emptyPanel_->setSize({AchievementBox::WIDTH, EMPTY_NOTE_HEIGHT});
    emptyNote_->setSize(emptyPanel_->size());
}

} // namespace numbleap
