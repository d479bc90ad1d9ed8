#pragma once

#include "screens/shell/Screen.h"

#include <vector>

namespace numbleap {

class Scroller;
class WorldThumbnail;

// The list of the journey's worlds ("/journey"), two to a row in journey order; it scrolls by
// swiping and opens with the world being played in view.
class WorldsScreen : public Screen {
public:
    explicit WorldsScreen(ScreenContext& context);

    Scroller& scroller() { return *scroller_; }
    // In journey order.
    const std::vector<WorldThumbnail*>& thumbnails() const { return thumbnails_; }

protected:
    void layoutChildren() override;

private:
    void placeThumbnails();
    Scroller* scroller_;
    std::vector<WorldThumbnail*> thumbnails_;
    bool scrolledIntoView_ = false;
};

} // namespace numbleap
