#pragma once

#include "base/Signal.h"
#include "screens/shell/ScreenContext.h"
#include "ui/Node.h"

#include <array>
#include <vector>

namespace numbleap {

class Button;
class Data;
class IconDisc;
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

    // SIZE, taller where larger text needs it.
    Vec2 minimumSize() const override;

protected:
    void layoutChildren() override;

private:
    // A card with a title and a few words, beside or above its picture.
    struct Step {
        Panel* card = nullptr;
        Label* title = nullptr;
        Label* body = nullptr;
    };
    // One hint item under the words of the hints' card: its picture, name and effect.
    struct HintColumn {
        IconDisc* disc = nullptr;
        Label* title = nullptr;
        Label* effect = nullptr;
    };
    Step addStep(const char* title, const char* body);
    void addHintColumns(const Data& data, Panel& card);
    float stepTitleHeight(const Step& step) const;
    float stepBodyBottom(const Step& step) const;
    // Where the hints' pictures start in their card, below its words.
    float hintsTop() const;
    float hintTitleHeight() const;
    float hintEffectHeight() const;
    // Each card as tall as it was drawn for, or as its larger text needs.
    std::array<float, 3> cardHeights() const;

    Label* heading_;
    std::array<Step, 3> steps_;
    std::vector<HintColumn> hints_;
    Label* equation_;
    Button* play_;
};

} // namespace numbleap
