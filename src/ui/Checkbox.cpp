/*
 * Draws a square box with its text to the right, and flips the tick when activated. The text image
 * is shared by measuring and drawing, as in Button. Only activate publishes the change; the
 * drawing simply reads the current tick and state.
 */
#include "ui/Checkbox.h"

#include "platform/Canvas.h"
#include "ui/Palette.h"
#include "ui/SceneTree.h"

#include <algorithm>
#include <array>

namespace numbleap {

namespace {
constexpr float TEXT_GAP = 24;
} // namespace

Checkbox::Checkbox(std::string text, bool checked, FontStyle font)
    : text_(std::move(text)), font_(std::move(font)), checked_(checked) {}

Vec2 Checkbox::minimumSize() const {
    Vec2 textSize;
    if (tree() && tree()->fonts()) {
        image_.update(*tree()->fonts(), text_, font_);
        textSize = image_.size();
    }
    // Without text the gap is dropped too, leaving just the box; text 100 wide gives 64 + 24 + 100
    // = 188.
    const float textWidth = textSize.x > 0 ? TEXT_GAP + textSize.x : 0;
    return atLeastCustomMinimum({BOX_SIZE + textWidth, std::max(BOX_SIZE, textSize.y)});
}

void Checkbox::activate() {
    // The tick changes before the signal goes out, so a handler that reads checked() finds the new
    // value.
    checked_ = !checked_;
    toggled.emit(checked_);
}

void Checkbox::draw(Canvas& canvas) {
    const ControlState current = state();
    // Hover and pressed share the light accent, since only disabled and normal are singled out.
    const Color accent = current == ControlState::Disabled ? palette::INACTIVE
                         : current == ControlState::Normal ? palette::ACCENT
                                                           : palette::ACCENT_LIGHT;
    const Rect box{0, (size().y - BOX_SIZE) / 2, BOX_SIZE, BOX_SIZE};
    if (checked_) {
        canvas.fillRoundedRect(box, 14, accent);
        // The tick is two strokes that meet at the middle point, with offsets chosen for a box of
        // 64; another BOX_SIZE needs other offsets.
        const std::array<Vec2, 3> tick{Vec2{box.x + 15, box.y + 33}, Vec2{box.x + 27, box.y + 45},
                                       Vec2{box.x + 50, box.y + 20}};
        canvas.drawLine(tick[0], tick[1], 8, WHITE);
        canvas.drawLine(tick[1], tick[2], 8, WHITE);
    } else {
        canvas.fillRoundedRect(box, 14, palette::FAINT);
        canvas.strokeRoundedRect(box, 14, 5, accent);
    }
    // The text may be rendered anew here, for instance on the first draw, and its size then has to
    // reach the layout.
    if (image_.update(canvas.fonts(), text_, font_)) {
        minimumSizeChanged();
    }
    if (const Texture* texture = image_.texture()) {
        const Vec2 textSize = image_.size();
        const Color color = current == ControlState::Disabled ? palette::INACTIVE_TEXT : WHITE;
        canvas.drawText(*texture,
                        {BOX_SIZE + TEXT_GAP, (size().y - textSize.y) / 2, textSize.x, textSize.y},
                        color);
    }
}

} // namespace numbleap
