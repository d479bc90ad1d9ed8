/*
 * Shows an avatar inside a frame that lights up under the pointer, and emits its name when
 * pressed. Selectable tiles are finished once their press is connected; the others are disabled
 * and get a dark cover with a lock. Child sizes are set in the constructor from side, so resizing
 * a tile later would not resize its contents.
 */
#include "screens/profiles/ProfilePic.h"

#include "ui/BoxStyle.h"
#include "ui/IconLabel.h"
#include "ui/Panel.h"
#include "ui/TextureView.h"

namespace numbleap {

namespace {

constexpr float CORNER_RADIUS = 36;
constexpr float INSET = 10;
constexpr Color FRAME{255, 255, 255, 0xd0};
constexpr Color FRAME_PRESSED{0xff, 0xa7, 0x00, 255};
constexpr Color COVER{0x10, 0x18, 0x28, 0xb8};
constexpr int LOCK_SIZE = 90;

} // namespace

ProfilePic::ProfilePic(std::string imageName, bool selectable, float side)
    : imageName_(std::move(imageName)), selectable_(selectable) {
    setSize({side, side});
    auto& picture = emplace<TextureView>();
    picture.setImage(imagePath(imageName_));
    picture.setPosition({INSET, INSET});
    // The inset leaves a border of the frame visible on each side: a tile of 300 holds a picture
    // of 280.
    picture.setSize({side - 2 * INSET, side - 2 * INSET});

    if (selectable_) {
        pressed.connect(*this, [this] { select.emit(imageName_); });
        return;
    }
    setDisabled(true);
    auto& cover = emplace<Panel>(BoxStyle{COVER, CORNER_RADIUS});
    cover.setSize(size());
    auto& lock = cover.emplace<IconLabel>("lock", LOCK_SIZE, WHITE.withAlpha(0xe0));
    lock.setSize(size());
    lock.setAlign(TextAlign::Centre, VerticalAlign::Centre);
}

std::string ProfilePic::imagePath(const std::string& imageName) {
    return "profiles/" + imageName + ".jpg";
}

void ProfilePic::draw(Canvas& canvas) {
    const bool held = state() == ControlState::Pressed || state() == ControlState::Hover;
    BoxStyle{held ? FRAME_PRESSED : FRAME, CORNER_RADIUS}.draw(canvas, {0, 0, size().x, size().y});
}

} // namespace numbleap
