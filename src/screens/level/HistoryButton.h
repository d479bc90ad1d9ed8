#pragma once

#include "ui/Pressable.h"

#include <cstdint>

namespace numbleap {

class IconLabel;
class Label;

// The round button that opens the list of solved equations: an icon over the number of
// equations solved so far. Solved equations fly into it.
class HistoryButton : public Pressable {
public:
    static constexpr const char* ICON = "check-circle";
    static constexpr float ICON_SIZE = 58;

    HistoryButton();

    void setCount(std::int64_t solved);
    const Label& count() const { return *count_; }
    // The colour of the icon and the count, and the glass behind them.
    void setLook(Color content, Color glass);
    // The side of a round button that holds the icon over the count; larger text needs a larger
    // one.
    Vec2 minimumSize() const override;

protected:
    void draw(Canvas& canvas) override;
    void layoutChildren() override;

private:
    IconLabel* icon_;
    Label* count_;
    Color glass_;
};

} // namespace numbleap
