#pragma once

#include "core/JsonValues.h"
#include "platform/Fonts.h"
#include "ui/Node.h"

#include <optional>

namespace numbleap {

class IconLabel;
class Label;
class Panel;
class RandomSource;

// A word of encouragement after an answer: one message of a list, on a pill of glass centred on
// the node, that fades in, stays for DISPLAY_SECONDS and fades out. A message that comes while
// another is shown takes its place and starts the stay again; one fade-out follows at its end.
class Encouragement : public Node {
public:
    static constexpr double FADE_SECONDS = 0.2;
    static constexpr double DISPLAY_SECONDS = 1.4;
    // Wider messages wrap onto a second line.
    static constexpr float MAX_TEXT_WIDTH = 820;

    // hidden and visible: the colour modulation of the faded-out and the shown message.
    Encouragement(Color hidden, Color visible, FontStyle font);

    // What the message answers: a right answer edges the pill in the right colour and shows a
    // tick before the text, a wrong one the wrong colour and a cross; None shows neither.
    enum class Verdict { None, Right, Wrong };

    // Shows one of the messages, each with the same chance; an empty list shows nothing.
    void show(const Json& messages, RandomSource& random, Verdict verdict = Verdict::None);
    // Shows this text.
    void showText(std::string text, Verdict verdict = Verdict::None);

    const Label& text() const { return *text_; }
    // The tick or cross before the text; hidden for Verdict::None.
    const IconLabel& mark() const { return *mark_; }
    // The colour of the pill's edge.
    Color edge() const;
    bool isShown() const { return shown_; }
    // The text colour, and the glass behind it.
    void setLook(Color textColor, Color glass);

protected:
    void layoutChildren() override;

private:
    void fadeTo(Color target, double delay);

    Color hidden_;
    Color visible_;
    Color glass_ = TRANSPARENT;
    Panel* pill_;
    Label* text_;
    IconLabel* mark_;
    std::optional<AnimationId> fade_;
    std::optional<AnimationId> displayTimer_;
    bool shown_ = false;
};

} // namespace numbleap
