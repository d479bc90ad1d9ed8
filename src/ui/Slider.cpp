/*
 * Turns pointer positions and the Left and Right keys into a value on a bounded, optionally
 * stepped range, and draws it. Both ways of moving go through moveTo(), which snaps the value and
 * emits valueChanged only when it really changed; setValue() snaps too but emits nothing. A press
 * inside the slider starts a drag, which lasts until the release or until the slider is disabled.
 */
#include "ui/Slider.h"

#include "platform/Canvas.h"
#include "ui/Palette.h"

#include <algorithm>
#include <cmath>

namespace numbleap {

// Swapped bounds are put in order, as std::clamp in snapped() requires, and a negative step
// becomes 0, which means no steps.
Slider::Slider(double minimum, double maximum, double step)
    : minimum_(std::min(minimum, maximum)), maximum_(std::max(minimum, maximum)),
      step_(std::max(0.0, step)), value_(minimum_) {}

double Slider::snapped(double value) const {
    double clamped = std::clamp(value, minimum_, maximum_);
    if (step_ > 0) {
        // Steps count from the minimum, not from zero. Rounding can overshoot: from 0 to 10 by 4,
        // the value 10 is 2.5 steps, rounds to 3 and gives 12, so the next line cuts it back to
        // 10.
        clamped = minimum_ + std::round((clamped - minimum_) / step_) * step_;
        clamped = std::min(clamped, maximum_);
    }
    return clamped;
}

void Slider::setValue(double value) {
    value_ = snapped(value);
}

void Slider::setDisabled(bool disabled) {
    disabled_ = disabled;
    if (disabled) {
        dragging_ = false;
    }
}

float Slider::fraction() const {
    return maximum_ > minimum_ ? static_cast<float>((value_ - minimum_) / (maximum_ - minimum_))
                               : 0.0f;
}

double Slider::valueAt(Vec2 screenPoint) const {
    // The knob's centre travels between one radius from each end.
    const float travel = std::max(1.0f, size().x - 2 * KNOB_RADIUS);
    // On a slider 260 wide the travel is 200, so a press at local x 130 gives 0.5. The floor of 1
    // on the travel avoids dividing by zero on a narrow slider.
    const float along = std::clamp((toLocal(screenPoint).x - KNOB_RADIUS) / travel, 0.0f, 1.0f);
    return minimum_ + along * (maximum_ - minimum_);
}

void Slider::moveTo(double value) {
    const double next = snapped(value);
    if (next != value_) {
        value_ = next;
        valueChanged.emit(value_);
    }
}

bool Slider::focusedKey(const std::string& key) {
    if (disabled_ || (key != "Left" && key != "Right")) {
        return false;
    }
    const double step = step_ > 0 ? step_ : (maximum_ - minimum_) / 10;
    moveTo(value_ + (key == "Right" ? step : -step));
    return true;
}

bool Slider::input(const InputEvent& event) {
    if (!event.isPointer() || disabled_) {
        // A disabled slider still uses up a press that lands on it, so dispatch() offers that
        // press to no further node.
        return event.kind == InputEvent::Kind::PointerPress && containsScreenPoint(event.position);
    }
    switch (event.kind) {
    case InputEvent::Kind::PointerPress:
        if (!containsScreenPoint(event.position)) {
            return false;
        }
        dragging_ = true;
        moveTo(valueAt(event.position));
        return true;
    case InputEvent::Kind::PointerMove:
        // The position is not checked here: a drag goes on outside the slider, and valueAt() holds
        // the value at the nearer end.
        if (dragging_) {
            moveTo(valueAt(event.position));
        }
        return dragging_;
    case InputEvent::Kind::PointerRelease: {
        const bool wasDragging = dragging_;
        dragging_ = false;
        return wasDragging;
    }
    default:
        return false;
    }
}

void Slider::draw(Canvas& canvas) {
    const float middle = size().y / 2;
    const float travel = std::max(0.0f, size().x - 2 * KNOB_RADIUS);
    const float knobX = KNOB_RADIUS + travel * fraction();
    const Color accent = disabled_ ? palette::INACTIVE : palette::ACCENT;
    constexpr float TRACK = 14;
    canvas.fillRoundedRect({KNOB_RADIUS - TRACK / 2, middle - TRACK / 2, travel + TRACK, TRACK},
                           TRACK / 2, palette::FAINT);
    canvas.fillRoundedRect(
        {KNOB_RADIUS - TRACK / 2, middle - TRACK / 2, knobX - KNOB_RADIUS + TRACK, TRACK},
        TRACK / 2, accent);
    const Color knob = disabled_ ? palette::INACTIVE_TEXT : dragging_ ? palette::KNOB_HELD : WHITE;
    canvas.fillCircle({knobX, middle}, KNOB_RADIUS, knob);
    canvas.strokeCircle({knobX, middle}, KNOB_RADIUS, 4, accent);
}

} // namespace numbleap
