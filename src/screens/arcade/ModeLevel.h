#pragma once

#include "core/JsonValues.h"
#include "screens/arcade/CarouselPlaces.h"
#include "screens/shell/ScreenContext.h"
#include "ui/Node.h"

#include <cstdint>
#include <string>
#include <vector>

namespace numbleap {

class Label;
class LockOverlay;
class ModeWrapper;
class FocusControl;
class RoundButton;
class SettingChip;

// One arcade level on the level carousel: its title, the level's settings, a play control, and
// while the level is locked an overlay with the text that tells how to open it. While the card is
// a preview, a focus control over all of it brings it into focus. The card tests its lock on
// every frame until the level opens, and from then on shows it open for good.
class ModeLevel : public Node {
public:
    // A card at scale 1 is a square this wide, as wide as the carousel.
    static constexpr float SIDE = 880;
    static constexpr double SHIFT_SECONDS = 0.15;
    static constexpr double SHIFT_DELAY = 0.05;

    ModeLevel(ScreenContext& context, ModeWrapper& carousel, std::int64_t num, std::string desc,
              CardPlace place);

    // The arcade level, 1 to 20, and the lock text.
    const std::int64_t num;
    const std::string desc;

    bool locked() const { return locked_; }
    // The entries of the level's row of the arcade level table that its route carries, in the
    // order of the mode's settings table.
    const Json& settings() const { return settings_; }

    // Moves the card to a place: the focus control shows exactly while the new scale is below 1,
    // and position and scale ease there after a short wait.
    void shiftPos(Vec2 newPos, float newScale);
    // Puts the card at a place at once, for a carousel that changed its size.
    void placeAt(const CardPlace& place);

    // The focus control's handler: this card comes into focus and the mode remembers it.
    void focus();
    // The play control's handler: opens the level with the card's settings.
    void _on_Play_pressed();

    const Label& title() const { return *title_; }
    // Null once the level has opened.
    const LockOverlay* lockOverlay() const { return overlay_; }
    FocusControl& focusControl() { return *focusControl_; }
    RoundButton& playControl() { return *play_; }
    const std::vector<SettingChip*>& chips() const { return chips_; }

protected:
    void process(double dt) override;
    void draw(Canvas& canvas) override;
    void layoutChildren() override;

private:
    Json settingsFor(const std::string& mode) const;
    void unlock();
    void showPlayable(bool shown);

    Services& services_;
    ModeWrapper& carousel_;
    Json settings_;
    bool locked_ = true;
    AnimationId shift_ = 0;
    Label* modeName_;
    Label* title_;
    std::vector<SettingChip*> chips_;
    RoundButton* play_;
    LockOverlay* overlay_;
    FocusControl* focusControl_;
};

} // namespace numbleap
