/*
 * Writes times and dates as text. A timer holds one number, `endTime`, whose meaning depends on
 * `mode`: a moment to count down to, or seconds to show as they are. Its text is made by splitting
 * the seconds into units, filling gaps between them, limiting their number and then writing them,
 * in that order. Per-frame updates run for the counting mode, raise the events and end by
 * switching the timer to a fixed zero. The timer and date kinds keep their last text and rewrite
 * it when the value behind it changes.
 */
#include "ui/binding/text/UiDataStorageNodeTimer.h"

#include "data/localisation/DateText.h"
#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "ui/binding/manager/UiManager.h"

#include <cmath>
#include <fmt/format.h>

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeTimer)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeTimeSpanText)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeDateTime)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeShortDate)
VANTREL_ENUM(Torvane::Ui::UiDataStorageNodeTimer::Mode, None, Epoch, Duration, Relative)

namespace Torvane::Ui {

namespace {

/// The parts of a time and which of them a text shows.
struct TimeUnits {
    // A unit that is not shown keeps its value, so the writer can still print it as a zero-padded
    // part.
    int days = 0, hours = 0, minutes = 0, seconds = 0;
    bool showDays = false, showHours = false, showMinutes = false, showSeconds = false;
};

/// Splits `total` seconds, carrying one largest unit down when it is a lone 1: a day of no hours
/// reads 24 hours, an hour of no minutes 60 minutes, a minute of no seconds 60 seconds.
TimeUnits Split(int total) {
    using Timer = UiDataStorageNodeTimer;
    // For 90061 seconds this gives 1 day, 1 hour, 1 minute and 1 second.
    TimeUnits units{total / Timer::secondsPerDay, total % Timer::secondsPerDay / Timer::secondsPerHour,
                    total % Timer::secondsPerHour / Timer::secondsPerMinute, total % Timer::secondsPerMinute};
    // At most one carry happens, since the branches exclude each other: 86700 seconds become 24
    // hours and 5 minutes, and 86400 stay at 24 hours rather than going on to minutes.
    if (units.days == 1 && units.hours == 0) {
        units.days = 0;
        units.hours = 24;
    } else if (units.days == 0 && units.hours == 1 && units.minutes == 0) {
        units.hours = 0;
        units.minutes = 60;
    } else if (units.days == 0 && units.hours == 0 && units.minutes == 1 && units.seconds == 0) {
        units.minutes = 0;
        units.seconds = 60;
    }
    units.showDays = units.days > 0;
    units.showHours = units.hours > 0;
    units.showMinutes = units.minutes > 0;
    // A total of 0 still shows its seconds, or the text would be empty.
    units.showSeconds = units.seconds > 0 || total == 0;
    return units;
}

/// A duration shows every unit between two shown ones; a count-down every unit below the largest.
void Fill(TimeUnits& units, bool duration) {
    if (duration) {
        // The hours are settled first because the next test reads them: 172805 seconds show days
        // and seconds, which turns on the hours and then the minutes, for "2d 0h 0m 5s" in the
        // short form.
        if (units.showDays && !units.showHours && (units.showMinutes || units.showSeconds))
            units.showHours = true;
        if (units.showHours && units.showSeconds)
            units.showMinutes = true;
        return;
    }
    // Each line builds on the one before, so the order from large to small matters: 7200 seconds
    // show hours, then minutes, then seconds, for "02:00:00".
    units.showHours = units.showHours || units.showDays;
    units.showMinutes = units.showMinutes || units.showHours;
    units.showSeconds = units.showSeconds || units.showMinutes;
}

/// At most `limit` units (1 to 3) from the largest shown one; other values limit nothing.
void Limit(TimeUnits& units, int limit) {
    // Only a time with days can show four units, so a limit of 3 has nothing to hide otherwise.
    // This must run after `Fill`, which would turn hidden units on again.
    if (limit == 3 && units.showDays) {
        units.showSeconds = false;
    } else if (limit == 2) {
        if (units.showDays)
            units.showMinutes = units.showSeconds = false;
        else if (units.showHours)
            units.showSeconds = false;
    } else if (limit == 1) {
        if (units.showDays)
            units.showHours = units.showMinutes = units.showSeconds = false;
        else if (units.showHours)
            units.showMinutes = units.showSeconds = false;
        else if (units.showMinutes)
            units.showSeconds = false;
    }
}

void AppendTwoDigits(int value, std::string& output) {
    fmt::format_to(std::back_inserter(output), "{:02}", value);
}

} // namespace

void UiDataStorageNodeTimer::Describe(Engine::TypeBuilder<UiDataStorageNodeTimer>& type) {
    type.Field("unitLimit", &UiDataStorageNodeTimer::unitLimit)
        .Field("disableAtZero", &UiDataStorageNodeTimer::disableAtZero)
        .Field("shortDisplay", &UiDataStorageNodeTimer::shortDisplay);
}

void UiDataStorageNodeTimer::SetEndTime(double epochSeconds) {
    endTime = epochSeconds;
    Enter(Mode::Epoch);
}

void UiDataStorageNodeTimer::SetDuration(int seconds) {
    endTime = seconds;
    Enter(Mode::Duration);
}

void UiDataStorageNodeTimer::SetTimeRemaining(int seconds) {
    endTime = seconds;
    Enter(Mode::Relative);
}

// Leaves the timer showing 0 and, if it was counting, stops its updates; `OnEndTimeReached` is not
// raised.
void UiDataStorageNodeTimer::ClearEndTime() { SetTimeRemaining(0); }

void UiDataStorageNodeTimer::Enter(Mode next) {
    // A new end time given while already counting needs no new registration: `OnUpdate` reads
    // `endTime` afresh each time.
    if (next == mode)
        return;
    if (mode == Mode::Epoch && IsRegisteredForUpdate(UpdateType::Update))
        UnregisterForUpdate(UpdateType::Update);
    mode = next;
    if (mode == Mode::Epoch && !IsRegisteredForUpdate(UpdateType::Update))
        RegisterForUpdate(UpdateType::Update);
}

int UiDataStorageNodeTimer::TimeRemaining() const {
    switch (mode) {
    case Mode::None:
        return 0;
    case Mode::Duration:
    case Mode::Relative:
        // Not held at 0, unlike a count-down: a negative number set by game code is returned as it
        // is.
        return static_cast<int>(std::trunc(endTime));
    case Mode::Epoch: {
        const UiManager* manager = Manager();
        const double now = manager ? manager->RealEpochSeconds() : endTime; // not on a screen: at its end
        // Rounding up keeps 0 for the end itself: with 2.8 seconds left this gives 3, and with 0.1
        // left still 1.
        return std::max(0, static_cast<int>(std::ceil(endTime - now)));
    }
    }
    // Reached only when `mode` holds a value outside the enum.
    throw Engine::InvalidOperationError("Unsupported mode: " + std::to_string(static_cast<int>(mode)));
}

UpdateState UiDataStorageNodeTimer::OnUpdate() {
    if (endTime <= 0)
        return UpdateState::Updating;
    const int remaining = TimeRemaining();
    // Compares whole seconds, so frames within the same second raise nothing. The setters leave
    // `previousTimeRemaining` alone, so an end time already past when the last count was 0 raises
    // `OnEndTimeReached` without `OnChanged`.
    if (remaining != previousTimeRemaining) {
        OnChanged.Invoke();
        previousTimeRemaining = remaining;
    }
    const UiManager* manager = Manager();
    if (manager && manager->RealEpochSeconds() >= endTime) {
        // The timer is put in its finished state before the event, so a handler may call
        // `SetEndTime` to start another count without having it overwritten here. Leaving the
        // counting mode also ends the updates, which keeps the event to one per count.
        endTime = 0;
        Enter(Mode::Relative);
        OnEndTimeReached.Invoke();
    }
    return UpdateState::Updating;
}

void UiDataStorageNodeTimer::OnShutdown() {
    // A copy made for a list would otherwise go on ticking after its screen's data is gone.
    if (IsRegisteredForUpdate(UpdateType::Update))
        UnregisterForUpdate(UpdateType::Update);
    UiDataStorageNodeRawText::OnShutdown();
}

// Gives the bare time: no prefix, suffix or placeholders, no regard to `disableAtZero`, and no use
// of the kept text.
std::string UiDataStorageNodeTimer::TimerText() const {
    std::string text;
    WriteTimerText(TimeRemaining(), text);
    return text;
}

void UiDataStorageNodeTimer::WriteTimerText(int remaining, std::string& output) const {
    output.clear();
    TimeUnits units = Split(remaining);
    // The mode decides the filling: 7200 seconds give "02:00" as a duration but "02:00:00" as a
    // count-down.
    Fill(units, mode == Mode::Duration);
    Limit(units, unitLimit);
    auto out = std::back_inserter(output);
    if (shortDisplay) {
        if (units.showDays)
            fmt::format_to(out, "{}d ", units.days);
        if (units.showHours)
            fmt::format_to(out, "{}h ", units.hours);
        if (units.showMinutes)
            fmt::format_to(out, "{}m ", units.minutes);
        if (units.showSeconds)
            fmt::format_to(out, "{}s", units.seconds);
        return;
    }
    if (units.showSeconds) {
        if (units.showDays)
            fmt::format_to(out, "{}d ", units.days);
        // Shown minutes bring the hours part with them, even at zero: 65 seconds read "00:01:05",
        // while 45 seconds read "00:45".
        if (units.showMinutes) {
            AppendTwoDigits(units.hours, output);
            output += ':';
        }
        AppendTwoDigits(units.minutes, output);
        output += ':';
        AppendTwoDigits(units.seconds, output);
        return;
    }
    // Seconds hidden by a duration's fill or a unit limit: the days, then hours and minutes.
    if (units.showDays)
        fmt::format_to(out, "{}d", units.days);
    // The space belongs to this part, so days alone end cleanly: a duration of 172800 seconds
    // reads "2d".
    if (units.showHours || units.showMinutes) {
        if (units.showDays)
            output += ' ';
        AppendTwoDigits(units.hours, output);
        output += ':';
        AppendTwoDigits(units.minutes, output);
    }
}

void UiDataStorageNodeTimer::FormatText(const std::string& input, std::string& output) const {
    const int remaining = TimeRemaining();
    // This is the one case that uses `input`; otherwise the time takes its place as the body.
    if (disableAtZero && remaining == 0) {
        UiDataStorageNodeRawText::FormatText(input, output);
        return;
    }
    // The mode is part of the key because equal seconds can read differently in another mode. The
    // starting value of -1 makes the first call write, since a timer with no mode set has 0
    // remaining. Anything else that comes to alter the text at run time must join this test.
    if (remaining != timerTextSeconds || mode != timerTextMode) {
        WriteTimerText(remaining, timerText);
        timerTextSeconds = remaining;
        timerTextMode = mode;
    }
    UiDataStorageNodeRawText::FormatText(timerText, output);
}

// The result already carries prefix and suffix. While a time is shown, `FormatText` ignores its
// input, so passing this result through it does not add them twice.
std::string UiDataStorageNodeTimer::AssignedText() const {
    std::string output;
    FormatText(std::string(), output);
    return output;
}

// Time span.

void UiDataStorageNodeTimeSpanText::SetDuration(double seconds) {
    duration = seconds;
    if (!text.Assigned())
        return;
    // Copied before `Unset`, because the same text has to be assigned again afterwards.
    const std::string again = text.Value();
    text.Unset();
    text.SetValue(again);
}

void UiDataStorageNodeTimeSpanText::FormatText(const std::string&, std::string& output) const {
    // All parts come from this one whole number, so they agree with each other: 125.5 seconds are
    // 125500 milliseconds, giving 2, 5 and 500, or "02:05:500". Minutes wrap at 60, so a full hour
    // reads as 00 minutes.
    const auto milliseconds = static_cast<long long>(std::floor(duration * 1000));
    std::string body;
    auto out = std::back_inserter(body);
    bool written = false;
    if ((timeMask & Minutes) != 0) {
        fmt::format_to(out, "{:02}", milliseconds / 60000 % 60);
        written = true;
    }
    if ((timeMask & Seconds) != 0) {
        if (written)
            body += ':';
        fmt::format_to(out, "{:02}", milliseconds / 1000 % 60);
        written = true;
    } else {
        written = false; // milliseconds follow a colon only after seconds
    }
    if ((timeMask & Milliseconds) != 0) {
        if (written)
            body += ':';
        fmt::format_to(out, "{:02}", milliseconds % 1000);
    }
    Wrap(body, output);
}

// Dates.

void UiDataStorageNodeDateTime::Describe(Engine::TypeBuilder<UiDataStorageNodeDateTime>& type) {
    type.Field("time", &UiDataStorageNodeDateTime::time)
        .Field("relativeLocalTime", &UiDataStorageNodeDateTime::relativeLocalTime)
        .Field("format", &UiDataStorageNodeDateTime::format);
}

void UiDataStorageNodeDateTime::FormatText(const std::string& input, std::string& output) const {
    const bool relative = relativeLocalTime.Assigned() && relativeLocalTime.Value();
    if (!relative && !time.Assigned()) {
        Wrap(input, output);
        return;
    }
    // With the relative switch on, an unassigned `time` counts as 0 and gives the present moment;
    // 3600 gives one hour from now.
    double seconds = time.Assigned() ? time.Value() : 0;
    if (relative) {
        const Engine::Clock& clock = Engine::Application::Current().GetClock();
        // The clock is cut to whole seconds so that the kept text below serves every frame of a
        // second. Adding the UTC offset turns the moment into local wall-clock time before it is
        // formatted.
        seconds += std::floor(clock.UtcSeconds()) + clock.LocalTime().utcOffsetSeconds;
    }
    // `hasWritten` is needed because 0 is a valid moment and also the starting value of
    // `writtenSeconds`; without it, that date would stay empty.
    if (!hasWritten || seconds != writtenSeconds) {
        written = FormatDate(seconds, Locale::GetCultureInfo(), DateStyle::GeneralDateTime, format);
        writtenSeconds = seconds;
        hasWritten = true;
    }
    Wrap(written, output);
}

std::string UiDataStorageNodeShortDate::DateText() const {
    // Formats again only after `SetDate` has brought a different moment, although the node is
    // dynamic and may be read every frame.
    if (!hasWritten || dateTime != writtenSeconds) {
        written = FormatDate(dateTime, Locale::GetCultureInfo(), DateStyle::ShortDate);
        writtenSeconds = dateTime;
        hasWritten = true;
    }
    return written;
}

void UiDataStorageNodeShortDate::FormatText(const std::string&, std::string& output) const {
    Wrap(DateText(), output);
}

// The input can be empty because `FormatText` takes its body from `DateText`.
std::string UiDataStorageNodeShortDate::AssignedText() const {
    std::string output;
    FormatText(std::string(), output);
    return output;
}

} // namespace Torvane::Ui
