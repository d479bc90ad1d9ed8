#include "ui/FocusRing.h"

#include "platform/Canvas.h"
#include "ui/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace numbleap {

namespace {

constexpr Color RING{255, 255, 255, 255};
constexpr Color RING_SHADOW{10, 20, 50, 170};

// The part of the node that shows: its rectangle within every clipping ancestor and the screen.
Rect shownRect(const Node& node, Vec2 screenSize) {
    Rect shown = node.globalRect().intersection({0, 0, screenSize.x, screenSize.y});
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above->clipsChildren()) {
            shown = shown.intersection(above->globalRect());
        }
    }
    return shown;
}

// Walks visible nodes in drawing order, collecting the candidates and starting afresh inside
// each visible focus scope, so that the last scope drawn (the top-most) keeps its own.
void collect(Node& node, Vec2 screenSize, std::vector<Node*>& found) {
    if (!node.visible()) {
        return;
    }
    if (node.isFocusScope()) {
        found.clear();
    }
    if (node.acceptsFocus() && !shownRect(node, screenSize).empty()) {
        found.push_back(&node);
    }
    for (const auto& child : node.children()) {
        collect(*child, screenSize, found);
    }
}

// Reading order: a row is the nodes whose centres lie within half the smaller height of each
// other; rows top to bottom, left to right within one.
bool readsBefore(const Rect& a, const Rect& b) {
    const float rowTolerance = std::min(a.h, b.h) / 2;
    if (std::fabs(a.centre().y - b.centre().y) > rowTolerance) {
        return a.centre().y < b.centre().y;
    }
    return a.centre().x < b.centre().x;
}

Vec2 directionOf(const std::string& key) {
    if (key == "Left") {
        return {-1, 0};
    }
    if (key == "Right") {
        return {1, 0};
    }
    if (key == "Up") {
        return {0, -1};
    }
    if (key == "Down") {
        return {0, 1};
    }
    return {0, 0};
}

} // namespace

std::vector<Node*> FocusRing::candidates(Node& root, Node& topLayer, Vec2 screenSize) {
    std::vector<Node*> found;
    collect(root, screenSize, found);
    // The top layer is drawn over the screens: a scope there covers them too.
    collect(topLayer, screenSize, found);
    std::stable_sort(found.begin(), found.end(), [screenSize](const Node* a, const Node* b) {
        return readsBefore(shownRect(*a, screenSize), shownRect(*b, screenSize));
    });
    return found;
}

Node* FocusRing::focused(Node& root, Node& topLayer, Vec2 screenSize) const {
    for (Node* node : candidates(root, topLayer, screenSize)) {
        if (node == focused_) {
            return node;
        }
    }
    return nullptr;
}

bool FocusRing::handleKey(Node& root, Node& topLayer, const std::string& key, Vec2 screenSize) {
    const bool navigates = key == "Tab" || directionOf(key) != Vec2{0, 0};
    const bool presses = key == "Return" || key == "Space" || key == "Keypad Enter";
    if (!navigates && !presses) {
        return false;
    }
    const std::vector<Node*> all = candidates(root, topLayer, screenSize);
    if (all.empty()) {
        return false;
    }
    const auto current = std::find(all.begin(), all.end(), focused_);
    if (presses) {
        if (!shown_ || current == all.end()) {
            return false;
        }
        return (*current)->focusedKey(key);
    }
    // A focused node may use an arrow itself (a slider's value).
    if (shown_ && current != all.end() && (*current)->focusedKey(key)) {
        return true;
    }
    if (!shown_ && current != all.end()) {
        // The first key only shows where the ring is.
        shown_ = true;
        return true;
    }
    shown_ = true;
    return move(all, key);
}

bool FocusRing::move(const std::vector<Node*>& all, const std::string& key) {
    const auto current = std::find(all.begin(), all.end(), focused_);
    if (current == all.end()) {
        focused_ = all.front();
        return true;
    }
    const auto index = static_cast<std::size_t>(current - all.begin());
    const Vec2 direction = directionOf(key);
    const bool forward = key == "Tab" || direction.x > 0 || direction.y > 0;
    if (key != "Tab") {
        // The nearest candidate that way, sideways distance counting double.
        const Vec2 from = (*current)->globalRect().centre();
        const Node* best = nullptr;
        float bestScore = std::numeric_limits<float>::max();
        for (const Node* node : all) {
            const Vec2 delta = node->globalRect().centre() - from;
            const float along = delta.x * direction.x + delta.y * direction.y;
            if (node == *current || along <= 1) {
                continue;
            }
            const float across = std::fabs(delta.x * direction.y - delta.y * direction.x);
            const float score = along + 2 * across;
            if (score < bestScore) {
                bestScore = score;
                best = node;
            }
        }
        if (best) {
            focused_ = best;
            return true;
        }
    }
    const std::size_t count = all.size();
    focused_ = all[forward ? (index + 1) % count : (index + count - 1) % count];
    return true;
}

void FocusRing::draw(Canvas& canvas, Node& root, Node& topLayer, Vec2 screenSize) const {
    if (!shown_) {
        return;
    }
    const Node* node = focused(root, topLayer, screenSize);
    if (!node) {
        return;
    }
    const Rect around = node->globalRect().inset(-MARGIN);
    const float radius = std::min(around.w, around.h) / 4;
    canvas.strokeRoundedRect(around.inset(-WIDTH / 2), radius + WIDTH / 2, WIDTH, RING_SHADOW);
    canvas.strokeRoundedRect(around, radius, WIDTH, RING);
}

} // namespace numbleap
