#pragma once

#include "ui/Node.h"

#include <cstdint>
#include <string>

namespace numbleap {

class Label;
class Services;

// One number of the wheel, drawn as a disc centred on the widget's position. While the player
// swipes, the wheel hands it every point of the pointer's path: crossing it adds its number to the
// selection, and crossing it again when it is the number chosen just before the last takes the
// last one back.
class NumberWidget : public Node {
public:
    // Half the side of the square around the number that the pointer hits.
    static constexpr float HIT_SIZE = 60;
    static constexpr float DISC_RADIUS = 70;
    // The outer edge of the white ring around a chosen number, a little apart from its disc.
    static constexpr float HALO_RADIUS = DISC_RADIUS + 15;

    // index: the number's position in the level's wheel.
    NumberWidget(Services& services, std::int64_t index, const std::string& text);

    std::int64_t index() const { return index_; }
    bool isSelected() const { return isSelected_; }
    // White on the trail's colour while chosen, black on white otherwise.
    void select();
    void unselect();
    const Label& label() const { return *label_; }
    // The small key hint by the disc ("1" to "7", its place on the wheel), shown once the player
    // has used a key in the level.
    void showKeyHint(const std::string& key);
    const Label* keyHint() const { return keyHint_; }

    // Whether a point, relative to the widget's position, hits the number: the square from
    // -HIT_SIZE to HIT_SIZE, its left and top edges in, its right and bottom edges out.
    static bool hits(Vec2 offset);
    // The swiping pointer passes the point, in the wheel's coordinates.
    void follow(Vec2 point);

protected:
    void draw(Canvas& canvas) override;

private:
    Services& services_;
    std::int64_t index_;
    Label* label_;
    Label* keyHint_ = nullptr;
    Color selectedFill_;
    bool isSelected_ = false;
};

} // namespace numbleap
