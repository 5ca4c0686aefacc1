/*
 * Offers the game one object for reporting what happens in play and for asking about the player's
 * history. The lifetime getters hold no copy of their figures but read the saved game, so they
 * carry on across runs, while the private maps, sets and pause time cover the current run. The
 * lifecycle overrides keep sessions and times up to date, and the Log methods build on them. Small
 * templates accept the game's own enumerations and pass their names on, so this class need not
 * know those types.
 */
#pragma once

#include "data/device/InstallReferrer.h"
#include "engine/base/Event.h"
#include "services/adverts/AdvertTypes.h"
#include "services/analytics/AnalyticsManager.h"
#include "template/analytics/AdvertAnalyticsTypes.h"
#include "template/analytics/ITemplateAnalyticsHost.h"
#include "template/store/TemplateStoreManager.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Torvane {
// A forward declaration is enough here, because the header only names the type as the reference
// returned by Save().
class SaveGameManager;
}

namespace Template {

/// The game's one analytics entry. On top of the fan-out to the back ends it keeps the player's
/// lifetime figures in the saved game (sessions, first launch, online and play time, advert and
/// achievement counts, advert revenue per kind), adds "Session_Count" to every event that asks for
/// common parameters, and turns the game's happenings into the template's events.
class TemplateAnalyticsManager final : public Torvane::Analytics::AnalyticsManager {
    VANTREL_TYPE(TemplateAnalyticsManager, Torvane::Analytics::AnalyticsManager)
public:
    using AdType = Torvane::Utilities::Adverts::AdType;
    using EventData = Torvane::Analytics::EventData;
    using EventValue = Torvane::Analytics::EventValue;

    enum class Flow { Sink = 0, Source = 1 };
    enum class UpgradeType { Upgrade = 0, Unlock = 1, Epic = 2 };
    enum class ContinueReason { Interval = 0, Score = 1, IntervalAndScore = 2 };
    enum class ContinueState { Offered = 0, Claimed = 1 };
    enum class PromotionState { Served = 0, Clicked = 1 };

    // An exclusive limit: the session with this number no longer sends its design event.
    static constexpr int MaximumSessionLogCount = 250;
    // Serves both as the session count at which the average length is reported and as the divisor
    // of that average, so the two stay in step.
    static constexpr int MonetisationSessionLogCount = 10;
    static constexpr int SecondsPerDay = 86400;
    // In seconds, handed to the pause logic through SessionTimeout(). An absence must be longer
    // than this to open a new session.
    static constexpr int SessionTimeoutSeconds = 60;
    // Must stay in descending order, because the search takes the first bound that the average
    // exceeds. The closing 0 catches short averages: counted sessions last more than one second,
    // so a bound is always found.
    static constexpr std::array<int, 12> MonetisationSessionLengthGroupList{3600, 1800, 600, 300, 180, 120,
                                                                            90,   60,   45,  30,  15,  0};
    static constexpr int MonetisationInterstitialTriggerCount = 20;
    static constexpr std::array<int, 7> MonetisationVideoRewardTriggerCounts{1, 5, 10, 20, 25, 50, 100};
    // Compared for equality with the new count, so the event marks the moment a milestone is
    // reached. The order of the entries has no effect on the result.
    static constexpr std::array<int, 9> MonetisationAchievementsClaimedTriggerCounts{1,  2,  5,   10, 15,
                                                                                     20, 50, 100, 200};
    // Inclusive: a value of 10 characters is still remembered, one of 11 is not.
    static constexpr std::size_t SafeExperimentValueLength = 10;
    static constexpr float RewardedVideoDelay = 3.0f; // seconds
    static constexpr std::size_t MaximumValueLength = 100;

    // Needs a save-game manager among the initialiser's acquired managers, otherwise the first
    // access to the saved game throws.
    void OnInitialise() override;
    void OnActivate(bool firstActivation) override;
    void OnDeactivate() override;
    // True on the way to the background, false on return. The false call uses what the true call
    // stored.
    void OnPause(bool paused) override;

