/*
 * Keeps the parent and child links of the scene, converts between local and screen coordinates,
 * and starts the tweens and timers that each node's animator runs. Joining a tree goes through
 * addChild() to enter(), and going out of one through takeChild() to leave(). Both recurse over
 * the children and call hooks that may change the very lists being walked, so list positions and
 * tree_ are checked again after hooks. discard() hands a node in a tree to that tree's deletion
 * queue and destroys an owned one outside a tree at once.
 */
#include "ui/Node.h"

#include "base/Console.h"
#include "ui/SceneTree.h"

#include <algorithm>
#include <optional>

namespace numbleap {

Node::~Node() {
    // Children go first, while their parent is still whole.
    while (!children_.empty()) {
        // Last child first, the reverse of the order in which they are drawn.
        children_.pop_back();
    }
    // Only a node destroyed against the rules is still in a tree; keep the tree's list sound.
    if (tree_) {
        tree_->forgetDeletion(*this);
    }
}

Node& Node::addChild(std::unique_ptr<Node> child) {
    if (!child) {
        console::printLine("a missing node was added to the scene; nothing was added");
        return *this;
    }
    Node& added = *child;
    // Set before enter(), so that enterTree() and ready() already see the parent, and before
    // minimumSizeChanged(), which climbs from it.
    child->parent_ = this;
    children_.push_back(std::move(child));
    added.minimumSizeChanged();
    if (tree_) {
        added.enter(*tree_);
    }
    return added;
}

void Node::moveChild(Node& child, std::size_t index) {
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [&child](const auto& owned) { return owned.get() == &child; });
    if (found == children_.end()) {
        return;
    }
    std::unique_ptr<Node> moved = std::move(*found);
    children_.erase(found);
    // The index counts places after the child has been taken out: with A, B, C, moving A to 1
    // gives B, A, C. An index past the end puts the child on top.
    const auto place = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(place), std::move(moved));
}

std::unique_ptr<Node> Node::takeChild(Node& child) {
    const auto find = [this, &child] {
        return std::find_if(children_.begin(), children_.end(),
                            [&child](const auto& owned) { return owned.get() == &child; });
    };
    if (find() == children_.end()) {
        return nullptr;
    }
    if (child.tree_) {
        child.leave();
    }
    // leave() may have run hooks that changed the list; find the child again.
    const auto again = find();
    if (again == children_.end()) {
        return nullptr;
    }
    std::unique_ptr<Node> taken = std::move(*again);
    children_.erase(again);
    // Must come before parent_ is cleared, since the walk to the containers above starts there.
    taken->minimumSizeChanged();
    taken->parent_ = nullptr;
    return taken;
}

void Node::reparent(Node& newParent) {
    if (!parent_ || &newParent == parent_) {
        return;
    }
    // Climbs from the new parent to its root. Meeting this node on the way, or starting at it,
    // would make a loop of owners.
    for (const Node* above = &newParent; above; above = above->parent_) {
        if (above == this) {
            console::printLine("a node cannot be moved under itself");
            return;
        }
    }
    // Read before takeChild(), which clears parent_ and would leave only the local values.
    const Vec2 screenPosition = globalPosition();
    const float screenScale = globalScale();
    std::unique_ptr<Node> self = parent_->takeChild(*this);
    const float parentScale = newParent.globalScale();
    // A node shown at (100, 60) with scale 1, moved under a parent at (20, 20) with scale 2, gets
    // position (40, 20) and scale 0.5.
    position_ = newParent.toLocal(screenPosition);
    scale_ = parentScale != 0 ? screenScale / parentScale : screenScale;
    newParent.addChild(std::move(self));
}

// A node with neither tree nor parent is only marked here; enter() queues it if it is later added
// to a tree.
void Node::discard() {
    if (discarded_) {
        return;
    }
    discarded_ = true;
    if (tree_) {
        tree_->queueDeletion(*this);
    } else if (parent_) {
        // This destroys the node itself, so nothing after it may touch a member.
        parent_->takeChild(*this).reset();
    }
}

void Node::discardChildren() {
    // discard() may take children out at once when the node is not in a tree.
    std::vector<Node*> current;
    for (const auto& child : children_) {
        current.push_back(child.get());
    }
    for (Node* child : current) {
        child->discard();
    }
}

// Asks only for this node's own layout, not its ancestors'. A child resized in its parent's
// layoutChildren() is marked here and, if visible, laid out further down the same walk.
void Node::setSize(Vec2 size) {
    if (size != size_) {
        size_ = size;
        requestLayout();
    }
}

Vec2 Node::globalPosition() const {
    if (!parent_) {
        return position_;
    }
    // The parent's scale applies, not the node's own: under a parent at (10, 0) with scale 2,
    // position (5, 3) shows at (20, 6).
    return parent_->globalPosition() + position_ * parent_->globalScale();
}

float Node::globalScale() const {
    return parent_ ? parent_->globalScale() * scale_ : scale_;
}

Rect Node::globalRect() const {
    const Vec2 origin = globalPosition();
    const float factor = globalScale();
    return {origin.x, origin.y, size_.x * factor, size_.y * factor};
}

