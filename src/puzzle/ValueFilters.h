#pragma once

#include "core/JsonValues.h"

#include <string_view>

namespace numbleap {

// Small filters over the values of records and weight tables.

// Erases, in the caller's dictionary, every key whose value is 0, false, an empty text or
// nothing.
Json& filterNullValues(Json& obj);

// The elements of arr equal to mat by value (5 matches 5.0), in order.
Json filterMatch(const Json& arr, const Json& mat);

// Orders number texts by whole value.
bool stringNumberSort(std::string_view a, std::string_view b);

} // namespace numbleap
