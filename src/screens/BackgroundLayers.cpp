/*
 * Cross-fades backgrounds with two stacked pictures. The new image goes onto the lower one at
 * once, while the upper one fades out and uncovers it. When the fade ends, the upper picture takes
 * the same image and turns opaque, ready for the next change.
 */
#include "screens/BackgroundLayers.h"

#include "screens/BackgroundMap.h"
#include "ui/SceneTree.h"
#include "ui/TextureView.h"

namespace numbleap {

BackgroundLayers::BackgroundLayers()
    : lower_(&emplace<TextureView>()), upper_(&emplace<TextureView>()) {
    lower_->setFit(TextureView::Fit::Cover);
    upper_->setFit(TextureView::Fit::Cover);
}

void BackgroundLayers::enterTree() {
    // Set by hand once, since the signal reports just later changes of the screen size.
    setSize(tree()->screenSize());
    tree()->resized().connect(*this, [this](Vec2 size) { setSize(size); });
}

void BackgroundLayers::layoutChildren() {
    lower_->setSize(size());
    upper_->setSize(size());
}

bool BackgroundLayers::isFading() const {
    return fade_.has_value() && upper_->isAnimating(*fade_);
}

void BackgroundLayers::changeBg(const std::string& imageName) {
    imageName_ = imageName;
    const std::string path = backgroundPath(imageName);
    lower_->setImage(path);
    // A fade still running would otherwise compete with the new one for the upper picture's tint.
    if (fade_) {
        upper_->stopAnimation(*fade_);
    }
    constexpr Color CLEAR{255, 255, 255, 0};
    fade_ = upper_->tweenModulate(WHITE, CLEAR, FADE_SECONDS, Easing::Linear)
                .onEnd([this, path] {
                    // The image is replaced before the tint returns, so the old background does
                    // not flash up again.
                    upper_->setImage(path);
                    upper_->setModulate(WHITE);
                })
                .id();
}

} // namespace numbleap
