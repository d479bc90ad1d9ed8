/*
 * Holds a fixed table of map colours, written as 0xRRGGBB numbers and turned into opaque colours
 * by two small helpers. A lookup by world name walks the table and hands out a reference to the
 * entry itself, which lives as long as the program, so callers may keep it.
 */
#include "screens/journey/WorldPalette.h"

#include <array>
#include <utility>

namespace numbleap {

namespace {

// The casts keep the low 8 bits: 0xb58a4c shifted by 8 is 0xb58a, which leaves 0x8a for green.
constexpr Color rgb(std::uint32_t value) {
    return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value), 255};
}

// The values fill WorldPalette by position, so this order must match the order of its fields; a
// swap would still compile.
constexpr WorldPalette palette(std::uint32_t roadRim, std::uint32_t road, std::uint32_t walked,
                               std::uint32_t completed, std::uint32_t completedPressed,
                               std::uint32_t locked) {
    return {rgb(roadRim),          rgb(road),  rgb(walked), rgb(completed),
            rgb(completedPressed), rgb(locked)};
}

// In journey order: meadow sand, forest earth, beach, snowy rock, river bank, dunes, snow, jungle
// earth, wheat, castle stone, summer sand, sea foam.
const std::array<std::pair<std::string_view, WorldPalette>, 12> PALETTES{{
    {"grassland", palette(0xb58a4c, 0xf3dea6, 0xffc93c, 0x3c9f4a, 0x2d7c38, 0x6f8a63)},
    {"forest", palette(0x3f3122, 0x93714c, 0xf2c660, 0x2b7a4b, 0x1f5c38, 0x4a6a55)},
    {"lagoon", palette(0xc9a568, 0xf7e8c2, 0xff9f43, 0x14a3b5, 0x0d7f8e, 0x4a8a93)},
    {"mountain", palette(0x5a4c8c, 0xe7e1f5, 0xffcf5c, 0x6652b5, 0x4d3d92, 0x6a6390)},
    {"river", palette(0xae8a52, 0xf1dba6, 0x5fc4ff, 0x2b74d2, 0x1f58a6, 0x587196)},
    {"desert", palette(0xb6713a, 0xf8ddb0, 0xfff3d6, 0xcc5e30, 0xa54820, 0x96673f)},
    {"winter", palette(0x8eb2d6, 0xffffff, 0xffc857, 0x2e6cb2, 0x21528c, 0x66829f)},
    {"rainforest", palette(0x5e4328, 0xc99e68, 0xf7d56b, 0x189367, 0x10714e, 0x4c7a65)},
    {"valley", palette(0xa88c40, 0xf5e5a5, 0xffffff, 0x6f9d33, 0x557b24, 0x7d7f53)},
    {"castle", palette(0x3f2a56, 0xb8a2ca, 0xffcd57, 0x8449b4, 0x66358f, 0x5b4b71)},
    {"summer", palette(0xdba866, 0xfce8ba, 0xff7a5c, 0x229fd4, 0x187cab, 0xa97860)},
    {"ocean", palette(0x225f9e, 0xeaf6ff, 0xffd35c, 0x125eb0, 0x0c4689, 0x4e6e8e)},
}};

} // namespace

const WorldPalette& WorldPalette::of(std::string_view worldName) {
    for (const auto& [name, colours] : PALETTES) {
        if (name == worldName) {
            return colours;
        }
    }
    // Whichever entry stands first in the table is also the fallback, so reordering the table
    // changes it.
    return PALETTES.front().second;
}

} // namespace numbleap
