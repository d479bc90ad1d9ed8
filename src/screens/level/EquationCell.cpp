/*
 * Keeps the three text layers of one equation box and draws the box to match the layer on view.
 * The setters fill a layer and pass through show(), which switches the layers and their marks.
 * Visibility itself is the record of the current layer: shownLayer() reads it back, and both
 * shownText() and draw() go by that. Once fixed text is set, later hints and pencils are refused.
 */
#include "screens/level/EquationCell.h"

#include "platform/Canvas.h"
#include "screens/widgets/Theme.h"
#include "ui/IconLabel.h"
#include "ui/Label.h"

#include <algorithm>

namespace numbleap {

namespace {

// The cell's own font, which five-cell rows keep for one- and two-character texts.
const FontStyle CELL_FONT{"bold", 90};
// Share of the box's side that a text may fill before it is drawn smaller.
constexpr float TEXT_ROOM = 0.84f;
constexpr float CORNER_SHARE = 0.22f;
constexpr Color OPERAND_FILL{255, 255, 255, 0x24};
constexpr Color OPERAND_EDGE{255, 255, 255, 0x5c};
constexpr Color SLOT_MARK{255, 255, 255, 0x80};
constexpr Color RESULT_FILL{0x3b, 0x4e, 0x70, 0xff};
constexpr std::uint8_t LAYER_TINT_ALPHA = 0x30;

} // namespace

// The labels and the compass are built with the two theme colours, so the colour members have to
// stay declared before them.
EquationCell::EquationCell(const Data& data, Role role)
    : role_(role), hintColor_(theme::color(data, "secondary", 1)),
      pencilColor_(theme::color(data, "primary", 0)), label_(&emplace<Label>("", CELL_FONT, WHITE)),
      hintLabel_(&emplace<Label>("", CELL_FONT, hintColor_)),
      pencilLabel_(&emplace<Label>("", CELL_FONT, pencilColor_)),
      compass_(&emplace<IconLabel>("compass", 34, hintColor_)),
      tick_(&emplace<IconLabel>("check", 30, WHITE)) {
    for (Label* layer : {label_, hintLabel_, pencilLabel_}) {
        layer->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    }
    show(Layer::None);
}

void EquationCell::setText(const std::string& text) {
    label_->setText(text);
    // Nothing clears this flag again, so a cell with fixed text stays fixed for its whole life.
    // Calling setText() again only replaces the text.
    isTextSet_ = true;
    show(Layer::Label);
}

void EquationCell::setHint(const std::string& text) {
    if (isTextSet_) {
        return;
    }
    // Stored even while a pencil covers it, so that removePencil() knows there is a hint to return
    // to.
    hint_ = text;
    hintLabel_->setText(text);
    // A pencil that shows stays on top of the hint until it goes.
    show(pencilLabel_->visible() ? Layer::Pencil : Layer::Hint);
}

void EquationCell::setPencil(const std::string& text) {
    if (isTextSet_) {
        return;
    }
    pencilLabel_->setText(text);
    show(Layer::Pencil);
}

// May be called when no pencil shows: the cell then settles on the layer it would show anyway.
void EquationCell::removePencil() {
    if (isTextSet_) {
        show(Layer::Label);
    } else {
        show(hint_ ? Layer::Hint : Layer::None);
    }
}

void EquationCell::setFont(const FontStyle& font) {
    for (Label* layer : {label_, hintLabel_, pencilLabel_}) {
        layer->setFont(font);
    }
}

bool EquationCell::showsTick() const {
    return tick_->visible();
}

const FontStyle& EquationCell::font() const {
    return label_->font();
}

// Makes at most one layer visible. shownLayer() relies on this, so visibility should change
// nowhere else. The compass and the tick share a corner, and as they belong to different layers
// they never meet there.
void EquationCell::show(Layer layer) {
    label_->setVisible(layer == Layer::Label);
    hintLabel_->setVisible(layer == Layer::Hint);
    compass_->setVisible(layer == Layer::Hint);
    tick_->setVisible(layer == Layer::Label && role_ == Role::Operand);
    pencilLabel_->setVisible(layer == Layer::Pencil);
}

EquationCell::Layer EquationCell::shownLayer() const {
    if (label_->visible()) {
        return Layer::Label;
    }
    if (pencilLabel_->visible()) {
        return Layer::Pencil;
    }
    return hintLabel_->visible() ? Layer::Hint : Layer::None;
}

std::string EquationCell::shownText() const {
    switch (shownLayer()) {
    case Layer::Label:
        return label_->text();
    case Layer::Hint:
        return hintLabel_->text();
    case Layer::Pencil:
        return pencilLabel_->text();
    case Layer::None:
        break;
    }
    return {};
}

void EquationCell::layoutChildren() {
    const Vec2 box = size();
    for (Label* layer : {label_, hintLabel_, pencilLabel_}) {
        const float textWidth = layer->minimumSize().x;
        const float room = box.x * TEXT_ROOM;
        // In a box of 120 the room is 100.8, so a text 126 wide is scaled by 0.8. The layer is
        // then made 120 / 0.8 = 150 on a side, which the scale brings back to 120, keeping the
        // text centred in the box. An empty width skips the division.
        const float shrink = textWidth > room ? room / textWidth : 1.0f;
        layer->setScale(shrink);
        layer->setSize(box * (1.0f / shrink));
        layer->setPosition({0, 0});
    }
    const Vec2 mark = compass_->minimumSize();
    compass_->setSize(mark);
    compass_->setPosition({box.x - mark.x - box.x * 0.06f, box.y * 0.05f});
    const Vec2 tick = tick_->minimumSize();
    tick_->setSize(tick);
    tick_->setPosition({box.x - tick.x - box.x * 0.06f, box.y * 0.04f});
}

void EquationCell::draw(Canvas& canvas) {
    if (role_ == Role::Operator) {
        return;
    }
    const Rect area{0, 0, size().x, size().y};
    const float radius = size().x * CORNER_SHARE;
    // The result's box looks the same whatever layer shows; only operands change with theirs.
    if (role_ == Role::Result) {
        canvas.fillRoundedRect(area, radius, RESULT_FILL);
        return;
    }
    switch (shownLayer()) {
    case Layer::Label:
        canvas.fillRoundedRect(area, radius, feedbackColors().rightFill);
        break;
    case Layer::Pencil:
        canvas.fillRoundedRect(area, radius, pencilColor_.withAlpha(LAYER_TINT_ALPHA));
        canvas.strokeRoundedRect(area, radius, 6, pencilColor_);
        break;
    case Layer::Hint:
        canvas.fillRoundedRect(area, radius, hintColor_.withAlpha(LAYER_TINT_ALPHA));
        canvas.strokeRoundedRect(area, radius, 5, hintColor_);
        break;
    case Layer::None: {
        canvas.fillRoundedRect(area, radius, OPERAND_FILL);
        canvas.strokeRoundedRect(area, radius, 4, OPERAND_EDGE);
        // An empty operand gets a short bar as a blank to fill: in a box of 120 it is 43.2 wide
        // and starts at 38.4 across and 86.4 down.
        const Vec2 slot{size().x * 0.36f, 8};
        canvas.fillRoundedRect({(size().x - slot.x) / 2, size().y * 0.72f, slot.x, slot.y},
                               slot.y / 2, SLOT_MARK);
        break;
    }
    }
}

} // namespace numbleap
