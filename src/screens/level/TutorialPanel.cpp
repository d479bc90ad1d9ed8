/*
 * Builds the "How to play" panel: a heading, three step cards and a button that reports that the
 * player is done. The constructor makes the nodes and fixes what does not depend on text size,
 * such as the diagrams and the hint columns' horizontal places. Everything that grows with the
 * text is measured by small height helpers, which feed both the minimum size and the layout. The
 * cards are told apart by their index, so their order in the constructor, in the height table and
 * in the layout must agree.
 */
#include "screens/level/TutorialPanel.h"

#include "screens/level/OverlayStyle.h"
#include "screens/level/TutorialDiagram.h"
#include "screens/store/ItemLook.h"
#include "screens/widgets/IconDisc.h"
#include "screens/widgets/Theme.h"
#include "screens/widgets/ThemedButton.h"
#include "services/Services.h"
#include "ui/Label.h"
#include "ui/Panel.h"

#include <algorithm>

namespace numbleap {

namespace {

constexpr float WIDTH = TutorialPanel::SIZE.x;
constexpr float PICTURE_SIZE = 260;
constexpr float CARD_PADDING = 28;
constexpr float TEXT_LEFT = CARD_PADDING + PICTURE_SIZE + 30;
constexpr float TEXT_WIDTH = WIDTH - TEXT_LEFT - CARD_PADDING;
constexpr float HEADING_HEIGHT = 110;
constexpr float CARD_GAP = 26;
// The least heights of the cards in step order. The first has room for the picture and the
// equation under it: 28 + 260 + 6 + 60 = 354, with 16 to spare.
constexpr std::array<float, 3> CARD_HEIGHTS{370, 330, 440};
constexpr Vec2 BUTTON_SIZE{560, 150};
constexpr float HINT_DISC = 96;
constexpr float STEP_TITLE_HEIGHT = 70;
constexpr float HINT_TITLE_HEIGHT = 46;
constexpr float HINT_EFFECT_HEIGHT = 40;
constexpr float EQUATION_HEIGHT = 60;
// The hints' pictures stand under a title and at most two lines of words.
constexpr float HINTS_TOP = 224;

// The wheel of the pictures: 3 + 4 × 2 = 11 taken from it.
const std::vector<int> WHEEL{3, 7, 4, 9, 2, 5};
// These are positions in WHEEL, not numbers: 0, 2 and 4 pick 3, 4 and 2. The equation's text in
// the constructor is written out by hand, so a change here or in WHEEL needs a matching change
// there.
const std::vector<std::size_t> TRAIL{0, 2, 4};

} // namespace

TutorialPanel::TutorialPanel(ScreenContext& context)
    : heading_(&emplace<Label>("How to play", FontStyle{"bold", 80}, overlay_style::GOLD)) {
    const Data& data = context.services.data;
    const Color trail = theme::color(data, "primary", 0);
    heading_->setAlign(TextAlign::Centre, VerticalAlign::Centre);

    steps_[0] = addStep("Drag across the wheel",
                        "Put a finger down, slide through the numbers in order and let go: "
                        "they fill the blanks.");
    auto& drag = steps_[0].card->emplace<TutorialDiagram>(WHEEL, TRAIL, trail, false);
    drag.setPosition({CARD_PADDING, CARD_PADDING});
    drag.setSize({PICTURE_SIZE, PICTURE_SIZE});
    equation_ = &steps_[0].card->emplace<Label>("3 + 4 × 2 = 11", FontStyle{"bold", 44});
    equation_->setAlign(TextAlign::Centre, VerticalAlign::Centre);

    steps_[1] = addStep("Take a number back",
                        "Slide back onto the number before to drop the last one you picked.");
    auto& back = steps_[1].card->emplace<TutorialDiagram>(WHEEL, TRAIL, trail, true);
    back.setPosition({CARD_PADDING, CARD_PADDING});
    back.setSize({PICTURE_SIZE, PICTURE_SIZE});

    steps_[2] = addStep("Stuck? Use a hint",
                        "Tap the bulb by the wheel. The store sells more for the gems you "
                        "earn.");
    addHintColumns(data, *steps_[2].card);

    play_ = &emplace<ThemedButton>(data, "Let's play!", true);
    play_->pressed.connect(*this, [this] { done.emit(); });
    setSize(SIZE);
}

// The labels are children of the card, so the layout places them relative to its corner and they
// move with it. The Step just keeps pointers to them.
TutorialPanel::Step TutorialPanel::addStep(const char* title, const char* body) {
    Step step;
    step.card = &emplace<Panel>(overlay_style::strip());
    step.title = &step.card->emplace<Label>(title, FontStyle{"bold", 48});
    step.body = &step.card->emplace<Label>(body, FontStyle{"medium", 38}, overlay_style::TEXT_SOFT);
    step.body->setWrapping(true);
    return step;
}

// The card's inner width is shared equally among the items, in the order the data gives them;
// taking the count as at least 1 avoids dividing by 0. Only the horizontal places and widths are
// final here. The zeros for y and height are filled in by layoutChildren(), which reads x and
// width back from the nodes, so they must be set here first.
void TutorialPanel::addHintColumns(const Data& data, Panel& card) {
    const float column = (WIDTH - 2 * CARD_PADDING) /
                         static_cast<float>(std::max<std::size_t>(data.buyables.size(), 1));
    float left = CARD_PADDING;
    for (const auto& [name, item] : data.buyables.items()) {
        auto& disc =
            card.emplace<IconDisc>(std::string(ItemLook::of(name).icon), ItemLook::of(name).color);
        disc.setRing(5, {255, 255, 255, 0x50});
        disc.setPosition({left + (column - HINT_DISC) / 2, 0});
        disc.setSize({HINT_DISC, HINT_DISC});
        auto& title =
            card.emplace<Label>(valueText(valueUnder(item, "title")), FontStyle{"bold", 40});
        title.setAlign(TextAlign::Centre, VerticalAlign::Centre);
        title.setPosition({left, 0});
        title.setSize({column, 0});
        auto& effect = card.emplace<Label>(std::string(ItemLook::of(name).effect),
                                           FontStyle{"medium", 34}, overlay_style::TEXT_SOFT);
        effect.setAlign(TextAlign::Centre, VerticalAlign::Centre);
        effect.setPosition({left, 0});
        effect.setSize({column, 0});
        hints_.push_back({&disc, &title, &effect});
        left += column;
    }
}

float TutorialPanel::stepTitleHeight(const Step& step) const {
    return std::max(STEP_TITLE_HEIGHT, step.title->minimumSize().y);
}

// Measured from the card's top. With a title of the usual height the body starts at 28 + 70 + 6 =
// 104.
float TutorialPanel::stepBodyBottom(const Step& step) const {
    return CARD_PADDING + stepTitleHeight(step) + 6 + step.body->minimumSize().y;
}

float TutorialPanel::hintsTop() const {
    // The pictures stay at 224 as long as the body is at most 104 high, since 104 + 104 + 16 =
    // 224; a taller body pushes them down.
    return std::max(HINTS_TOP, stepBodyBottom(steps_[2]) + 16);
}

// The tallest title sets the height for every column, so that the effects below start on one line.
float TutorialPanel::hintTitleHeight() const {
    float height = HINT_TITLE_HEIGHT;
    for (const HintColumn& hint : hints_) {
        height = std::max(height, hint.title->minimumSize().y);
    }
    return height;
}

float TutorialPanel::hintEffectHeight() const {
    float height = HINT_EFFECT_HEIGHT;
    for (const HintColumn& hint : hints_) {
        height = std::max(height, hint.effect->minimumSize().y);
    }
    return height;
}

// Each card gets its usual height or what its content needs, whichever is more. An equation 80
// high instead of 60 makes the first card 390. The second needs 2 * 28 + 260 = 316 for its
// picture, within its 330. The third, with everything at its least height, needs 224 + 96 + 6 + 46
// + 40 + 28 = 440, exactly its usual height, so growth in any of those parts makes it taller.
std::array<float, 3> TutorialPanel::cardHeights() const {
    std::array<float, 3> heights{};
    const float equationHeight = std::max(EQUATION_HEIGHT, equation_->minimumSize().y);
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        float needed = stepBodyBottom(steps_[i]) + CARD_PADDING;
        if (i == 0) {
            // The first card's picture has its equation under it.
            needed = std::max(needed, CARD_HEIGHTS[0] + equationHeight - EQUATION_HEIGHT);
        } else if (i == 1) {
            needed = std::max(needed, 2 * CARD_PADDING + PICTURE_SIZE);
        } else {
            needed = std::max(needed, hintsTop() + HINT_DISC + 6 + hintTitleHeight() +
                                          hintEffectHeight() + CARD_PADDING);
        }
        heights[i] = std::max(CARD_HEIGHTS[i], needed);
    }
    return heights;
}

