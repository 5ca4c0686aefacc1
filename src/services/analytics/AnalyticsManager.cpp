/*
 * Gathers the game's analytics reports and fans each one out to the back ends. The first Activate
 * creates the controllers; each activation then flushes the three caches and runs the waiting
 * callbacks. Deactivate makes later reports go to the caches again but keeps the controllers. Two
 * flags steer this: initialised says that the controllers exist, activated that reports may go
 * out. Experiment and segment wait for the first flag, reports for the second.
 */
#include "services/analytics/AnalyticsManager.h"

#include "core/execution/ExecutionManager.h"
#include "core/managers/Initialiser.h"
#include "core/reflection/TypeHelper.h"
#include "engine/types/Register.h"
#include "services/analytics/EventAnalyticsServiceManager.h"
#include "services/analytics/IAnalyticsController.h"

VANTREL_REGISTER(Torvane::Analytics::AnalyticsManager)
VANTREL_ENUM(Torvane::Analytics::Tracking, Unknown, Enabled, Disabled)
VANTREL_ENUM(Torvane::Analytics::TotalPlayTime, FiveMinutes)
VANTREL_ENUM(Torvane::Analytics::AdvertType, Banner, Interstitial, VideoReward, OfferWall)
VANTREL_ENUM(Torvane::Analytics::AdvertMode, Shown, Failure, Clicked, Reward)

