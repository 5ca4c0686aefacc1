#pragma once

#include <cstdint>
#include <vector>

namespace Torvane {

/// Short vibrations that answer a touch or a result, through the device's haptics service.
/// Without that service the device has no vibrator and nothing happens.
class HapticFeedback {
public:
    enum class ImpactStyle { Light = 0, Medium = 1, Heavy = 2 };
    enum class NotificationType { Success = 0, Warning = 1, Error = 2 };

    static constexpr const char* LogCategory = "Torvane.HapticFeedback";

    /// The player's choice; true at start.
    [[nodiscard]] static bool Enabled();
    static void SetEnabled(bool value);

    // Nothing while disabled, not even the availability query.
    static void ImpactVibrate(ImpactStyle style);
    static void NotificationVibrate(NotificationType type);
    static void SelectionVibrate();

    // Nothing without a vibrator; a style or type out of range is a NotSupportedError.
    static void HapticFeedbackImpactVibrate(ImpactStyle style);
    static void HapticFeedbackNotificationVibrate(NotificationType type);
    static void HapticFeedbackSelectionVibrate();

    [[nodiscard]] static bool Available();
    /// One plain vibration.
    static void ForceVibrationPermission();

    /// Milliseconds, alternating wait and vibrate and starting with a wait: {0, 25} is one 25 ms pulse.
    [[nodiscard]] static std::vector<std::int64_t> Pattern(ImpactStyle style);
    [[nodiscard]] static std::vector<std::int64_t> Pattern(NotificationType type);
    [[nodiscard]] static std::vector<std::int64_t> SelectionPattern() { return {0, 10}; }
};

} // namespace Torvane
