#pragma once

namespace numbleap {

// A calendar day: month 1 to 12, day 1 to 31.
struct Date {
    int year = 0;
    int month = 0;
    int day = 0;

    // Today's date in the player's local time, from the system clock.
    static Date today();
};

} // namespace numbleap
