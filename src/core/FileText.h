#pragma once

#include "core/JsonValues.h"

#include <string>

namespace numbleap {

// The text of data as every file of the game holds it: one line of compact JSON, no newline.
// Reals are written in plain decimal, never with an exponent, a whole real as its digits (2.0 as
// 2, 1e20 as 100000000000000000000) and minus zero as 0; a real that is not finite is written
// null. Invalid UTF-8 in texts is replaced. Everything else is JSON's own compact text.
std::string fileText(const Json& data);

} // namespace numbleap
