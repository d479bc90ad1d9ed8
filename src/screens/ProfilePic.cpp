/*
 * Builds an avatar tile from a frame, a picture button set into it and, for an avatar that cannot
 * be chosen, a cover with a lock. A press on the picture leaves the tile as the select signal,
 * carrying the plain image name and not its path. All sizes come from side in the constructor.
 */
#include "screens/ProfilePic.h"

#include "ui/IconLabel.h"
#include "ui/Panel.h"
#include "ui/TextureButton.h"

namespace numbleap {

namespace {

constexpr float CORNER_RADIUS = 36;
constexpr Color FRAME{255, 255, 255, 0xd0};
constexpr Color COVER{0x10, 0x18, 0x28, 0xb8};
constexpr int LOCK_SIZE = 90;

} // namespace

ProfilePic::ProfilePic(std::string imageName, bool selectable, float side)
    : imageName_(std::move(imageName)), selectable_(selectable) {
    setSize({side, side});
    auto& frame = emplace<Panel>(BoxStyle{FRAME, CORNER_RADIUS});
    frame.setSize(size());
    frame.setPassesPointer(true);

    constexpr float INSET = 10;
    auto& picture = emplace<TextureButton>();
    picture.setImage(ControlState::Normal, imagePath(imageName_));
    picture.setPosition({INSET, INSET});
    // The inset is taken off both edges: a side of 200 leaves a picture of 180 with 10 of frame
    // showing all round.
    picture.setSize({side - 2 * INSET, side - 2 * INSET});
    picture.pressed.connect(*this, [this] { select.emit(imageName_); });

    if (!selectable_) {
        // Disabling the button is what stops the selection; the cover just shows it.
        picture.setDisabled(true);
        auto& cover = emplace<Panel>(BoxStyle{COVER, CORNER_RADIUS});
        cover.setSize(size());
        auto& lock = cover.emplace<IconLabel>("lock", LOCK_SIZE, WHITE.withAlpha(0xe0));
        lock.setSize(size());
        lock.setAlign(TextAlign::Centre, VerticalAlign::Centre);
    }
}

std::string ProfilePic::imagePath(const std::string& imageName) {
    return "profiles/" + imageName + ".jpg";
}

} // namespace numbleap
