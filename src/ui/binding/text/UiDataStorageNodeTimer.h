#pragma once

#include "data/localisation/DateText.h"
#include "ui/binding/text/UiDataStorageNodeRawText.h"

#include <cstdint>
#include <string>

namespace Torvane::Ui {

/// A count-down or a fixed duration in days, hours, minutes and seconds ("1d 01:01:01", or
/// "1d 1h 1m 1s" in the short form). Counting to an end time it ticks by itself, raising `OnChanged`
/// each whole second and `OnEndTimeReached` once at the end; a duration or a remaining time is shown
/// as it was set. Only a timer counting to an end time costs a per-frame handler.
class UiDataStorageNodeTimer : public UiDataStorageNodeRawText {
    VANTREL_TYPE(UiDataStorageNodeTimer, UiDataStorageNodeRawText)
public:
    enum class Mode : std::uint8_t { None = 0, Epoch = 1, Duration = 2, Relative = 3 };
    static constexpr int secondsPerMinute = 60;
    static constexpr int secondsPerHour = 3600;
    static constexpr int secondsPerDay = 86400;

    /// Counts down to `epochSeconds`.
    void SetEndTime(double epochSeconds);
    /// Shows a length of time, such as a reward's, with the units between the largest and the
    /// smallest.
    void SetDuration(int seconds);
    /// Shows a remaining time that game code keeps up to date itself.
    void SetTimeRemaining(int seconds);
    void ClearEndTime();
    /// Whole seconds; an end time's are rounded up and never below 0.
    [[nodiscard]] int TimeRemaining() const;
    [[nodiscard]] Mode GetMode() const { return mode; }
    [[nodiscard]] std::string TimerText() const;

    [[nodiscard]] bool Assigned() const override { return true; }
    [[nodiscard]] std::string AssignedText() const override;
    bool TextChanged(SeenText& seen) const override { return KeepText(seen, AssignedText()); }
    [[nodiscard]] bool Dynamic() const override { return true; }
    UpdateState OnUpdate() override;
    void OnShutdown() override;

    Engine::Event<> OnChanged;
    Engine::Event<> OnEndTimeReached;

protected:
    void FormatText(const std::string& input, std::string& output) const override;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeTimer>& type);
    void Enter(Mode next);
    void WriteTimerText(int remaining, std::string& output) const;

    int unitLimit = 0;          // 1, 2 or 3 shows at most that many units from the largest shown one
    bool disableAtZero = false; // at zero, the node's own text instead of the time
    bool shortDisplay = false;  // letters ("1h 2m 5s") instead of colons
    Mode mode = Mode::None;
    double endTime = 0; // epoch seconds while counting to an end; else whole seconds to show
    int previousTimeRemaining = 0;
    // The time text of the last remaining time written, so that an unchanged second costs nothing.
    mutable std::string timerText;
    mutable int timerTextSeconds = -1;
    mutable Mode timerTextMode = Mode::None;
};

/// The minutes, seconds and milliseconds of a time span, each part of at least two digits and
/// joined by ":" ("01:05:250"); the mask chooses the parts.
class UiDataStorageNodeTimeSpanText : public UiDataStorageNodeRawText {
    VANTREL_TYPE(UiDataStorageNodeTimeSpanText, UiDataStorageNodeRawText)
public:
    enum TimeMask : std::uint32_t { None = 0, Milliseconds = 1, Seconds = 2, Minutes = 4, All = 7 };

    [[nodiscard]] double Duration() const { return duration; }
    /// Seconds; readers of the node's text see a fresh assignment of it.
    void SetDuration(double seconds);
    void AddMask(TimeMask mask) { timeMask |= mask; }
    void ClearMask() { timeMask = None; }
    [[nodiscard]] bool Dynamic() const override { return true; }

protected:
    void FormatText(const std::string& input, std::string& output) const override;

private:
    std::uint32_t timeMask = All;
    double duration = 0; // seconds
};

/// A date and time `time` seconds after 1970-01-01 00:00, or after the device's local time now
/// with `relativeLocalTime`, in the pattern `format` ("dd.MM.yyyy HH:mm") or the culture's general
/// form; with neither value set, its own text.
class UiDataStorageNodeDateTime : public UiDataStorageNodeRawText {
    VANTREL_TYPE(UiDataStorageNodeDateTime, UiDataStorageNodeRawText)
public:
    [[nodiscard]] bool Dynamic() const override { return true; }

    IntegerValue time; // seconds
    BooleanValue relativeLocalTime;

protected:
    void FormatText(const std::string& input, std::string& output) const override;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeDateTime>& type);

    std::string format;
    mutable double writtenSeconds = 0; // the moment last written, and its text
    mutable std::string written;
    mutable bool hasWritten = false;
};

/// A date in the culture's short form; until one is set, the earliest date there is.
class UiDataStorageNodeShortDate : public UiDataStorageNodeRawText {
    VANTREL_TYPE(UiDataStorageNodeShortDate, UiDataStorageNodeRawText)
public:
    /// Seconds after 1970-01-01 00:00 UTC.
    void SetDate(double epochSeconds) { dateTime = epochSeconds; }
    [[nodiscard]] std::string DateText() const;
    [[nodiscard]] bool Assigned() const override { return true; }
    [[nodiscard]] std::string AssignedText() const override;
    bool TextChanged(SeenText& seen) const override { return KeepText(seen, AssignedText()); }
    [[nodiscard]] bool Dynamic() const override { return true; }

protected:
    void FormatText(const std::string& input, std::string& output) const override;

private:
    double dateTime = EarliestDateSeconds;
    mutable double writtenSeconds = 0;
    mutable std::string written;
    mutable bool hasWritten = false;
};

} // namespace Torvane::Ui