    // Lifetime figures, kept in the saved game.
    [[nodiscard]] std::int32_t SessionCount();
    // Writes the number as given. Opening a session, with its event, is the work of OnInitialise
    // and OnPause, so this setter alone reports nothing.
    void SetSessionCount(std::int32_t value);
    [[nodiscard]] std::int32_t MonetisationSessionCount();
    [[nodiscard]] double SessionStartTime();     // epoch seconds
    // Written when the application pauses, so during play it still holds the end of an earlier
    // stretch.
    [[nodiscard]] double SessionEndTime();       // epoch seconds
    // Sums only the session lengths above one second that LogMonetisationSession accepts. It is
    // the basis of the average and differs from TotalPlayDuration, which grows at each pause.
    [[nodiscard]] double SessionTotalDuration(); // seconds
    [[nodiscard]] double TotalPlayDuration();    // seconds
    [[nodiscard]] std::int32_t MonetisationInterstitialCount();
    [[nodiscard]] std::int32_t MonetisationVideoRewardCount();
    [[nodiscard]] std::int32_t MonetisationAchievementsClaimedCount();
    [[nodiscard]] std::string CurrentChapter();
    void SetCurrentChapter(const std::string& chapter);
    [[nodiscard]] std::int32_t SecondsSinceFirstLaunch();
    // Counts full periods of 24 hours since the first launch, not calendar days: 86399 seconds
    // give 0 and 86400 give 1.
    [[nodiscard]] std::int32_t DaysSinceFirstLaunch() { return SecondsSinceFirstLaunch() / SecondsPerDay; }
    /// Stored online seconds plus the time since the current stretch in the foreground began.
    [[nodiscard]] double TotalOnlineSeconds();
    // Replaces the stored part only. TotalOnlineSeconds adds the running stretch on top, so a
    // reading straight after this call can be higher than the value set.
    void SetTotalOnlineSeconds(double seconds);
    // True once OnInitialise has raised the count from 0 to 1. A resume that opens a second
    // session makes it false within the same run.
    [[nodiscard]] bool FirstSession() { return SessionCount() == 1; }

    /// Currency code to the amount earned, for one advert kind.
    [[nodiscard]] std::map<std::string, double> GetAdvertRevenue(AdvertType advertType);
    /// The currency with the largest amount above 0; the first of equal amounts.
    bool GetPrimaryAdvertRevenue(AdvertType advertType, std::string& currency, double& value);
    // The online time at which an upgrade of this type was last logged, not the length of an
    // interval.
    [[nodiscard]] double GetUpgradeSeconds(UpgradeType upgradeType);
    void SetUpgradeSeconds(UpgradeType upgradeType, double value);

    /// Hands a link to the initialiser, which passes it on to the deep-link listeners.
    void OnDeepLink(const std::string& deepLink);
    /// The attribution service's settings; empty without a template initialiser.
    [[nodiscard]] AttributionSettings Attribution() const;
    /// Raised when a resume opens a new session.
    Engine::Event<> sessionEndedEvent;

    // Refers to the live member, so later calls of LogExperiment show through it and OnInitialise
    // empties it. Copy the map to keep a snapshot.
    [[nodiscard]] const std::map<std::string, std::string>& SafeExperimentMap() const {
        return safeExperimentMap;
    }

    [[nodiscard]] static std::string LimitValueLength(std::string_view value);
    [[nodiscard]] static std::string GetDurationId(double duration);
    [[nodiscard]] static std::string GetNumericId(double value);

    // Design, progression, monetisation, resource and debug events.
    void LogDesignEvent(const std::vector<std::optional<std::string>>& parameters);
    void LogDesignEvent(float value, const std::vector<std::optional<std::string>>& parameters);
    // The other two forms end here. Data passed in is kept and the non-empty parameters are added
    // under numbered keys, so the caller's own keys should not be plain numbers.
    void LogDesignEvent(EventData eventData, const std::vector<std::optional<std::string>>& parameters);
    void LogProgressionStartGame(int level);
    void LogProgressionStopGame(bool completed, int level, int score, const std::string& levelName);
    void LogMonetisationEvent(const std::string& eventName);
    void LogMonetisationEvent(const std::string& eventName, const std::string& eventValue);
    void LogMonetisationEvent(float value, const std::string& eventName, const std::string& currency);
    void LogMonetisationEvent(float value, const std::string& eventName, const std::string& eventValue,
                              const std::string& currency);
    void LogResourceEvent(Flow flow, const std::string& itemType, const std::string& itemId, float amount,
                          const std::string& currency);
    void LogDebugEvent(const std::string& message);

