/*
 * Cleans and searches JSON values: one filter erases empty entries in place, the other copies
 * matches into a new array, and a comparison orders texts by number.
 */
#include "puzzle/ValueFilters.h"

#include <string>
#include <vector>

namespace numbleap {

Json& filterNullValues(Json& obj) {
    if (!obj.is_object()) {
        return obj;
    }
    // The keys are gathered first because erasing an entry inside the loop would invalidate the
    // iterator standing on it.
    std::vector<std::string> keys;
    for (const auto& [key, value] : obj.items()) {
        // Arrays and objects are kept even when they are empty.
        const bool isFalse = value.is_null() || (value.is_number() && value.get<double>() == 0.0) ||
                             (value.is_string() && value.get_ref<const std::string&>().empty()) ||
                             (value.is_boolean() && !value.get<bool>());
        if (isFalse) {
            keys.push_back(key);
        }
    }
    for (const std::string& key : keys) {
        obj.erase(key);
    }
    return obj;
}

Json filterMatch(const Json& arr, const Json& mat) {
    Json matches = Json::array();
    if (arr.is_array()) {
        for (const Json& element : arr) {
            if (sameValue(element, mat)) {
                matches.push_back(element);
            }
        }
    }
    return matches;
}

bool stringNumberSort(std::string_view a, std::string_view b) {
    // Texts of equal whole value count as equivalent, which std::sort accepts.
    return wholeValue(a) < wholeValue(b);
}

} // namespace numbleap
