#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace numbleap {

// One weight row of the preset editor: a table key, its weight in percent and how far the slider
// may go, which the editor sets so that the row cannot take its table past 100.
class PresetSlider {
public:
    PresetSlider(std::string tableKey, std::int64_t weight)
        : key(std::move(tableKey)), value(weight) {}

    std::string key;
    std::int64_t value = 0;
    std::int64_t maxValue = 100;
    bool isPercent = true;

    // A movement of the slider: the value held to 0 to maxValue; true when the value changed,
    // which is the row's change.
    bool moveTo(std::int64_t newValue);
    // "40%".
    std::string valueText() const;
};

} // namespace numbleap
