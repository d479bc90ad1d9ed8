#pragma once

#include "platform/Color.h"

namespace numbleap {

// The colours that tell right from wrong, good from bad and won from lost, in one place: the
// usual green and red, or blue and orange for players who cannot tell red from green. Nodes ask
// the tree for the set in use (Node::feedbackColors), so a change shows at the next frame. Every
// state that these colours mark also carries a shape, so no colour is needed to read it.
struct FeedbackColors {
    // Bright: edges, pie slices and text on the game's dark glass.
    Color right;
    Color wrong;
    // A solid fill under white text: an operand answered right.
    Color rightFill;
    // Deep and slightly see-through, under white text: tabs and cards of things done and not.
    Color rightPanel;
    Color wrongPanel;

    static const FeedbackColors& of(bool colorBlind);
};

inline constexpr FeedbackColors STANDARD_FEEDBACK{
    .right = {0x4c, 0xd9, 0x64, 255},
    .wrong = {0xff, 0x6b, 0x5e, 255},
    .rightFill = {0x1f, 0xa0, 0x64, 255},
    .rightPanel = {0x3a, 0x71, 0x4a, 0xf0},
    .wrongPanel = {0x71, 0x3a, 0x3a, 0xf0},
};

// Blue for right and orange for wrong; white text keeps at least 4.5:1 on the fills and panels,
// and the bright pair keeps it against the dark glass.
inline constexpr FeedbackColors COLOR_BLIND_FEEDBACK{
    .right = {0x5a, 0xa9, 0xff, 255},
    .wrong = {0xf5, 0x92, 0x2e, 255},
    .rightFill = {0x1a, 0x6f, 0xc4, 255},
    .rightPanel = {0x24, 0x50, 0x8a, 0xf0},
    .wrongPanel = {0x7a, 0x3f, 0x0e, 0xf0},
};

inline const FeedbackColors& FeedbackColors::of(bool colorBlind) {
    return colorBlind ? COLOR_BLIND_FEEDBACK : STANDARD_FEEDBACK;
}

} // namespace numbleap
