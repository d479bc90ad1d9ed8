#include "core/AccessOptions.h"

#include "core/Global.h"
#include "core/JsonValues.h"

#include <algorithm>

namespace numbleap {

bool AccessOptions::reducedMotion() const {
    return valueUnder(global_.fileState, "reducedMotion") == true;
}

void AccessOptions::setReducedMotion(bool reduced) {
    global_.fileState["reducedMotion"] = reduced;
    global_.save();
    changed.emit();
}

bool AccessOptions::colorBlindPalette() const {
    return valueUnder(global_.fileState, "colorBlindPalette") == true;
}

void AccessOptions::setColorBlindPalette(bool colorBlind) {
    global_.fileState["colorBlindPalette"] = colorBlind;
    global_.save();
    changed.emit();
}

double AccessOptions::textScale() const {
    const Json& saved = valueUnder(global_.fileState, "textScale");
    const double scale = saved.is_number() ? saved.get<double>() : 1;
    return std::find(TEXT_SCALES.begin(), TEXT_SCALES.end(), scale) == TEXT_SCALES.end() ? 1
                                                                                         : scale;
}

void AccessOptions::setTextScale(double scale) {
    if (std::find(TEXT_SCALES.begin(), TEXT_SCALES.end(), scale) == TEXT_SCALES.end()) {
        return;
    }
    global_.fileState["textScale"] = scale;
    global_.save();
    changed.emit();
}

} // namespace numbleap
