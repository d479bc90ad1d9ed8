#include "screens/shell/BackgroundLayers.h"

#include "platform/Canvas.h"
#include "platform/Texture.h"
#include "screens/shell/BackgroundMap.h"
#include "ui/SceneTree.h"
#include "ui/TextureView.h"

namespace numbleap {

namespace {

// The sides are darker than the column, so the game's own area stands out.
constexpr Color SIDE_TINT{120, 120, 140, 255};

// The texture over the area, its middle part cut to the area's aspect.
void drawCovering(Canvas& canvas, const Texture* texture, const Rect& area, Color tint) {
    if (!texture || texture->pixelWidth() <= 0 || texture->pixelHeight() <= 0 || area.h <= 0) {
        return;
    }
    const Vec2 imageSize{static_cast<float>(texture->pixelWidth()),
                         static_cast<float>(texture->pixelHeight())};
    canvas.drawTextureRegion(*texture, centredCrop(imageSize, area), area, tint);
}

} // namespace

BackgroundLayers::BackgroundLayers()
    : lower_(&emplace<TextureView>()), upper_(&emplace<TextureView>()) {
    lower_->setFit(TextureView::Fit::Cover);
    upper_->setFit(TextureView::Fit::Cover);
    // Under an opaque upper layer the lower one would only cost drawing time.
    lower_->setVisible(false);
    // The pause screen pauses the game as it opens; its background must still fade in.
    setRunsWhilePaused(true);
}

void BackgroundLayers::enterTree() {
    setSize(tree()->screenSize());
    tree()->resized().connect(*this, [this](Vec2 size) { setSize(size); });
}

void BackgroundLayers::layoutChildren() {
    lower_->setSize(size());
    upper_->setSize(size());
}

void BackgroundLayers::draw(Canvas& canvas) {
    const float left = canvas.toLogical({0, 0}).x;
    if (left >= 0) {
        return;
    }
    const Rect window{left, 0, size().x - 2 * left, size().y};
    if (lower_->visible()) {
        drawCovering(canvas, lower_->texture(), window, SIDE_TINT);
    }
    Color upperTint = SIDE_TINT;
    upperTint.a = upper_->modulate().a;
    drawCovering(canvas, upper_->texture(), window, upperTint);
}

bool BackgroundLayers::isFading() const {
    return fade_.has_value() && upper_->isAnimating(*fade_);
}

void BackgroundLayers::changeBg(const std::string& imageName) {
    imageName_ = imageName;
    const std::string path = backgroundPath(imageName);
    lower_->setImage(path);
    lower_->setVisible(true);
    if (fade_) {
        upper_->stopAnimation(*fade_);
    }
    constexpr Color CLEAR{255, 255, 255, 0};
    fade_ = upper_->tweenModulate(WHITE, CLEAR, FADE_SECONDS, Easing::Linear)
                .onEnd([this, path] {
                    upper_->setImage(path);
                    upper_->setModulate(WHITE);
                    lower_->setVisible(false);
                })
                .id();
}

} // namespace numbleap
