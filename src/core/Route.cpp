/*
 * Holds a path with its data and compares it with patterns segment by segment. isMatch and
 * toParams both split the two texts through segments, so extra slashes make no difference to
 * either.
 */
#include "core/Route.h"

#include "base/Console.h"

#include <utility>

namespace numbleap {

Route::Route(std::string path_, Json data_) : path(std::move(path_)) {
    if (data_.is_object()) {
        data = std::move(data_);
    } else if (!data_.is_null()) {
        console::printLine("History Error: Route data must be a dictionary.");
    }
}

// Returns a copy, so changing the result leaves the route as it was; set is the way to write.
Json Route::get(std::string_view key) const {
    return valueUnder(data, key);
}

bool Route::has(std::string_view key) const {
    return data.contains(key);
}

void Route::set(std::string_view key, Json val) {
    data[std::string(key)] = std::move(val);
}

// The pieces are views into path, so the text behind it must outlive them. "//level/" yields two
// empty pieces, which are dropped, and then "level".
std::vector<std::string_view> Route::segments(std::string_view path) {
    std::vector<std::string_view> pieces;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view piece = path.substr(0, slash);
        if (!piece.empty()) {
            pieces.push_back(piece);
        }
        // Without this exit the loop would not end: npos + 1 wraps to 0 and nothing would be
        // removed.
        if (slash == std::string_view::npos) {
            break;
        }
        path.remove_prefix(slash + 1);
    }
    return pieces;
}

bool Route::isMatch(std::string_view somePath, bool exact) const {
    const std::vector<std::string_view> pattern = segments(somePath);
    const std::vector<std::string_view> own = segments(path);
    // Also keeps own[i] below in range, as the pattern is then no longer than the route.
    if (pattern.size() > own.size() || (exact && pattern.size() != own.size())) {
        return false;
    }
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (!pattern[i].starts_with(':') && pattern[i] != own[i]) {
            return false;
        }
    }
    return true;
}

Json Route::toParams(std::string_view somePath) const {
    const std::vector<std::string_view> pattern = segments(somePath);
    const std::vector<std::string_view> own = segments(path);
    Json params = Json::object();
    if (pattern.size() > own.size()) {
        return params;
    }
    // For "/journey/:name" and the route "/journey/forest" this gives {"name": "forest"}. A name
    // used twice keeps its later segment.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i].starts_with(':')) {
            params[std::string(pattern[i].substr(1))] = std::string(own[i]);
        }
    }
    return params;
}

} // namespace numbleap
