/*
 * Splits a UTC time into calendar fields for a zone by adding the zone's offset first and reading
 * the shifted count as UTC.
 */
#include "engine/app/Clock.h"

#include <cmath>
#include <ctime>

namespace Engine {

LocalDateTime DateTimeAt(double utcSeconds, int utcOffsetSeconds) {
    // Floor rounds down before 1970 too: -0.5 becomes second -1, where a bare cast would give 0.
    auto local = static_cast<std::time_t>(std::floor(utcSeconds)) + utcOffsetSeconds;
    std::tm fields{};
    ::gmtime_r(&local, &fields);
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour,
            fields.tm_min,         fields.tm_sec,     fields.tm_wday, utcOffsetSeconds};
}

} // namespace Engine
