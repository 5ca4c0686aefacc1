#pragma once

#include "engine/object/Component.h"
#include "template/manager/LocalNotifications.h"

#include <filesystem>
#include <vector>

namespace Template {

/// The device's local notifications on a desktop: the schedule is kept in a file of the state folder
/// (rewritten at every change), so that a later run can see and cancel what an earlier one scheduled.
/// Coming to the foreground clears what was due and schedules again what asked for it.
class LocalNotificationService final : public Engine::Component, public ILocalNotificationService {
    VANTREL_TYPE(LocalNotificationService, Engine::Component)
public:
    static constexpr const char* FileName = "notifications.json";

    void OnCreated() override;
    void OnPaused(bool paused) override;

    void Initialise(const std::vector<NotificationChannel>& channels) override;
    [[nodiscard]] bool Initialised() const override { return initialised; }
    [[nodiscard]] bool LocalNotificationsEnabled() const override { return enabled; }
    void SetLocalNotificationsEnabled(bool value) override;
    LocalNotification& Schedule(LocalNotification notification) override;
    void Cancel(std::int32_t id) override;
    [[nodiscard]] std::vector<LocalNotification> Scheduled() const override { return scheduled; }
    [[nodiscard]] const std::vector<NotificationChannel>& Channels() const { return channels; }

private:
    void Read();
    void Write() const;
    [[nodiscard]] bool Due(const LocalNotification& notification) const;

    std::filesystem::path path; // empty: nothing is kept
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> scheduled;
    bool initialised = false;
    bool enabled = true;
};

} // namespace Template
