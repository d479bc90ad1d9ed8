#pragma once

#include "core/JsonValues.h"
#include "ui/Panel.h"

namespace numbleap {

class IconLabel;
class Label;
class StatsStore;
class TextureView;

// One achievement in the list: its title and description, how far the player is (the
// statistic it watches against its requirement, "3/10") and the gems it pays. One not yet
// earned sits on red; an earned one on the list's glass, with a trophy.
class AchievementBox : public Panel {
public:
    static constexpr float WIDTH = 960;
    static constexpr Color INCOMPLETE_BACKGROUND{0x71, 0x3a, 0x3a, 0xf0};
    static constexpr float INCOMPLETE_RADIUS = 8;

    AchievementBox(const Json& record, StatsStore& stats);

    bool achieved() const { return achieved_; }
    Label& title() { return *title_; }
    Label& description() { return *description_; }
    Label& progress() { return *progress_; }
    Label& reward() { return *reward_; }

    // Tall enough for the description wrapped at its width.
    Vec2 minimumSize() const override;

protected:
    void layoutChildren() override;

private:
    // Narrower by the trophy that an earned one shows before it.
    float titleWidth() const;

    bool achieved_;
    Label* title_;
    Label* description_;
    Label* progress_;
    Label* reward_;
    TextureView* gem_;
    IconLabel* trophy_;
};

} // namespace numbleap
