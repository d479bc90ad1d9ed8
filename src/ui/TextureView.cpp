/*
 * Draws a single texture over the view, either handed in or loaded from a path at the first draw
 * and then kept.
 */
#include "ui/TextureView.h"

#include "platform/Canvas.h"
#include "platform/Images.h"
#include "platform/Texture.h"

namespace numbleap {

void TextureView::setImage(std::string path) {
    path_ = std::move(path);
    texture_ = nullptr;
}

void TextureView::setTexture(const Texture* texture) {
    // With the old path left in place, a null texture would make draw() load the old image again.
    path_.clear();
    texture_ = texture;
}

void TextureView::draw(Canvas& canvas) {
    if (!texture_ && !path_.empty()) {
        texture_ = canvas.images().load(path_);
        if (!texture_) {
            path_.clear(); // the loader has said why, once
        }
    }
    if (!texture_ || size().x <= 0 || size().y <= 0) {
        return;
    }
    const Rect area{0, 0, size().x, size().y};
    const auto width = static_cast<float>(texture_->pixelWidth());
    const auto height = static_cast<float>(texture_->pixelHeight());
    // An image without a width or height has no aspect to keep, so it is stretched whatever the
    // fit.
    if (fit_ == Fit::Stretch || width <= 0 || height <= 0) {
        canvas.drawTexture(*texture_, area);
        return;
    }
    canvas.drawTextureRegion(*texture_, centredCrop({width, height}, area), area);
}

} // namespace numbleap
