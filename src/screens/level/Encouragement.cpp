/*
 * Shows a short message on a pill and takes it away again by a timer. showText() dresses the pill
 * for the verdict, starts a fade-in if nothing was shown, and restarts the timer whose end begins
 * the fade-out. The fade and the timer each keep their id while they run, so that a newer message
 * can stop them.
 */
#include "screens/level/Encouragement.h"

#include "platform/RandomSource.h"
#include "ui/IconLabel.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/SceneTree.h"

#include <algorithm>

namespace numbleap {

namespace {

constexpr Vec2 PADDING{44, 18};
constexpr float PILL_RADIUS = 46;
constexpr float EDGE_WIDTH = 5;
constexpr int MARK_SIZE = 44;
constexpr float MARK_GAP = 20;

} // namespace

// The text and the mark are children of the pill, so pill_ has to stay declared before them. The
// two colours must differ, because fadeTo() tells a fade-out by its target.
Encouragement::Encouragement(Color hidden, Color visible, FontStyle font)
    : hidden_(hidden), visible_(visible), pill_(&emplace<Panel>()),
      text_(&pill_->emplace<Label>("", std::move(font))),
      mark_(&pill_->emplace<IconLabel>("check", MARK_SIZE)) {
    pill_->setPassesPointer(true);
    text_->setAlign(TextAlign::Centre);
    text_->setWrapping(true);
    setModulate(hidden_);
    setFadesAsOne(true);
    setVisible(false);
}

void Encouragement::setLook(Color textColor, Color glass) {
    text_->setFontColor(textColor);
    mark_->setFontColor(textColor);
    // Kept because showText() builds the whole style anew for each message.
    glass_ = glass;
    pill_->setStyle({glass_, PILL_RADIUS});
}

void Encouragement::show(const Json& messages, RandomSource& random, Verdict verdict) {
    // A list without messages leaves a message already on screen alone, and the remainder below
    // never divides by zero.
    if (!messages.is_array() || messages.empty()) {
        return;
    }
    const std::size_t pick = random.next() % messages.size();
    showText(valueText(messages[pick]), verdict);
}

void Encouragement::showText(std::string text, Verdict verdict) {
    // Read before shown_ is set. During a fade-out it is already false, so a message arriving then
    // fades in again from there.
    const bool wasShown = shown_;
    const FeedbackColors& colors = feedbackColors();
    const Color edge = verdict == Verdict::Right   ? colors.right
                       : verdict == Verdict::Wrong ? colors.wrong
                                                   : TRANSPARENT;
    pill_->setStyle({glass_, PILL_RADIUS, EDGE_WIDTH, edge});
    mark_->setVisible(verdict != Verdict::None);
    mark_->setIcon(verdict == Verdict::Wrong ? "times" : "check");
    shown_ = true;
    text_->setText(std::move(text));
    requestLayout();
    setVisible(true);
    if (!wasShown) {
        fadeTo(visible_, 0);
    }
    // The old timer would otherwise hide the new message too early.
    if (displayTimer_) {
        stopAnimation(*displayTimer_);
    }
    // Runs 0.2 + 1.4 = 1.6 seconds, so the fade-in does not shorten the stay.
    displayTimer_ = startTimer(FADE_SECONDS + DISPLAY_SECONDS, [this] {
                        displayTimer_.reset();
                        shown_ = false;
                        fadeTo(hidden_, 0);
                    }).id();
}

Color Encouragement::edge() const {
    return pill_->style().border;
}

void Encouragement::fadeTo(Color target, double delay) {
    if (fade_) {
        stopAnimation(*fade_);
    }
    const bool hiding = target == hidden_;
    fade_ = tweenModulateTo(target, FADE_SECONDS, Easing::SineIn)
                .delay(delay)
                .onEnd([this, hiding] {
                    fade_.reset();
                    if (hiding) {
                        setVisible(false);
                    }
                })
                .id();
}

// The label keeps its full width and is shifted so that its centred lines fall inside the narrower
// pill. For lines of 300 by 50 and a mark of 44 by 44, the mark takes 64, the pill is 452 by 86,
// and the label starts at 44 + 64 - 260 = -152, which puts its centre at 258.
void Encouragement::layoutChildren() {
    // The text wraps at the widest a message may be; the pill hugs its lines.
    Vec2 lines{MAX_TEXT_WIDTH, 0};
    if (tree() && tree()->fonts()) {
        lines = tree()->fonts()->measure(text_->text(), text_->font(), MAX_TEXT_WIDTH);
    }
    const Vec2 mark = mark_->visible() ? mark_->minimumSize() : Vec2{};
    const float markRoom = mark_->visible() ? mark.x + MARK_GAP : 0;
    const Vec2 pill = Vec2{lines.x + markRoom, std::max(lines.y, mark.y)} + PADDING * 2.0f;
    pill_->setSize(pill);
    pill_->setPosition((size() - pill) * 0.5f);
    text_->setSize({MAX_TEXT_WIDTH, lines.y});
    text_->setPosition(
        {PADDING.x + markRoom + (lines.x - MAX_TEXT_WIDTH) / 2, (pill.y - lines.y) / 2});
    mark_->setSize(mark);
    mark_->setPosition({PADDING.x, (pill.y - mark.y) / 2});
}

} // namespace numbleap
