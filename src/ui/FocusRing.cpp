#include "ui/FocusRing.h"

#include "platform/Canvas.h"
#include "ui/Node.h"
#include "ui/ScrollArea.h"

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

// The scrolling area that the node lies in, if any.
ScrollArea* scrollingAreaOf(const Node& node) {
    for (Node* above = node.parent(); above; above = above->parent()) {
        if (auto* area = dynamic_cast<ScrollArea*>(above)) {
            return area;
        }
    }
    return nullptr;
}

// A node shows on screen, or would once its scrolling area, which shows, is scrolled to it.
bool canBeShown(const Node& node, Vec2 screenSize) {
    if (!shownRect(node, screenSize).empty()) {
        return true;
    }
    const ScrollArea* area = scrollingAreaOf(node);
    return area && !shownRect(*area, screenSize).empty();
}

// Scrolls the node's area, if it has one, by the least that shows the node and its ring whole.
void scrollIntoView(const Node& node) {
    ScrollArea* area = scrollingAreaOf(node);
    if (!area) {
        return;
    }
    const Rect view = area->globalRect();
    const Rect wanted = node.globalRect().inset(-2 * FocusRing::MARGIN);
    Vec2 scroll = area->scroll();
    if (wanted.y < view.y) {
        scroll.y -= view.y - wanted.y;
    } else if (wanted.bottom() > view.bottom()) {
        scroll.y += std::min(wanted.bottom() - view.bottom(), wanted.y - view.y);
    }
    if (wanted.x < view.x) {
        scroll.x -= view.x - wanted.x;
    } else if (wanted.right() > view.right()) {
        scroll.x += std::min(wanted.right() - view.right(), wanted.x - view.x);
    }
    area->setScroll(scroll);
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
    if (node.acceptsFocus() && canBeShown(node, screenSize)) {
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
    std::stable_sort(found.begin(), found.end(), [](const Node* a, const Node* b) {
        return readsBefore(a->globalRect(), b->globalRect());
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
    move(all, key, screenSize);
    scrollIntoView(*focused_);
    return true;
}

void FocusRing::move(const std::vector<Node*>& all, const std::string& key, Vec2 screenSize) {
    const auto current = std::find(all.begin(), all.end(), focused_);
    if (current == all.end()) {
        // The ring starts on the first control in sight, not on one scrolled away.
        const auto inSight = std::find_if(all.begin(), all.end(), [screenSize](const Node* node) {
            return !shownRect(*node, screenSize).empty();
        });
        focused_ = inSight != all.end() ? *inSight : all.front();
        return;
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
            return;
        }
    }
    const std::size_t count = all.size();
    focused_ = all[forward ? (index + 1) % count : (index + count - 1) % count];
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
