#include "template/manager/LocalNotificationService.h"

#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "platform/device/DataFolders.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

VANTREL_REGISTER(Template::LocalNotificationService)

namespace Template {

namespace {

nlohmann::json ToJson(const Engine::LocalDateTime& time) {
    return {time.year, time.month, time.day, time.hour, time.minute, time.second, time.utcOffsetSeconds};
}

Engine::LocalDateTime DateTimeFromJson(const nlohmann::json& json) {
    Engine::LocalDateTime time;
    time.year = json.at(0).get<int>();
    time.month = json.at(1).get<int>();
    time.day = json.at(2).get<int>();
    time.hour = json.at(3).get<int>();
    time.minute = json.at(4).get<int>();
    time.second = json.at(5).get<int>();
    time.utcOffsetSeconds = json.at(6).get<int>();
    return time;
}

/// Days from 1970-01-01 of a civil date.
long long DaysFromCivil(int year, int month, int day) {
    year -= month <= 2;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

/// The UTC seconds of a local date and time.
double UtcSecondsOf(const Engine::LocalDateTime& time) {
    return static_cast<double>(DaysFromCivil(time.year, time.month, time.day)) * 86400 + time.hour * 3600 +
           time.minute * 60 + time.second - time.utcOffsetSeconds;
}

} // namespace

void LocalNotificationService::OnCreated() {
    if (auto* folders = Engine::Application::Current().GetServices().Find<::Platform::DataFolders>())
        path = folders->state / FileName;
    Read();
}

void LocalNotificationService::OnPaused(bool paused) {
    if (paused)
        return;
    // In the foreground the device clears what was delivered; what asked for it comes again.
    std::erase_if(scheduled, [this](const LocalNotification& each) { return Due(each) && !each.Reschedule; });
    Write();
}

void LocalNotificationService::Initialise(const std::vector<NotificationChannel>& value) {
    channels = value;
    initialised = true;
}

void LocalNotificationService::SetLocalNotificationsEnabled(bool value) {
    enabled = value;
    Write();
}

LocalNotification& LocalNotificationService::Schedule(LocalNotification notification) {
    std::erase_if(scheduled, [&](const LocalNotification& each) { return each.Id == notification.Id; });
    scheduled.push_back(std::move(notification));
    Write();
    return scheduled.back();
}

void LocalNotificationService::Cancel(std::int32_t id) {
    std::erase_if(scheduled, [id](const LocalNotification& each) { return each.Id == id; });
    Write();
}

bool LocalNotificationService::Due(const LocalNotification& notification) const {
    return UtcSecondsOf(notification.DeliveryTime) <= Engine::Application::Current().GetClock().UtcSeconds();
}

void LocalNotificationService::Read() {
    if (path.empty())
        return;
    std::ifstream file(path);
    if (!file)
        return;
    std::stringstream text;
    text << file.rdbuf();
    try {
        const nlohmann::json json = nlohmann::json::parse(text.str());
        enabled = json.value("enabled", true);
        for (const nlohmann::json& each : json.value("scheduled", nlohmann::json::array()))
            scheduled.push_back({each.at("id").get<std::int32_t>(), each.value("title", ""),
                                 each.value("body", ""), each.value("group", ""), each.value("smallIcon", ""),
                                 each.value("largeIcon", ""), DateTimeFromJson(each.at("time")),
                                 each.value("reschedule", false)});
    } catch (const nlohmann::json::exception&) {
        // A damaged schedule is dropped: notifications are reminders, not data.
        scheduled.clear();
    }
}

void LocalNotificationService::Write() const {
    if (path.empty())
        return;
    nlohmann::json list = nlohmann::json::array();
    for (const LocalNotification& each : scheduled)
        list.push_back({{"id", each.Id},
                        {"title", each.Title},
                        {"body", each.Body},
                        {"group", each.Group},
                        {"smallIcon", each.SmallIcon},
                        {"largeIcon", each.LargeIcon},
                        {"time", ToJson(each.DeliveryTime)},
                        {"reschedule", each.Reschedule}});
    const nlohmann::json json{{"enabled", enabled}, {"scheduled", list}};
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    const std::filesystem::path aside = path.string() + ".new";
    {
        std::ofstream file(aside, std::ios::trunc);
        file << json.dump();
        if (!file)
            return;
    }
    std::filesystem::rename(aside, path, ignored);
}

} // namespace Template
