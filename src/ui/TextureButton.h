#pragma once

#include "ui/Pressable.h"

#include <array>
#include <string>

namespace numbleap {

class Texture;

// A button drawn as an image per state, stretched over the button. A state without its own image
// shows the normal one (the disabled state then dims it).
class TextureButton : public Pressable {
public:
    // Images by path below the assets folder, loaded when first drawn.
    void setImage(ControlState state, std::string path);
    // Textures that someone else owns and keeps alive for as long as the button.
    void setTexture(ControlState state, const Texture* texture);

protected:
    void draw(Canvas& canvas) override;

private:
    struct Face {
        std::string path;
        const Texture* texture = nullptr;
    };
    const Texture* textureFor(Canvas& canvas, ControlState state);

    std::array<Face, 4> faces_;
};

} // namespace numbleap
