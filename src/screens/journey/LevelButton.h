#pragma once

#include "screens/shell/ScreenContext.h"
#include "ui/Button.h"

#include <cstdint>

namespace numbleap {

class Scroller;
struct WorldPalette;

// The round button of one journey level on a world map, labelled with the level as the player
// counts it (from 1). Levels past the next one to play are disabled; the next one is larger and
// orange. A press opens the level, unless the map is scrolling.
class LevelButton : public Button {
public:
    static constexpr float SIZE = 160;
    static constexpr float NEXT_SIZE = 196;

    LevelButton(ScreenContext& context, std::int64_t levelNum, const WorldPalette& colours,
                Scroller& list);

    std::int64_t levelNum() const { return levelNum_; }
    bool enabled() const { return enabled_; }
    bool isNext() const { return isNext_; }

    void toggleEnabled(bool scrolling);
    void _on_Button_pressed();

protected:
    void draw(Canvas& canvas) override;

private:
    ScreenContext& context_;
    std::int64_t levelNum_;
    bool enabled_ = true;
    bool isNext_;
    Color shadow_;
};

} // namespace numbleap
