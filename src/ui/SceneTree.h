#pragma once

#include "base/Signal.h"
#include "platform/Geometry.h"
#include "platform/InputEvent.h"
#include "ui/FeedbackColors.h"
#include "ui/FocusRing.h"
#include "ui/Node.h"

#include <memory>
#include <string_view>
#include <vector>

namespace numbleap {

class Canvas;
class Fonts;

// The live scene: a root for the screens and a top layer above it for overlays and toasts. The
// frame loop drives it, in this order each frame: dispatch() for every platform event, process(),
// the services' per-frame checks, advanceAnimations(), flushDeletions(), then draw().
class SceneTree {
public:
    explicit SceneTree(Vec2 screenSize = {1080, 1920});
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;
    ~SceneTree();

    Node& root() { return *root_; }
    Node& topLayer() { return *topLayer_; }

    // Sees every event before any node does, whether or not a node handles it afterwards
    // (the level's swipe handler, the swipe detector). Connect with the subscribing node so that
    // the hook ends when the node leaves the tree.
    Signal<const InputEvent&>& inputHooks() { return inputHooks_; }
    // Input hooks first, then the nodes from the top-most (the top layer's last child, deepest
    // first) down to the root, until one handles the event. Hidden nodes get nothing. A key that
    // no node used goes to the focus ring; a press of the pointer hides the ring. True when a
    // node or the ring used the event.
    bool dispatch(const InputEvent& event);
    FocusRing& focusRing() { return focusRing_; }

    // process(dt) of every node, parents first; while paused only of nodes that run while paused.
    void process(double dt);
    // Tweens and timers of every node, with the same pause rule.
    void advanceAnimations(double dt);
    // Destroys the nodes discarded during the frame.
    void flushDeletions();
    // Runs layoutChildren() of the nodes that asked for it; dispatch() and draw() call it.
    void layout();
    // Lays out what asked for it, then draws the root and the top layer.
    void draw(Canvas& canvas);
    // Draws one node and its children as the tree draws them, at the node's position in the
    // canvas's current transform: for a picture of them (Canvas::drawPicture).
    static void drawNode(Node& node, Canvas& canvas);
    // The node whose draw() runs now, null outside draw(): checks of what the screen shows learn
    // from it which node a text drawn on the canvas belongs to.
    const Node* drawingNode() const { return drawingNode_; }
    // process, advanceAnimations and flushDeletions: a frame without the services, for the
    // gallery and tests.
    void step(double dt);

    // With reduced motion, what moves across the screen or grows fades out and in at its end
    // instead, and readouts show their final value at once; every animation keeps its time.
    void setReducedMotion(bool reduced) { reducedMotion_ = reduced; }
    bool reducedMotion() const { return reducedMotion_; }
    // Blue and orange instead of green and red wherever a colour tells right from wrong.
    void setColorBlindPalette(bool colorBlind) { colorBlind_ = colorBlind; }
    const FeedbackColors& feedbackColors() const { return FeedbackColors::of(colorBlind_); }

    void setPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }

    // Where the pointer was last seen, in logical units, and whether it is held down.
    Vec2 pointerPosition() const { return pointerPosition_; }
    bool pointerDown() const { return pointerDown_; }

    // A widget asks for one of the game's sounds by name ("tap" for a control pressed); the
    // shell decides whether and how loud it plays.
    void cueSound(std::string_view name) { soundCued_.emit(name); }
    Signal<std::string_view>& soundCued() { return soundCued_; }

    // The logical size of the screen; a Resize event changes it and emits resized.
    Vec2 screenSize() const { return screenSize_; }
    Signal<Vec2>& resized() { return resized_; }

    // The fonts of the canvas last drawn to (or attached), for measuring text before drawing.
    // New fonts lay out everything again, as every text's size may have changed.
    void attachFonts(Fonts& fonts);
    Fonts* fonts() const { return fonts_; }
    // The larger-text option, handed to the fonts attached now and later (Fonts::textScale);
    // a change lays out everything again.
    void setTextScale(float scale);

private:
    friend class Node;
    friend struct NodeWalker;

    void queueDeletion(Node& node);
    void forgetDeletion(Node& node);
    void setScreenSize(Vec2 size);

    std::unique_ptr<Node> root_;
    std::unique_ptr<Node> topLayer_;
    Signal<const InputEvent&> inputHooks_;
    Signal<Vec2> resized_;
    Signal<std::string_view> soundCued_;
    FocusRing focusRing_;
    std::vector<Node*> pendingDeletions_;
    Vec2 screenSize_;
    Vec2 pointerPosition_;
    bool pointerDown_ = false;
    bool paused_ = false;
    bool reducedMotion_ = false;
    bool colorBlind_ = false;
    float textScale_ = 1;
    Fonts* fonts_ = nullptr;
    const Node* drawingNode_ = nullptr;
};

} // namespace numbleap
