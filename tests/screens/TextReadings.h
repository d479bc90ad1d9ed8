#pragma once

#include "platform/Geometry.h"
#include "platform/Window.h"
#include "ui/SceneTree.h"

#include <string>
#include <vector>

namespace numbleap::test {

// How one text of the frame reads: its worst contrast against what lies under its glyphs.
struct TextReading {
    // What it says (the widget's type when the widget keeps no text) and where it lands.
    std::string text;
    const Node* node = nullptr;
    Rect screen;
    // The lowest contrast ratio, (L1 + 0.05) / (L2 + 0.05) of relative luminances, between a
    // glyph pixel of the frame and the same pixel drawn without any text.
    double worstRatio = 21;
    // Pixels that the glyphs cover whole and that show on screen; none when the text is hidden.
    int glyphPixels = 0;
    // Glyph pixels that another text's glyphs cover too.
    int overlappedPixels = 0;
};

// Draws the tree's frame three times, without its texts, with them, and with them in far-off
// colours (which tells the glyph pixels that show from those that something covers), and reads
// every text that the player is meant to read: those drawn inside the top-most focus scope (an
// open pop-up or overlay), and after it, or all of them when none is open.
std::vector<TextReading> readTexts(Window& window, SceneTree& tree);

} // namespace numbleap::test
