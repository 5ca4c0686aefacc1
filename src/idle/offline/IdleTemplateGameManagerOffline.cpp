// Offline earnings: the clocks stored at every pause, the gap measured at every return and at
// launch, the session count, and the reward priced from the economy.

#include "data/device/DeviceTime.h"
#include "data/save/SaveGameManager.h"
#include "engine/math/Saturate.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/entrance/Entrance.h"
#include "game/world/queues/Queue.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/rows/MetaDataStorageIdleAreasModifier.h"
#include "idle/rows/MetaDataStorageIdleGlobals.h"
#include "services/adverts/AdvertManager.h"
#include "template/analytics/TemplateAnalyticsManager.h"

#include <algorithm>
#include <cmath>

namespace Template {

namespace {

/// Whole cycles of `period` seconds in `duration`, in single precision as the tables are tuned.
int WholeCycles(int duration, float period) {
    return Engine::SaturateToInt(std::floor(static_cast<float>(duration) / period));
}

} // namespace

double IdleTemplateGameManager::OfflineTime() {
    const double fallback = SaveGameManager().HasKey(OfflineTimeKey)
                                ? static_cast<double>(SaveGameManager().GetInt(OfflineTimeKey, 0))
                                : RealEpochSeconds();
    return SaveGameManager().GetDouble(OfflineRealTimeKey, fallback);
}

void IdleTemplateGameManager::SetOfflineTime(double time) {
    SaveGameManager().SetDouble(OfflineRealTimeKey, time);
}

double IdleTemplateGameManager::OfflineUptime() {
    return SaveGameManager().GetDouble(OfflineUptimeKey, Uptime());
}

void IdleTemplateGameManager::SetOfflineUptime(double uptime) {
    SaveGameManager().SetDouble(OfflineUptimeKey, uptime);
}

bool IdleTemplateGameManager::HasBeenOffline() {
    return SaveGameManager().GetBoolean(HasBeenOfflineKey, false);
}

void IdleTemplateGameManager::SetHasBeenOffline(bool value) {
    SaveGameManager().SetBoolean(HasBeenOfflineKey, value);
}

double IdleTemplateGameManager::Uptime() const { return Torvane::SteadyTime::Now(); }

int IdleTemplateGameManager::MaximumOfflineTime() { return Globals().maximumOfflineTime; }

double IdleTemplateGameManager::MaximumOfflineReward() {
    return GetOfflineReward(Globals().maximumOfflineTime);
}

void IdleTemplateGameManager::StoreOfflineClocks() {
    SetOfflineTime(RealEpochSeconds());
    SetOfflineUptime(Uptime());
    SaveGameManager().SetString(OfflineBootKey, Torvane::SteadyTime::BootId());
}

void IdleTemplateGameManager::OnPauseOffline(bool paused) {
    // Before the launch's return has read them, the clocks of the last run must stay as they are.
    if (!onlineAtLaunch)
        return;
    if (paused) {
        StoreOfflineClocks();
        ScheduleOfflineNotification();
    } else {
        Online();
    }
    UpdateCampaignOfflineTime();
}

void IdleTemplateGameManager::ScheduleOfflineNotification() {
    if (!NotificationManagerInitialised())
        return;
    const double delay =
        std::max(MinimumOfflineNotificationTime, static_cast<double>(MaximumCampaignOfflineTime()));
    ScheduleNotification(false, OfflineNotificationChannel, 0u, delay, "offline_title", "offline_body", "",
                         "");
}

void IdleTemplateGameManager::UpdateCampaignOfflineTime() {
    SetCampaignOfflineTime((CampaignTimeRemaining() + 3599) / 3600 * 3600);
}

int IdleTemplateGameManager::OfflineGap() {
    const int wall = Engine::SaturateToInt(OnlineTime - OfflineTime());
    const int steady = Engine::SaturateToInt(OnlineUptime - OfflineUptime());
    // An uptime of another boot says nothing about the time away; saves without a boot keep the rule.
    const std::string boot = SaveGameManager().GetString(OfflineBootKey, "");
    if (!boot.empty() && boot != Torvane::SteadyTime::BootId())
        return wall;
    return steady > 0 ? steady : wall;
}

int IdleTemplateGameManager::DebugOffline() { return OfflineGap(); }

void IdleTemplateGameManager::Online() {
    OnlineTime = RealEpochSeconds();
    OnlineUptime = Uptime();
    onlineAtLaunch = true;
    const int gap = OfflineGap();
    const int duration = std::min(gap, MaximumCampaignOfflineTime());
    CountSession(gap);
    // The desktop keeps no list of delivered notifications, so there are none to dismiss here.
    if (!TutorialRunning() && duration >= 1)
        GrantOffline(duration, gap);
    // The absence is paid, or pending in the save until collected: a kill from here on must neither
    // pay it again at the next launch nor lose it.
    StoreOfflineClocks();
    SaveGameManager().Save();
}

void IdleTemplateGameManager::CountSession(int gap) {
    if (gap <= SessionTimeoutSeconds)
        return;
    if (CurrentDay() == SessionDay()) {
        SetDailySessionCount(DailySessionCount() + 1);
        return;
    }
    SetSessionDay(CurrentDay());
    SetDailySessionCount(1);
    SetDailyLaunchTime(RealEpochSeconds());
}

void IdleTemplateGameManager::GrantOffline(int duration, int gap) {
    std::shared_ptr<DeferredCurrencyChange> reward = UpdateOfflineEarnings(duration);
    // Read before a release empties it, so that what was paid is what is logged.
    const double amount = reward->Amount();
    const auto* adverts = AdvertManager();
    const bool videoOnScreen = adverts && adverts->DisplayingAdvert(AdType::VideoReward);
    if (duration < Globals().minimumOfflineTime || videoOnScreen || offlineDisabled) {
        reward->Release();
    } else {
        OfflineHasEnded.Invoke(duration, reward, gap, MaximumCampaignOfflineTime());
        SetHasBeenOffline(true);
    }
    LogCurrencySource("Offline", std::to_string(duration), amount);
}

std::shared_ptr<IdleTemplateGameManager::DeferredCurrencyChange>
IdleTemplateGameManager::UpdateOfflineEarnings(double duration) {
    return std::make_shared<DeferredCurrencyChange>(*this, GetOfflineReward(Engine::SaturateToInt(duration)));
}

double IdleTemplateGameManager::GetOfflineReward(int duration) {
    const int cycles = WholeCycles(duration, Globals().cycleTime);
    double areaEarnings = 0;
    for (const auto& [areaName, row] : areaModifyMap)
        if (GetAreaUnlocked(areaName))
            areaEarnings += GetProductValue(areaName, Zone()) * cycles;
    auto* buildings = BuildingsController();
    ::Game::Entrance* entrance = buildings ? buildings->GetEntrance() : nullptr;
    if (!entrance)
        return areaEarnings;
    const float busTrip =
        static_cast<float>(GetTime(IdleUpgrade::InputRate, Template::Name(AreaId::BusStop), 0, Zone()));
    const double bus = static_cast<double>(WholeCycles(duration, busTrip)) *
                       GetAreaProcessingCapacity(IdleUpgrade::InputCapacity1, AreaId::BusStop);
    double gates = 0;
    for (const Engine::Ref<::Game::Queue>& queue : entrance->Queues())
        if (queue && queue->GetSceneObject().ActiveInHierarchy())
            gates += WholeCycles(duration, queue->OfflineInterval());
    return areaEarnings + std::min(bus, gates) * Globals().entryValue *
                              GetGameValueMuliplier(IdleUpgrade::Product, 0, Zone());
}

} // namespace Template
