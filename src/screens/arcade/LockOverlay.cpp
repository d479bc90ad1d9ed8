/*
 * Covers a locked card and fits a lock and a wrapped text below the card's own names. The owner
 * passes the end of those names through setContentTop, and layoutChildren then shares out the
 * remaining height, shrinking the lock before the text moves down. Measures are shares of the
 * width, while the font size is fixed.
 */
#include "screens/arcade/LockOverlay.h"

#include "platform/Canvas.h"
#include "screens/widgets/IconDisc.h"
#include "ui/Label.h"

#include <algorithm>

namespace numbleap {

namespace {

constexpr Color LOCK_DISC{255, 255, 255, 0x22};
constexpr Color LOCK_RING{255, 255, 255, 0x60};
constexpr Color TEXT{0xf4, 0xf5, 0xfa, 255};
// Shares of the card's width, so that the overlay fits a card of any size.
constexpr float CORNER_SHARE = 0.082f;
constexpr float LOCK_SHARE = 0.22f;
constexpr float LOCK_TOP_SHARE = 0.37f;
constexpr float TEXT_TOP_SHARE = 0.64f;
constexpr float TEXT_MARGIN_SHARE = 0.09f;
constexpr float GAP_SHARE = 0.025f;
constexpr float BOTTOM_SHARE = 0.96f;
constexpr float LEAST_LOCK_SHARE = 0.12f;

} // namespace

LockOverlay::LockOverlay(std::string text, Color cover)
    : cover_(cover), lock_(&emplace<IconDisc>("lock", LOCK_DISC)),
      text_(&emplace<Label>(std::move(text), FontStyle{"bold", 56}, TEXT)) {
    lock_->setRing(6, LOCK_RING);
    text_->setAlign(TextAlign::Centre, VerticalAlign::Top);
    text_->setWrapping(true);
}

void LockOverlay::setContentTop(float top) {
    // An unchanged value asks for no layout, which matters because ModeLevel calls this from its
    // own layout pass.
    if (top != contentTop_) {
        contentTop_ = top;
        requestLayout();
    }
}

void LockOverlay::layoutChildren() {
    const float width = size().x;
    const float margin = width * TEXT_MARGIN_SHARE;
    const float gap = width * GAP_SHARE;
    // The width goes in first because the height of wrapped text depends on it; the measured
    // height follows.
    text_->setSize({width - 2 * margin, text_->size().y});
    const float textHeight = text_->minimumSize().y;
    text_->setSize({width - 2 * margin, textHeight});
    const float lockTop = std::max(width * LOCK_TOP_SHARE, contentTop_ + gap);
    // At width 1000 with text 150 tall, 960 - 150 - 50 - 370 = 390 is held to 220. Text 500 tall
    // leaves 40, raised to the least size of 120.
    const float lock = std::clamp(width * BOTTOM_SHARE - textHeight - 2 * gap - lockTop,
                                  width * LEAST_LOCK_SHARE, width * LOCK_SHARE);
    lock_->setPosition({(width - lock) / 2, lockTop});
    lock_->setSize({lock, lock});
    text_->setPosition({margin, std::max(width * TEXT_TOP_SHARE, lockTop + lock + gap)});
}

void LockOverlay::draw(Canvas& canvas) {
    canvas.fillRoundedRect({0, 0, size().x, size().y}, size().x * CORNER_SHARE, cover_);
}

bool LockOverlay::input(const InputEvent& event) {
    // Claims presses inside the cover and lets releases and other events go on.
    return event.kind == InputEvent::Kind::PointerPress && containsScreenPoint(event.position);
}

} // namespace numbleap
