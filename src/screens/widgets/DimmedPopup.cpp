/*
 * A panel that can centre itself on the screen and that darkens the whole screen before drawing
 * itself on top.
 */
#include "screens/widgets/DimmedPopup.h"

#include "platform/Canvas.h"
#include "ui/SceneTree.h"

namespace numbleap {

DimmedPopup::DimmedPopup(BoxStyle style) : PopupPanel(style) {}

void DimmedPopup::centreOnScreen(Vec2 size) {
    setSize(size);
    const Vec2 screen = tree() ? tree()->screenSize() : Vec2{1080, 1920};
    const Vec2 centred{(screen.x - size.x) / 2, (screen.y - size.y) / 2};
    // The centring is worked out in screen coordinates, but a position counts from the parent.
    setPosition(parent() ? parent()->toLocal(centred) : centred);
}

void DimmedPopup::draw(Canvas& canvas) {
    if (tree()) {
        const float scale = globalScale();
        // Drawing uses the pop-up's own coordinates, so the screen's corner and size are converted
        // to them: at scale 0.5, a screen 1080 wide takes 2160 units.
        const Vec2 corner = toLocal({0, 0});
        const Vec2 screen = tree()->screenSize();
        if (scale > 0) {
            canvas.fillRect({corner.x, corner.y, screen.x / scale, screen.y / scale}, DIM);
        }
    }
    PopupPanel::draw(canvas);
}

} // namespace numbleap
