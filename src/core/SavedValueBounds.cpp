/*
 * Bounds saved values in place and keeps the name of each field it had to change, which report
 * later joins into one console line. A value that fits is not written at all, so it keeps its
 * kind. Nothing clears the list of names, so report belongs after the last value, once per file.
 */
#include "core/SavedValueBounds.h"

#include "base/Console.h"
#include "base/Utf8Prefix.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace numbleap {

namespace {

// "-9223372036854775808" is the longest text of a whole number the game keeps.
constexpr std::size_t MAX_WHOLE_TEXT = 20;
constexpr std::size_t FIELDS_NAMED = 5;

} // namespace

SavedValueBounds::SavedValueBounds(std::string fileName) : fileName_(std::move(fileName)) {}

void SavedValueBounds::whole(Json& value, std::string_view field, std::int64_t low,
                             std::int64_t high) {
    const std::int64_t whole = wholeOf(value);
    bool fits = true;
    if (value.is_number_float()) {
        fits = std::isfinite(value.get<double>());
    } else if (value.is_string()) {
        fits = value.get_ref<const std::string&>().size() <= MAX_WHOLE_TEXT;
    } else if (!value.is_number()) {
        fits = valueText(value).size() <= MAX_WHOLE_TEXT;
    }
    if (fits && whole >= low && whole <= high) {
        return;
    }
    // Needs low to be no greater than high, as std::clamp does. In a range of 0 to 10, a whole of
    // 12 becomes 10.
    value = std::clamp(whole, low, high);
    noteChanged(field);
}

void SavedValueBounds::text(Json& value, std::string_view field, std::size_t maxCharacters) {
    // Owns the text of a value that is no string, since the views below only point at it; a string
    // is viewed in place, without a copy.
    const std::string shown = value.is_string() ? std::string() : valueText(value);
    const std::string_view whole =
        value.is_string() ? std::string_view(value.get_ref<const std::string&>()) : shown;
    const std::string_view kept = utf8Prefix(whole, maxCharacters);
    if (kept.size() < whole.size()) {
        // kept may point into value's own string, so the cut text is copied before the assignment
        // replaces that string.
        value = std::string(kept);
        noteChanged(field);
    }
}

void SavedValueBounds::noteChanged(std::string_view field) {
    changed_.emplace_back(field);
}

void SavedValueBounds::report() const {
    if (changed_.empty()) {
        return;
    }
    std::string names;
    // With 7 changes the line names the first 5 and ends in "and 2 more".
    for (std::size_t i = 0; i < std::min(changed_.size(), FIELDS_NAMED); ++i) {
        names += (i == 0 ? "" : ", ") + changed_[i];
    }
    if (changed_.size() > FIELDS_NAMED) {
        names += " and " + std::to_string(changed_.size() - FIELDS_NAMED) + " more";
    }
    console::printLine(fileName_ + " held " + std::to_string(changed_.size()) +
                       (changed_.size() == 1 ? " value" : " values") +
                       " that its fields cannot hold; bounded " + names);
}

} // namespace numbleap
