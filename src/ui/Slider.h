#pragma once

#include "base/Signal.h"
#include "ui/Node.h"

namespace numbleap {

// A horizontal slider: press or drag along it to pick a value between a minimum and a maximum,
// in steps when a step is set.
class Slider : public Node {
public:
    static constexpr float KNOB_RADIUS = 30;

    Slider(double minimum = 0, double maximum = 1, double step = 0);

    // Published when the player moves the value, not when setValue sets it.
    Signal<double> valueChanged;

    double value() const { return value_; }
    void setValue(double value);
    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    bool disabled() const { return disabled_; }
    void setDisabled(bool disabled);
    bool dragging() const { return dragging_; }
    // Focused, Left and Right move the value a step (a tenth of the range without steps).
    bool acceptsFocus() const override { return !disabled_; }
    bool focusedKey(const std::string& key) override;

protected:
    bool input(const InputEvent& event) override;
    void draw(Canvas& canvas) override;

private:
    double snapped(double value) const;
    double valueAt(Vec2 screenPoint) const;
    float fraction() const;
    void moveTo(double value);

    double minimum_;
    double maximum_;
    double step_;
    double value_;
    bool disabled_ = false;
    bool dragging_ = false;
};

} // namespace numbleap
