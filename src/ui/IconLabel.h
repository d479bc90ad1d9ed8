#pragma once

#include "ui/Label.h"

#include <string>

namespace numbleap {

// A label that shows one icon of the icon font by name ("trash-o", "repeat", "gamepad", ...).
class IconLabel : public Label {
public:
    explicit IconLabel(std::string icon = {}, int size = 60, Color color = WHITE);

    const std::string& icon() const { return icon_; }
    // An unknown name gives a console line and shows nothing.
    void setIcon(std::string icon);
    void setIconSize(int size);

private:
    std::string icon_;
};

} // namespace numbleap
