#pragma once

#include "core/JsonValues.h"

#include <cstdint>

namespace numbleap {

class Dice;

// The numbers of a level's wheel, rolled from a preset's weight table of wheel numbers.
class WheelNumbers {
public:
    // A damaged preset asking for more numbers than this gets this many, with one console line.
    static constexpr std::int64_t MAX_WHEEL_COUNT = 20;

    explicit WheelNumbers(Dice& dice) : dice_(dice) {}

    // wheelCount numbers rolled from wheelNums, never 0, with a limited allowance of repeats.
    // Consumes wheelNums: its zero keys and the keys of numbers that may not come up again are
    // erased. When no number but 0 can be rolled any more, the wheel stays short and one console
    // line says so.
    Json generateNumbers(std::int64_t wheelCount, Json& wheelNums);

private:
    Dice& dice_;
};

} // namespace numbleap
