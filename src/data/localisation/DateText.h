#pragma once

#include "data/localisation/Locale.h"

#include <string>
#include <string_view>

namespace Torvane {

/// How a culture writes a moment: its short date ("1/31/26"), or its general date and time.
enum class DateStyle { ShortDate, GeneralDateTime };

/// The moment `seconds` after 1970-01-01 00:00, written as that wall-clock time with no time zone
/// applied, in the culture's `style`, or in `pattern` ("dd.MM.yyyy HH:mm") when one is given. The
/// calendar is Gregorian all the way back.
[[nodiscard]] std::string FormatDate(double seconds, const CultureInfo& culture, DateStyle style,
                                     std::string_view pattern = {});

/// The earliest moment a date text holds, 0001-01-01 00:00, in seconds after 1970-01-01.
inline constexpr double EarliestDateSeconds = -62135596800.0;

} // namespace Torvane
