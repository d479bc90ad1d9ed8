/*
 * Draws one number of the wheel and turns the pointer's path into requests to the level store. A
 * point that hits asks the store to add the number or to take the last one back; the widget's own
 * look changes separately, through select and unselect. Drawing reads that selected state and the
 * optional key hint.
 */
#include "screens/level/NumberWidget.h"

#include "platform/Canvas.h"
#include "screens/widgets/Theme.h"
#include "services/Services.h"
#include "ui/Label.h"

#include <cmath>
#include <numbers>

namespace numbleap {

namespace {

const FontStyle NUMBER_FONT{"bold", 80};
constexpr Color DISC_FILL{0xf7, 0xf9, 0xfc, 0xff};
constexpr Color DISC_SHADOW{0x06, 0x0e, 0x1c, 0x59};
constexpr Vec2 SHADOW_OFFSET{0, 7};
constexpr float RING_WIDTH = 5;
constexpr Color RING{255, 255, 255, 0xe6};
// A chosen number is also ringed outside its disc, a shape that needs no colour to be seen; the
// dark rim keeps the ring visible on a pale sky.
constexpr float HALO_WIDTH = 9;
constexpr float HALO_RIM = 3;
constexpr Color HALO{255, 255, 255, 255};
constexpr Color HALO_EDGE{0x0e, 0x1a, 0x2e, 0xc0};
// A chosen number swells a little and settles back.
constexpr double POP_SECONDS = 0.16;
constexpr float POP_GROWTH = 0.14f;
// The key hint sits on the disc's rim, up and to the right.
const FontStyle KEY_HINT_FONT{"bold", 34};
constexpr Color KEY_HINT_COLOR{0x3a, 0x4a, 0x6a, 0xff};
constexpr Color KEY_HINT_FILL{0xff, 0xd8, 0x5a, 0xff};
constexpr float KEY_HINT_SIZE = 46;
constexpr Vec2 KEY_HINT_OFFSET{34, -84};

} // namespace

NumberWidget::NumberWidget(Services& services, std::int64_t index, const std::string& text)
    : services_(services), index_(index), label_(&emplace<Label>(text, NUMBER_FONT, BLACK)),
      selectedFill_(theme::color(services.data, "primary", 0)) {
    label_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    // A box of 120 by 120 from -60 to 60, which centres the text on the widget's origin.
    label_->setSize({2 * HIT_SIZE, 2 * HIT_SIZE});
    label_->setPosition({-HIT_SIZE, -HIT_SIZE});
}

void NumberWidget::showKeyHint(const std::string& key) {
    // The label is built on the first call; later calls just change its text.
    if (!keyHint_) {
        keyHint_ = &emplace<Label>(key, KEY_HINT_FONT, KEY_HINT_COLOR);
        keyHint_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
        keyHint_->setSize({KEY_HINT_SIZE, KEY_HINT_SIZE});
        keyHint_->setPosition(KEY_HINT_OFFSET);
    }
    keyHint_->setText(key);
}

void NumberWidget::select() {
    label_->setFontColor(WHITE);
    // Tested before the flag is set, so selecting a chosen number again does not replay the pop.
    // The sine takes the scale from 1 to 1.14 halfway and back to 1.
    if (!isSelected_ && !reducesMotion()) {
        tween(POP_SECONDS, Easing::Linear, [this](float k) {
            setScale(1 + POP_GROWTH * std::sin(std::numbers::pi_v<float> * k));
        });
    }
    isSelected_ = true;
}

void NumberWidget::unselect() {
    label_->setFontColor(BLACK);
    isSelected_ = false;
}

bool NumberWidget::hits(Vec2 offset) {
    // The square is not the disc: (65, 0) lies on the disc but misses, while (59, 59) lies outside
    // it and hits.
    return Rect{-HIT_SIZE, -HIT_SIZE, 2 * HIT_SIZE, 2 * HIT_SIZE}.contains(offset);
}

void NumberWidget::follow(Vec2 point) {
    if (!hits(point - position())) {
        return;
    }
    LevelStore& level = services_.levelStore;
    if (!isSelected_) {
        level.addNumber(index_, position());
    } else if (level.canRemoveNumber(position())) {
        // When the store refuses the removal, crossing a chosen number changes nothing.
        level.removeNumber();
    }
}

void NumberWidget::draw(Canvas& canvas) {
    canvas.fillCircle(SHADOW_OFFSET, DISC_RADIUS, DISC_SHADOW);
    if (isSelected_) {
        canvas.fillCircle({0, 0}, DISC_RADIUS, selectedFill_);
        canvas.strokeCircle({0, 0}, DISC_RADIUS - RING_WIDTH / 2, RING_WIDTH, RING);
        // Drawn before the white ring, which covers its inner part. The rim spans 80.5 to 95.5 and
        // the ring 80.5 to 89.5, leaving 6 units of dark edge outside.
        canvas.strokeCircle({0, 0}, NumberWidget::HALO_RADIUS + HALO_RIM, HALO_WIDTH + 2 * HALO_RIM,
                            HALO_EDGE);
        canvas.strokeCircle({0, 0}, NumberWidget::HALO_RADIUS, HALO_WIDTH, HALO);
    } else {
        canvas.fillCircle({0, 0}, DISC_RADIUS, DISC_FILL);
    }
    if (keyHint_) {
        canvas.fillCircle(KEY_HINT_OFFSET + Vec2{KEY_HINT_SIZE / 2, KEY_HINT_SIZE / 2},
                          KEY_HINT_SIZE / 2, KEY_HINT_FILL);
    }
}

} // namespace numbleap
