#pragma once

#include "screens/shell/ScreenContext.h"
#include "screens/widgets/ListPressable.h"
#include "ui/ButtonStyles.h"

#include <cstdint>
#include <string>

namespace numbleap {

class Label;
class Scroller;
struct WorldPalette;

// The round button of one journey level on a world map, labelled with the level as the player
// counts it (from 1). Levels past the next one to play are disabled; the next one is larger and
// orange. A press opens the level, unless the map is scrolling.
//
// It is drawn as at most three discs and a text, few and simple pieces: a long world's map redraws
// every button in view on every frame it scrolls, and SDL's software renderer pays for each
// piece it draws as well as for its pixels.
class LevelButton : public ListPressable {
public:
    static constexpr float SIZE = 140;
    static constexpr float NEXT_SIZE = 190;

    LevelButton(ScreenContext& context, std::int64_t levelNum, const WorldPalette& colours,
                Scroller& list);

    std::int64_t levelNum() const { return levelNum_; }
    const std::string& text() const;
    const ButtonStyles& styles() const { return styles_; }
    bool isNext() const { return isNext_; }

    void _on_Button_pressed() override;

protected:
    void draw(Canvas& canvas) override;
    void layoutChildren() override;

private:
    ScreenContext& context_;
    std::int64_t levelNum_;
    bool isNext_;
    ButtonStyles styles_;
    Color shadow_;
    Label* number_;
};

} // namespace numbleap
