#pragma once

#include "platform/Geometry.h"

#include <string>
#include <vector>

namespace numbleap {

class Canvas;
class Node;

// Keyboard play over the whole scene: the arrow keys and Tab move a ring over the nodes that
// accept focus (every control), Enter and Space press the one under it. The ring shows from the
// first of these keys and hides at the next press of the pointer, so mouse and keyboard mix.
//
// Candidates are the visible nodes that accept focus and show at least partly on screen, or lie
// in a scrolling area that shows, which then scrolls to the one the ring moves to; all inside the
// top-most visible focus scope when there is one (an open pop-up keeps the ring to itself).
// Tab goes through them in reading order, rows top to bottom and left to right within a row;
// an arrow goes to the nearest one that way, or on in reading order when none lies that way.
// The focused node is only ever compared with the live candidates, so one that went leaves no
// dangling reference behind.
class FocusRing {
public:
    static constexpr float MARGIN = 10;
    static constexpr float WIDTH = 8;

    // Offers a key to the ring; true when it moved the ring or pressed the focused node.
    bool handleKey(Node& root, Node& topLayer, const std::string& key, Vec2 screenSize);
    void hide() { shown_ = false; }
    bool shown() const { return shown_; }

    // The focused node when it is still a candidate, else null.
    Node* focused(Node& root, Node& topLayer, Vec2 screenSize) const;
    void draw(Canvas& canvas, Node& root, Node& topLayer, Vec2 screenSize) const;

    // The candidates in reading order.
    static std::vector<Node*> candidates(Node& root, Node& topLayer, Vec2 screenSize);

private:
    void move(const std::vector<Node*>& all, const std::string& key, Vec2 screenSize);

    const Node* focused_ = nullptr;
    bool shown_ = false;
};

} // namespace numbleap
