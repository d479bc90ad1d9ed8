#pragma once

#include "ui/BoxStyle.h"
#include "ui/Node.h"

namespace numbleap {

// A styled box behind other widgets (fill colour, corner radius, border). Presses on it stop
// here, so they don't reach what lies under the panel, unless it lets pointer events through.
class Panel : public Node {
public:
    explicit Panel(BoxStyle style = {}) : style_(style) {}

    const BoxStyle& style() const { return style_; }
    void setStyle(const BoxStyle& style) { style_ = style; }
    void setPassesPointer(bool passes) { passesPointer_ = passes; }

protected:
    void draw(Canvas& canvas) override;
    bool input(const InputEvent& event) override;

private:
    BoxStyle style_;
    bool passesPointer_ = false;
};

} // namespace numbleap
