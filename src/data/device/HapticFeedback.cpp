/*
 * Turns impact, notification and selection requests into plays on the platform's haptics service.
 * The short-named vibrate methods test the player's choice and then call the long-named ones,
 * which ignore that choice and test only whether the service exists. The choice and the service
 * are both looked up in the application's services at each call, so nothing is cached here. The
 * pattern methods only return timings and play nothing.
 */
#include "data/device/HapticFeedback.h"

#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "platform/device/Haptics.h"

#include <string>

namespace Torvane {

namespace {

/// The player's choice, for the run.
struct HapticSettings {
    bool enabled = true;
};

// Created on first access with vibration enabled, then shared by every later read and write within
// the application.
HapticSettings& Settings() {
    return Engine::Application::Current().GetServices().FindOrCreate<HapticSettings>();
}

// Null when no haptics service is installed, so callers must test the result before playing.
Platform::IHaptics* Vibrator() {
    return Engine::Application::Current().GetServices().Find<Platform::IHaptics>();
}

// The switch has no default branch: a value cast from an integer outside the enum falls through to
// the throw instead of playing some arbitrary kind.
Platform::HapticKind KindOf(HapticFeedback::ImpactStyle style) {
    switch (style) {
    case HapticFeedback::ImpactStyle::Light:
        return Platform::HapticKind::Light;
    case HapticFeedback::ImpactStyle::Medium:
        return Platform::HapticKind::Medium;
    case HapticFeedback::ImpactStyle::Heavy:
        return Platform::HapticKind::Heavy;
    }
    throw Engine::NotSupportedError("No vibration for the impact style " +
                                    std::to_string(static_cast<int>(style)));
}

Platform::HapticKind KindOf(HapticFeedback::NotificationType type) {
    switch (type) {
    case HapticFeedback::NotificationType::Success:
        return Platform::HapticKind::Success;
    case HapticFeedback::NotificationType::Warning:
        return Platform::HapticKind::Warning;
    case HapticFeedback::NotificationType::Error:
        return Platform::HapticKind::Failure;
    }
    throw Engine::NotSupportedError("No vibration for the notification type " +
                                    std::to_string(static_cast<int>(type)));
}

} // namespace

bool HapticFeedback::Enabled() { return Settings().enabled; }
void HapticFeedback::SetEnabled(bool value) { Settings().enabled = value; }

void HapticFeedback::ImpactVibrate(ImpactStyle style) {
    if (Enabled())
        HapticFeedbackImpactVibrate(style);
}

void HapticFeedback::NotificationVibrate(NotificationType type) {
    if (Enabled())
        HapticFeedbackNotificationVibrate(type);
}

void HapticFeedback::SelectionVibrate() {
    if (Enabled())
        HapticFeedbackSelectionVibrate();
}

// The style is translated only once a vibrator is found, so an out-of-range style throws on a
// device with one and passes silently on a device without.
void HapticFeedback::HapticFeedbackImpactVibrate(ImpactStyle style) {
    if (Platform::IHaptics* vibrator = Vibrator())
        vibrator->Play(KindOf(style));
}

void HapticFeedback::HapticFeedbackNotificationVibrate(NotificationType type) {
    if (Platform::IHaptics* vibrator = Vibrator())
        vibrator->Play(KindOf(type));
}

void HapticFeedback::HapticFeedbackSelectionVibrate() {
    if (Platform::IHaptics* vibrator = Vibrator())
        vibrator->Play(Platform::HapticKind::Selection);
}

bool HapticFeedback::Available() { return Vibrator() != nullptr; }

// Skips the player's choice: it plays even while vibration is disabled.
void HapticFeedback::ForceVibrationPermission() {
    if (Platform::IHaptics* vibrator = Vibrator())
        vibrator->Play(Platform::HapticKind::Medium);
}

std::vector<std::int64_t> HapticFeedback::Pattern(ImpactStyle style) {
    switch (style) {
    case ImpactStyle::Light:
        return {0, 15};
    case ImpactStyle::Medium:
        return {0, 20};
    case ImpactStyle::Heavy:
        return {0, 25};
    }
    throw Engine::NotSupportedError("No vibration for the impact style " +
                                    std::to_string(static_cast<int>(style)));
}

// Two equal pulses whose starts lie 200 ms apart for each type: 15 + 185, 25 + 175 and 35 + 165. A
// change to a pulse length needs the opposite change to the pause to keep that rhythm.
std::vector<std::int64_t> HapticFeedback::Pattern(NotificationType type) {
    switch (type) {
    case NotificationType::Success:
        return {0, 15, 185, 15};
    case NotificationType::Warning:
        return {0, 25, 175, 25};
    case NotificationType::Error:
        return {0, 35, 165, 35};
    }
    throw Engine::NotSupportedError("No vibration for the notification type " +
                                    std::to_string(static_cast<int>(type)));
}

} // namespace Torvane
