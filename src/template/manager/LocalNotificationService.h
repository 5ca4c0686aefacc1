#pragma once

#include "engine/object/Component.h"
#include "template/manager/LocalNotifications.h"

#include <cstdint>
#include <filesystem>
#include <unordered_map>
#include <vector>

namespace Template {

/// The device's local notifications on a desktop: the schedule is kept in a file of the state folder
/// (rewritten at every change), so that a later run can see and cancel what an earlier one scheduled.
/// Coming to the foreground clears every notice and schedules again those that asked for it.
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

    std::filesystem::path path; // empty: nothing is kept
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> scheduled;
    // When each notice was set, counted in calls to `Schedule`; the device holds those set up to
    // `pendingUpTo` when the game went to the background. A notice read from the file counts as 0.
    std::unordered_map<std::int32_t, std::uint64_t> scheduledAt;
    std::uint64_t scheduleCount = 0;
    std::uint64_t pendingUpTo = 0;
    bool initialised = false;
    bool enabled = true;
};

} // namespace Template
