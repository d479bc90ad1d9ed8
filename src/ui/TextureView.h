#pragma once

#include "ui/Node.h"

#include <string>

namespace numbleap {

class Texture;

// An image drawn over the whole view: stretched to it, or covering it with the image's aspect
// kept and the overflow cut off (backgrounds on screens of any height).
class TextureView : public Node {
public:
    enum class Fit { Stretch, Cover };

    // An image by path below the assets folder, loaded when first drawn.
    void setImage(std::string path);
    // A texture that someone else owns and keeps alive for as long as the view.
    void setTexture(const Texture* texture);
    const Texture* texture() const { return texture_; }
    void setFit(Fit fit) { fit_ = fit; }

protected:
    void draw(Canvas& canvas) override;

private:
    std::string path_;
    const Texture* texture_ = nullptr;
    Fit fit_ = Fit::Stretch;
};

} // namespace numbleap
