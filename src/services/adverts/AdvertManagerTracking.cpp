// The accounting of rewarded videos, the tracking status and the advertising identifier.

#include "core/managers/Initialiser.h"
#include "data/json/JsonDotNetHelper.h"
#include "data/save/PreferencesHelper.h"
#include "data/save/SaveGameManager.h"
#include "engine/app/Application.h"
#include "platform/adverts/AdvertisingIdentifierService.h"
#include "platform/store/PreferenceStore.h"
#include "services/adverts/AdvertManager.h"

#include <cmath>

namespace Torvane::Utilities::Adverts {

namespace {

// Tracking status and debug flags live in this store, whereas the video windows and the completion
// time go through the save game manager.
Platform::PreferenceStore& Preferences() {
    return Engine::Application::Current().GetServices().Get<Platform::PreferenceStore>();
}

} // namespace

// These names belong to the saved format: changing them would leave windows already stored in
// players' saves unread.
void AdvertManager::TrackingWindow::DescribeJson(JsonClass<TrackingWindow>& json) {
    json.Field("EpochHour", &TrackingWindow::epochHour, SerialiseNameAttribute{"eh"});
    json.Field("RewardedCount", &TrackingWindow::rewardedCount, SerialiseNameAttribute{"rc"});
}

// Whole hours, with the fraction dropped: 7199 seconds gives hour 1 and 7200 gives hour 2.
int AdvertManager::GetEpochHour(double epochSeconds) {
    return static_cast<int>(std::trunc(epochSeconds / 3600.0));
}

int AdvertManager::EpochHour() const { return GetEpochHour(RealEpochSeconds()); }

// Parses the saved list on first use, then hands out the cached vector itself, so callers edit the
// cache directly and must call `StoreTrackingWindowList` to save their changes.
std::vector<AdvertManager::TrackingWindow>& AdvertManager::TrackingWindowList() {
    if (cachedTrackingWindowList)
        return *cachedTrackingWindowList;
    // A list that does not read counts as empty, so that counting a video never fails.
    const auto stored = JsonDotNetHelper::DeserialiseObject<std::vector<std::optional<TrackingWindow>>>(
        GetSaveGameManager().GetString(TrackingWindowListKey, "[]"), false, JsonTypeHandling::Auto);
    // Filling the optional before looking at the result means an unreadable list is cached as
    // empty, not parsed again at each call.
    cachedTrackingWindowList.emplace();
    if (stored)
        for (const std::optional<TrackingWindow>& window : *stored)
            if (window)
                cachedTrackingWindowList->push_back(*window);
    return *cachedTrackingWindowList;
}

// Keeps the newest window at the front, adding one when the hour has changed. The reference points
// into the vector, so it must not be held across a later insert or erase.
AdvertManager::TrackingWindow& AdvertManager::CurrentTrackingWindow() {
    std::vector<TrackingWindow>& list = TrackingWindowList();
    const int hour = EpochHour();
    if (list.empty() || list.front().epochHour != hour)
        list.insert(list.begin(), TrackingWindow(hour));
    return list.front();
}

// Drops expired windows, then saves the rest. At hour 1000 the limit is 832: a window of hour 832
// goes, one of 833 stays, which leaves 168 hours including the current one.
void AdvertManager::StoreTrackingWindowList() {
    std::vector<TrackingWindow>& list = TrackingWindowList();
    const int expire = EpochHour() - HoursInWeek;
    const auto first = std::find_if(list.begin(), list.end(), [expire](const TrackingWindow& window) {
        return window.epochHour <= expire;
    });
    // Relies on the newest-first order: everything behind the first expired window is taken to be
    // older still.
    list.erase(first, list.end());
    GetSaveGameManager().SetString(TrackingWindowListKey,
                                   JsonDotNetHelper::SerialiseObject(list, false, JsonTypeHandling::Auto));
}

double AdvertManager::VideoRewardCompleteTime() {
    return GetSaveGameManager().GetDouble(RewardedVideoCompleteKey, 0);
}

void AdvertManager::SetVideoRewardCompleteTime(double value) {
    GetSaveGameManager().SetDouble(RewardedVideoCompleteKey, value);
}

void AdvertManager::OnRewardedVideoWatched() {
    CurrentTrackingWindow().rewardedCount += 1;
    StoreTrackingWindowList();
    // This time feeds `TimeSinceVideoRewardComplete`; the hourly windows are too coarse for that.
    SetVideoRewardCompleteTime(RealEpochSeconds());
}

// Other advert types are ignored. The completion time is left alone, so a simulated video does not
// restart `TimeSinceVideoRewardComplete`.
void AdvertManager::TrackDebugAdvert(AdType type) {
    if (type != AdType::VideoReward)
        return;
    CurrentTrackingWindow().rewardedCount += 1;
    StoreTrackingWindowList();
}

std::map<int, int> AdvertManager::DailyVideoRewardCount() {
    std::map<int, int> days;
    const int hour = EpochHour();
    for (const TrackingWindow& window : TrackingWindowList())
        days[(hour - window.epochHour) / HoursInDay] += window.rewardedCount;
    return days;
}

// Windows count whole, so the result can include videos outside the exact seconds: a range from
// 7000 to 7300 takes in all of hours 1 and 2.
int AdvertManager::GetVideoRewardCount(double startTime, double endTime) {
    const int start = GetEpochHour(startTime);
    const int end = GetEpochHour(endTime);
    int count = 0;
    for (const TrackingWindow& window : TrackingWindowList())
        if (window.epochHour >= start && window.epochHour <= end)
            count += window.rewardedCount;
    return count;
}

// With no video recorded the stored time reads as 0, so the result is the full time since the
// epoch, which passes for a very long wait.
double AdvertManager::TimeSinceVideoRewardComplete() {
    return RealEpochSeconds() - VideoRewardCompleteTime();
}

Analytics::Tracking AdvertManager::TrackingStatus() const {
    return PreferencesHelper::GetEnumeration(Preferences(), TrackingStatusKey, Analytics::Tracking::Unknown);
}

void AdvertManager::SetTrackingStatus(Analytics::Tracking value) {
    // Setting the current value again neither writes nor raises the event.
    if (value == TrackingStatus())
        return;
    PreferencesHelper::SetEnumeration(Preferences(), TrackingStatusKey, value);
    // Raised after the write, so a listener that calls `TrackingStatus` reads the new value.
    TrackingStatusHasChanged.Invoke(value);
}

// The advertising identifier.

void AdvertManager::Refresh() {
    // Until the next answer arrives, newly registered callbacks wait instead of being called at
    // once with the old identifier.
    identifierReady = false;
    RefreshTracking();
}

bool AdvertManager::RefreshTracking() {
    Engine::Ref<AdvertManager> self(*this);
    // The reference is tested when the service answers, as the manager may be gone by then. The
    // queued call tests its own reference again before running, which is what lets the inner
    // lambda capture the plain pointer. The service's third value is ignored.
    const auto answer = [self](const std::string& id, bool tracking, const std::string&) {
        if (AdvertManager* manager = self.Get())
            manager->SafeInvoke<std::string, bool>(id, tracking, [manager](std::string value, bool allowed) {
                manager->SetIdentifier(value, allowed);
            });
    };
    auto* service =
        Engine::Application::Current().GetServices().Find<Platform::IAdvertisingIdentifierService>();
    // Without a service, an empty identifier with tracking off takes the same queued path, so
    // waiting callbacks are still called.
    if (service)
        service->Request(answer);
    else
        answer({}, false, {});
    identifierSupported = true;
    return true;
}

void AdvertManager::SetIdentifier(const std::string& id, bool tracking) {
    identifier = id;
    trackingEnabled = tracking;
    // The values are set before the flag and the callbacks, which read them through the getters.
    identifierReady = true;
    IdentifierReadyAction.Invoke();
}

CallbackList<>::Id AdvertManager::RegisterIdentifierReadyAction(std::function<void()> action) {
    // Copied because `action` is moved into the list on the next line. An immediate call runs
    // before the caller has received the id, and the callback stays registered for later answers.
    const std::function<void()> call = action;
    const CallbackList<>::Id id = IdentifierReadyAction.Add(std::move(action));
    if (identifierReady && call)
        call();
    return id;
}

void AdvertManager::UnregisterIdentifierReadyAction(CallbackList<>::Id action) {
    IdentifierReadyAction.Remove(action);
}

// Debug options.

bool AdvertManager::DebugForceGdpr() const {
    return PreferencesHelper::GetBoolean(Preferences(), DebugForceGdprKey, false);
}
bool AdvertManager::DebugForceNonGdpr() const {
    return PreferencesHelper::GetBoolean(Preferences(), DebugForceNonGdprKey, false);
}
bool AdvertManager::DebugForceCcpa() const {
    return PreferencesHelper::GetBoolean(Preferences(), DebugForceCcpaKey, false);
}
bool AdvertManager::DebugForceAtt() const {
    return PreferencesHelper::GetBoolean(Preferences(), DebugForceAttKey, false);
}

void AdvertManager::SetDebugForceGdpr(bool value) { SetDebugRegime(DebugForceGdprKey, value); }
void AdvertManager::SetDebugForceNonGdpr(bool value) { SetDebugRegime(DebugForceNonGdprKey, value); }
void AdvertManager::SetDebugForceCcpa(bool value) { SetDebugRegime(DebugForceCcpaKey, value); }

// Leaves the three privacy regime flags as they are, unlike the setters above.
void AdvertManager::SetDebugForceAtt(bool value) {
    PreferencesHelper::SetBoolean(Preferences(), DebugForceAttKey, value);
    (void)Preferences().Flush();
    Engine::Application::Current().RequestExit();
}

// Keeps at most one of the three regime keys stored: with GDPR forced, forcing CCPA deletes the
// GDPR key. Passing false clears the other two as well.
void AdvertManager::SetDebugRegime(const char* key, bool value) {
    Platform::PreferenceStore& store = Preferences();
    PreferencesHelper::SetBoolean(store, key, value);
    for (const char* other : {DebugForceGdprKey, DebugForceNonGdprKey, DebugForceCcpaKey})
        if (std::string_view(other) != key)
            store.Delete(other);
    (void)store.Flush();
    Engine::Application::Current().RequestExit();
}

} // namespace Torvane::Utilities::Adverts
