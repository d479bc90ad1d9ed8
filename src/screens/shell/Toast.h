#pragma once

#include "platform/Geometry.h"
#include "ui/Panel.h"

#include <string>

namespace numbleap {

class Global;
class Label;

// One message on screen, over everything else. It slides in from the right edge, rests at pos
// (centred when pos.x is 0), and closes by itself after SHOW_SECONDS or at a press on it,
// shrinking towards its centre; then it lets Global show the next queued toast.
class Toast : public Panel {
public:
    static constexpr double SETTLE_SECONDS = 0.1;
    static constexpr double SLIDE_SECONDS = 0.1;
    static constexpr double SHOW_SECONDS = 2.5;
    static constexpr double SHRINK_SECONDS = 0.1;
    static constexpr double CLOSE_SECONDS = 0.2;
    static constexpr float MAX_TEXT_WIDTH = 900;

    explicit Toast(Global& global);

    std::string title;
    std::string desc;
    bool isError = false;
    Vec2 pos;

    // Starts the closing; a second call does nothing.
    void on_close();
    // Lets the next toast through and destroys this one.
    void close();

    bool isClosing() const { return closing_; }

protected:
    void enterTree() override;
    bool input(const InputEvent& event) override;

private:
    void fitToText();
    void settle();

    Global& global_;
    Label* titleLabel_;
    Label* descLabel_;
    bool closing_ = false;
    bool closed_ = false;
};

} // namespace numbleap
