#pragma once

#include "core/JsonValues.h"

#include <string>

namespace numbleap {

// The difficulty editor's toast requests: a title, a text and the place, (0, 150).
namespace editorToasts {

Json success(const std::string& desc);
Json failure(const std::string& desc);

} // namespace editorToasts

} // namespace numbleap