namespace Torvane::Analytics {

// Defined here, where IAnalyticsController is a complete type: the header only declares it, and
// destroying the vector of unique_ptr needs the full definition.
AnalyticsManager::AnalyticsManager() = default;
AnalyticsManager::~AnalyticsManager() = default;

ExecutionManager* AnalyticsManager::GetExecutionManager() const { return executionManager.Get(); }

EventAnalyticsServiceManager* AnalyticsManager::GetEventAnalyticsServiceManager() const {
    return eventServiceManager.Get();
}

// Both references must be set before the first Activate, since the event analytics controller
// reads the service manager through this class during its setup and drops its reports without one.
void AnalyticsManager::OnRegister() {
    Manager::OnRegister();
    executionManager = &GetInitialiser()->AcquireManager<ExecutionManager>();
    eventServiceManager = &GetInitialiser()->AcquireManager<EventAnalyticsServiceManager>();
}

// Drops whatever is still cached at this point. The player id read here is the one the first
// Activate hands to the controllers, so this has to run before it.
void AnalyticsManager::OnInitialise() {
    Manager::OnInitialise();
    cachedEvents.clear();
    cachedAdverts.clear();
    cachedAdvertRevenue.clear();
    playerId = GetPlayerId();
}

void AnalyticsManager::Activate() {
    if (activated)
        return;
    if (initialised)
        ForEachController([](IAnalyticsController& each) { each.Activate(); });
    else
        InitialiseControllers(playerId);
    // Flushed while activated is still false, so a report that a back end makes through this
    // manager meanwhile joins a cache instead of overtaking older ones.
    FlushCaches();
    activated = true;
    // The list is emptied before its callbacks run, so each runs for one activation only. A
    // callback that registers another finds activated already true, and the new one runs at once.
    std::exchange(HasActivated, {}).Invoke();
}

// Sends custom events first, then adverts, then revenue; the order of reporting is kept within
// each kind, not across them. The size is read again on each pass, so an entry appended to the
// list being walked is sent too. It calls the controllers directly because common parameters and
// the revenue total were dealt with when the report was made.
void AnalyticsManager::FlushCaches() {
    // Copies: a back end may report while the caches are being sent.
    for (std::size_t i = 0; i < cachedEvents.size(); ++i) {
        const Event event = cachedEvents[i];
        ForEachController([&](IAnalyticsController& each) { each.LogCustomEvent(event.name, event.data); });
    }
    cachedEvents.clear();
    for (std::size_t i = 0; i < cachedAdverts.size(); ++i) {
        const Advert advert = cachedAdverts[i];
        ForEachController([&](IAnalyticsController& each) {
            each.LogAdvert(advert.type, advert.mode, AdvertProvider, advert.placement);
        });
    }
    cachedAdverts.clear();
    for (std::size_t i = 0; i < cachedAdvertRevenue.size(); ++i) {
        const RevenueData revenue = cachedAdvertRevenue[i];
        ForEachController([&](IAnalyticsController& each) { each.LogAdvertRevenue(revenue); });
    }
    cachedAdvertRevenue.clear();
}

void AnalyticsManager::InitialiseControllers(const std::string& id) {
    std::vector<std::unique_ptr<IAnalyticsController>> made;
    for (const Implementation<IAnalyticsController>& each :
         TypeHelper::ImplementationsOf<IAnalyticsController>())
        made.push_back(each.create());
    // Stored only after every back end has been created, so an exception from a factory leaves the
    // member as it was.
    analyticsControllers = std::move(made);
    // Setup comes before the player id and activation, because a controller may prepare there the
    // storage that holds early reports.
    ForEachController([&](IAnalyticsController& each) { each.SetupController(*this, SessionTimeout()); });
    UpdatePlayerId(id);
    ForEachController([](IAnalyticsController& each) { each.Activate(); });
    // Has to be set before the two calls below: with the flag still false they would only store
    // the values again.
    initialised = true;
    if (!experiement.empty())
        SetExperiment(std::exchange(experiement, {}));
    if (!segment.empty())
        SetSegment(std::exchange(segment, {}));
}

// Leaves initialised set, so the next Activate wakes the same controllers, and an experiment or
// segment set in between still reaches them directly.
void AnalyticsManager::Deactivate() {
    if (!initialised || !activated)
        return;
    ForEachController([](IAnalyticsController& each) { each.Deactivate(); });
    activated = false;
}

// An action run at once is not stored, and the returned 0 stands for that. The null check matters
// because calling an empty std::function throws.
CallbackList<>::Id AnalyticsManager::RegisterActivatedAction(std::function<void()> activatedAction) {
    if (!activated)
        return HasActivated.Add(std::move(activatedAction));
    if (activatedAction)
        activatedAction();
    return 0;
}

void AnalyticsManager::UnegisterActivatedAction(CallbackList<>::Id activatedAction) {
    HasActivated.Remove(activatedAction);
}

void AnalyticsManager::SetExperiment(const std::string& experiment) {
    if (initialised)
        ForEachController([&](IAnalyticsController& each) { each.SetExperiment(experiment); });
    else
        experiement = experiment;
}

void AnalyticsManager::SetSegment(const std::string& value) {
    if (initialised)
        ForEachController([&](IAnalyticsController& each) { each.SetSegment(value); });
    else
        segment = value;
}

// Reaches the controllers that exist now; the stored playerId does not change.
void AnalyticsManager::UpdatePlayerId(const std::string& id) {
    ForEachController([&](IAnalyticsController& each) { each.SetPlayerId(id); });
}

void AnalyticsManager::LogCustomEvent(const std::string& eventName, EventData eventData,
                                      bool addCommonParameters) {
    // Added to this method's own copy, before the choice below, so a cached event carries the
    // values from the time of the report, not from activation.
    if (addCommonParameters)
        AddCommonParameters(eventData);
    if (activated)
        ForEachController([&](IAnalyticsController& each) { each.LogCustomEvent(eventName, eventData); });
    else
        cachedEvents.push_back({eventName, std::move(eventData)});
}

void AnalyticsManager::LogAdvertEvent(AdvertType type, AdvertMode mode, const std::string& placement) {
    if (activated)
        ForEachController(
            [&](IAnalyticsController& each) { each.LogAdvert(type, mode, AdvertProvider, placement); });
    else
        cachedAdverts.push_back({type, mode, placement});
}

void AnalyticsManager::LogAdvert(AdvertType type, const std::string& placement) {
    LogAdvertEvent(type, AdvertMode::Shown, placement);
}

void AnalyticsManager::LogAdvertFailed(AdvertType type, const std::string& placement) {
    LogAdvertEvent(type, AdvertMode::Failure, placement);
}

void AnalyticsManager::LogAdvertClicked(AdvertType type, const std::string& placement) {
    LogAdvertEvent(type, AdvertMode::Clicked, placement);
}

void AnalyticsManager::LogAdvertReward(const std::string& placement) {
    LogAdvertEvent(AdvertType::VideoReward, AdvertMode::Reward, placement);
}

void AnalyticsManager::LogAdvertRevenue(const RevenueData& revenueData) {
    if (activated)
        ForEachController([&](IAnalyticsController& each) { each.LogAdvertRevenue(revenueData); });
    else
        cachedAdvertRevenue.push_back(revenueData);
    // Runs whether or not the report was cached. The flush does not come through here, so each
    // impression counts once.
    AccumulateAdvertRevenue(revenueData.advertType, revenueData.currency, revenueData.revenue);
}

// Passes the enumeration value rather than a plain 300, so its text is the registered value name,
// with "300" as the fallback.
void AnalyticsManager::LogTotalPlayTime(TotalPlayTime totalPlayTime) {
    LogCustomEvent(TotalPlayTimeEventName,
                   EventData{{FirstParameterKey, EnumerationValue::Of(totalPlayTime)}});
}

void AnalyticsManager::LogTutorialComplete() { LogCustomEvent(TutorialCompleteEventName); }

} // namespace Torvane::Analytics
