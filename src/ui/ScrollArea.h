#pragma once

#include "ui/Node.h"

#include <memory>

namespace numbleap {

// A window onto a larger content node: the content is moved by the scroll position and cut off
// at the area's edges, and pointer events outside the area never reach it.
class ScrollArea : public Node {
public:
    ScrollArea();

    // The node that scrolls; add the area's children to it. The scrollable extent reaches the
    // far corner of its children.
    Node& content() { return *content_; }

    Vec2 scroll() const { return scroll_; }
    // Kept within the content: from 0 to the content's size less the area's. A position beyond
    // the content as it is now is reached once the content has grown to it (a list scrolled
    // while it is being built).
    void setScroll(Vec2 scroll);
    Vec2 maxScroll() const;

protected:
    void layoutChildren() override;

private:
    void applyScroll();

    Node* content_;
    Vec2 requested_;
    Vec2 scroll_;
};

} // namespace numbleap
