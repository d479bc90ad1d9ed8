/*
 * Looks an item up by name in a small static table and falls back to one shared entry for unknown
 * names. Both are static, so the returned reference stays valid for the whole run.
 */
#include "screens/store/ItemLook.h"

#include <array>
#include <utility>

namespace numbleap {

const ItemLook& ItemLook::of(std::string_view item) {
    static const std::array<std::pair<std::string_view, ItemLook>, 3> LOOKS{{
        {"map", {"map", {0x27, 0x9e, 0x61, 255}, "New equation"}},
        {"compass", {"compass", {0x3d, 0x8b, 0xf2, 255}, "Fills a blank"}},
        {"gps", {"map-marker", {0xe8, 0x4a, 0x6f, 255}, "Solves it"}},
    }};
    static const ItemLook UNKNOWN{"question", {0x6a, 0x71, 0x7c, 255}, ""};
    for (const auto& [name, look] : LOOKS) {
        if (name == item) {
            return look;
        }
    }
    return UNKNOWN;
}

} // namespace numbleap
