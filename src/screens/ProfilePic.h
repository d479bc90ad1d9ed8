#pragma once

#include "base/Signal.h"
#include "ui/Node.h"

#include <string>

namespace numbleap {

class Panel;
class TextureButton;

// One avatar on offer in profile creation. A picture that another profile already uses is not
// selectable: it stays covered and presses on it do nothing.
class ProfilePic : public Node {
public:
    ProfilePic(std::string imageName, bool selectable, float side);

    // imageName, when a selectable tile is pressed.
    Signal<const std::string&> select;

    const std::string& imageName() const { return imageName_; }
    bool selectable() const { return selectable_; }
    // The image of an avatar among the game's resources.
    static std::string imagePath(const std::string& imageName);

private:
    std::string imageName_;
    bool selectable_;
};

} // namespace numbleap