    // The template's named events.
    void LogSession(std::int32_t session, double timeAway, double previousLength);
    // Called from OnInitialise when the saved game has no first-launch time. It does not check
    // this itself, so a further call would send the event again.
    void LogFirstLaunch();
    void LogIdleUpgrade(const std::string& type, const std::string& upgradeName, int level, float cost);
    // Turns the caller's currency enumeration into its name and leaves the rest to an ordinary
    // method, which keeps the saved-game work out of the header.
    template <typename E>
    void LogUpgradeInterval(UpgradeType upgradeType, E currencyType) {
        LogUpgradeIntervalNamed(upgradeType, ValueName(currencyType));
    }
    void LogIdleLevelUp(int level, float reward, float softCurrency, float hardCurrency);
    void LogIdleWorldAvailable(int world);
    void LogIdleSelectWorld(int world);
    // The request events differ in their first text alone; the second is the enumerator's name, so
    // renaming an enumerator splits its figures between two names.
    template <typename E>
    void LogRequest(E type) {
        LogDesignEvent({"Request", ValueName(type)});
    }
    template <typename E>
    void LogRequestIgnored(E type) {
        LogDesignEvent({"RequestIgnored", ValueName(type)});
    }
    template <typename E>
    void LogRequestDenied(E type) {
        LogDesignEvent({"RequestDenied", ValueName(type)});
    }
    // Has three outcomes: "True", "False", or "unknown" when no state was given. The explicit text
    // matters because LogDesignEvent leaves out missing parameters, and the event would then lose
    // its third part.
    template <typename E>
    void LogRequestAccepted(E type, std::optional<bool> enabled) {
        LogDesignEvent(
            {"RequestAccepted", ValueName(type), enabled ? (*enabled ? "True" : "False") : "unknown"});
    }
    template <typename E>
    void LogRequestDisabled(E type) {
        LogDesignEvent({"RequestDisabled", ValueName(type)});
    }
    void LogDeepLink(const std::string& uri, bool first);
    void LogExperiment(const std::string& experimentName, const std::string& experimentValue);
    void LogExperimentLegacy(const std::string& experimentName, const std::string& experimentValue);
    // Includes the experiment values remembered so far, so experiments should be logged before the
    // game starts. An empty environment is left out.
    void LogStartMinigame(float timeInMenu, const std::string& environment);
    void LogBonusOffered(const std::string& bonusDescription);
    void LogBonusAccepted(const std::string& bonusDescription);
    void LogContinue(ContinueState state, ContinueReason reason);
    void LogPromotion(PromotionState state, const std::string& name, const std::string& assetId);
    void LogPaused(std::optional<float> timeInMenu);
    void LogStreaksPage(int promotionCount, int gameCount, int streakDays);
    void LogGameEvent(const std::string& eventKey, EventData eventData);
    /// "InstallReferrer": the referrer's address, times and parameters, and the advertising
    /// network's record (decoded or not) when it carries one.
    void LogInstallReferrer(const Torvane::InstallReferrer::Result& result);
    /// "Purchase" in the in-game store: the product, the currency left and what remains per class.
    void LogPurchase(const TemplateStoreManager::Product& product, int currencyRemaining,
                     const std::map<TemplateStoreManager::ProductClass, int>& remainingProductCountMap);
    void LogStoreOpened(TemplateStoreManager::ProductClass productClass);
    void LogOpportunityOffer(const std::string& placement);
    void LogOpportunityAccepted(const std::string& placement, int time);
    void LogInterstitialBlocker(bool shown);
    void LogRewardedAdvertButtonDelay(const std::string& placement, float delay);
    void LogAchievementClaimed();

