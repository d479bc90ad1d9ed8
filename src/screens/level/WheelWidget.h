#pragma once

#include "ui/Node.h"

#include <optional>
#include <vector>

namespace numbleap {

class DragTrail;
class NumberWidget;
class Services;

// The level's numbers on a circle around the widget's centre, the first straight above it and the
// others clockwise, on a round glass plate. It marks the chosen numbers and draws the trail of the
// selection, from number to number and on to the pointer, under the numbers. It follows every
// pointer event of a swipe rather than where the pointer is once a frame, so that a number the
// finger starts on or sweeps across within one frame is chosen too. When the arcade wheel
// is replaced it lays the new numbers out; once the level has failed or is complete the trail
// keeps the last picture it drew.
class WheelWidget : public Node {
public:
    static constexpr float RADIUS = 240;
    // The trail's circles have twice this radius; the pointer's circle has half the line width.
    static constexpr float CIRCLE_RADIUS = 25;
    static constexpr float LINE_WIDTH = 30;
    static constexpr float PLATE_RADIUS = 340;
    // The longest step of the pointer's path between two of its events that the numbers are
    // tested at: a quarter of a number's hit square, so that no crossing goes unseen.
    static constexpr float PATH_STEP = 30;

    explicit WheelWidget(Services& services);

    const std::vector<NumberWidget*>& numberInstances() const { return numberInstances_; }
    DragTrail& trail() { return *trail_; }

    // Lays the level's numbers out anew.
    void addNums();
    // Replaces every number widget by the current wheel's.
    void updateWheel();

    // Keyboard play: the keys 1 to 7 join the number at that place of the wheel (the first
    // straight up, then clockwise) as a drag across it does; Backspace takes the last one back;
    // Enter checks the selection. The back request first lets go of a selection. The numbers
    // show their keys from the first key pressed in the level.
    static constexpr std::size_t KEYED_NUMBERS = 7;
    bool showsKeyHints() const { return keyHints_; }

protected:
    void enterTree() override;
    void process(double dt) override;
    void layoutChildren() override;
    void draw(Canvas& canvas) override;
    bool input(const InputEvent& event) override;

private:
    bool handleKey(const std::string& key);
    void showKeyHints();
    void handleSelectedNumbersChanged();
    void updateTrail();
    // Walks the numbers along the swiping pointer's path from its last event to this one.
    void followPointer(const InputEvent& event);
    Vec2 placeOf(std::size_t i, std::size_t count) const;

    Services& services_;
    DragTrail* trail_;
    std::vector<NumberWidget*> numberInstances_;
    // Where the swiping pointer's last event was, in the wheel's coordinates.
    std::optional<Vec2> lastPointer_;
    bool built_ = false;
    bool trailStopped_ = false;
    bool keyHints_ = false;
};

} // namespace numbleap
