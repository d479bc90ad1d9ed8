#pragma once

#include "ui/PopupPanel.h"

namespace numbleap {

// A pop-up that dims the whole screen behind it while it is open, so that it reads as the one
// thing to look at. The dimming only darkens: a press on it closes the pop-up and still reaches
// what lies under it, as with any pop-up.
class DimmedPopup : public PopupPanel {
public:
    static constexpr Color DIM{0x05, 0x0a, 0x18, 0x99};

    explicit DimmedPopup(BoxStyle style);

    // Centres the pop-up on the screen at the given size.
    void centreOnScreen(Vec2 size);

protected:
    void draw(Canvas& canvas) override;
};

} // namespace numbleap
