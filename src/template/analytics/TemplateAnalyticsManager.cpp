/*
 * Counts play sessions and play time in the saved game, and turns calls from the game into
 * analytics events. OnInitialise opens a session at start-up; OnPause closes a stretch in the
 * foreground and, after a long enough absence, opens a new session on return. Both report through
 * LogSession. Times, totals and counters are read and written through Save(), while Host() gives
 * optional access to device and link services. The event methods gather their parameters in
 * EventData and lead to LogCustomEvent. OnInitialise has to run before experiments are logged,
 * because it clears the experiment values that LogStartMinigame sends.
 */
#include "template/analytics/TemplateAnalyticsManager.h"

#include "core/managers/Initialiser.h"
#include "data/device/DeviceHelper.h"
#include "data/save/SaveGameManager.h"
#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/types/Register.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fmt/format.h>

// The first lists below repeat the enumerators declared in the header. ValueName puts enumerator
// names into event parameters and into the keys of saved figures, so renaming an enumerator
// changes both what is sent and where the stored revenue or upgrade time is looked up.
VANTREL_REGISTER(Template::TemplateAnalyticsManager)
VANTREL_ENUM(Template::TemplateAnalyticsManager::Flow, Sink, Source)
VANTREL_ENUM(Template::TemplateAnalyticsManager::UpgradeType, Upgrade, Unlock, Epic)
VANTREL_ENUM(Template::TemplateAnalyticsManager::ContinueReason, Interval, Score, IntervalAndScore)
VANTREL_ENUM(Template::TemplateAnalyticsManager::ContinueState, Offered, Claimed)
VANTREL_ENUM(Template::TemplateAnalyticsManager::PromotionState, Served, Clicked)
VANTREL_ENUM(Template::AdvertServedReason, StartGame, Continue, Skip, ExtraLife, Unpaused, StopGame, Bonus,
             Store, NextTurn, Upgrade, LifeLost, RecoverLife, Boost, Fever, CloseMenu, Opportunity, LevelUp,
             Offline, Ornament, Skin, Collect, Campaign, Spin, Choice, Reward, Credit, Hint)
VANTREL_ENUM(Template::AdvertServedStatus, Default, Cancelled, Error)
VANTREL_ENUM(Template::AdvertUnavailableReason, None, Experiment, Unsupported, Unavailable)

