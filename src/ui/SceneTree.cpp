/*
 * Drives two node trees, the root and a top layer over it, through events, frame steps, layout and
 * drawing. An event goes to the input hooks, then the top layer, then the root, and an unused key
 * press to the focus ring; the drawing order is the reverse, so what is on top is asked first.
 * step() processes, animates and only then deletes, so nodes discarded during its walks outlive
 * them. The static walkers carry out each pass and allow for hooks that change the tree under
 * them.
 */
#include "ui/SceneTree.h"

#include "platform/Canvas.h"
#include "platform/Fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace numbleap {

namespace {

// The children as they are now: hooks may add, take or discard children while a walk runs.
std::vector<Node*> snapshotOf(const std::vector<std::unique_ptr<Node>>& children) {
    // These pointers own nothing. They hold during a walk because discarding a node in the tree
    // only queues it.
    std::vector<Node*> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) {
        snapshot.push_back(child.get());
    }
    return snapshot;
}

} // namespace

// The walks over the tree, with access to the nodes' insides.
struct NodeWalker {
    // Deepest and last-drawn first; true once a node handled the event.
    static bool input(Node& node, const InputEvent& event) {
        if (!node.visible_ || !node.tree_) {
            return false;
        }
        // Only presses are clipped: a control held down must still see the pointer move and
        // let go outside the area.
        const bool reachesChildren = !node.clipsChildren_ ||
                                     event.kind != InputEvent::Kind::PointerPress ||
                                     node.containsScreenPoint(event.position);
        if (reachesChildren) {
            const std::vector<Node*> snapshot = snapshotOf(node.children_);
            for (auto child = snapshot.rbegin(); child != snapshot.rend(); ++child) {
                // A child that an earlier handler moved or took out no longer has this parent and
                // is skipped.
                if ((*child)->parent_ == &node && input(**child, event)) {
                    return true;
                }
            }
        }
        // Asked again, since a child's handler may have taken this node out without using the
        // event.
        return node.tree_ && node.input(event);
    }

    static void process(Node& node, double dt, bool paused, bool runsAnyway) {
        // runsAnyway carries the mark of an ancestor down. While paused, an unmarked node is
        // skipped but its children are still visited, since one of them may be marked.
        const bool runs = !paused || runsAnyway || node.runsWhilePaused_;
        if (runs) {
            node.process(dt);
        }
        for (Node* child : snapshotOf(node.children_)) {
            if (child->parent_ == &node && child->tree_) {
                process(*child, dt, paused, runsAnyway || node.runsWhilePaused_);
            }
        }
    }

    static void animate(Node& node, double dt, bool paused, bool runsAnyway) {
        const bool runs = !paused || runsAnyway || node.runsWhilePaused_;
        if (runs && !node.animator_.empty()) {
            node.animator_.advance(dt);
        }
        // Taken after the tweens have advanced, so children added or removed by their callbacks
        // are accounted for.
        for (Node* child : snapshotOf(node.children_)) {
            if (child->parent_ == &node && child->tree_) {
                animate(*child, dt, paused, runsAnyway || node.runsWhilePaused_);
            }
        }
    }

    static void layout(Node& node) {
        // Parents come before children, so sizes given in layoutChildren() are settled further
        // down in the same pass.
        if (node.needsLayout_) {
            node.layoutChildren();
            // Cleared afterwards: a container that grows to fit its children must not ask again.
            node.needsLayout_ = false;
        }
        // Index, not iterator, here and in draw: a hook that adds a child must not break the walk.
        for (std::size_t i = 0; i < node.children_.size(); ++i) {
            // A hidden child keeps its needsLayout_ mark until a pass finds it visible.
            if (node.children_[i]->visible_) {
                layout(*node.children_[i]);
            }
        }
    }

    static void invalidateLayout(Node& node) {
        node.needsLayout_ = true;
        for (const auto& child : node.children_) {
            // Hidden nodes are marked too, so they are laid out afresh when shown.
            invalidateLayout(*child);
        }
    }

    static void draw(Node& node, Canvas& canvas) {
        if (!node.visible_) {
            return;
        }
        canvas.pushTransform(node.position_, node.scale_);
        Color modulate = node.modulate_;
        // Alpha 200 at fade 0.5 becomes 100. The fade must stay within 0 to 1 for the result to
        // fit in eight bits.
        modulate.a = static_cast<std::uint8_t>(std::lround(modulate.a * node.motionFade_));
        const bool layered = node.fadesAsOne_ && modulate.a < 255;
        if (layered) {
            canvas.beginLayer(modulate.a);
            // The layer applies the alpha to the whole picture, so pushing it here as well would
            // fade the node twice.
            modulate.a = 255;
        }
        const bool modulated = modulate != WHITE;
        if (modulated) {
            canvas.pushModulate(modulate);
        }
        SceneTree* tree = node.tree_;
        // A node may draw a picture of others inside its own draw().
        const Node* outer = tree ? std::exchange(tree->drawingNode_, &node) : nullptr;
        node.draw(canvas);
        if (tree) {
            tree->drawingNode_ = outer;
        }
        // Pushed after the node's own draw(), so only the children are cut to its rectangle. What
        // was pushed is popped below in reverse order.
        if (node.clipsChildren_) {
            canvas.pushClip({0, 0, node.size_.x, node.size_.y});
        }
        for (std::size_t i = 0; i < node.children_.size(); ++i) {
            draw(*node.children_[i], canvas);
        }
        if (node.clipsChildren_) {
            canvas.popClip();
        }
        if (modulated) {
            canvas.popModulate();
        }
        if (layered) {
            canvas.endLayer();
        }
        canvas.popTransform();
    }
};