Vec2 Node::toLocal(Vec2 screenPoint) const {
    const float factor = globalScale();
    const Vec2 offset = screenPoint - globalPosition();
    // At scale 0 the node has no extent on screen and the division has no answer.
    // containsScreenPoint() tests the scale itself, so this default point is not taken for a hit.
    if (factor == 0) {
        return {};
    }
    return {offset.x / factor, offset.y / factor};
}

bool Node::containsScreenPoint(Vec2 screenPoint) const {
    return Rect{0, 0, size_.x, size_.y}.contains(toLocal(screenPoint)) && globalScale() != 0;
}

void Node::setVisible(bool visible) {
    if (visible != visible_) {
        visible_ = visible;
        minimumSizeChanged();
    }
}

bool Node::isVisibleInTree() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible_) {
            return false;
        }
    }
    return true;
}

bool Node::runsWhilePaused() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (node->runsWhilePaused_) {
            return true;
        }
    }
    return false;
}

Tween& Node::tween(double seconds, Easing easing, Tween::Step step) {
    return animator_.add(seconds, easing, std::move(step));
}

Tween& Node::tweenPosition(Vec2 from, Vec2 to, double seconds, Easing easing) {
    return tween(seconds, easing, [this, from, to](float k) {
        const auto place = [this, from, to](float at) { setPosition(interpolate(from, to, at)); };
        // Asked again at each step. With reduced motion, k = 0.25 shows the start at fade 0.5 and
        // k = 0.75 shows the end at fade 0.5.
        reducesMotion() ? fadeAcross(k, place) : place(k);
    });
}

Tween& Node::tweenScale(float from, float to, double seconds, Easing easing) {
    return tween(seconds, easing, [this, from, to](float k) {
        const auto size = [this, from, to](float at) { setScale(interpolate(from, to, at)); };
        reducesMotion() ? fadeAcross(k, size) : size(k);
    });
}

bool Node::reducesMotion() const {
    return tree_ != nullptr && tree_->reducedMotion();
}

const FeedbackColors& Node::feedbackColors() const {
    return tree_ != nullptr ? tree_->feedbackColors() : STANDARD_FEEDBACK;
}

Tween& Node::tweenSize(Vec2 from, Vec2 to, double seconds, Easing easing) {
    return tweenValue(from, to, seconds, easing, [this](Vec2 value) { setSize(value); });
}

Tween& Node::tweenModulate(Color from, Color to, double seconds, Easing easing) {
    return tweenValue(from, to, seconds, easing, [this](Color value) { setModulate(value); });
}

Tween& Node::tweenPositionTo(Vec2 to, double seconds, Easing easing) {
    return tween(seconds, easing, [this, to, from = std::optional<Vec2>()](float k) mutable {
        // Empty until the first step, which stores the position found then; later steps keep that
        // start although position_ moves.
        from = from.value_or(position_);
        const auto place = [this, &from, to](float at) { setPosition(interpolate(*from, to, at)); };
        reducesMotion() ? fadeAcross(k, place) : place(k);
    });
}

Tween& Node::tweenScaleTo(float to, double seconds, Easing easing) {
    return tween(seconds, easing, [this, to, from = std::optional<float>()](float k) mutable {
        from = from.value_or(scale_);
        const auto size = [this, &from, to](float at) { setScale(interpolate(*from, to, at)); };
        reducesMotion() ? fadeAcross(k, size) : size(k);
    });
}

Tween& Node::tweenModulateTo(Color to, double seconds, Easing easing) {
    return tween(seconds, easing, [this, to, from = std::optional<Color>()](float k) mutable {
        from = from.value_or(modulate_);
        setModulate(interpolate(*from, to, k));
    });
}

Tween& Node::startTimer(double seconds, std::function<void()> onTimeout) {
    // A tween without a step, so it also ends without firing when the node leaves the tree or
    // stopAnimations() is called.
    return animator_.add(seconds, Easing::Linear, nullptr).onEnd(std::move(onTimeout));
}

void Node::setMinimumSize(Vec2 size) {
    customMinimum_ = size;
    minimumSizeChanged();
}

void Node::minimumSizeChanged() {
    // A container's own minimum follows its children's, so every container above lays out again.
    for (Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        ancestor->requestLayout();
    }
}

void Node::enter(SceneTree& tree) {
    tree_ = &tree;
    // leave() took the node off the old queue but its mark stays, so it has to be queued again.
    if (discarded_) {
        tree.queueDeletion(*this);
    }
    enterTree();
    // Index, not iterator: hooks may add children, which enter on their own.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Node* child = children_[i].get();
        // A child added by a hook has entered through addChild() already. If a hook took this node
        // out, tree_ is null and the remaining children stay out.
        if (!child->tree_ && tree_) {
            child->enter(tree);
        }
    }
    if (!readyDone_ && tree_) {
        // Set before the call, so that a ready() which moves the node does not run a second time.
        readyDone_ = true;
        ready();
    }
}

void Node::leave() {
    for (std::size_t i = children_.size(); i-- > 0;) {
        // A hook may have shortened the list, so the index is checked again.
        if (i < children_.size() && children_[i]->tree_) {
            children_[i]->leave();
        }
    }
    exitTree();
    endSubscriptions();
    animator_.stopAll();
    if (tree_) {
        tree_->forgetDeletion(*this);
    }
    // Cleared last, because exitTree() may still need tree().
    tree_ = nullptr;
}

} // namespace numbleap
