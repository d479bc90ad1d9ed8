#pragma once

#include "core/JsonValues.h"
#include "ui/Panel.h"

#include <string>

namespace numbleap {

class Label;

// One figure of the statistics screen: its value large, over a title and a line that says what
// it counts.
class StatBox : public Panel {
public:
    static constexpr float HEIGHT = 250;

    StatBox(std::string title, std::string subtitle);

    // Shows the text of the statistic.
    void setStat(const Json& stat);

    Label& title() { return *title_; }
    Label& subtitle() { return *subtitle_; }
    Label& value() { return *value_; }
    // HEIGHT, or taller when larger text needs it; the title and the line wrap at the box's width.
    Vec2 minimumSize() const override;

protected:
    void layoutChildren() override;

private:
    float valueHeight() const;
    float titleHeight() const;
    float subtitleHeight() const;

    Label* value_;
    Label* title_;
    Label* subtitle_;
};

} // namespace numbleap
