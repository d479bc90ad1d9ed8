#include "screens/arcade/ModeLook.h"

#include <array>
#include <utility>

namespace numbleap {

// Warm amber against the clock, hot coral for the race of the gauntlet, deep violet for the
// single life of sudden death; each play button stands out from its own face. Every face and
// play button is deep enough for its white texts and icons to read on it.
const ModeLook& ModeLook::of(std::string_view mode) {
    static const std::array<std::pair<std::string_view, ModeLook>, 3> LOOKS{{
        {"countdown",
         {"Countdown",
          "hourglass",
          {0xb4, 0x53, 0x09, 255},
          {0x8a, 0x3f, 0x06, 255},
          {0x1f, 0x8f, 0x52, 255},
          {0x3e, 0x1c, 0x06, 0xf4}}},
        {"gauntlet",
         {"Gauntlet",
          "fire",
          {0xc8, 0x28, 0x3f, 255},
          {0x9a, 0x1a, 0x30, 255},
          {0xc7, 0x7d, 0x00, 255},
          {0x40, 0x0a, 0x1a, 0xf4}}},
        {"suddenDeath",
         {"Sudden Death",
          "heart",
          {0x7a, 0x4c, 0xdb, 255},
          {0x4c, 0x2a, 0x9c, 255},
          {0xe0, 0x35, 0x6a, 255},
          {0x1e, 0x10, 0x48, 0xf4}}},
    }};
    static const ModeLook UNKNOWN{"Arcade",
                                  "gamepad",
                                  {0x5d, 0x6b, 0x82, 255},
                                  {0x3a, 0x45, 0x58, 255},
                                  {0x2f, 0x6f, 0xdc, 255},
                                  {0x14, 0x18, 0x22, 0xf4}};
    for (const auto& [name, look] : LOOKS) {
        if (name == mode) {
            return look;
        }
    }
    return UNKNOWN;
}

} // namespace numbleap