namespace Template {

namespace {

// These texts are the keys of figures already held in players' saved games. With a changed key the
// getter finds nothing and falls back to its default, so a player's count or total would start
// again.
constexpr const char* SessionCountKey = "Analytics_Session_Count";
constexpr const char* MonetisationSessionCountKey = "Analytics_Monetisation_Session_Count";
constexpr const char* SessionStartTimeKey = "SessionStartTime";
constexpr const char* SessionEndTimeKey = "SessionEndTime";
constexpr const char* SessionTotalDurationKey = "SessionTotalDuration";
constexpr const char* TotalPlayDurationKey = "Analytics_TotalPlayDuration";
constexpr const char* InterstitialCountKey = "Analytics_Interstitial_Count";
constexpr const char* VideoRewardCountKey = "Analytics_VideoReward_Count";
constexpr const char* AchievementCountKey = "Analytics_Achievement_Count";
constexpr const char* CurrentChapterKey = "Analytics_CurrentChapter";
constexpr const char* FirstLaunchKey = "Analytics_First_Launch";
constexpr const char* TotalOnlineSecondsKey = "Analytics_TotalOnlineSeconds";
// A prefix, not a whole key: the name of the upgrade type is appended, which gives each type its
// own time mark. The revenue key below is completed in the same way with the advert type.
constexpr const char* UpgradeSecondsKey = "Analytics_UpgradeSeconds_";
constexpr const char* AdvertRevenueKey = "Analytics_AdvertRevenue_";
constexpr const char* SessionCountParameter = "Session_Count";
constexpr const char* DesignEvent = Torvane::Analytics::AnalyticsManager::DesignEventName;
constexpr const char* MonetisationEvent = Torvane::Analytics::AnalyticsManager::MonetisationEventName;
constexpr const char* First = Torvane::Analytics::AnalyticsManager::FirstParameterKey;
constexpr const char* Second = Torvane::Analytics::AnalyticsManager::SecondParameterKey;
constexpr const char* Value = Torvane::Analytics::AnalyticsManager::ValueParameterKey;
constexpr const char* Currency = Torvane::Analytics::AnalyticsManager::CurrencyParameterKey;

/// Booleans travel as their text, as the back ends show them.
std::string BooleanText(bool value) { return value ? "True" : "False"; }

/// A device fact as an event value.
Torvane::Analytics::EventValue DeviceEventValue(const Torvane::DeviceValue& fact) {
    // The visitor is compiled for every alternative the device fact can hold. Booleans become text
    // and int becomes a 32-bit integer; the rest are returned as they are, so a new alternative
    // must convert to EventValue or this stops compiling.
    return std::visit(
        [](const auto& each) -> Torvane::Analytics::EventValue {
            using V = std::decay_t<decltype(each)>;
            if constexpr (std::is_same_v<V, bool>)
                return BooleanText(each);
            else if constexpr (std::is_same_v<V, int>)
                return static_cast<std::int32_t>(each);
            else
                return each;
        },
        fact);
}

} // namespace

// --- Lifecycle ---

void TemplateAnalyticsManager::OnInitialise() {
    AnalyticsManager::OnInitialise();
    // The stored key is what marks a first launch, so the event goes out before the key is written
    // and is not sent again while the key exists. The session count has not been raised yet at
    // this point, so it still reads 0 in a new saved game.
    if (!Save().HasKey(FirstLaunchKey)) {
        LogFirstLaunch();
        Save().SetInt(FirstLaunchKey, EpochSeconds());
        Save().Save();
    }
    SetSessionCount(SessionCount() + 1);
    // Experiment values and advert request records belong to one run and are not restored from the
    // saved game. Experiments logged before this line would be missing from LogStartMinigame.
    safeExperimentMap.clear();
    advertRequestTime.clear();
    advertFailedSet.clear();
    advertRequestedSet.clear();
    // The start time still belongs to the previous run here, so this must come before the line
    // that overwrites it. With a start of 900, an end of 1000 and a launch at 5000, the time away
    // is 4000 and the previous length 100. If the last stored end is older than the start, the
    // length is negative and LogMonetisationSession ignores it.
    LogSession(SessionCount(), RealEpochSeconds() - SessionEndTime(), SessionEndTime() - SessionStartTime());
    Save().SetDouble(SessionStartTimeKey, RealEpochSeconds());
}

// The registered callback captures this object, so it has to be unregistered before the object
// goes away. Just one id is kept, which means that an activation should be paired with a
// deactivation.
void TemplateAnalyticsManager::OnActivate(bool firstActivation) {
    AnalyticsManager::OnActivate(firstActivation);
    if (ITemplateAnalyticsHost* host = Host())
        deepLinkAction = host->RegisterDeepLinkAction(
            [this](const std::string& link, bool firstSession) { LogDeepLink(link, firstSession); });
}

void TemplateAnalyticsManager::OnDeactivate() {
    // Both the host and an id are needed: without a host in OnActivate nothing was registered and
    // there is no id to hand back.
    if (ITemplateAnalyticsHost* host = Host(); host && deepLinkAction)
        host->UnregisterDeepLinkAction(*deepLinkAction);
    // The id is dropped even when the host has gone, so a second deactivation does not unregister
    // it again.
    deepLinkAction.reset();
    AnalyticsManager::OnDeactivate();
}

// Pausing stores the totals and the end time; resuming decides between the same session and a new
// one, then restarts the clock of the current stretch. The resume half relies on the pause time
// and the end time that the pause half has written.
void TemplateAnalyticsManager::OnPause(bool paused) {
    AnalyticsManager::OnPause(paused);
    const double now = RealTimeSinceStartup();
    if (paused) {
        applicationPauseTime = static_cast<float>(now);
        // TotalOnlineSeconds adds the running stretch to the stored figure, so writing its result
        // back folds that stretch into the saved total. Without this the stretch would be lost
        // once the resume moves the start time.
        SetTotalOnlineSeconds(TotalOnlineSeconds());
        Save().SetDouble(SessionEndTimeKey, RealEpochSeconds());
        const double before = TotalPlayDuration();
        // The end time was stored just above, so the difference is the stretch that is now ending:
        // a start of 1000 and an end of 1090 add 90 seconds. The lower bound of 0 keeps the total
        // from shrinking when the end lies before the start.
        const double after = before + std::max(0.0, SessionEndTime() - SessionStartTime());
        Save().SetDouble(TotalPlayDurationKey, after);
        // A mark is logged in the pause whose stretch carries the total across it, with the total
        // below the mark before and at or above it after. As the total does not shrink, later
        // pauses start at or above the mark and do not log it again. A further mark only has to be
        // added to this list.
        for (const Torvane::Analytics::TotalPlayTime mark : {Torvane::Analytics::TotalPlayTime::FiveMinutes})
            if (before < static_cast<double>(mark) && static_cast<double>(mark) <= after)
                LogTotalPlayTime(mark);
        return;
    }
    // The comparison is strict. With a timeout of 60 and a pause at 100 seconds since start-up, a
    // return at 160 continues the session and a return at 161 opens a new one. Listeners of the
    // event run before the count is raised, so they still see the number of the session that
    // ended.
    if (now > applicationPauseTime + SessionTimeout()) {
        sessionEndedEvent.Invoke();
        SetSessionCount(SessionCount() + 1);
        // Time away is taken from the start-up clock here because the pause and the resume fall in
        // the same run. OnInitialise has to use epoch seconds instead, as seconds since start-up
        // do not carry over to another run.
        LogSession(SessionCount(), now - applicationPauseTime, SessionEndTime() - SessionStartTime());
    }
    // Runs after short pauses too. Otherwise the next pause would add the earlier stretch and the
    // time away to the totals once more. It must follow LogSession, which needs the old start
    // time.
    Save().SetDouble(SessionStartTimeKey, RealEpochSeconds());
}

// --- Collaborators ---

Torvane::SaveGameManager& TemplateAnalyticsManager::Save() const {
    // The manager is looked up afresh on each call, and the first acquired one of the right type
    // is used. The figures cannot work without it, so its absence is an exception rather than a
    // null result; the initialiser must therefore have acquired it before OnInitialise runs here.
    if (Torvane::Initialiser* initialiser = GetInitialiser())
        for (Torvane::BaseManager* each : initialiser->AcquiredManagers())
            if (auto* save = dynamic_cast<Torvane::SaveGameManager*>(each))
                return *save;
    throw Engine::InvalidOperationError("The analytics manager has no save-game manager");
}

ITemplateAnalyticsHost* TemplateAnalyticsManager::Host() const {
    // Null both when there is no initialiser and when the initialiser does not implement the host
    // interface, since a dynamic_cast of null gives null. Callers have to test the result, unlike
    // that of Save().
    return dynamic_cast<ITemplateAnalyticsHost*>(GetInitialiser());
}

double TemplateAnalyticsManager::RealTimeSinceStartup() {
    return Engine::Application::Current().GetTime().realTime;
}

// Without a host the id is an empty string, not an error.
std::string TemplateAnalyticsManager::GetPlayerId() {
    ITemplateAnalyticsHost* host = Host();
    return host ? host->DeviceId() : std::string();
}

void TemplateAnalyticsManager::AddCommonParameters(EventData& eventData) {
    eventData.Set(SessionCountParameter, SessionCount());
}

AttributionSettings TemplateAnalyticsManager::Attribution() const {
    ITemplateAnalyticsHost* host = Host();
    return host ? host->Attribution() : AttributionSettings{};
}

// Nothing is logged here. The host informs its listeners, among them the callback registered in
// OnActivate, and that callback calls LogDeepLink. Without a host the link is dropped.
void TemplateAnalyticsManager::OnDeepLink(const std::string& deepLink) {
    if (ITemplateAnalyticsHost* host = Host())
        host->RegisterDeepLink(deepLink);
}

// --- Lifetime figures ---

std::int32_t TemplateAnalyticsManager::SessionCount() { return Save().GetInt(SessionCountKey, 0); }
void TemplateAnalyticsManager::SetSessionCount(std::int32_t value) { Save().SetInt(SessionCountKey, value); }
std::int32_t TemplateAnalyticsManager::MonetisationSessionCount() {
    return Save().GetInt(MonetisationSessionCountKey, 0);
}
// With nothing stored, the start and end times both fall back to the present moment. In a new
// saved game the time away and the previous length therefore come out near 0 instead of as a whole
// epoch value.
double TemplateAnalyticsManager::SessionStartTime() {
    return Save().GetDouble(SessionStartTimeKey, RealEpochSeconds());
}
double TemplateAnalyticsManager::SessionEndTime() {
    return Save().GetDouble(SessionEndTimeKey, RealEpochSeconds());
}
double TemplateAnalyticsManager::SessionTotalDuration() {
    return Save().GetDouble(SessionTotalDurationKey, 0);
}
double TemplateAnalyticsManager::TotalPlayDuration() { return Save().GetDouble(TotalPlayDurationKey, 0); }
std::int32_t TemplateAnalyticsManager::MonetisationInterstitialCount() {
    return Save().GetInt(InterstitialCountKey, 0);
}
std::int32_t TemplateAnalyticsManager::MonetisationVideoRewardCount() {
    return Save().GetInt(VideoRewardCountKey, 0);
}
std::int32_t TemplateAnalyticsManager::MonetisationAchievementsClaimedCount() {
    return Save().GetInt(AchievementCountKey, 0);
}
std::string TemplateAnalyticsManager::CurrentChapter() { return Save().GetString(CurrentChapterKey, ""); }
void TemplateAnalyticsManager::SetCurrentChapter(const std::string& chapter) {
    Save().SetString(CurrentChapterKey, chapter);
}

// Without a stored first launch the answer is 0. Subtracting the default of 0 instead would give
// the full epoch time.
std::int32_t TemplateAnalyticsManager::SecondsSinceFirstLaunch() {
    if (!Save().HasKey(FirstLaunchKey))
        return 0;
    return EpochSeconds() - Save().GetInt(FirstLaunchKey, 0);
}

double TemplateAnalyticsManager::TotalOnlineSeconds() {
    // With 500 seconds stored and a stretch that began 40 seconds ago the result is 540. The bound
    // of 0 keeps a start time in the future from reducing the stored figure.
    return Save().GetDouble(TotalOnlineSecondsKey, 0) +
           std::max(0.0, RealEpochSeconds() - SessionStartTime());
}

void TemplateAnalyticsManager::SetTotalOnlineSeconds(double seconds) {
    Save().SetDouble(TotalOnlineSecondsKey, seconds);
}

void TemplateAnalyticsManager::AccumulateAdvertRevenue(AdvertType advertType, const std::string& currency,
                                                       double amount) {
    // The saved map is read whole, changed and written back whole, so amounts in other currencies
    // survive. A currency seen for the first time starts at 0 through the map's operator[].
    std::map<std::string, double> revenue = GetAdvertRevenue(advertType);
    revenue[currency] += amount;
    Save().SetDictionary(AdvertRevenueKey + ValueName(advertType), revenue);
}

std::map<std::string, double> TemplateAnalyticsManager::GetAdvertRevenue(AdvertType advertType) {
    return Save()
        .GetDictionary<std::map<std::string, double>>(AdvertRevenueKey + ValueName(advertType))
        .value_or(std::map<std::string, double>{});
}

bool TemplateAnalyticsManager::GetPrimaryAdvertRevenue(AdvertType advertType, std::string& currency,
                                                       double& value) {
    currency.clear();
    value = 0;
    // Currencies are visited in the order of their codes and must beat the best amount so far, so
    // EUR 2 and USD 2 give EUR. Amounts of 0 or less never win, and with no winner the outputs
    // stay empty and 0 and the result is false.
    for (const auto& [code, amount] : GetAdvertRevenue(advertType))
        if (amount > value) {
            currency = code;
            value = amount;
        }
    return !currency.empty();
}

// Reads 0 until an upgrade interval has been logged for this type, so the first interval covers
// the whole online time.
double TemplateAnalyticsManager::GetUpgradeSeconds(UpgradeType upgradeType) {
    return Save().GetDouble(UpgradeSecondsKey + ValueName(upgradeType), 0);
}

void TemplateAnalyticsManager::SetUpgradeSeconds(UpgradeType upgradeType, double value) {
    Save().SetDouble(UpgradeSecondsKey + ValueName(upgradeType), value);
}

// --- Sessions ---

void TemplateAnalyticsManager::LogSession(std::int32_t session, double timeAway, double previousLength) {
    // Sessions 1 to 249 send the design event with the time away as its value. From 250 on it
    // stops, while the monetisation figures below still receive the length.
    if (session < MaximumSessionLogCount)
        LogDesignEvent(static_cast<float>(timeAway), {"Session", std::to_string(session)});
    LogMonetisationSession(previousLength);
}

void TemplateAnalyticsManager::LogMonetisationSession(double previousLength) {
    // Lengths of one second or less, including negative ones, neither count as a session nor enter
    // the total. This also covers a first launch, where there is no previous session.
    if (previousLength <= 1)
        return;
    Save().SetDouble(SessionTotalDurationKey, SessionTotalDuration() + previousLength);
    const std::int32_t count = MonetisationSessionCount() + 1;
    Save().SetInt(MonetisationSessionCountKey, count);
    // The count rises by one per call, so the tenth counted session passes this test and the
    // average is sent a single time per saved game.
    if (count != MonetisationSessionLogCount)
        return;
    // The total is read again after the write above and so includes the session just added. A
    // total of 2000 seconds gives an average of 200, which is not above 300 but is above 180, so
    // "avgsession_180" is sent and the search ends.
    const auto average = static_cast<float>(SessionTotalDuration() / MonetisationSessionLogCount);
    for (const int bucket : MonetisationSessionLengthGroupList)
        if (average > static_cast<float>(bucket)) {
            LogMonetisationEvent("avgsession_" + std::to_string(bucket));
            return;
        }
}

// --- Text formatting ---

std::string TemplateAnalyticsManager::LimitValueLength(std::string_view value) {
    // The limit counts bytes rather than visible characters. Shorter and empty texts come back
    // unchanged.
    return std::string(value.substr(0, MaximumValueLength));
}

// Gives a coarse label that groups similar durations. The upper bounds belong to the smaller unit
// and the division drops the remainder: 60 gives "60seconds", 61 gives "1minutes", 3600 gives
// "60minutes" and 7200 gives "2hours". The sign is taken from the original value, so -90 gives
// "-1minutes".
std::string TemplateAnalyticsManager::GetDurationId(double duration) {
    const auto seconds = static_cast<std::int64_t>(std::abs(duration));
    const std::string sign = duration < 0 ? "-" : "";
    if (seconds <= 60)
        return sign + std::to_string(seconds) + "seconds";
    if (seconds <= 3600)
        return sign + std::to_string(seconds / 60) + "minutes";
    if (seconds <= 86400)
        return sign + std::to_string(seconds / 3600) + "hours";
    if (seconds <= 604800)
        return sign + std::to_string(seconds / 86400) + "days";
    return sign + std::to_string(seconds / 604800) + "weeks";
}

// Keeps the leading part of the number and a suffix for its size, dropping the rest: 47 gives
// "4da", 350 gives "3h", 12500 gives "12k" and 2500000 gives "2M". There is no larger suffix, so
// bigger numbers just get more digits before the M. The value must fit a 64-bit integer once the
// sign is removed.
std::string TemplateAnalyticsManager::GetNumericId(double value) {
    const auto number = static_cast<std::int64_t>(std::abs(value));
    const std::string sign = value < 0 ? "-" : "";
    if (number < 10)
        return sign + std::to_string(number);
    if (number < 100)
        return sign + std::to_string(number / 10) + "da";
    if (number < 1000)
        return sign + std::to_string(number / 100) + "h";
    if (number < 1000000)
        return sign + std::to_string(number / 1000) + "k";
    return sign + std::to_string(number / 1000000) + "M";
}

// --- Event families ---

void TemplateAnalyticsManager::LogDesignEvent(const std::vector<std::optional<std::string>>& parameters) {
    LogDesignEvent(EventData{}, parameters);
}

void TemplateAnalyticsManager::LogDesignEvent(float value,
                                              const std::vector<std::optional<std::string>>& parameters) {
    LogDesignEvent(EventData{{Value, value}}, parameters);
}

void TemplateAnalyticsManager::LogDesignEvent(EventData eventData,
                                              const std::vector<std::optional<std::string>>& parameters) {
    // The index moves on only for parameters that are kept, so the keys have no gaps. The list
    // "A", nothing, "B" is sent as "0" = "A" and "1" = "B"; a missing part therefore shifts the
    // later ones forward.
    int index = 0;
    for (const std::optional<std::string>& parameter : parameters)
        if (parameter && !parameter->empty())
            eventData.Set(std::to_string(index++), *parameter);
    LogCustomEvent(DesignEvent, std::move(eventData), false);
}

void TemplateAnalyticsManager::LogProgressionStartGame(int level) {
    // The level is padded to at least four digits, so 7 is sent as "0007" and sorts as text in
    // numeric order up to 9999. Longer numbers are not cut. LogProgressionStopGame uses the same
    // form, so the start and the end of a level carry equal level texts.
    LogCustomEvent(ProgressionEventName,
                   EventData{{StatusParameterKey, std::string("Start")},
                             {First, std::string("game")},
                             {LevelParameterKey, fmt::format("{:04d}", level)}},
                   false);
}

void TemplateAnalyticsManager::LogProgressionStopGame(bool completed, int level, int score,
                                                      const std::string& levelName) {
    EventData data{{StatusParameterKey, std::string(completed ? "Complete" : "Fail")},
                   {First, std::string("game")},
                   {LevelParameterKey, fmt::format("{:04d}", level)}};
    // The level name is left out when empty, whereas the score is sent for failed games as well as
    // completed ones.
    if (!levelName.empty())
        data.Set(Second, levelName);
    data.Set(ScoreParameterKey, static_cast<std::int32_t>(score));
    LogCustomEvent(ProgressionEventName, std::move(data), false);
}

void TemplateAnalyticsManager::LogMonetisationEvent(const std::string& eventName) {
    LogCustomEvent(MonetisationEvent, EventData{{First, eventName}});
}

void TemplateAnalyticsManager::LogMonetisationEvent(const std::string& eventName,
                                                    const std::string& eventValue) {
    LogCustomEvent(MonetisationEvent, EventData{{First, eventName}, {Second, eventValue}});
}

// The last text of this three-argument form is the currency. A second event value needs the
// four-argument form below; since both are strings, the compiler does not notice a mix-up.
void TemplateAnalyticsManager::LogMonetisationEvent(float value, const std::string& eventName,
                                                    const std::string& currency) {
    LogCustomEvent(MonetisationEvent, EventData{{Value, value}, {First, eventName}, {Currency, currency}});
}

void TemplateAnalyticsManager::LogMonetisationEvent(float value, const std::string& eventName,
                                                    const std::string& eventValue,
                                                    const std::string& currency) {
    LogCustomEvent(MonetisationEvent,
                   EventData{{Value, value}, {First, eventName}, {Second, eventValue}, {Currency, currency}});
}

void TemplateAnalyticsManager::LogResourceEvent(Flow flow, const std::string& itemType,
                                                const std::string& itemId, float amount,
                                                const std::string& currency) {
    LogCustomEvent(ResourceEventName, EventData{{FlowTypeParameterKey, ValueName(flow)},
                                                {ItemTypeParameterKey, itemType},
                                                {ItemIdParameterKey, itemId},
                                                {AmountParameterKey, amount},
                                                {Currency, currency}});
}

void TemplateAnalyticsManager::LogDebugEvent(const std::string& message) {
    LogCustomEvent(DebugEventName, EventData{{Value, message}});
}

// --- Named events ---

void TemplateAnalyticsManager::LogFirstLaunch() {
    EventData data;
    // The device facts become parameters under their own keys, so a fact added to DeviceHelper
    // appears in this event without a change here.
    for (const auto& [key, fact] : Torvane::DeviceHelper::Data())
        data.Set(key, DeviceEventValue(fact));
    LogCustomEvent("First_Launch", std::move(data));
}

void TemplateAnalyticsManager::LogIdleUpgrade(const std::string& type, const std::string& upgradeName,
                                              int level, float cost) {
    // The level is sent one higher than it was passed, so 4 goes out as "5", with the cost as the
    // event's value.
    LogDesignEvent(cost, {type, upgradeName, std::to_string(level + 1)});
}

void TemplateAnalyticsManager::LogUpgradeIntervalNamed(UpgradeType upgradeType,
                                                       const std::string& currencyName) {
    // The online time is read once and used both as the end of this interval and as the start of
    // the next, so no time falls between them. With 500 seconds online and a mark at 380 the
    // event's value is 120. The event names just the currency; the upgrade type only selects which
    // mark is compared and moved.
    const double online = TotalOnlineSeconds();
    LogDesignEvent(static_cast<float>(online - GetUpgradeSeconds(upgradeType)),
                   {"UpgradeInterval", currencyName});
    SetUpgradeSeconds(upgradeType, online);
}

void TemplateAnalyticsManager::LogIdleLevelUp(int level, float reward, float softCurrency,
                                              float hardCurrency) {
    // A design event has room for one value, so the three amounts go out as three events that
    // share the same level text.
    const std::string next = std::to_string(level + 1);
    LogDesignEvent(reward, {"LevelUp", next});
    LogDesignEvent(softCurrency, {"LevelUpSoft", next});
    LogDesignEvent(hardCurrency, {"LevelUpHard", next});
}

void TemplateAnalyticsManager::LogIdleWorldAvailable(int world) {
    LogDesignEvent({"World", std::to_string(world + 1)});
}

void TemplateAnalyticsManager::LogIdleSelectWorld(int world) {
    LogDesignEvent({"SelectWorld", std::to_string(world + 1)});
}

void TemplateAnalyticsManager::LogDeepLink(const std::string& uri, bool first) {
    // The link is reported in two forms: a custom event with named parameters, and a design event
    // that carries the same facts by position.
    LogCustomEvent("Deep_Link", EventData{{"URL", uri}, {First, BooleanText(first)}});
    LogDesignEvent({"DeepLink", uri, BooleanText(first)});
}

void TemplateAnalyticsManager::LogInstallReferrer(const Torvane::InstallReferrer::Result& result) {
    EventData data{{"URL", LimitValueLength(result.ReferrerUrl)},
                   {"ClickTime", result.ReferrerClickTime},
                   {"InstallTime", result.AppInstallTime},
                   {"InstantExperienceLaunched", BooleanText(result.InstantExperienceLaunched)}};
    // The referrer's parameters are sent under their own keys. Their values are cut to the maximum
    // length, the keys are not.
    for (const auto& [key, value] : result.ParameterMap)
        data.Set(key, LimitValueLength(value));
    if (result.Facebook) {
        data.Set("FB_data", LimitValueLength(result.Facebook->Source.Data));
        data.Set("FB_nonce", LimitValueLength(result.Facebook->Source.Nonce));
        // The raw data and nonce above are sent whether or not the record could be decoded; the
        // readable ids and names follow only when a decoded record is present.
        if (const auto& decoded = result.Facebook->Decoded) {
            data.Set("FB_AdId", decoded->AdId);
            data.Set("FB_AdObjectiveName", decoded->AdObjectiveName);
            data.Set("FB_AdGroupId", decoded->AdGroupId);
            data.Set("FB_AdGroupName", decoded->AdGroupName);
            data.Set("FB_CampaignId", decoded->CampaignId);
            data.Set("FB_CampaignName", decoded->CampaignName);
            data.Set("FB_CampaignGroupId", decoded->CampaignGroupId);
            data.Set("FB_CampaignGroupName", decoded->CampaignGroupName);
            data.Set("FB_AccountId", decoded->AccountId);
        }
    }
    LogCustomEvent("InstallReferrer", std::move(data));
}

void TemplateAnalyticsManager::LogPurchase(
    const TemplateStoreManager::Product& product, int currencyRemaining,
    const std::map<TemplateStoreManager::ProductClass, int>& remainingProductCountMap) {
    EventData data{{"Product", product.Id()},
                   {"Product_Class", ValueName(product.Class())},
                   {"Coins", static_cast<std::int32_t>(currencyRemaining)}};
    // Builds one parameter per entry of the map, named after the class, so the caller decides by
    // the entries it passes which classes are reported.
    for (const auto& [productClass, count] : remainingProductCountMap)
        data.Set(ValueName(productClass) + "_Products_Left", static_cast<std::int32_t>(count));
    LogCustomEvent("Purchase", std::move(data));
}

void TemplateAnalyticsManager::LogStoreOpened(TemplateStoreManager::ProductClass productClass) {
    LogCustomEvent("Store_Opened", EventData{{"Product_Class", ValueName(productClass)}});
}

void TemplateAnalyticsManager::LogExperiment(const std::string& experimentName,
                                             const std::string& experimentValue) {
    // Taking the character as unsigned char matters: std::isalnum has no defined result for
    // negative values other than EOF, which a plain char can hold for text outside ASCII. An empty
    // value counts as plain, because all_of is true for an empty range.
    const bool plain = std::all_of(experimentValue.begin(), experimentValue.end(),
                                   [](unsigned char c) { return std::isalnum(c) != 0; });
    // The test decides just whether the value is remembered for LogStartMinigame; the event below
    // is sent either way. A value of up to 10 letters and digits is kept, while "group-a" is not
    // because of its hyphen.
    if (experimentValue.size() <= SafeExperimentValueLength && plain)
        safeExperimentMap[experimentName] = experimentValue;
    LogCustomEvent(experimentName + "_" + experimentValue);
}

void TemplateAnalyticsManager::LogExperimentLegacy(const std::string& experimentName,
                                                   const std::string& experimentValue) {
    LogCustomEvent(experimentName + "_Experiment_" + experimentValue);
}

void TemplateAnalyticsManager::LogStartMinigame(float timeInMenu, const std::string& environment) {
    EventData data{{"Time_In_Menu", timeInMenu}};
    if (!environment.empty())
        data.Set("Env_Level", environment);
    // Adds the experiment values remembered by LogExperiment, with the experiment's name as the
    // key, so game starts can be compared between groups.
    for (const auto& [name, value] : safeExperimentMap)
        data.Set(name, value);
    LogCustomEvent("Start_MiniGame", std::move(data));
}

void TemplateAnalyticsManager::LogBonusOffered(const std::string& bonusDescription) {
    LogCustomEvent("Bonus_Offered", EventData{{"Bonus_Description", bonusDescription}});
}

void TemplateAnalyticsManager::LogBonusAccepted(const std::string& bonusDescription) {
    LogCustomEvent("Bonus_Accepted", EventData{{"Bonus_Description", bonusDescription}});
}

void TemplateAnalyticsManager::LogContinue(ContinueState state, ContinueReason reason) {
    // The choice of event name below treats whatever is not Offered as Claimed. This check makes
    // an enumerator added later, or a value cast from a number, throw instead of being sent under
    // the wrong name. LogPromotion guards its two states in the same way.
    if (state != ContinueState::Offered && state != ContinueState::Claimed)
        throw Engine::NotSupportedError("Continue state " + ValueName(state) + " is not implemented");
    LogCustomEvent(state == ContinueState::Offered ? "Continue_Offered" : "Continue_Claimed",
                   EventData{{"Continue_Reason", ValueName(reason)}});
}

void TemplateAnalyticsManager::LogPromotion(PromotionState state, const std::string& name,
                                            const std::string& assetId) {
    if (state != PromotionState::Served && state != PromotionState::Clicked)
        throw Engine::NotSupportedError("Promotion state " + ValueName(state) + " is not implemented");
    LogCustomEvent(state == PromotionState::Served ? "Promotion_Served" : "Promotion_Clicked",
                   EventData{{"Promotion_Game", name}, {"Asset_Id", assetId}});
}

void TemplateAnalyticsManager::LogPaused(std::optional<float> timeInMenu) {
    EventData data;
    // An unknown time leaves the parameter out, which keeps it distinct from a measured time of 0.
    if (timeInMenu)
        data.Set("Time_In_Menu", *timeInMenu);
    LogCustomEvent("Game_Background", std::move(data));
}

void TemplateAnalyticsManager::LogStreaksPage(int promotionCount, int gameCount, int streakDays) {
    LogCustomEvent("Streaks_Page", EventData{{"Promo_Games", static_cast<std::int32_t>(promotionCount)},
                                             {"Played_Games", static_cast<std::int32_t>(gameCount)},
                                             {"Streak_Days", static_cast<std::int32_t>(streakDays)}});
}

void TemplateAnalyticsManager::LogGameEvent(const std::string& eventKey, EventData eventData) {
    LogCustomEvent(eventKey, std::move(eventData));
}

void TemplateAnalyticsManager::LogOpportunityOffer(const std::string& placement) {
    LogCustomEvent("OpportunityOffered", EventData{{"Placement", placement}});
}

void TemplateAnalyticsManager::LogOpportunityAccepted(const std::string& placement, int time) {
    LogCustomEvent("OpportunityAccepted",
                   EventData{{"Placement", placement}, {"TimeTaken", static_cast<std::int32_t>(time)}});
}

void TemplateAnalyticsManager::LogInterstitialBlocker(bool shown) {
    // The std::string is needed because two C strings cannot be joined with +. The result ends in
    // "shown" or "closed".
    LogCustomEvent(std::string("tv_ad_interstitial_blocker_") + (shown ? "shown" : "closed"));
}

void TemplateAnalyticsManager::LogRewardedAdvertButtonDelay(const std::string& placement, float delay) {
    // A delay of exactly 3 seconds is not reported; 3.5 seconds is, with the delay as the event's
    // value.
    if (delay > RewardedVideoDelay)
        LogDesignEvent(delay, {"RV_Delayed", placement});
}

// The raised count is stored first, then compared with the list of milestones. The fifth claim
// sends "achievement_x5" and the sixth sends nothing. As the count grows by one each time, no
// milestone is jumped over or sent twice, and after the last one claims are merely counted.
void TemplateAnalyticsManager::LogAchievementClaimed() {
    const std::int32_t count = MonetisationAchievementsClaimedCount() + 1;
    Save().SetInt(AchievementCountKey, count);
    const auto& triggers = MonetisationAchievementsClaimedTriggerCounts;
    if (std::find(triggers.begin(), triggers.end(), count) != triggers.end())
        LogMonetisationEvent("achievement_x" + std::to_string(count));
}

} // namespace Template
