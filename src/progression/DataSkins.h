#pragma once

#include "core/JsonValues.h"

namespace numbleap {

// The encouragement skins, keyed by name, in their table order.
Json makeSkins();

} // namespace numbleap
