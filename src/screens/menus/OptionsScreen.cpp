/*
 * Shows the access options as two checkboxes and a row of text-size buttons, and writes each
 * change straight back to them. The controls take their first state from the stored options, and
 * the handlers call the matching setters. A new text size also moves the ring to its button and
 * asks for a new layout, since the rows may need another height.
 */
#include "screens/menus/OptionsScreen.h"

#include "screens/widgets/HeadingPanel.h"
#include "screens/widgets/MenuStyle.h"
#include "screens/widgets/ThemedButton.h"
#include "services/Services.h"
#include "ui/Checkbox.h"
#include "ui/HorizontalBox.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/VerticalBox.h"

#include <cmath>
#include <string>

namespace numbleap {

namespace {

constexpr float WIDTH = 1080;
constexpr float PANEL_WIDTH = 920;
constexpr float PANEL_PADDING = 60;
constexpr Vec2 BUTTON_SIZE{640, 140};
constexpr float TEXT_SIZE_BUTTON_HEIGHT = 120;
constexpr float CHOSEN_RING = 8;
const FontStyle OPTION_FONT{"medium", 50};

// Rounds rather than cuts: 1.15 * 100 comes out just below 115 in floating point, and a plain cast
// would show 114%.
std::string percent(double scale) {
    return std::to_string(std::lround(scale * 100)) + "%";
}

} // namespace

OptionsScreen::OptionsScreen(ScreenContext& context) : Screen(context) {
    Services& all = services();
    const AccessOptions& options = all.accessOptions;
    heading_ = &emplace<HeadingPanel>("Options", "Easier to see and to play");

    panel_ = &emplace<Panel>(menu_style::glass());
    rows_ = &panel_->emplace<VerticalBox>(50);
    motion_ = &rows_->emplace<Checkbox>("Less motion", options.reducedMotion(), OPTION_FONT);
    motion_->toggled.connect(*this, [this](bool reduced) { _on_Motion_toggled(reduced); });
    palette_ =
        &rows_->emplace<Checkbox>("Colour-blind palette", options.colorBlindPalette(), OPTION_FONT);
    palette_->toggled.connect(*this, [this](bool colorBlind) { _on_Palette_toggled(colorBlind); });

    auto& textLabel = rows_->emplace<Label>("Text size", OPTION_FONT);
    textLabel.setAlign(TextAlign::Left, VerticalAlign::Centre);
    auto& sizes = rows_->emplace<HorizontalBox>(24);
    // The buttons are added in the order of TEXT_SCALES, and showTextScale() relies on it: button
    // i stands for scale i.
    for (const double scale : AccessOptions::TEXT_SCALES) {
        auto& button = sizes.emplace<ThemedButton>(all.data, percent(scale));
        // The panel's inside is 920 - 2 * 60 = 800 wide. Two gaps of 24 take 48 of it, which
        // leaves about 250.7 for each of three buttons.
        button.setMinimumSize(
            {(PANEL_WIDTH - 2 * PANEL_PADDING - 48) / 3, TEXT_SIZE_BUTTON_HEIGHT});
        button.pressed.connect(*this, [this, scale] { _on_TextSize_pressed(scale); });
        textSizes_.push_back(&button);
    }
    // Must come after the loop, as it walks the finished list of buttons.
    showTextScale();

    backButton_ = &emplace<ThemedButton>(all.data, "Back");
    backButton_->setSize(BUTTON_SIZE);
    backButton_->pressed.connect(*this, [this] { _on_Back_pressed(); });
}

void OptionsScreen::layoutChildren() {
    const float height = size().y;
    rows_->setPosition({PANEL_PADDING, PANEL_PADDING});
    // The rows are sized before the panel, because the panel's height is theirs plus the padding
    // above and below.
    rows_->setSize({PANEL_WIDTH - 2 * PANEL_PADDING, rows_->minimumSize().y});
    panel_->setSize({PANEL_WIDTH, rows_->size().y + 2 * PANEL_PADDING});
    panel_->setPosition({(WIDTH - PANEL_WIDTH) / 2, heading_->bottom() + 60});
    backButton_->setPosition(
        {(WIDTH - BUTTON_SIZE.x) / 2, height - menu_style::BOTTOM_MARGIN - BUTTON_SIZE.y});
}

void OptionsScreen::_on_Motion_toggled(bool reduced) {
    services().accessOptions.setReducedMotion(reduced);
}

void OptionsScreen::_on_Palette_toggled(bool colorBlind) {
    services().accessOptions.setColorBlindPalette(colorBlind);
}

void OptionsScreen::_on_TextSize_pressed(double scale) {
    services().accessOptions.setTextScale(scale);
    showTextScale();
    // The rows' minimum height can change with the text, so the panel around them has to be
    // measured again.
    requestLayout();
}

void OptionsScreen::showTextScale() {
    const double chosen = services().accessOptions.textScale();
    for (std::size_t i = 0; i < textSizes_.size(); ++i) {
        ThemedButton& button = *textSizes_[i];
        // The comparison is exact, so a button is emphasized only if the stored scale equals its
        // table entry; any other value leaves none chosen.
        button.setEmphasize(AccessOptions::TEXT_SCALES[i] == chosen);
        // The styles are read after setEmphasize(), so the ring is added to the emphasized look
        // and not to the one before it.
        if (button.emphasize()) {
            // The chosen size is ringed as well as coloured.
            ButtonStyles styles = button.styles();
            for (BoxStyle* style : {&styles.normal, &styles.hover, &styles.pressed}) {
                style->borderWidth = CHOSEN_RING;
                style->border = WHITE;
            }
            button.setStyles(styles);
        }
    }
}

void OptionsScreen::_on_Back_pressed() {
    services().history.back();
}

} // namespace numbleap
