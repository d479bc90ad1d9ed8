#pragma once

#include "ui/Pressable.h"

namespace numbleap {

// The control over a whole preview card that brings it into focus. It draws nothing but a light
// edge round the card while the pointer is over it or holds it, above everything on the card,
// locked or not.
class FocusControl : public Pressable {
public:
    explicit FocusControl(float cornerRadius) : cornerRadius_(cornerRadius) {}

protected:
    void draw(Canvas& canvas) override;

private:
    float cornerRadius_;
};

} // namespace numbleap
