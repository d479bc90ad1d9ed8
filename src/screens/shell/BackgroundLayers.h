#pragma once

#include "ui/Node.h"

#include <optional>
#include <string>

namespace numbleap {

class TextureView;

// The two full-screen images behind the page. A change puts the new image on the lower layer
// and fades the upper one, still showing the old image, out over FADE_SECONDS; then the upper
// layer takes the new image too and is opaque again, and the lower one is hidden until the next
// change. A window wider than the game's column (a
// desktop) shows the same images dimmed at its sides.
class BackgroundLayers : public Node {
public:
    static constexpr double FADE_SECONDS = 0.3;

    BackgroundLayers();

    // imageName as in the background table ("home", "forest" ...).
    void changeBg(const std::string& imageName);
    // The image the layers are changing to, or show; empty before the first change.
    const std::string& imageName() const { return imageName_; }
    bool isFading() const;

protected:
    void enterTree() override;
    void layoutChildren() override;
    void draw(Canvas& canvas) override;

private:
    TextureView* lower_;
    TextureView* upper_;
    std::string imageName_;
    std::optional<AnimationId> fade_;
};

} // namespace numbleap