SceneTree::SceneTree(Vec2 screenSize)
    : root_(std::make_unique<Node>()), topLayer_(std::make_unique<Node>()) {
    // Comes before the nodes enter, so both have the screen's size from the start.
    setScreenSize(screenSize);
    root_->enter(*this);
    topLayer_->enter(*this);
}

// With tree_ cleared in all nodes still held, their destructors do not call back into a tree that
// is being destroyed.
SceneTree::~SceneTree() {
    // Everything leaves first, so that every hook and subscription ends while the tree is whole.
    topLayer_->leave();
    root_->leave();
}

void SceneTree::setScreenSize(Vec2 size) {
    screenSize_ = size;
    root_->setSize(size);
    topLayer_->setSize(size);
}

bool SceneTree::dispatch(const InputEvent& event) {
    if (event.isPointer()) {
        // Pointer state is updated before the hooks and nodes run, so they see the values of this
        // event.
        pointerPosition_ = event.position;
        if (event.kind == InputEvent::Kind::PointerPress) {
            pointerDown_ = true;
            focusRing_.hide();
        } else if (event.kind == InputEvent::Kind::PointerRelease) {
            pointerDown_ = false;
        }
    }
    if (event.kind == InputEvent::Kind::Resize) {
        setScreenSize(event.size);
        resized_.emit(event.size);
    }
    // Hit tests read positions and sizes, so pending layout, including that of a resize, is done
    // first.
    layout();
    inputHooks_.emit(event);
    if (NodeWalker::input(*topLayer_, event) || NodeWalker::input(*root_, event)) {
        return true;
    }
    if (event.kind == InputEvent::Kind::KeyPress) {
        // Hooks and nodes may have changed the scene while turning the key down, and the ring
        // needs current places.
        layout();
        return focusRing_.handleKey(*root_, *topLayer_, event.key, screenSize_);
    }
    return false;
}

void SceneTree::process(double dt) {
    NodeWalker::process(*root_, dt, paused_, false);
    NodeWalker::process(*topLayer_, dt, paused_, false);
}

void SceneTree::advanceAnimations(double dt) {
    NodeWalker::animate(*root_, dt, paused_, false);
    NodeWalker::animate(*topLayer_, dt, paused_, false);
}

void SceneTree::flushDeletions() {
    // Leaving the tree removes a node from the list, and may discard more nodes, which go too.
    while (!pendingDeletions_.empty()) {
        Node* node = pendingDeletions_.front();
        // Owned until the end of this pass, then destroyed with its children, which leave() has
        // already taken off the list.
        std::unique_ptr<Node> taken = node->parent_ ? node->parent_->takeChild(*node) : nullptr;
        if (!taken) {
            // Without a parent to take it from, the node would stay at the front and the loop
            // would never end.
            forgetDeletion(*node);
        }
    }
}

void SceneTree::layout() {
    NodeWalker::layout(*root_);
    NodeWalker::layout(*topLayer_);
}

void SceneTree::attachFonts(Fonts& fonts) {
    // Runs at each draw, but marks everything for layout only when the fonts or their text scale
    // differ, as text sizes may then change.
    if (fonts_ != &fonts || fonts.textScale() != textScale_) {
        fonts_ = &fonts;
        fonts.setTextScale(textScale_);
        NodeWalker::invalidateLayout(*root_);
        NodeWalker::invalidateLayout(*topLayer_);
    }
}

void SceneTree::setTextScale(float scale) {
    textScale_ = scale;
    // Before any fonts are attached the scale is only stored; attachFonts() applies it later.
    if (fonts_ != nullptr) {
        attachFonts(*fonts_);
    }
}

void SceneTree::draw(Canvas& canvas) {
    // Before layout(), because new fonts or a new scale mark the nodes to be laid out.
    attachFonts(canvas.fonts());
    layout();
    NodeWalker::draw(*root_, canvas);
    NodeWalker::draw(*topLayer_, canvas);
    focusRing_.draw(canvas, *root_, *topLayer_, screenSize_);
}

// Draws one node with its children, with its own position and scale applied, and runs no layout
// first.
void SceneTree::drawNode(Node& node, Canvas& canvas) {
    NodeWalker::draw(node, canvas);
}

void SceneTree::step(double dt) {
    process(dt);
    advanceAnimations(dt);
    flushDeletions();
}

void SceneTree::queueDeletion(Node& node) {
    // Queued once at most, however often it is asked for. The list owns nothing; leave() and the
    // node's destructor take the pointer off before it goes stale.
    if (std::find(pendingDeletions_.begin(), pendingDeletions_.end(), &node) ==
        pendingDeletions_.end()) {
        pendingDeletions_.push_back(&node);
    }
}

void SceneTree::forgetDeletion(Node& node) {
    // Does nothing for a node that is not queued, so leave() can call it for every node.
    std::erase(pendingDeletions_, &node);
}

} // namespace numbleap