    // The life of an advert.
    void LogAdvertRequested(AdType type);
    void LogAdvertLoaded(AdType type);
    void LogAdvertRequestFailed(AdType type, const std::string& message);
    void LogAdvertStarted(AdType type, AdvertServedReason reason, const std::string& placement);
    void LogAdvertServed(AdType type, AdvertServedReason reason, AdvertServedStatus status,
                         AdvertUnavailableReason unavailableReason, const std::string& message,
                         const std::string& placement);
    using AnalyticsManager::LogAdvertClicked;
    // A method declared here hides the base class methods of the same name. The using-declaration
    // above keeps those callable next to this overload.
    void LogAdvertClicked(AdType type, const std::string& placement);
    void LogAdvertRewardGiven(AdType type, const std::string& reward, double amount,
                              const std::string& placement);

    [[nodiscard]] static std::optional<std::string> GetVideoAdvertShortName(AdType type);
    [[nodiscard]] static std::string GetAdvertTypeKey(AdType type);
    [[nodiscard]] static std::string GetAdvertStatusKey(AdvertServedStatus status,
                                                        AdvertUnavailableReason unavailableReason);

protected:
    // The base class asks for a limit through this method, and OnPause here uses the same call, so
    // both work with one figure.
    [[nodiscard]] int SessionTimeout() const override { return SessionTimeoutSeconds; }
    [[nodiscard]] std::string GetPlayerId() override;
    void AddCommonParameters(EventData& eventData) override;
    void AccumulateAdvertRevenue(AdvertType advertType, const std::string& currency, double amount) override;

private:
    // Gives the text that stands for an enumerator in events and in saved keys. Its results are
    // stored with the player, so they must stay the same between releases.
    template <typename E>
    [[nodiscard]] static std::string ValueName(E value) {
        return Torvane::Analytics::EnumerationValue::Of(value).Name();
    }
    // Const although it returns a manager that can be changed: the saved game is a separate object
    // and not part of this one's state. Throws when the manager is absent.
    [[nodiscard]] Torvane::SaveGameManager& Save() const;
    // May be null; the callers then fall back to an empty result or do nothing.
    [[nodiscard]] ITemplateAnalyticsHost* Host() const;
    [[nodiscard]] static double RealTimeSinceStartup();
    // Counts towards the average and sends it once. LogSession calls it even for sessions past the
    // limit of the design event.
    void LogMonetisationSession(double previousLength);
    void LogUpgradeIntervalNamed(UpgradeType upgradeType, const std::string& currencyName);
    void LogVerboseAdvert(AdType type, const std::string& ending, EventData eventData = {});
    void GetAdvertRequestDuration(AdType type, EventData& eventData, bool remove);
    void LogServedMonetisation(AdType type, AdvertType advertType, const std::string& shortName);
    void LogAdvertCount(const std::string& shortName, int count, bool primaryKnown,
                        const std::string& currency, double amount);
    [[nodiscard]] bool WithinFirstDay();
    [[nodiscard]] static std::optional<AdvertType> ToAdvertType(AdType type);

    std::set<AdType> advertFailedSet;
    std::set<AdType> advertRequestedSet;
    std::map<AdType, float> advertRequestTime; // real seconds since start-up
    // Filled by LogExperiment with the short plain values and read by LogStartMinigame. A later
    // value for the same experiment replaces the earlier one.
    std::map<std::string, std::string> safeExperimentMap;
    // Set on pause and read on resume. It is comparable only with RealTimeSinceStartup of the same
    // run, which is why it is not saved.
    float applicationPauseTime = 0;           // real seconds since start-up
    bool loggedAdvertsEnabledVerbose = false; // "ads_enabled" was sent in this run
    // Holds the id between OnActivate and OnDeactivate, and is empty when no host was there to
    // register with.
    std::optional<ITemplateAnalyticsHost::DeepLinkActionId> deepLinkAction;
};

} // namespace Template
