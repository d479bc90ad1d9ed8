#pragma once

#include "ui/Label.h"

#include <map>
#include <string>

namespace numbleap {

// A one-line label for texts that change often but use few characters (clocks, counters): it
// draws the text character by character, from one texture per character that it keeps, so that
// a new text renders only the characters it has not shown before.
class CharacterLabel : public Label {
public:
    using Label::Label;

    // The characters side by side, without kerning; zero until the tree has fonts.
    Vec2 minimumSize() const override;
    // How many characters were rendered, for tests and the frame benchmark.
    int characterRenderCount() const { return characterRenders_; }

protected:
    void draw(Canvas& canvas) override;

private:
    // Each character of the text, rendered if it has not been in this font.
    template <typename Visit> void forEachCharacter(Fonts& fonts, Visit&& visit) const;
    Vec2 textSize(Fonts& fonts) const;

    mutable std::map<std::string, TextImage> characters_;
    mutable FontStyle renderedFont_;
    mutable int characterRenders_ = 0;
};

} // namespace numbleap
