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
// earned sits on the colour of things not done, after an empty ring; an earned one on the list's
// glass, after a trophy.
class AchievementBox : public Panel {
public:
    static constexpr float WIDTH = 960;
    static constexpr float INCOMPLETE_RADIUS = 8;

    AchievementBox(const Json& record, StatsStore& stats);

    bool achieved() const { return achieved_; }
    Label& title() { return *title_; }
    Label& description() { return *description_; }
    Label& progress() { return *progress_; }
    Label& reward() { return *reward_; }
    // The trophy of an earned one, the empty ring of one to earn.
    const IconLabel& mark() const { return *mark_; }

    // Tall enough for the description wrapped at its width.
    Vec2 minimumSize() const override;

protected:
    void enterTree() override;
    void layoutChildren() override;

private:
    // In the tree's colour of things not done, for one to earn.
    void showBackground();
    // Narrower by the mark before it.
    float titleWidth() const;
    // The side column of progress and reward, wider and taller under larger text, and the text
    // column beside it.
    float sideWidth() const;
    float progressHeight() const;
    float rewardHeight() const;
    float textWidth() const;

    bool achieved_;
    Label* title_;
    Label* description_;
    Label* progress_;
    Label* reward_;
    TextureView* gem_;
    IconLabel* mark_;
};

} // namespace numbleap
