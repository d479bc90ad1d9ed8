#pragma once

#include "core/JsonValues.h"
#include "platform/Fonts.h"
#include "ui/Node.h"

#include <optional>

namespace numbleap {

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

    // Shows one of the messages, each with the same chance, in a pill edged with edge (green
    // after a right answer, red after a wrong one); an empty list shows nothing.
    void show(const Json& messages, RandomSource& random, Color edge = TRANSPARENT);
    // Shows this text.
    void showText(std::string text, Color edge = TRANSPARENT);

    const Label& text() const { return *text_; }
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
    std::optional<AnimationId> fade_;
    std::optional<AnimationId> displayTimer_;
    bool shown_ = false;
};

} // namespace numbleap
