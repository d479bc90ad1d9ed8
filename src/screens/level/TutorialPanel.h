#pragma once

#include "base/Signal.h"
#include "screens/shell/ScreenContext.h"
#include "ui/Node.h"

#include <array>

namespace numbleap {

class Button;
class Data;
class Label;
class Panel;

// The first level's short lesson, in three pictures: drag across the wheel to fill the blanks,
// drag back to take the last number back, and what the three hints do.
class TutorialPanel : public Node {
public:
    static constexpr Vec2 SIZE{900, 1504};

    explicit TutorialPanel(ScreenContext& context);

    // The player has read it ("Let's play!").
    Signal<> done;

    Button& playButton() { return *play_; }

    Vec2 minimumSize() const override { return atLeastCustomMinimum(SIZE); }

protected:
    void layoutChildren() override;

private:
    // A card with a title and a few words, beside or above its picture.
    struct Step {
        Panel* card = nullptr;
        Label* title = nullptr;
        Label* body = nullptr;
    };
    Step addStep(const char* title, const char* body);
    void addHintColumns(const Data& data, Panel& card);

    Label* heading_;
    std::array<Step, 3> steps_;
    Label* equation_;
    Button* play_;
};

} // namespace numbleap
