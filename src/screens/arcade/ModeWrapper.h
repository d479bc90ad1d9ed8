#pragma once

#include "core/JsonValues.h"
#include "screens/arcade/CarouselPlaces.h"
#include "screens/shell/Screen.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace numbleap {

class Label;
class ModeLevel;

// The level carousel of one arcade mode ("/arcade/:mode"): its twenty level cards stacked
// vertically, one in focus in the middle, the ones before and after it as previews at the top
// and bottom edges, the rest out of sight. It opens on the newest unlocked level, or on the card
// the player last brought into focus in this mode during this run.
class ModeWrapper : public Screen {
public:
    explicit ModeWrapper(ScreenContext& context);

    // The Session key of the card last focused in a mode: "countdownLevelFocused".
    static std::string focusMemoryKey(std::string_view mode);

    // Brings the card of index count into focus and moves every card to its new place; nothing
    // happens when it is in focus already.
    void setFocused(std::int64_t count);
    // The five places for the carousel's own size.
    void setPositions();
    // The place of the card of index count for the current focus.
    const CardPlace& getDimensions(std::int64_t count) const;

    const std::string& mode() const { return mode_; }
    const Json& modeData() const { return modeData_; }
    std::int64_t focused() const { return focused_; }
    const CarouselPlaces& dimensions() const { return dimensions_; }
    const std::vector<ModeLevel*>& cards() const { return cards_; }
    // The area the cards move in.
    const Node& carousel() const { return *carousel_; }

protected:
    void ready() override;
    void process(double dt) override;
    void draw(Canvas& canvas) override;
    void layoutChildren() override;

private:
    // The card's index to focus when the screen opens.
    std::int64_t firstFocus();
    std::string lockText(std::int64_t index) const;
    void placeCarousel();
    float headingHeight() const;
    float progressHeight() const;
    void showProgress();

    std::string mode_;
    Json modeData_;
    std::int64_t focused_ = 0;
    CarouselPlaces dimensions_;
    std::vector<ModeLevel*> cards_;
    Label* heading_;
    Label* progress_;
    Node* carousel_;
};

} // namespace numbleap
