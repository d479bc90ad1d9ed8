#pragma once

#include "screens/shell/ScreenContext.h"
#include "screens/widgets/ListPressable.h"

#include <cstdint>
#include <string>

namespace numbleap {

class IconDisc;
class Label;
class Panel;
class Scroller;
class TextureView;
class WorldBase;

// One world in the list of worlds: its picture on a card in the world's overlay colour, its
// name, how many of its levels are completed, and a lock while the journey has not reached it.
// A press opens the world's map, unless the list is scrolling.
class WorldThumbnail : public ListPressable {
public:
    static constexpr Vec2 SIZE{470, 590};

    WorldThumbnail(ScreenContext& context, const WorldBase& world, Scroller& list);

    const std::string& worldName() const { return worldName_; }
    bool isLocked() const;
    bool isComplete() const;
    const Label& nameLabel() const { return *name_; }
    const Label& countLabel() const { return *count_; }
    // SIZE, taller when larger text puts the count under the name.
    Vec2 minimumSize() const override;

    void _on_Button_pressed() override;

protected:
    void draw(Canvas& canvas) override;
    void layoutChildren() override;

private:
    // Whether the name and the count fit side by side under the picture.
    bool textsSideBySide() const;
    float textsHeight() const;

    ScreenContext& context_;
    std::string worldName_;
    Color overlay_;
    Color progressColor_;
    float progress_;
    TextureView* picture_;
    Label* name_;
    Label* count_;
    Panel* veil_;
    IconDisc* lock_;
    IconDisc* done_;
};

} // namespace numbleap
