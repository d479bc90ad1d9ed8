#pragma once

#include "core/JsonValues.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace numbleap {

// Holds the values of one file read from a save to what their fields can hold, so that a damaged
// or hand-edited file cannot make the game show, scale or index with absurd values, and reports
// what it changed in one console line.
class SavedValueBounds {
public:
    // The largest whole number that a saved real keeps exactly: the bound of counts and indexes.
    static constexpr std::int64_t MAX_EXACT_WHOLE = (std::int64_t{1} << 53) - 1;
    // "false", the longest text of a flag.
    static constexpr std::size_t MAX_FLAG_CHARACTERS = 5;

    // fileName: how the console line names the file.
    explicit SavedValueBounds(std::string fileName);

    // A whole number from low to high. A value outside the range, a number that is not finite
    // and a value of another kind whose text is longer than any whole number's become the whole
    // value held to the range; any other value stays as saved, of whatever kind.
    void whole(Json& value, std::string_view field, std::int64_t low, std::int64_t high);
    // A text of at most maxCharacters characters. A longer text, and a value of any other kind
    // whose text (valueText) is longer, become that text cut at a character boundary; any other
    // value stays as saved.
    void text(Json& value, std::string_view field, std::size_t maxCharacters);

    // Prints one console line naming the fields that were changed, when there were any.
    void report() const;

private:
    void noteChanged(std::string_view field);

    std::string fileName_;
    std::vector<std::string> changed_;
};

} // namespace numbleap
