#include "screens/level/Encouragement.h"

#include "platform/RandomSource.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/SceneTree.h"

namespace numbleap {

namespace {

constexpr Vec2 PADDING{44, 18};
constexpr float PILL_RADIUS = 46;
constexpr float EDGE_WIDTH = 5;

} // namespace

Encouragement::Encouragement(Color hidden, Color visible, FontStyle font)
    : hidden_(hidden), visible_(visible), pill_(&emplace<Panel>()),
      text_(&pill_->emplace<Label>("", std::move(font))) {
    pill_->setPassesPointer(true);
    text_->setAlign(TextAlign::Centre);
    text_->setWrapping(true);
    setModulate(hidden_);
    setFadesAsOne(true);
    setVisible(false);
}

void Encouragement::setLook(Color textColor, Color glass) {
    text_->setFontColor(textColor);
    glass_ = glass;
    pill_->setStyle({glass_, PILL_RADIUS});
}

void Encouragement::show(const Json& messages, RandomSource& random, Color edge) {
    if (!messages.is_array() || messages.empty()) {
        return;
    }
    const std::size_t pick = random.next() % messages.size();
    showText(valueText(messages[pick]), edge);
}

void Encouragement::showText(std::string text, Color edge) {
    const bool wasShown = shown_;
    pill_->setStyle({glass_, PILL_RADIUS, EDGE_WIDTH, edge});
    shown_ = true;
    text_->setText(std::move(text));
    requestLayout();
    setVisible(true);
    if (!wasShown) {
        fadeTo(visible_, 0);
    }
    if (displayTimer_) {
        stopAnimation(*displayTimer_);
    }
    displayTimer_ = startTimer(FADE_SECONDS + DISPLAY_SECONDS, [this] {
                        displayTimer_.reset();
                        shown_ = false;
                        fadeTo(hidden_, 0);
                    }).id();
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

void Encouragement::layoutChildren() {
    // The text wraps at the widest a message may be; the pill hugs its lines.
    Vec2 lines{MAX_TEXT_WIDTH, 0};
    if (tree() && tree()->fonts()) {
        lines = tree()->fonts()->measure(text_->text(), text_->font(), MAX_TEXT_WIDTH);
    }
    const Vec2 pill = lines + PADDING * 2.0f;
    pill_->setSize(pill);
    pill_->setPosition((size() - pill) * 0.5f);
    text_->setSize({MAX_TEXT_WIDTH, lines.y});
    text_->setPosition({(pill.x - MAX_TEXT_WIDTH) / 2, PADDING.y});
}

} // namespace numbleap
