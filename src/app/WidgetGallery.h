#pragma once

#include "ui/Node.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace numbleap {

class Label;
class Texture;
class TextureButton;
class TextureView;

// The widget gallery (`numbleap --gallery`): every widget of the toolkit in its states, on pages
// turned by the arrows at the top. The last pages show the easings, the containers, the canvas's
// shapes and a drag trail that follows the pointer. Headless runs take one screenshot per page.
class WidgetGallery : public Node {
public:
    static constexpr int PAGE_COUNT = 5;

    WidgetGallery();
    ~WidgetGallery() override;

    int page() const { return page_; }
    // Any index; it wraps around.
    void showPage(int index);
    // A short name per page, for screenshot files: "text", "panels", "controls", "motion",
    // "shapes".
    static std::string pageName(int index);

protected:
    void ready() override;
    void draw(Canvas& canvas) override;

private:
    void buildTextPage(Node& page);
    void buildPanelPage(Node& page);
    void buildControlPage(Node& page);
    void buildMotionPage(Node& page);
    void buildShapePage(Node& page);
    // The emoji pictures of the texture widgets, drawn once with the canvas's fonts.
    void makePictures(Canvas& canvas);

    std::vector<Node*> pages_;
    Label* title_ = nullptr;
    int page_ = 0;
    std::vector<TextureView*> pictureViews_;
    std::array<TextureButton*, 2> pictureButtons_{};
    std::vector<std::unique_ptr<Texture>> pictures_;
};

} // namespace numbleap
