#pragma once

#include "ui/Node.h"

namespace numbleap {

// How long the player has taken over the current equation: the seconds since the level screen
// was built or since the last solved equation, counted by the frame time.
class QuestionTimer : public Node {
public:
    // The seconds counted; the count starts again from 0.
    double handleEquationSolved();
    double time() const { return time_; }

protected:
    void process(double dt) override { time_ += dt; }

private:
    double time_ = 0;
};

} // namespace numbleap
