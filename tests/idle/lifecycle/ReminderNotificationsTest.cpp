// The reminders that ask the player back: three early ones a day apart, set once from the first start
// with notifications on, and a four-day one in one of five texts, set again at every start and return.

#include "idle/support/IdleManagerFixture.h"
#include "template/manager/LocalNotificationService.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

namespace {

using Template::BasicTemplateGameManager;
using Template::LocalNotification;

constexpr double Hour = 3600;

/// Seconds since 1970 of a local date and time.
double UtcSecondsOf(const Engine::LocalDateTime& time) {
    int year = time.year - (time.month <= 2);
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (time.month + (time.month > 2 ? -3 : 9)) + 2) / 5 + time.day - 1;
    const long long days =
        era * 146097 + yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear - 719468;
    return static_cast<double>(days) * 86400 + time.hour * 3600 + time.minute * 60 + time.second -
           time.utcOffsetSeconds;
}

class ReminderNotificationsOff : public IdleTest::IdleManagerFixture {
protected:
    Template::LocalNotificationService& Service() const {
        return dynamic_cast<Template::LocalNotificationService&>(manager->LocalNotifications());
    }
    std::optional<LocalNotification> Reminder(std::uint32_t id) const {
        const std::int32_t number = BasicTemplateGameManager::GetNotificationId(
            BasicTemplateGameManager::ReminderNotificationChannel, id);
        for (const LocalNotification& each : Service().Scheduled())
            if (each.Id == number)
                return each;
        return std::nullopt;
    }
    std::vector<std::uint32_t> ReminderIds() const {
        std::vector<std::uint32_t> ids;
        for (std::uint32_t id = 0; id < 4; ++id)
            if (Reminder(id))
                ids.push_back(id);
        return ids;
    }
    /// Hours from now until the reminder is delivered.
    double HoursUntil(std::uint32_t id) const {
        return (UtcSecondsOf(Reminder(id)->DeliveryTime) - clock->UtcSeconds()) / Hour;
    }
    bool Scheduled() const { return manager->ScheduledReminderNotifications(); }
    long RemindersInSchedule() const {
        const std::vector<LocalNotification> scheduled = Service().Scheduled();
        return std::count_if(scheduled.begin(), scheduled.end(),
                             [](const LocalNotification& each) { return each.Group == "reminder"; });
    }
};

/// The manager answers as the game's does.
class ReminderNotifications : public ReminderNotificationsOff {
protected:
    ReminderNotifications() { IdleTest::TestIdleGameManager::showReminders = true; }
    ~ReminderNotifications() override { IdleTest::TestIdleGameManager::showReminders = false; }
};

TEST_F(ReminderNotifications, TheFirstStartSetsAllFourOnTheirChannelAndLaterStartsOnlyTheLastOne) {
    Launch();
    ASSERT_EQ(ReminderIds(), (std::vector<std::uint32_t>{0, 1, 2, 3}));
    EXPECT_TRUE(Scheduled());
    const auto& channels = Service().Channels();
    EXPECT_TRUE(std::any_of(channels.begin(), channels.end(), [](const auto& channel) {
        return channel.Id == "reminder" && channel.Style == Template::NotificationStyle::Popup &&
               channel.Privacy == Template::NotificationPrivacy::Public && !channel.ShowsBadge &&
               !channel.Vibrates;
    }));
    const struct {
        std::uint32_t id;
        double hours;
        bool reschedule;
    } table[] = {{0, 24, true}, {1, 48, true}, {2, 72, true}, {3, 96, false}};
    for (const auto& row : table) {
        const LocalNotification reminder = *Reminder(row.id);
        EXPECT_NEAR(HoursUntil(row.id), row.hours, 1.0 / 60) << row.id;
        EXPECT_EQ(reminder.Reschedule, row.reschedule) << row.id;
        EXPECT_EQ(reminder.Group, "reminder");
        EXPECT_EQ(reminder.SmallIcon, "reminder_small");
        EXPECT_EQ(reminder.LargeIcon, "reminder_large");
    }
    Quit();
    // The schedule lives on the device; a new start on a fresh device sees only what it sets itself.
    Launch();
    EXPECT_EQ(ReminderIds(), (std::vector<std::uint32_t>{3}));
}

