#pragma once

#include <optional>
#include <string>

namespace numbleap {

// A real number in fixed notation, never with an exponent: rounded to the given number of
// decimals, or, with none given, with the fewest decimals that read back as the same value (as
// std::to_chars writes it). The same text on every platform, whichever conversion its standard
// library has. "-0" may come out; callers that show numbers decide what to make of it.
std::string fixedDecimal(double value, std::optional<int> decimals);

} // namespace numbleap
