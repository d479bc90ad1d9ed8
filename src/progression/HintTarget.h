#pragma once

#include "core/JsonValues.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <optional>

namespace numbleap {

// What the hint items act on: the level being played, which the level service holds.
class HintTarget {
public:
    virtual ~HintTarget() = default;

    // The tokens of the current equation; empty when there is none to play.
    virtual Json getCurrentEquation() = 0;
    // The compass hints of the current equation: operand position (a text once read back) ->
    // the operand's token text.
    virtual const Json& getUsedHints() = 0;
    // The wheel, in its order around the circle.
    virtual const Json& getNumbers() = 0;
    // The map: replaces the current equation by a new one and shows the level again.
    virtual void newEquation() = 0;
    // The GPS: adds the wheel number at index to the selection (pos: where it is drawn, or
    // nothing), then checks the selection as a release does.
    virtual void addNumber(std::int64_t index, std::optional<Vec2> pos) = 0;
    virtual void checkNums() = 0;
};

} // namespace numbleap
