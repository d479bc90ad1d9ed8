#pragma once

#include "ui/Node.h"

namespace numbleap {

// A rounded bar that fills from the left as the value goes from 0 to its maximum.
class ProgressBar : public Node {
public:
    double maxValue() const { return maxValue_; }
    void setMaxValue(double maxValue) { maxValue_ = maxValue; }
    double value() const { return value_; }
    void setValue(double value) { value_ = value; }
    // The filled part, 0 to 1.
    float fraction() const;
    void setColors(Color track, Color fill);

protected:
    void draw(Canvas& canvas) override;

private:
    double maxValue_ = 1;
    double value_ = 0;
    Color track_{0, 0, 0, 0x55};
    Color fill_ = WHITE;
};

} // namespace numbleap
