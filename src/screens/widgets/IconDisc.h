#pragma once

#include "ui/Node.h"

#include <string>

namespace numbleap {

class IconLabel;

// A filled disc with an icon of the icon font in its middle, as large as the node is (the
// smaller side): item badges, round buttons.
class IconDisc : public Node {
public:
    // The icon takes this share of the disc's diameter.
    static constexpr float ICON_SHARE = 0.5f;

    IconDisc(std::string icon, Color fill);

    void setIcon(std::string icon);
    const std::string& icon() const;
    Color fill() const { return fill_; }
    void setFill(Color fill) { fill_ = fill; }
    // White unless set.
    void setIconColor(Color color);
    // A ring inside the edge; none when its width is 0.
    void setRing(float width, Color color);

protected:
    void draw(Canvas& canvas) override;
    void layoutChildren() override;

private:
    IconLabel* icon_;
    Color fill_;
    float ringWidth_ = 0;
    Color ring_ = TRANSPARENT;
};

} // namespace numbleap
