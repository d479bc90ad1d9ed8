#pragma once

#include "core/JsonValues.h"

#include <string>
#include <string_view>
#include <vector>

namespace numbleap {

// One entry of the navigation stack: a path such as "/journey/forest" and a dictionary of data.
// Paths and patterns are split into segments at "/", empty pieces dropped, so "level", "/level"
// and "//level/" are the same path. A pattern segment starting with ":" is a parameter.
class Route {
public:
    // data must be a dictionary or nothing; anything else prints a line and gives empty data.
    explicit Route(std::string path, Json data = nullptr);

    std::string path;
    Json data = Json::object();

    // The value under key, or nothing when absent.
    Json get(std::string_view key) const;
    bool has(std::string_view key) const;
    void set(std::string_view key, Json val);

    // Whether the route matches the pattern somePath; a non-exact match is a prefix match on
    // whole segments, so "/" matches every route non-exactly.
    bool isMatch(std::string_view somePath, bool exact = true) const;
    // Parameter name -> route segment for each ":" segment of the pattern; empty when the
    // pattern is longer than the route. Literal segments are not compared.
    Json toParams(std::string_view somePath) const;

    static std::vector<std::string_view> segments(std::string_view path);
};

} // namespace numbleap
