#pragma once

#include "ui/Pressable.h"

#include <string>

namespace numbleap {

class IconDisc;

// A round button showing one icon on a disc of its colour: lighter under the pointer, ringed
// while held, grey when disabled.
class RoundButton : public Pressable {
public:
    RoundButton(std::string icon, Color fill);

    IconDisc& disc() { return *disc_; }
    const std::string& icon() const;

protected:
    void draw(Canvas& canvas) override;
    void layoutChildren() override;

private:
    IconDisc* disc_;
    Color fill_;
};

} // namespace numbleap
