#pragma once

#include "screens/shell/ScreenContext.h"
#include "ui/Node.h"

namespace numbleap {

// A page of the game: the shell builds one for each route and discards it at the next route
// change, so a screen keeps nothing between visits. It covers the whole logical screen (1080
// wide, at least 1920 tall) and follows resizes; the heading bar, when a route shows it, lies
// over its top HUD_HEIGHT units.
class Screen : public Node {
public:
    static constexpr float HUD_HEIGHT = 200;

    explicit Screen(ScreenContext& context) : context_(context) {}

    // True for a screen that draws nothing and takes no press under the heading bar: the shell
    // then draws the bar before it, right after the background, so that a still bar and the
    // background are kept as one copy of the screen while the screen's content moves.
    virtual bool staysClearOfHeading() const { return false; }

protected:
    // Screens that override it call it first.
    void enterTree() override;

    ScreenContext& context() { return context_; }
    Services& services() { return context_.services; }

private:
    ScreenContext& context_;
};

} // namespace numbleap
