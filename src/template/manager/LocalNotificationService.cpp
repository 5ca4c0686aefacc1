/*
 * Keeps the list of local notifications in memory and mirrors it to a JSON file, so that the
 * schedule outlives the run. OnCreated finds the folder and loads the file; after that Schedule,
 * Cancel, the enabled switch and a return to the foreground each rewrite the whole file. A running
 * count stamps each notice as it is scheduled, and the count noted on pausing separates those set
 * before the pause from those set since.
 */
#include "template/manager/LocalNotificationService.h"

#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "platform/device/DataFolders.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

VANTREL_REGISTER(Template::LocalNotificationService)

namespace Template {

namespace {

// The seven numbers are stored by position, so their order must stay the one DateTimeFromJson
// reads.
nlohmann::json ToJson(const Engine::LocalDateTime& time) {
    return {time.year, time.month, time.day, time.hour, time.minute, time.second, time.utcOffsetSeconds};
}

// A missing or non-numeric element throws a json exception, which Read catches.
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

} // namespace

void LocalNotificationService::OnCreated() {
    // Without the folders service the path stays empty, and Read and Write then do nothing: the
    // schedule lives in memory only.
    if (auto* folders = Engine::Application::Current().GetServices().Find<::Platform::DataFolders>())
        path = folders->state / FileName;
    Read();
}

void LocalNotificationService::OnPaused(bool paused) {
    if (paused) {
        pendingUpTo = scheduleCount;
        return;
    }
    // In the foreground the device clears every notice it held, delivered or still ahead, and
    // schedules again those that asked for it, at their own times. What the game set since it came
    // back (a return's handlers may run before this one) is not touched.
    std::erase_if(scheduled, [this](const LocalNotification& each) {
        // With stamps 1 and 2 set before the pause, pendingUpTo is 2; a notice stamped 3 by an
        // earlier return handler stays, while 1 and 2 go unless they ask to be rescheduled. One
        // read from the file has no stamp and counts as older.
        const auto stamp = scheduledAt.find(each.Id);
        return !each.Reschedule && (stamp == scheduledAt.end() || stamp->second <= pendingUpTo);
    });
    // Stamps whose notice has just been removed go too, so the map does not outgrow the list.
    std::erase_if(scheduledAt, [this](const auto& each) {
        return std::none_of(scheduled.begin(), scheduled.end(), [&](const LocalNotification& notification) {
            return notification.Id == each.first;
        });
    });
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
    // Removing the old entry first keeps one notice per id. The returned reference points into the
    // vector, so it holds only until the list next changes.
    std::erase_if(scheduled, [&](const LocalNotification& each) { return each.Id == notification.Id; });
    scheduledAt[notification.Id] = ++scheduleCount;
    scheduled.push_back(std::move(notification));
    Write();
    return scheduled.back();
}

void LocalNotificationService::Cancel(std::int32_t id) {
    std::erase_if(scheduled, [id](const LocalNotification& each) { return each.Id == id; });
    scheduledAt.erase(id);
    Write();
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
        // Set before the entries are read, so the switch keeps its stored value even when a bad
        // entry empties the list.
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
    // The old file stays in place while the new text is written beside it; the inner block closes
    // the stream before the rename.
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
