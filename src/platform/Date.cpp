/*
 * Reads the local calendar day, giving 1 January 1970 when the conversion fails.
 */
#include "platform/Date.h"

#include <ctime>

namespace numbleap {

Date Date::today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        return {1970, 1, 1};
    }
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

} // namespace numbleap
