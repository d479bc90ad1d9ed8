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
constexpr std::array<float, 3> CARD_HEIGHTS{370, 330, 440};
constexpr Vec2 BUTTON_SIZE{560, 150};
constexpr float HINT_DISC = 96;
// The hints' pictures stand under a title and at most two lines of words.
constexpr float HINTS_TOP = 224;

// The wheel of the pictures: 3 + 4 × 2 = 11 taken from it.
const std::vector<int> WHEEL{3, 7, 4, 9, 2, 5};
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

TutorialPanel::Step TutorialPanel::addStep(const char* title, const char* body) {
    Step step;
    step.card = &emplace<Panel>(overlay_style::strip());
    step.title = &step.card->emplace<Label>(title, FontStyle{"bold", 48});
    step.body = &step.card->emplace<Label>(body, FontStyle{"medium", 38}, overlay_style::TEXT_SOFT);
    step.body->setWrapping(true);
    return step;
}

void TutorialPanel::addHintColumns(const Data& data, Panel& card) {
    const float column = (WIDTH - 2 * CARD_PADDING) /
                         static_cast<float>(std::max<std::size_t>(data.buyables.size(), 1));
    float left = CARD_PADDING;
    for (const auto& [name, item] : data.buyables.items()) {
        auto& disc =
            card.emplace<IconDisc>(std::string(ItemLook::of(name).icon), ItemLook::of(name).color);
        disc.setRing(5, {255, 255, 255, 0x50});
        disc.setPosition({left + (column - HINT_DISC) / 2, HINTS_TOP});
        disc.setSize({HINT_DISC, HINT_DISC});
        auto& title =
            card.emplace<Label>(valueText(valueUnder(item, "title")), FontStyle{"bold", 40});
        title.setAlign(TextAlign::Centre, VerticalAlign::Centre);
        title.setPosition({left, HINTS_TOP + HINT_DISC + 6});
        title.setSize({column, 46});
        auto& effect = card.emplace<Label>(std::string(ItemLook::of(name).effect),
                                           FontStyle{"medium", 34}, overlay_style::TEXT_SOFT);
        effect.setAlign(TextAlign::Centre, VerticalAlign::Centre);
        effect.setPosition({left, HINTS_TOP + HINT_DISC + 52});
        effect.setSize({column, 40});
        left += column;
    }
}

void TutorialPanel::layoutChildren() {
    heading_->setPosition({0, 0});
    heading_->setSize({WIDTH, HEADING_HEIGHT});
    float top = HEADING_HEIGHT + CARD_GAP;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        const Step& step = steps_[i];
        step.card->setPosition({0, top});
        step.card->setSize({WIDTH, CARD_HEIGHTS[i]});
        // The hints' card has its pictures under the words; the others beside them.
        const bool beside = i < 2;
        const float left = beside ? TEXT_LEFT : CARD_PADDING + 12;
        const float width = beside ? TEXT_WIDTH : WIDTH - 2 * CARD_PADDING - 24;
        step.title->setPosition({left, CARD_PADDING});
        step.title->setSize({width, 70});
        step.body->setPosition({left, CARD_PADDING + 76});
        step.body->setSize({width, step.body->minimumSize().y});
        top += CARD_HEIGHTS[i] + CARD_GAP;
    }
    equation_->setPosition({CARD_PADDING, CARD_PADDING + PICTURE_SIZE + 6});
    equation_->setSize({PICTURE_SIZE, 60});
    play_->setSize(BUTTON_SIZE);
    play_->setPosition({(WIDTH - BUTTON_SIZE.x) / 2, SIZE.y - BUTTON_SIZE.y});
}

} // namespace numbleap
