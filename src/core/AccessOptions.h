#pragma once

#include "base/Signal.h"

#include <array>

namespace numbleap {

class Global;

// The options that let more people play: less motion, larger text and colours that colour-blind
// players tell apart. Kept in the savegame; changed tells the shell to apply them.
// The desktop gives no reduced-motion hint through SDL 2.26, so less motion starts off.
class AccessOptions {
public:
    static constexpr std::array<double, 3> TEXT_SCALES{1, 1.25, 1.5};

    explicit AccessOptions(Global& global) : global_(global) {}

    bool reducedMotion() const;
    void setReducedMotion(bool reduced);
    // One of TEXT_SCALES; a saved value that is none of them reads as 1.
    double textScale() const;
    void setTextScale(double scale);
    // Blue and orange for right and wrong instead of green and red.
    bool colorBlindPalette() const;
    void setColorBlindPalette(bool colorBlind);

    Signal<> changed;

private:
    // A yes-or-no option: only a saved true is yes.
    bool flag(const char* key) const;
    void setFlag(const char* key, bool on);

    Global& global_;
};

} // namespace numbleap
