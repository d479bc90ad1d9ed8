#pragma once

#include "screens/widgets/MenuStyle.h"
#include "ui/Panel.h"

#include <string>

namespace numbleap {

class Label;

// The heading of a menu screen and a line under it, on dark glass so that they stay readable
// over any background. It sits at the top of the screen, across its width.
class HeadingPanel : public Panel {
public:
    static constexpr float HEIGHT = 250;
    // The glass starts a little above the heading's top; screens lay out their parts below BOTTOM.
    static constexpr float TOP = menu_style::HEADING_TOP - 40;
    static constexpr float BOTTOM = TOP + HEIGHT;
    // Larger text makes the glass taller upwards, as far up as this top; from there it grows down.
    static constexpr float LEAST_TOP = 30;

    HeadingPanel(std::string heading, std::string line);

    Label& heading() { return *heading_; }
    Label& line() { return *line_; }
    // Where the glass ends: BOTTOM, or lower when larger text needs more room than the glass has
    // above BOTTOM. Screens lay out their parts below it.
    float bottom() const;

protected:
    void layoutChildren() override;

private:
    float headingHeight() const;
    float lineHeight() const;
    float glassHeight() const;

    Label* heading_;
    Label* line_;
};

} // namespace numbleap
