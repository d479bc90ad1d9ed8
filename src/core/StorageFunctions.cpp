/*
 * Rebuilds records after a shape, and copies dictionaries and lists. A shape or source of the
 * wrong kind is reported on the console and gives an empty result instead of an exception.
 */
#include "core/StorageFunctions.h"

#include "base/Console.h"

#include <string>

namespace numbleap {

Json StorageFunctions::_normalizeObj(const Json& data, const Json& shape) const {
    Json result = Json::object();
    if (!shape.is_object()) {
        console::printLine("_normalizeObj needs a dictionary as shape, not a " +
                           std::string(shape.type_name()));
        return result;
    }
    for (const auto& [key, defaultValue] : shape.items()) {
        const bool saved = data.is_object() && data.contains(key);
        // Only a default that is a dictionary is descended into; under any other default the saved
        // value is taken whatever its kind. Shape {"a": 1} with data {"a": "x", "b": 2} gives
        // {"a": "x"}.
        if (saved && defaultValue.is_object()) {
            result[key] = _normalizeObj(data.at(key), defaultValue);
        } else {
            result[key] = saved ? data.at(key) : defaultValue;
        }
    }
    return result;
}

Json StorageFunctions::deepCopyObj(const Json& obj) const {
    if (!obj.is_object()) {
        console::printLine("deepCopyObj needs a dictionary, not a " + std::string(obj.type_name()));
        return Json::object();
    }
    // Our dictionaries are values: copying one copies every nested dictionary and list.
    return obj;
}

Json StorageFunctions::deepCopyArr(const Json& arr) const {
    if (!arr.is_array()) {
        console::printLine("deepCopyArr needs a list, not a " + std::string(arr.type_name()));
        return Json::array();
    }
    return arr;
}

} // namespace numbleap
