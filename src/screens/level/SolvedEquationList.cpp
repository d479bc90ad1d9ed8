/*
 * Builds a numbered, scrolling history of solved equations from the level store. The equations
 * solved before the list was set up are added in one pass, and later ones arrive through the
 * store's signal; both take the same path, which writes the line, works out the other right
 * answers and appends a row. To find those answers in an arcade run the list keeps its own copies
 * of the current wheel and the one before it, moved along by the reset signal. The notice and the
 * rows share one area, so the first row added hides the notice.
 */
#include "screens/level/SolvedEquationList.h"

#include "base/Console.h"
#include "level/LevelStore.h"
#include "puzzle/RightChoices.h"
#include "screens/level/OverlayStyle.h"
#include "screens/level/SolvedLine.h"
#include "screens/widgets/Scroller.h"
#include "services/Services.h"
#include "ui/IconLabel.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/VerticalBox.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace numbleap {

namespace {

constexpr float HEADING_HEIGHT = 120;
constexpr float HEADING_TO_LIST = 30;

} // namespace

// The pointers are set in the order in which the header declares them, not the order written here.
// rows_ is made inside the scroller's content, so scroller_ has to stay declared before it.
SolvedEquationList::SolvedEquationList(ScreenContext& context)
    : services_(context.services),
      heading_(&emplace<Label>("Solved so far", FontStyle{"bold", 70})),
      scroller_(&emplace<Scroller>()), rows_(&scroller_->content().emplace<VerticalBox>(18)),
      noticeIcon_(&emplace<IconLabel>("pencil", 150, overlay_style::STRIP.withAlpha(0x40))),
      notice_(&emplace<Label>("Nothing solved yet. Each equation you solve is written out here, "
                              "with the numbers you chose.",
                              FontStyle{"medium", 50}, overlay_style::TEXT_SOFT)) {
    heading_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    noticeIcon_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    notice_->setAlign(TextAlign::Centre);
    notice_->setWrapping(true);
    setSize(SIZE);
}

// Tokens alternate between operand and operator, so the blanks are the even places before the
// result. For 3+4*2=11 there are 7 tokens, and 7 / 2 gives 3 blanks at 0, 2 and 4; the result at 6
// is left alone. With fewer chosen numbers than blanks the remaining tokens are written as they
// are, and surplus numbers are ignored. Tokens that are not an array give an empty line.
std::string SolvedEquationList::lineText(const Json& tokens, const Json& chosenNumbers) {
    if (!tokens.is_array()) {
        return {};
    }
    Json filled = tokens;
    const std::size_t operands = filled.size() / 2;
    if (chosenNumbers.is_array()) {
        for (std::size_t k = 0; k < operands && k < chosenNumbers.size(); ++k) {
            filled[2 * k] = chosenNumbers[k];
        }
    }
    std::string line;
    for (const Json& token : filled) {
        line += valueText(token);
    }
    return line;
}

void SolvedEquationList::enterTree() {
    LevelStore& level = services_.levelStore;
    level.Level_equationSolved.connect(*this,
                                       [this](const Json& data) { handleEquationSolved(data); });
    // The exchange puts the new wheel in wheel_ and moves the old one to previousWheel_ in one
    // step. The wheel before that is dropped, which is why wheelOf() can reach back one
    // replacement and no further.
    level.Level_resetWheel.connect(
        *this, [this, &level] { previousWheel_ = std::exchange(wheel_, level.getNumbers()); });
}

// wheel_ has to be filled before the loop, because addLine() looks up the wheel of each equation.
// previousWheel_ is not filled here, so in an arcade run that is taken up again the lines from an
// earlier wheel show no count of other answers.
void SolvedEquationList::ready() {
    LevelStore& level = services_.levelStore;
    wheel_ = level.getNumbers();
    const std::int64_t solved = level.getCurrentEquationIndex();
    const Json& chosen = level.getSolvedEquations();
    for (std::int64_t index = 0; index < solved; ++index) {
        addLine(index, valueUnder(chosen, std::to_string(index)));
    }
}

void SolvedEquationList::handleEquationSolved(const Json& data) {
    addLine(wholeOf(valueUnder(data, "solvedEquationIndex")), valueUnder(data, "selectedNumbers"));
}

