/*
 * Keeps an icon and a text in one row centred on a styled box. The setters hide an empty part,
 * then ask for new measuring and layout, because the row's size sets the button's minimum size.
 * Colours are chosen while drawing, from the press state of that moment.
 */
#include "screens/widgets/ButtonWrapper.h"

#include "ui/HorizontalBox.h"
#include "ui/IconLabel.h"
#include "ui/Label.h"

namespace numbleap {

namespace {
constexpr Vec2 PADDING{40, 24};
constexpr float GAP = 24;
constexpr int ICON_SIZE = 50;
} // namespace

ButtonWrapper::ButtonWrapper(std::string buttonText, std::string buttonIcon, ButtonStyles styles)
    : styles_(styles), row_(&emplace<HorizontalBox>(GAP)),
      icon_(&row_->emplace<IconLabel>("", ICON_SIZE)),
      label_(&row_->emplace<Label>("", FontStyle{"bold", 50})) {
    row_->setFillsAcross(false);
    setButtonText(std::move(buttonText));
    setButtonIcon(std::move(buttonIcon));
}

void ButtonWrapper::setButtonText(std::string text) {
    buttonText_ = std::move(text);
    label_->setText(buttonText_);
    label_->setVisible(!buttonText_.empty());
    minimumSizeChanged();
    requestLayout();
}

void ButtonWrapper::setButtonIcon(std::string icon) {
    buttonIcon_ = std::move(icon);
    icon_->setVisible(!buttonIcon_.empty());
    // An empty name leaves the old icon in the hidden label; the next name that is not empty
    // replaces it.
    if (!buttonIcon_.empty()) {
        icon_->setIcon(buttonIcon_);
    }
    minimumSizeChanged();
    requestLayout();
}

Vec2 ButtonWrapper::minimumSize() const {
    const Vec2 row = row_->minimumSize();
    // The padding counts on both sides: a row of 200 by 60 asks for 280 by 108.
    return atLeastCustomMinimum({row.x + 2 * PADDING.x, row.y + 2 * PADDING.y});
}

void ButtonWrapper::layoutChildren() {
    const Vec2 row = row_->minimumSize();
    row_->setSize(row);
    row_->setPosition({(size().x - row.x) / 2, (size().y - row.y) / 2});
}

void ButtonWrapper::draw(Canvas& canvas) {
    const BoxStyle& style = styles_.forState(state());
    style.draw(canvas, {0, 0, size().x, size().y});
    // The row's parts take the state's colour here, before they are drawn themselves.
    label_->setFontColor(style.fontColor);
    icon_->setFontColor(style.fontColor);
    // Drawn before the row, so the line shows between and beside its icon and letters.
    styles_.strikeIfDisabled(
        canvas, {row_->position().x, row_->position().y, row_->size().x, row_->size().y}, state());
}

} // namespace numbleap
