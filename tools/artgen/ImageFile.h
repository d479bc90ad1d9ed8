#pragma once

#include "Canvas.h"

#include <filesystem>

namespace numbleap::artgen {

// Writes a canvas as an opaque JPEG or a PNG with alpha, creating the folder when needed. A fine
// grain is added while the floats become 8-bit so that soft gradients show no bands. Prints the
// reason and returns false when the file cannot be written.
bool saveJpg(const Canvas& canvas, const std::filesystem::path& path, int quality = 92);
bool savePng(const Canvas& canvas, const std::filesystem::path& path);

} // namespace numbleap::artgen
