#pragma once

#include "platform/Color.h"

namespace numbleap::palette {

// The default colours of the toolkit's widgets; screens restyle them as their layout wants.
inline constexpr Color ACCENT{0x2f, 0x6f, 0xdc, 255};
inline constexpr Color ACCENT_LIGHT{0x4a, 0x88, 0xf0, 255};
inline constexpr Color ACCENT_DARK{0x1d, 0x4f, 0xa8, 255};
inline constexpr Color INACTIVE{0x6a, 0x71, 0x7c, 255};
inline constexpr Color INACTIVE_TEXT{0xa9, 0xb0, 0xba, 255};
inline constexpr Color FAINT{255, 255, 255, 0x30};
inline constexpr Color HALF_WHITE{255, 255, 255, 0x80};
inline constexpr Color KNOB_HELD{0xdf, 0xe8, 0xff, 255};

} // namespace numbleap::palette
