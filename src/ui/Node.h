#pragma once

#include "base/Subscriber.h"
#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/InputEvent.h"
#include "ui/Animator.h"
#include "ui/FeedbackColors.h"
#include "ui/Interpolate.h"

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace numbleap {

class Canvas;
class SceneTree;
struct NodeWalker;

// A thing in the scene: a screen, a widget, a container. A parent owns its children and draws them
// over itself, in order, so the last child is on top. Position is relative to the parent; scale
// applies around the top-left corner and to the children too, and so does the colour modulation.
//
// Lifecycle: enterTree() runs each time the node joins a live tree (parents before children),
// ready() once, after its first entry, when its children have entered too (children first);
// exitTree() when it leaves (children first). Leaving the tree ends the node's subscriptions and
// its tweens and timers, so a node that may move between parents subscribes in enterTree(). Nodes
// are destroyed through discard(), at the end of the frame; until then they stay in the tree and
// still see events. Never drop a node taken with takeChild() while the tree is being walked (from a
// hook or a callback): discard it instead.
class Node : public Subscriber {
public:
    Node() = default;
    ~Node() override;

    // Adds a child on top of the others; it enters the tree at once if this node is in one.
    Node& addChild(std::unique_ptr<Node> child);
    template <std::derived_from<Node> T> T& add(std::unique_ptr<T> child) {
        T& added = *child;
        addChild(std::move(child));
        return added;
    }
    template <std::derived_from<Node> T, typename... Args> T& emplace(Args&&... args) {
        return add(std::make_unique<T>(std::forward<Args>(args)...));
    }
    // Takes a child out without destroying it, to add it elsewhere; it leaves the tree meanwhile.
    // Null when child is not a child of this node.
    std::unique_ptr<Node> takeChild(Node& child);
    // Moves a child to that place among its siblings (0: drawn first, under the others; presses
    // reach it last), without leaving the tree.
    void moveChild(Node& child, std::size_t index);
    // Moves this node under another parent without changing where it shows on screen (its
    // position and scale are converted); it leaves the tree and enters it again on the way.
    void reparent(Node& newParent);
    // Destroys this node with its children at the end of the frame (at once when not in a tree).
    void discard();
    void discardChildren();
    bool isDiscarded() const { return discarded_; }

    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    SceneTree* tree() const { return tree_; }
    bool isInTree() const { return tree_ != nullptr; }

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    float scale() const { return scale_; }
    void setScale(float scale) { scale_ = scale; }
    // Screen position of the top-left corner, and the product of the scales down to this node.
    Vec2 globalPosition() const;
    float globalScale() const;
    Rect globalRect() const;
    Vec2 toLocal(Vec2 screenPoint) const;
    bool containsScreenPoint(Vec2 screenPoint) const;

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    // Visible, and every ancestor too.
    bool isVisibleInTree() const;
    Color modulate() const { return modulate_; }
    void setModulate(Color modulate) { modulate_ = modulate; }
    // Children are drawn, and presses reach them, only inside this node's rectangle.
    bool clipsChildren() const { return clipsChildren_; }
    void setClipsChildren(bool clips) { clipsChildren_ = clips; }
    // A node marked so fades with its children as one picture: at a translucent modulation
    // their parts do not show through one another, and the picture is blended at once.
    bool fadesAsOne() const { return fadesAsOne_; }
    void setFadesAsOne(bool asOne) { fadesAsOne_ = asOne; }

    // Keyboard focus. A node that accepts it can carry the focus ring (every control does), and
    // while focused it is offered the keys that nothing else used. A visible focus scope (a
    // pop-up, an overlay) keeps the ring among the nodes inside it.
    virtual bool acceptsFocus() const { return false; }
    // True when the key was used.
    virtual bool focusedKey(const std::string& /*key*/) { return false; }
    void setFocusScope(bool scope) { focusScope_ = scope; }
    bool isFocusScope() const { return focusScope_; }

    // A node marked so, with everything below it, keeps processing and animating while the game
    // is paused.
    void setRunsWhilePaused(bool runs) { runsWhilePaused_ = runs; }
    bool runsWhilePaused() const;

    // Animations in seconds, owned by this node. The step gets the eased fraction 0 to 1.
    Tween& tween(double seconds, Easing easing, Tween::Step step);
    template <Interpolatable T>
    Tween& tweenValue(T from, T to, double seconds, Easing easing,
                      std::type_identity_t<std::function<void(T)>> apply) {
        return tween(seconds, easing, [from, to, apply = std::move(apply)](float k) {
            apply(interpolate(from, to, k));
        });
    }
    // Under reduced motion (SceneTree::reducedMotion) a position or scale tween fades the node
    // out where it starts and in where it ends, in the same time.
    Tween& tweenPosition(Vec2 from, Vec2 to, double seconds, Easing easing);
    Tween& tweenScale(float from, float to, double seconds, Easing easing);
    Tween& tweenSize(Vec2 from, Vec2 to, double seconds, Easing easing);
    Tween& tweenModulate(Color from, Color to, double seconds, Easing easing);
    // From wherever the value is when the tween starts (after its delay) to the given one.
    Tween& tweenPositionTo(Vec2 to, double seconds, Easing easing);
    Tween& tweenScaleTo(float to, double seconds, Easing easing);
    Tween& tweenModulateTo(Color to, double seconds, Easing easing);
    // A value the player reads (a count, a bar) moving to its new value; under reduced motion it
    // shows the final value at once, and the tween still ends after seconds.
    template <Interpolatable T>
    Tween& tweenReadout(T from, T to, double seconds, Easing easing,
                        std::type_identity_t<std::function<void(T)>> apply) {
        return tween(seconds, easing, [this, from, to, apply = std::move(apply)](float k) {
            apply(interpolate(from, to, reducesMotion() ? 1.0f : k));
        });
    }
    bool reducesMotion() const;
    // The tree's colours of right and wrong; the usual ones while out of the tree.
    const FeedbackColors& feedbackColors() const;
    // The fading of reduced motion, 0 (gone) to 1, over the node's own modulation.
    void setMotionFade(float fade) { motionFade_ = fade; }
    float motionFade() const { return motionFade_; }
    // A one-shot timer: calls onTimeout once, after seconds.
    Tween& startTimer(double seconds, std::function<void()> onTimeout);
    void stopAnimation(AnimationId id) { animator_.stop(id); }
    void stopAnimations() { animator_.stopAll(); }
    bool isAnimating(AnimationId id) const { return animator_.isRunning(id); }

    // The smallest size this node wants; containers lay their children out by it. A plain node
    // wants its size; widgets want their content's size, and at least the size set here.
    virtual Vec2 minimumSize() const { return atLeastCustomMinimum(size_); }
    void setMinimumSize(Vec2 size);
    Vec2 atLeastCustomMinimum(Vec2 size) const {
        return {std::max(size.x, customMinimum_.x), std::max(size.y, customMinimum_.y)};
    }
    // Asks for layoutChildren() before the next draw.
    void requestLayout() { needsLayout_ = true; }
    // Tells the containers above that minimumSize() changed, so that they lay out again.
    void minimumSizeChanged();

protected:
    virtual void enterTree() {}
    virtual void ready() {}
    virtual void exitTree() {}
    virtual void process(double /*dt*/) {}
    // Draws the node in its own coordinates: (0, 0) is its top-left corner.
    virtual void draw(Canvas& /*canvas*/) {}
    // Called for events that the nodes above did not handle; true stops the event here.
    virtual bool input(const InputEvent& /*event*/) { return false; }
    // Containers place their children here.
    virtual void layoutChildren() {}

private:
    friend class SceneTree;
    friend struct NodeWalker;

    void enter(SceneTree& tree);
    void leave();
    // Under reduced motion: the start value while fading out, then the end value fading in.
    template <typename Apply> void fadeAcross(float k, Apply apply) {
        setMotionFade(k < 0.5f ? 1 - 2 * k : 2 * k - 1);
        apply(k < 0.5f ? 0.0f : 1.0f);
    }

    Node* parent_ = nullptr;
    SceneTree* tree_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    Vec2 position_;
    Vec2 size_;
    Vec2 customMinimum_;
    float scale_ = 1;
    Color modulate_ = WHITE;
    float motionFade_ = 1;
    bool visible_ = true;
    bool clipsChildren_ = false;
    bool fadesAsOne_ = false;
    bool runsWhilePaused_ = false;
    bool focusScope_ = false;
    bool discarded_ = false;
    bool readyDone_ = false;
    bool needsLayout_ = true;
    Animator animator_;
};

} // namespace numbleap
