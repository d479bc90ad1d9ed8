/*
 * Reads and writes values by key in memory; set replaces an earlier value.
 */
#include "core/Session.h"

#include <string>
#include <utility>

namespace numbleap {

Json Session::get(std::string_view key) const {
    return valueUnder(data, key);
}

void Session::set(std::string_view key, Json val) {
    data[std::string(key)] = std::move(val);
}

} // namespace numbleap
