/*
 * Takes one message from entry to removal through a chain of timers: enterTree fills and measures
 * the labels, settle slides the panel in, on_close shrinks it, and close hands over to Global. A
 * press can start on_close before the chain gets there, so closing_ and closed_ make each ending
 * step run once.
 */
#include "screens/shell/Toast.h"

#include "core/Global.h"
#include "ui/Label.h"
#include "ui/SceneTree.h"

#include <algorithm>

namespace numbleap {

namespace {

constexpr float PADDING_X = 48;
constexpr float PADDING_Y = 28;
constexpr float LINE_GAP = 8;
const BoxStyle THEME_STYLE{{0x1b, 0x2a, 0x4a, 0xeb}, 28, 0, TRANSPARENT, WHITE};
const BoxStyle ERROR_STYLE{{0xdd, 0x00, 0x00, 0xff}, 4, 2, WHITE, WHITE};

} // namespace

Toast::Toast(Global& global)
    : Panel(THEME_STYLE), global_(global), titleLabel_(&emplace<Label>("", FontStyle{"bold", 50})),
      descLabel_(&emplace<Label>("", FontStyle{"medium", 40})) {
    for (Label* label : {titleLabel_, descLabel_}) {
        label->setAlign(TextAlign::Centre);
        label->setWrapping(true);
    }
    // The queue waits for this toast, so it closes even while the game is paused.
    setRunsWhilePaused(true);
}

void Toast::enterTree() {
    titleLabel_->setText(title);
    descLabel_->setText(desc);
    titleLabel_->setVisible(!title.empty());
    descLabel_->setVisible(!desc.empty());
    if (isError) {
        setStyle(ERROR_STYLE);
    }
    fitToText();
    // Starts with its left edge on the screen's right edge, just out of sight, until settle slides
    // it in.
    setPosition({tree()->screenSize().x, pos.y});
    startTimer(SETTLE_SECONDS, [this] { settle(); });
}

void Toast::fitToText() {
    float textWidth = 0;
    if (Fonts* fonts = tree()->fonts()) {
        for (Label* label : {titleLabel_, descLabel_}) {
            if (label->visible()) {
                textWidth = std::max(textWidth, fonts->measure(label->text(), label->font()).x);
            }
        }
    }
    textWidth = std::min(textWidth, MAX_TEXT_WIDTH);
    float y = PADDING_Y;
    for (Label* label : {titleLabel_, descLabel_}) {
        if (!label->visible()) {
            continue;
        }
        // The width has to be set before the height is asked for, because a wrapped label's height
        // depends on it.
        label->setSize({textWidth, 0});
        const float height = label->minimumSize().y;
        label->setPosition({PADDING_X, y});
        label->setSize({textWidth, height});
        y += height + LINE_GAP;
    }
    // The loop adds a gap after the last label too, so one is taken off: a single label 50 high
    // gives 28 + 50 + 28 = 106.
    setSize({textWidth + 2 * PADDING_X, y - LINE_GAP + PADDING_Y});
}

void Toast::settle() {
    if (closing_) {
        return;
    }
    fitToText();
    // An x of exactly 0 means centred: a toast 600 wide on a 1080 screen rests at 240.
    if (pos.x == 0) {
        pos.x = (tree()->screenSize().x - size().x) / 2;
    }
    tweenPosition(position(), pos, SLIDE_SECONDS, Easing::Linear);
    // The slide's time is added so that the full 2.5 seconds count from the moment the toast
    // rests.
    startTimer(SLIDE_SECONDS + SHOW_SECONDS, [this] { on_close(); });
}

void Toast::on_close() {
    if (closing_) {
        return;
    }
    closing_ = true;
    // Must come before the tweens and the timer below, or it would stop them as well.
    stopAnimations();
    const Vec2 start = position();
    // Moving the position to the middle while the scale falls to 0 makes the panel shrink towards
    // its centre: 400 by 120 at (340, 200) and scale 1 ends at (540, 260).
    const Vec2 centre{start.x + size().x * scale() / 2, start.y + size().y * scale() / 2};
    tweenScale(scale(), 0, SHRINK_SECONDS, Easing::Linear);
    tweenPosition(start, centre, SHRINK_SECONDS, Easing::Linear);
    startTimer(CLOSE_SECONDS, [this] { close(); });
}

void Toast::close() {
    if (closed_) {
        return;
    }
    closed_ = true;
    global_.unqueueToast();
    discard();
}

bool Toast::input(const InputEvent& event) {
    if (event.kind != InputEvent::Kind::PointerPress || !containsScreenPoint(event.position)) {
        return false;
    }
    on_close();
    return true;
}

} // namespace numbleap
