/*
 * Turns names from the colour and font tables of Data into values that widgets can draw with. A
 * missing or unusable entry is reported on the console and replaced by white or a default size, so
 * callers need no error path of their own. headingFontName picks only a name, which font then
 * resolves.
 */
#include "screens/widgets/Theme.h"

#include "base/Console.h"
#include "progression/Data.h"
#include "ui/ColorText.h"

#include <string>

namespace numbleap::theme {

namespace {
// The white styles are the game's bold face at the table's sizes.
constexpr std::string_view TABLE_FACE = "bold";
constexpr int FALLBACK_SIZE = 60;
} // namespace

Color color(const Data& data, std::string_view name, std::size_t index) {
    const auto found = data.colors.find(name);
    if (found == data.colors.end()) {
        console::printLine("no colour named " + std::string(name) + " in the colour table");
        return WHITE;
    }
    // A plain string ignores index. For a list, an index past its end gives a null Json, which
    // fails the string test below and so ends in white too.
    const Json& value =
        found->is_array() ? (index < found->size() ? (*found)[index] : Json()) : *found;
    if (!value.is_string()) {
        console::printLine("the colour " + std::string(name) + " has no entry " +
                           std::to_string(index));
        return WHITE;
    }
    return colorFromText(value.get<std::string>());
}

FontStyle font(const Data& data, std::string_view name) {
    const auto found = data.fonts.find(name);
    // The key is tested before it is read, since [] on a const Json needs the key to exist.
    if (found == data.fonts.end() || !found->contains("size") || !(*found)["size"].is_number()) {
        console::printLine("no font style named " + std::string(name) + " in the font table");
        return {std::string(TABLE_FACE), FALLBACK_SIZE};
    }
    return {std::string(TABLE_FACE), (*found)["size"].get<int>()};
}

std::string_view headingFontName(std::size_t length) {
    if (length > 30) {
        return "white40";
    }
    if (length > 21) {
        return "white50";
    }
    return "white60";
}

} // namespace numbleap::theme
