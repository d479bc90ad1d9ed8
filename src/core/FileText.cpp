/*
 * Builds compact JSON text by walking the value recursively and appending to one string. Objects
 * and arrays are written by hand so that the reals inside them go through plainDecimalText instead
 * of dump: {"a": [2.0, null]} gives {"a":[2,null]}.
 */
#include "core/FileText.h"

#include <cmath>

namespace numbleap {

namespace {

void appendScalar(std::string& out, const Json& value) {
    // The replace handler matters: by default dump throws on invalid UTF-8.
    out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void appendValue(std::string& out, const Json& value) {
    if (value.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& [key, element] : value.items()) {
            if (!first) {
                out += ',';
            }
            first = false;
            // Wrapping the key as a Json text gets it quoted and escaped.
            appendScalar(out, Json(key));
            out += ':';
            appendValue(out, element);
        }
        out += '}';
    } else if (value.is_array()) {
        out += '[';
        bool first = true;
        for (const Json& element : value) {
            if (!first) {
                out += ',';
            }
            first = false;
            appendValue(out, element);
        }
        out += ']';
    } else if (value.is_number_float()) {
        const double real = value.get<double>();
        out += std::isfinite(real) ? plainDecimalText(real) : "null";
    } else {
        appendScalar(out, value);
    }
}

} // namespace

std::string fileText(const Json& data) {
    std::string out;
    appendValue(out, data);
    return out;
}

} // namespace numbleap
