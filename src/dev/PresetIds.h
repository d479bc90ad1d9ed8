#pragma once

#include <string>

namespace numbleap {

class RandomSource;

// A random version-4 UUID in its usual text form, such as
// "a6b620a8-ff94-420d-bc9a-adac5a1b0d99": the id of a preset made by the difficulty editor.
std::string newPresetId(RandomSource& random);

} // namespace numbleap
