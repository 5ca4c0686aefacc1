// The reminder notifications of the template game manager: three early reminders one, two and
// three days after the first start, scheduled once, and a four-day reminder in one of five texts,
// scheduled again at every start and every return.

#include "data/save/SaveGameManager.h"
#include "engine/app/Application.h"
#include "template/manager/BasicTemplateGameManager.h"
#include "template/manager/LocalNotifications.h"

#include <fmt/format.h>

namespace Template {

namespace {

// The position in this array is also the reminder's id, so these take 0, 1 and 2 and
// LateReminderId must stay outside that range.
constexpr int EarlyReminderHours[] = {24, 48, 72};
constexpr int LateReminderHours = 96;
constexpr std::uint32_t LateReminderId = 3;
constexpr int LateReminderVariants = 5;

} // namespace

void BasicTemplateGameManager::SetupNotifications() {
    if (!ShowReminderNotifications())
        return;
    RegisterNotificationChannel(ReminderNotificationChannel, "reminder_name", "reminder_description",
                                NotificationStyle::Popup, false, false, false, false,
                                NotificationPrivacy::Public, std::nullopt);
}

bool BasicTemplateGameManager::ScheduledReminderNotifications() {
    return SaveGameManager().GetBoolean(ScheduledReminderNotificationsKey, false);
}

void BasicTemplateGameManager::SetScheduledReminderNotifications(bool value) {
    SaveGameManager().SetBoolean(ScheduledReminderNotificationsKey, value);
}

void BasicTemplateGameManager::ScheduleReminderNotifications() {
    if (!ShowReminderNotifications())
        return;
    // The flag is set only after the early reminders have been handed over. While notifications
    // are switched off it stays unset, so a later start or return tries again.
    if (LocalNotifications().LocalNotificationsEnabled() && !ScheduledReminderNotifications()) {
        for (std::uint32_t id = 0; id < std::size(EarlyReminderHours); ++id)
            ScheduleReminder(EarlyReminderHours[id], id, {}, true);
        SetScheduledReminderNotifications(true);
    }
    // The text is drawn afresh at each call, but the id stays 3. Variant 2 becomes the suffix
    // "_02", with the zero padding the text keys use.
    const int variant = Engine::Application::Current().GetRandom().Range(0, LateReminderVariants);
    ScheduleReminder(LateReminderHours, LateReminderId, fmt::format("_{:02}", variant), false);
}

void BasicTemplateGameManager::ScheduleReminder(int hours, std::uint32_t id, const std::string& suffix,
                                                bool reschedule) {
    // The hours pick both the text keys and the delay: 24 with no suffix gives
    // "reminder_24h_title", "reminder_24h_body" and 86400 seconds, while 96 with "_02" gives
    // "reminder_96h_title_02" and 345600 seconds.
    const std::string prefix = fmt::format("reminder_{:02}h_", hours);
    ScheduleNotification(reschedule, ReminderNotificationChannel, id, hours * 3600.0,
                         prefix + "title" + suffix, prefix + "body" + suffix, "reminder_small",
                         "reminder_large");
}

} // namespace Template