TEST_F(ReminderNotifications, WithNotificationsOffOnlyTheLastOneIsSetAndTheEarlyOnesWaitUntilTheyAreOn) {
    Launch();
    manager->SetNotificationsEnabled(false);
    manager->SetScheduledReminderNotifications(false);
    Quit();
    Launch();
    EXPECT_EQ(ReminderIds(), (std::vector<std::uint32_t>{3}));
    EXPECT_FALSE(Scheduled());
    manager->SetNotificationsEnabled(true);
    Quit();
    clock->Advance(10 * Hour);
    Launch();
    EXPECT_EQ(ReminderIds(), (std::vector<std::uint32_t>{0, 1, 2, 3}));
    EXPECT_NEAR(HoursUntil(0), 24, 1.0 / 60) << "counted from the start that could set them";
    EXPECT_TRUE(Scheduled());
}

// Back in the foreground the device drops what was delivered without asking to come again; the last
// reminder is set anew, four days from the return, while the early ones keep their times.
TEST_F(ReminderNotifications, EachReturnSetsTheLastOneFourDaysAheadAndTheEarlyOnesKeepTheirTimes) {
    Launch();
    const Engine::LocalDateTime firstEarly = Reminder(0)->DeliveryTime;
    std::set<std::string> titles;
    for (int i = 0; i < 40; ++i) {
        Away(Hour);
        ASSERT_TRUE(Reminder(3));
        EXPECT_NEAR(HoursUntil(3), 96, 1.0 / 60);
        titles.insert(Reminder(3)->Title);
    }
    EXPECT_EQ(Reminder(0)->DeliveryTime, firstEarly);
    EXPECT_EQ(titles.size(), 5u) << "one of five texts, drawn again at each return";

    // Five days away: every reminder is due. The early ones asked to come again; the last one is
    // replaced by the one this return sets.
    Away(120 * Hour);
    EXPECT_EQ(ReminderIds(), (std::vector<std::uint32_t>{0, 1, 2, 3}));
    EXPECT_EQ(Reminder(0)->DeliveryTime, firstEarly);
    EXPECT_NEAR(HoursUntil(3), 96, 1.0 / 60);
    EXPECT_EQ(RemindersInSchedule(), 4);
}

// A notice set for later without asking to come again, as the one about a full base that leaving
// sets, must not reach a player who is back already.
TEST_F(ReminderNotificationsOff, AReturnClearsEveryNoticeThatDidNotAskToComeAgain) {
    Launch();
    Engine::LocalDateTime later = Engine::DateTimeAt(clock->UtcSeconds() + 10 * Hour, 0);
    Service().Schedule({7, "ahead", "", "test", "", "", later, false});
    Service().Schedule({8, "again", "", "test", "", "", later, true});
    Service().Schedule(
        {9, "delivered", "", "test", "", "", Engine::DateTimeAt(clock->UtcSeconds(), 0), false});
    Away(Hour);
    std::vector<std::int32_t> left;
    for (const LocalNotification& each : Service().Scheduled())
        if (each.Group == "test")
            left.push_back(each.Id);
    EXPECT_EQ(left, (std::vector<std::int32_t>{8}));
}

TEST_F(ReminderNotificationsOff, WithoutTheGamesAnswerThereIsNoReminderChannelAndNoReminder) {
    Launch();
    for (const auto& channel : Service().Channels())
        EXPECT_NE(channel.Id, "reminder");
    EXPECT_EQ(RemindersInSchedule(), 0);
    Away(Hour);
    EXPECT_EQ(RemindersInSchedule(), 0);
    EXPECT_FALSE(Scheduled());
}

} // namespace
