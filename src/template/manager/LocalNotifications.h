#pragma once

#include "engine/app/Clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Template {

/// How a channel's notifications present themselves.
enum class NotificationStyle { None = 0, NoSound = 1, Default = 2, Popup = 3 };
/// What a channel's notifications show on a locked screen.
enum class NotificationPrivacy { Secret = 0, Private = 1, Public = 2 };

/// A channel of local notifications, as the player sees it in the device's settings.
struct NotificationChannel {
    std::string Id;
    std::string Name;        // localised
    std::string Description; // localised
    bool ShowsBadge = false;
    bool ShowLights = false;
    bool Vibrates = false;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Default;
    NotificationPrivacy Privacy = NotificationPrivacy::Public;
    std::optional<std::vector<std::int64_t>> VibrationPattern; // milliseconds, off and on in turn
};

/// One notification to deliver at a local date and time.
struct LocalNotification {
    std::int32_t Id = 0; // never negative
    std::string Title;
    std::string Body;
    std::string Group; // the channel's id
    std::string SmallIcon;
    std::string LargeIcon;
    Engine::LocalDateTime DeliveryTime;
    bool Reschedule = false; // delivered again after the device clears it on coming to the foreground
};

/// The device's local notifications: channels, a schedule, and the player's switch for all of them.
class ILocalNotificationService {
public:
    virtual ~ILocalNotificationService() = default;
    virtual void Initialise(const std::vector<NotificationChannel>& channels) = 0;
    [[nodiscard]] virtual bool Initialised() const = 0;
    [[nodiscard]] virtual bool LocalNotificationsEnabled() const = 0;
    virtual void SetLocalNotificationsEnabled(bool enabled) = 0;
    /// Replaces a scheduled notification of the same id; the returned record may be changed.
    virtual LocalNotification& Schedule(LocalNotification notification) = 0;
    virtual void Cancel(std::int32_t id) = 0;
    [[nodiscard]] virtual std::vector<LocalNotification> Scheduled() const = 0;
};

} // namespace Template