void SolvedEquationList::addLine(std::int64_t equationIndex, const Json& chosenNumbers) {
    const Json& equations = services_.levelStore.getEquations();
    // The sign is tested before the cast to an unsigned type, where a negative index would turn
    // into a huge one. An index outside the level's equations is reported on the console and adds
    // no row.
    if (equationIndex < 0 || !equations.is_array() ||
        static_cast<std::size_t>(equationIndex) >= equations.size()) {
        console::printLine("the level has no equation " + std::to_string(equationIndex) +
                           " to write in its list");
        return;
    }
    const Json& tokens = equations[static_cast<std::size_t>(equationIndex)];
    // The row's number counts the rows present, not the equation's index, so a skipped equation
    // leaves no gap in the numbering.
    auto& row = rows_->emplace<SolvedLine>(
        static_cast<int>(lineRows_.size() + 1), lineText(tokens, chosenNumbers),
        otherAnswers(tokens, chosenNumbers, equationIndex), SIZE.x);
    // A row reacts to taps, so it is disabled while the list scrolls; otherwise a swipe that
    // begins on a row could also open it.
    scroller_->scrollEvent.connect(row, [&row](bool scrolling) { row.setDisabled(scrolling); });
    lineRows_.push_back(&row);
    noticeIcon_->setVisible(false);
    notice_->setVisible(false);
    scrollToEnd();
    requestLayout();
}

std::vector<std::string> SolvedEquationList::lines() const {
    std::vector<std::string> texts;
    for (const SolvedLine* row : lineRows_) {
        texts.push_back(row->line());
    }
    return texts;
}

// A journey level has one wheel for its whole length, so the store's own is returned. In an arcade
// run, the difference between the two quotients is the number of replacements since the equation
// was built. With an interval of 5 and 12 as the newest index, equation 11 gives 2 - 2 = 0 and the
// wheel of now, equation 7 gives 2 - 1 = 1 and the previous wheel, and equation 4 gives 2 - 0 = 2
// and nothing. The pointer is to a member or to the store's data, so it is for use at once, not
// for keeping.
const Json* SolvedEquationList::wheelOf(std::int64_t equationIndex) const {
    LevelStore& level = services_.levelStore;
    if (services_.worldStore.getMode() == "journey") {
        return &level.getNumbers();
    }
    // An arcade run builds its equations from a new wheel after every WHEEL_RESET_INTERVAL
    // solved ones, and the newest equation is always built from the wheel of now.
    const std::int64_t interval = LevelStore::WHEEL_RESET_INTERVAL;
    const auto newest = static_cast<std::int64_t>(level.getEquations().size()) - 1;
    const std::int64_t wheelsSince = newest / interval - equationIndex / interval;
    if (wheelsSince == 0) {
        return &wheel_;
    }
    if (wheelsSince == 1 && !previousWheel_.is_null()) {
        return &previousWheel_;
    }
    return nullptr;
}

// An empty list and no list mean different things to the row: empty says that the player's answer
// was the only one, while nullopt says that it cannot be known.
std::optional<std::vector<std::string>>
SolvedEquationList::otherAnswers(const Json& tokens, const Json& chosenNumbers,
                                 std::int64_t equationIndex) {
    const Json* wheel = wheelOf(equationIndex);
    if (wheel == nullptr) {
        return std::nullopt;
    }
    std::vector<std::string> others;
    for (const Json& choice : RightChoices(globalMath_).of(tokens, *wheel)) {
        const std::string line = lineText(tokens, choice);
        // The written lines are compared, not the choices themselves, so a choice that reads the
        // same as the player's is not counted as another answer.
        if (line != lineText(tokens, chosenNumbers)) {
            others.push_back(line);
        }
    }
    return others;
}

bool SolvedEquationList::showsNotice() const {
    return notice_->visible();
}

void SolvedEquationList::scrollToEnd() {
    // The target is the largest float and not a computed offset, so the height of the content need
    // not be known here; the scroller has to limit it to its range.
    scroller_->setScroll({0, std::numeric_limits<float>::max()});
}

// With the heading at its usual 120 the list starts at 150 and gets the remaining 830 of the 980.
// The notice is placed from the same top, so it moves down with the list when the heading grows.
void SolvedEquationList::layoutChildren() {
    // Larger text makes the heading taller and the list starts lower.
    const float headingHeight = std::max(HEADING_HEIGHT, heading_->minimumSize().y);
    const float listTop = headingHeight + HEADING_TO_LIST;
    heading_->setPosition({0, 0});
    heading_->setSize({size().x, headingHeight});
    scroller_->setPosition({0, listTop});
    scroller_->setSize({size().x, size().y - listTop});
    rows_->setSize({size().x, rows_->minimumSize().y});
    noticeIcon_->setPosition({0, listTop + 80});
    noticeIcon_->setSize({size().x, 200});
    notice_->setPosition({40, listTop + 320});
    notice_->setSize({size().x - 80, notice_->minimumSize().y});
}

} // namespace numbleap
