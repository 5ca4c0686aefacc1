/*
 * Turns a count of seconds into date text through ICU, by the caller's pattern when ICU accepts it
 * and by the culture's own style otherwise. Each call makes a new formatter, sets it to GMT and
 * adjusts its calendar before writing, so nothing is kept between calls.
 */
#include "data/localisation/DateText.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <unicode/datefmt.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

namespace Torvane {

namespace {

std::unique_ptr<icu::DateFormat> MakeFormat(const icu::Locale& locale, DateStyle style,
                                            std::string_view pattern) {
    if (!pattern.empty()) {
        UErrorCode status = U_ZERO_ERROR;
        auto format = std::make_unique<icu::SimpleDateFormat>(
            icu::UnicodeString::fromUTF8(
                icu::StringPiece(pattern.data(), static_cast<int32_t>(pattern.size()))),
            locale, status);
        // A pattern that ICU rejects is not an error: control falls through to the culture's
        // style.
        if (U_SUCCESS(status))
            return format;
    }
    if (style == DateStyle::ShortDate)
        return std::unique_ptr<icu::DateFormat>(
            icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    return std::unique_ptr<icu::DateFormat>(
        icu::DateFormat::createDateTimeInstance(icu::DateFormat::kShort, icu::DateFormat::kMedium, locale));
}

} // namespace

std::string FormatDate(double seconds, const CultureInfo& culture, DateStyle style,
                       std::string_view pattern) {
    std::string name = culture.name;
    std::replace(name.begin(), name.end(), '-', '_');
    const icu::Locale locale(name.c_str());
    std::unique_ptr<icu::DateFormat> format = MakeFormat(locale, style, pattern);
    // Without a formatter the result is an empty string, so callers see no exception from here.
    if (!format)
        return {};
    format->setTimeZone(*icu::TimeZone::getGMT()); // the moment is a wall-clock time already
    // By default ICU writes dates before October 1582 in the Julian calendar, where -62135596800
    // would read as 3 January of year 1 instead of 1 January. The formatter hands out its calendar
    // as const, so a clone is changed, and adoptCalendar takes ownership of it.
    if (auto* calendar = dynamic_cast<icu::GregorianCalendar*>(format->getCalendar()->clone())) {
        UErrorCode status = U_ZERO_ERROR;
        calendar->setGregorianChange(-std::numeric_limits<double>::max(), status);
        format->adoptCalendar(calendar);
    }
    icu::UnicodeString text;
    // ICU counts in milliseconds: 86400 seconds becomes 86400000, which is 1970-01-02 00:00.
    format->format(seconds * 1000.0, text);
    std::string result;
    text.toUTF8String(result);
    return result;
}

} // namespace Torvane
