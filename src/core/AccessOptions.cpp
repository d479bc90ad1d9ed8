/*
 * Reads and writes the player options directly in Global's fileState, with no copy of its own. A
 * setter stores the value, saves, then emits changed, so a handler that reads the option back sees
 * the new value. A saved value of the wrong kind reads as the default.
 */
#include "core/AccessOptions.h"

#include "core/Global.h"
#include "core/JsonValues.h"

#include <algorithm>

namespace numbleap {

bool AccessOptions::flag(const char* key) const {
    return valueUnder(global_.fileState, key) == true;
}

void AccessOptions::setFlag(const char* key, bool on) {
    global_.fileState[key] = on;
    global_.save();
    changed.emit();
}

bool AccessOptions::reducedMotion() const {
    return flag("reducedMotion");
}

void AccessOptions::setReducedMotion(bool reduced) {
    setFlag("reducedMotion", reduced);
}

bool AccessOptions::colorBlindPalette() const {
    return flag("colorBlindPalette");
}

void AccessOptions::setColorBlindPalette(bool colorBlind) {
    setFlag("colorBlindPalette", colorBlind);
}

double AccessOptions::textScale() const {
    const Json& saved = valueUnder(global_.fileState, "textScale");
    const double scale = saved.is_number() ? saved.get<double>() : 1;
    // Exact comparison works on these reals because 1, 1.25 and 1.5 have exact binary forms.
    return std::find(TEXT_SCALES.begin(), TEXT_SCALES.end(), scale) == TEXT_SCALES.end() ? 1
                                                                                         : scale;
}

void AccessOptions::setTextScale(double scale) {
    // A scale outside the list changes nothing: no save, no signal.
    if (std::find(TEXT_SCALES.begin(), TEXT_SCALES.end(), scale) == TEXT_SCALES.end()) {
        return;
    }
    global_.fileState["textScale"] = scale;
    global_.save();
    changed.emit();
}

} // namespace numbleap
