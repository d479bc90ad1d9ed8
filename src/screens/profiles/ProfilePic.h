#pragma once

#include "base/Signal.h"
#include "ui/Pressable.h"

#include <string>

namespace numbleap {

// One avatar on offer in profile creation, pressable anywhere on its frame. A picture that
// another profile already uses is not selectable: it stays covered and presses on it do nothing.
class ProfilePic : public Pressable {
public:
    ProfilePic(std::string imageName, bool selectable, float side);

    // imageName, when a selectable tile is pressed.
    Signal<const std::string&> select;

    const std::string& imageName() const { return imageName_; }
    bool selectable() const { return selectable_; }
    // The image of an avatar among the game's resources.
    static std::string imagePath(const std::string& imageName);

protected:
    void draw(Canvas& canvas) override;

private:
    std::string imageName_;
    bool selectable_;
};

} // namespace numbleap
