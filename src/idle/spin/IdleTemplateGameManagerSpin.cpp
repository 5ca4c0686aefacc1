// The daily spin wheel's counters and adverts.

#include "data/save/SaveGameManager.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/rows/MetaDataStorageIdleGlobals.h"
#include "idle/spin/MetaDataStorageIdleSpin.h"

#include <algorithm>

namespace Template {

// A missing table gives an empty list instead of an error; SetupSpin takes that as a sign to
// switch the wheel off.
std::vector<MetaDataStorageIdleSpin*> IdleTemplateGameManager::SpinList() const {
    if (!HasData<MetaDataStorageIdleSpin>())
        return {};
    return CollectRows<MetaDataStorageIdleSpin, MetaDataStorageIdleSpin>();
}

int IdleTemplateGameManager::SpinDay() { return SaveGameManager().GetInt(SpinDayKey, FirstLaunchDay()); }

void IdleTemplateGameManager::SetSpinDay(int day) { SaveGameManager().SetInt(SpinDayKey, day); }

// Reading the count also starts the new day: on a day change the stored count is overwritten, so
// unused spins do not carry over. With spinsPerDay at 3, a player who left 2 yesterday has 3
// today, not 5.
int IdleTemplateGameManager::DailySpinCount() {
    if (CurrentDay() != SpinDay()) {
        SetSpinDay(CurrentDay());
        SetDailySpinCount(Globals().spinsPerDay);
    }
    return SaveGameManager().GetInt(DailySpinCountKey, Globals().spinsPerDay);
}

void IdleTemplateGameManager::SetDailySpinCount(int count) {
    SaveGameManager().SetInt(DailySpinCountKey, count);
}

void IdleTemplateGameManager::SpinAdvert(std::function<void()> onComplete, std::function<void()> onFailed,
                                         bool multiplier) {
    // An empty std::function throws when called, so the callback is wrapped and may be left out by
    // the caller.
    const std::function<void()> failed = [onFailed] {
        if (onFailed)
            onFailed();
    };
    const bool shown = ShowVideoReward(AdvertServedReason::Spin, std::move(onComplete), failed, failed,
                                       multiplier ? SpinMultiplierPlacement : SpinMoreSpinsPlacement);
    // An advert that could not start is reported through the same callback, so callers have one
    // failure path.
    if (!shown)
        failed();
}

void IdleTemplateGameManager::ScheduleSpinReminder() {
    // Due one day (86400 seconds) after the daily launch time: 3600 seconds after it, 82800
    // remain. A time already past is raised to 0 below.
    const double delay = DailyLaunchTime() + 86400.0 - RealEpochSeconds();
    ScheduleNotification(true, SpinNotificationChannel, 0u, std::max(delay, 0.0), "spin_title", "spin_body",
                         "spin_small", "spin_large");
    RequestEnableNotifications("spin_suggestion_title", "spin_suggestion_body", "enable_button");
}

} // namespace Template
