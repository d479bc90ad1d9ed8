/*
 * Draws the face of the current control state, falling back to the normal one. Setting a path or a
 * texture replaces the whole face, so the two never compete; a path is loaded at the first draw
 * that needs it, and the pointer is then kept in the face.
 */
#include "ui/TextureButton.h"

#include "platform/Canvas.h"
#include "platform/Images.h"

namespace numbleap {

namespace {
constexpr Color DIMMED{255, 255, 255, 110};
} // namespace

void TextureButton::setImage(ControlState state, std::string path) {
    faces_[static_cast<std::size_t>(state)] = {std::move(path), nullptr};
}

void TextureButton::setTexture(ControlState state, const Texture* texture) {
    faces_[static_cast<std::size_t>(state)] = {{}, texture};
}

const Texture* TextureButton::textureFor(Canvas& canvas, ControlState state) {
    Face& face = faces_[static_cast<std::size_t>(state)];
    if (!face.texture && !face.path.empty()) {
        face.texture = canvas.images().load(face.path);
        if (!face.texture) {
            face.path.clear(); // reported once by the loader; don't try every frame
        }
    }
    return face.texture;
}

void TextureButton::draw(Canvas& canvas) {
    const ControlState current = state();
    Color tint = WHITE;
    const Texture* texture = textureFor(canvas, current);
    if (!texture) {
        texture = textureFor(canvas, ControlState::Normal);
        // Only the borrowed normal face is dimmed; a disabled face of its own is drawn untinted.
        tint = current == ControlState::Disabled ? DIMMED : WHITE;
    }
    if (texture) {
        canvas.drawTexture(*texture, {0, 0, size().x, size().y}, tint);
    }
}

} // namespace numbleap
