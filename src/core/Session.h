#pragma once

#include "core/JsonValues.h"

#include <string_view>

namespace numbleap {

// Values that live only while the game runs, such as the arcade card last focused per mode
// ("countdownLevelFocused"). Never saved.
class Session {
public:
    Json data = Json::object();

    // The value under key, or nothing when absent.
    Json get(std::string_view key) const;
    void set(std::string_view key, Json val);
};

} // namespace numbleap