// This sum must follow the same steps as layoutChildren(). With the usual card heights it is 110 +
// 26 + 150 for the heading, its gap and the button, and 1140 + 3 * 26 for the cards, 1504
// together.
Vec2 TutorialPanel::minimumSize() const {
    float height = HEADING_HEIGHT + CARD_GAP + BUTTON_SIZE.y;
    for (const float card : cardHeights()) {
        height += card + CARD_GAP;
    }
    return atLeastCustomMinimum({SIZE.x, std::max(SIZE.y, height)});
}

void TutorialPanel::layoutChildren() {
    heading_->setPosition({0, 0});
    heading_->setSize({WIDTH, HEADING_HEIGHT});
    const std::array<float, 3> heights = cardHeights();
    // top runs down the panel and ends below the last card's gap, where the button goes. With the
    // usual heights the cards start at 136, 532 and 888, and the button at 1354.
    float top = HEADING_HEIGHT + CARD_GAP;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        const Step& step = steps_[i];
        step.card->setPosition({0, top});
        step.card->setSize({WIDTH, heights[i]});
        // The hints' card has its pictures under the words; the others beside them.
        const bool beside = i < 2;
        // The third card's words start at 40 and end 40 before the right edge, as its pictures
        // leave the sides free.
        const float left = beside ? TEXT_LEFT : CARD_PADDING + 12;
        const float width = beside ? TEXT_WIDTH : WIDTH - 2 * CARD_PADDING - 24;
        step.title->setPosition({left, CARD_PADDING});
        step.title->setSize({width, stepTitleHeight(step)});
        step.body->setPosition({left, CARD_PADDING + stepTitleHeight(step) + 6});
        step.body->setSize({width, step.body->minimumSize().y});
        top += heights[i] + CARD_GAP;
    }
    const float hintTop = hintsTop();
    const float titleHeight = hintTitleHeight();
    // The hints' places are relative to the third card. At the least heights the discs are at 224,
    // the titles at 326 and the effects at 372, ending at 412 with the padding of 28 below.
    for (const HintColumn& hint : hints_) {
        hint.disc->setPosition({hint.disc->position().x, hintTop});
        hint.title->setPosition({hint.title->position().x, hintTop + HINT_DISC + 6});
        hint.title->setSize({hint.title->size().x, titleHeight});
        hint.effect->setPosition(
            {hint.effect->position().x, hintTop + HINT_DISC + 6 + titleHeight});
        hint.effect->setSize({hint.effect->size().x, hintEffectHeight()});
    }
    // The equation is a child of the first card, directly under its picture and as wide, so its
    // centred text lines up with the wheel.
    equation_->setPosition({CARD_PADDING, CARD_PADDING + PICTURE_SIZE + 6});
    equation_->setSize({PICTURE_SIZE, std::max(EQUATION_HEIGHT, equation_->minimumSize().y)});
    play_->setSize(BUTTON_SIZE);
    play_->setPosition({(WIDTH - BUTTON_SIZE.x) / 2, top});
}

} // namespace numbleap
