#pragma once

#include "screens/shell/ScreenContext.h"
#include "screens/widgets/ListPressable.h"
#include "ui/ButtonStyles.h"

#include <cstdint>
#include <memory>
#include <string>

namespace numbleap {

class IconLabel;
class Label;
class Picture;
class Scroller;
struct WorldPalette;

// The round button of one journey level on a world map, labelled with the level as the player
// counts it (from 1). Levels past the next one to play are disabled and badged with a padlock;
// completed ones are badged with a tick; the next one is larger and orange, without a badge. A
// press opens the level, unless the map is scrolling.
//
// A long world's map redraws every button in view on every frame it scrolls, and SDL's software
// renderer pays for each piece it draws as well as for its pixels: at rest, a button is one
// picture of its discs (shadow, ring, fill), its number and its badge, made when the map opens.
// Under the pointer and while held it draws those pieces themselves.
class LevelButton : public ListPressable {
public:
    static constexpr float SIZE = 140;
    static constexpr float NEXT_SIZE = 190;

    LevelButton(ScreenContext& context, std::int64_t levelNum, const WorldPalette& colours,
                Scroller& list);
    ~LevelButton() override;

    std::int64_t levelNum() const { return levelNum_; }
    const std::string& text() const;
    const ButtonStyles& styles() const { return styles_; }
    bool isNext() const { return isNext_; }
    // The tick or the padlock; none on the next level.
    const IconLabel* badge() const { return badge_; }

    void _on_Button_pressed() override;

    // Makes the picture of the button at rest, unless it has one for this canvas's scale and
    // text size.
    void preparePicture(Canvas& canvas);
    // Whether the button shows its picture now (for tests).
    bool showsPicture(Canvas& canvas) const;

protected:
    void draw(Canvas& canvas) override;
    void layoutChildren() override;

private:
    struct PictureKey {
        float scale = 0;
        float textScale = 0;
        friend bool operator==(const PictureKey&, const PictureKey&) = default;
    };
    static PictureKey keyFor(Canvas& canvas);
    // The discs of the button and of its badge; the number and the badge's icon are children.
    void drawDiscs(Canvas& canvas, const BoxStyle& style) const;
    Vec2 badgeCentre() const;
    // The number and the badge's icon.
    void setChildrenVisible(bool visible);
    const BoxStyle& restingStyle() const;
    // The button's discs, with the shadow under it when it has one.
    Vec2 drawnSize() const;

    ScreenContext& context_;
    std::int64_t levelNum_;
    bool isNext_;
    ButtonStyles styles_;
    Color shadow_;
    Label* number_;
    IconLabel* badge_ = nullptr;
    Color badgeFill_;
    std::unique_ptr<Picture> picture_;
    PictureKey pictureKey_;
};

} // namespace numbleap
