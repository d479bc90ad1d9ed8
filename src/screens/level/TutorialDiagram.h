#pragma once

#include "ui/Node.h"

#include <cstddef>
#include <vector>

namespace numbleap {

class IconLabel;
class Label;

// A small picture of a number wheel for the tutorial: the numbers on a circle, the trail that a
// finger draws through some of them, the finger at its end, and, for taking a number back, the
// last stretch of the trail fading with an arrow pointing back along it.
class TutorialDiagram : public Node {
public:
    // trail: positions in numbers, in the order the finger passes them.
    TutorialDiagram(std::vector<int> numbers, std::vector<std::size_t> trail, Color trailColor,
                    bool takesBack);

protected:
    void draw(Canvas& canvas) override;
    void layoutChildren() override;

private:
    Vec2 centreOf(std::size_t position) const;
    float discRadius() const;

    std::vector<int> numbers_;
    std::vector<std::size_t> trail_;
    Color trailColor_;
    bool takesBack_;
    std::vector<Label*> labels_;
    IconLabel* fingerShadow_;
    IconLabel* finger_;
};

} // namespace numbleap
