/*
 * Supplies the fixed list of difficulties and draws each as a pressable card with a title over a
 * wrapped description. A press on the card is turned into select, carrying the difficulty name
 * that the constructor copied from its offer.
 */
#include "screens/profiles/DifficultyChoice.h"

#include "screens/widgets/MenuStyle.h"
#include "ui/BoxStyle.h"
#include "ui/Label.h"

namespace numbleap {

namespace {

constexpr float PADDING_X = 44;
constexpr float TITLE_HEIGHT = 70;
const FontStyle TITLE_FONT{"bold", 56};
const FontStyle DESCRIPTION_FONT{"medium", 38};
constexpr Color ACCENT_BAR{0xff, 0xa7, 0x00, 255};

} // namespace

const std::vector<DifficultyChoice::Offer>& DifficultyChoice::offers() {
    // Built once, on the first call, and shared from then on. The views point at string literals,
    // so they stay valid for the whole run. Profile creation sizes its panel from the length of
    // this list.
    static const std::vector<Offer> all{
        {"beginner", "Beginner", "Small numbers and all the time you need. A gentle start."},
        {"easy", "Easy", "Friendly puzzles at a relaxed pace, with a few surprises."},
        {"moderate", "Moderate", "Bigger numbers and longer equations: a fair challenge."},
        {"hard", "Hard", "Tricky equations, and streaks want quick thinking."},
        {"insane", "Insane", "The toughest puzzles. Keep a streak only at lightning speed!"},
    };
    return all;
}

DifficultyChoice::DifficultyChoice(const Offer& offer, Vec2 size) : difficulty_(offer.difficulty) {
    setSize(size);
    constexpr float TOP = 14;
    auto& title = emplace<Label>(std::string(offer.title), TITLE_FONT);
    title.setPosition({PADDING_X, TOP});
    title.setSize({size.x - 2 * PADDING_X, TITLE_HEIGHT});
    title.setAlign(TextAlign::Left, VerticalAlign::Centre);

    auto& description =
        emplace<Label>(std::string(offer.description), DESCRIPTION_FONT, menu_style::TEXT_SOFT);
    description.setWrapping(true);
    description.setPosition({PADDING_X, TOP + TITLE_HEIGHT});
    // The description gets all the height below the title: a card 190 high leaves 190 - 14 - 70 =
    // 106.
    description.setSize({size.x - 2 * PADDING_X, size.y - TOP - TITLE_HEIGHT});

    pressed.connect(*this, [this] { select.emit(difficulty_); });
}

void DifficultyChoice::draw(Canvas& canvas) {
    menu_style::glassCard(state()).draw(canvas, {0, 0, size().x, size().y});
    // A coloured edge on the left ties the choices to the game's orange accent.
    constexpr float BAR_WIDTH = 12;
    // The bar covers x from 16 to 28, which leaves 16 before the text at PADDING_X. A radius of
    // half its width rounds its ends fully.
    BoxStyle{ACCENT_BAR, BAR_WIDTH / 2}.draw(canvas, {16, 24, BAR_WIDTH, size().y - 48});
}

} // namespace numbleap
