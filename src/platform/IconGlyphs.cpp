/*
 * Turns an icon's name into the UTF-8 text that draws it. iconGlyph finds the name by binary
 * search in a constant table and passes the code point to utf8; iconNames lists the names in table
 * order. Both depend on the table being sorted by name, which is checked at compile time.
 */
#include "platform/IconGlyphs.h"

#include "base/Console.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace numbleap {

namespace {

// Font Awesome 4 names and code points of the icons the game uses, sorted by name.
constexpr std::array<std::pair<std::string_view, std::uint32_t>, 56> ICONS{{
    {"arrow-down", 0xf063},   {"arrow-left", 0xf060},
    {"arrow-right", 0xf061},  {"arrow-up", 0xf062},
    {"bar-chart", 0xf080},    {"bars", 0xf0c9},
    {"bolt", 0xf0e7},         {"calculator", 0xf1ec},
    {"check", 0xf00c},        {"check-circle", 0xf058},
    {"chevron-left", 0xf053}, {"chevron-right", 0xf054},
    {"circle", 0xf111},       {"circle-o", 0xf10c},
    {"clock-o", 0xf017},      {"clone", 0xf24d},
    {"cog", 0xf013},          {"compass", 0xf14e},
    {"diamond", 0xf219},      {"exclamation-triangle", 0xf071},
    {"eye", 0xf06e},          {"eye-slash", 0xf070},
    {"fire", 0xf06d},         {"flag", 0xf024},
    {"floppy-o", 0xf0c7},     {"gamepad", 0xf11b},
    {"gift", 0xf06b},         {"hand-pointer-o", 0xf25a},
    {"heart", 0xf004},        {"home", 0xf015},
    {"hourglass", 0xf254},    {"info", 0xf129},
    {"lightbulb-o", 0xf0eb},  {"lock", 0xf023},
    {"map", 0xf279},          {"map-marker", 0xf041},
    {"minus", 0xf068},        {"music", 0xf001},
    {"pause", 0xf04c},        {"pencil", 0xf040},
    {"play", 0xf04b},         {"plus", 0xf067},
    {"question", 0xf128},     {"refresh", 0xf021},
    {"repeat", 0xf01e},       {"shopping-cart", 0xf07a},
    {"star", 0xf005},         {"star-o", 0xf006},
    {"times", 0xf00d},        {"trash-o", 0xf014},
    {"trophy", 0xf091},       {"undo", 0xf0e2},
    {"unlock", 0xf09c},       {"user", 0xf007},
    {"users", 0xf0c0},        {"volume-up", 0xf028},
}};

// Only the names are compared, so a search key may carry any code point.
constexpr bool byName(const std::pair<std::string_view, std::uint32_t>& a,
                      const std::pair<std::string_view, std::uint32_t>& b) {
    return a.first < b.first;
}
// An entry added out of order stops the build here; otherwise the binary search could miss names
// that are in the table. A shorter name goes before a longer one that starts with it, as "check"
// before "check-circle".
static_assert(std::is_sorted(ICONS.begin(), ICONS.end(), byName));

// The first byte tells the length, and each byte after it carries six bits under the mark 0x80.
// The table's code points all take the three-byte branch: 0xf063 gives 0xEF 0x81 0xA3.
std::string utf8(std::uint32_t codePoint) {
    std::string out;
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return out;
}

} // namespace

std::string iconGlyph(std::string_view name) {
    // For an unknown name this is the next larger entry or the end, so the end is ruled out first
    // and then the name is compared.
    const auto found = std::lower_bound(ICONS.begin(), ICONS.end(), std::pair{name, 0U}, byName);
    if (found == ICONS.end() || found->first != name) {
        console::printLine("Icons: no icon is called \"" + std::string(name) + "\"");
        return {};
    }
    return utf8(found->second);
}

std::vector<std::string_view> iconNames() {
    std::vector<std::string_view> names;
    for (const auto& [name, codePoint] : ICONS) {
        // The views point into string literals, so they stay valid after the vector is gone.
        names.push_back(name);
    }
    return names;
}

} // namespace numbleap
