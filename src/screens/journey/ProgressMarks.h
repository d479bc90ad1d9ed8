#pragma once

#include "platform/Color.h"

namespace numbleap::progress_marks {

// The badges of the journey's progress, alike on the worlds list and on a world's map: a dark
// tick on gold for what is done, a white padlock on ink for what is not open yet.
inline constexpr Color DONE_FILL{0xff, 0xc1, 0x2e, 255};
inline constexpr Color INK{0x1c, 0x2a, 0x3c, 255};
inline constexpr const char* DONE_ICON = "check";
inline constexpr const char* LOCK_ICON = "lock";

} // namespace numbleap::progress_marks
