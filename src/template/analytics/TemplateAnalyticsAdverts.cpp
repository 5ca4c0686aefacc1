/*
 * Turns the stages of an advert's life, from request through load, start and showing to click and
 * reward, into analytics events. The stages share three records per advert type: whether a request
 * is open, when it began and whether it last failed; GetAdvertRequestDuration reads them to add
 * the elapsed time or a warning. Stages should therefore be logged in the order they happen.
 * Interstitials and rewarded videos also feed design and monetisation events, with lifetime counts
 * kept in the save.
 */
#include "data/save/SaveGameManager.h"
#include "engine/base/Errors.h"
#include "template/analytics/TemplateAnalyticsManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Template {

namespace {

using Torvane::Analytics::EventData;

// LogAdvertLoaded reads the duration back under this same key, so writer and reader must agree on
// it.
constexpr const char* TimeTaken = "time_taken";
constexpr const char* Warning = "warning";

std::string Lower(std::string text) {
    // Taking the character as unsigned matters because std::tolower is undefined for negative
    // values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

// Having a short name is also the test used by the callers: offer walls and banners get none and
// so skip the design, debug and monetisation events.
std::optional<std::string> TemplateAnalyticsManager::GetVideoAdvertShortName(AdType type) {
    if (type == AdType::Interstitial)
        return "FS";
    if (type == AdType::VideoReward)
        return "RV";
    return std::nullopt;
}

std::string TemplateAnalyticsManager::GetAdvertTypeKey(AdType type) {
    switch (type) {
    case AdType::Interstitial:
        return "interstitial";
    case AdType::OfferWall:
        return "offerwall";
    case AdType::VideoReward:
        return "rewarded";
    case AdType::Banner:
        return "banner";
    }
    // Reached only by a value outside the four listed types, such as a number cast to the
    // enumeration.
    throw Engine::NotSupportedError("Advert type " + std::to_string(static_cast<int>(type)) +
                                    " is not implemented");
}

std::string TemplateAnalyticsManager::GetAdvertStatusKey(AdvertServedStatus status,
                                                         AdvertUnavailableReason unavailableReason) {
    switch (status) {
    case AdvertServedStatus::Error:
        return "failed";
    case AdvertServedStatus::Cancelled:
        return "closed";
    // The unavailable reason counts only under the Default status. With it, None gives "shown",
    // Unavailable gives "not_loaded" and the others their value name in lower case, so Experiment
    // gives "experiment".
    case AdvertServedStatus::Default:
        if (unavailableReason == AdvertUnavailableReason::None)
            return "shown";
        if (unavailableReason == AdvertUnavailableReason::Unavailable)
            return "not_loaded";
        return Lower(ValueName(unavailableReason));
    }
    throw Engine::NotSupportedError("Advert status " + std::to_string(static_cast<int>(status)) +
                                    " is not implemented");
}

std::optional<Torvane::Analytics::AdvertType> TemplateAnalyticsManager::ToAdvertType(AdType type) {
    switch (type) {
    case AdType::Interstitial:
        return AdvertType::Interstitial;
    case AdType::OfferWall:
        return AdvertType::OfferWall;
    case AdType::VideoReward:
        return AdvertType::VideoReward;
    case AdType::Banner:
        return AdvertType::Banner;
    }
    // Unlike GetAdvertTypeKey, an unlisted type gives an empty result here instead of an
    // exception.
    return std::nullopt;
}

bool TemplateAnalyticsManager::WithinFirstDay() {
    const std::int32_t seconds = SecondsSinceFirstLaunch();
    // The window is open at both ends and also covers negative values, which arise if the clock
    // now stands before the first launch. Exactly one day is already outside.
    return -SecondsPerDay < seconds && seconds < SecondsPerDay;
}

void TemplateAnalyticsManager::LogVerboseAdvert(AdType type, const std::string& ending, EventData eventData) {
    // The ending brings its own underscore: a rewarded video with "_loaded" becomes
    // "tv_ad_rewarded_loaded".
    LogCustomEvent("tv_ad_" + GetAdvertTypeKey(type) + ending, std::move(eventData));
}

// Adds the milliseconds since the request began and, if the request is missing or failed, a
// warning. Passing true for remove also closes the request, so stages that others still follow
// pass false.
void TemplateAnalyticsManager::GetAdvertRequestDuration(AdType type, EventData& eventData, bool remove) {
    // A request at 12.5 seconds read at 14.0 gives 1500. The time is added even when a warning
    // follows.
    if (const auto found = advertRequestTime.find(type); found != advertRequestTime.end())
        eventData.Set(TimeTaken, static_cast<std::int32_t>((RealTimeSinceStartup() - found->second) * 1000));
    const bool failed = advertFailedSet.contains(type);
    if (!advertRequestedSet.contains(type)) {
        eventData.Set(Warning, std::string(failed ? "Advert was not requested after failure"
                                                  : "Advert was not requested"));
        return;
    }
    if (failed) {
        eventData.Set(Warning, std::string("Advert request failed"));
        // After a failure only the open request is closed; the start time stays, as does the
        // failed mark.
        if (remove)
            advertRequestedSet.erase(type);
        return;
    }
    if (remove) {
        advertRequestTime.erase(type);
        advertRequestedSet.erase(type);
    }
}

void TemplateAnalyticsManager::LogAdvertRequested(AdType type) {
    LogVerboseAdvert(type, "_requested");
    advertRequestedSet.insert(type);
    // A retry after a failure keeps the first start time. Requested at 10 seconds, failed,
    // requested again at 20 and loaded at 25, the advert reports 15000 milliseconds.
    if (!advertFailedSet.contains(type))
        advertRequestTime[type] = static_cast<float>(RealTimeSinceStartup());
}

void TemplateAnalyticsManager::LogAdvertLoaded(AdType type) {
    // The failed mark must go before the duration is read, or the loaded event would carry the
    // warning of the earlier failure.
    advertFailedSet.erase(type);
    EventData data;
    GetAdvertRequestDuration(type, data, false);
    const Torvane::Analytics::EventValue* taken = data.Find(TimeTaken);
    const std::int32_t* milliseconds = taken ? std::get_if<std::int32_t>(taken) : nullptr;
    // The text is copied out here because the data is moved into the event next, after which the
    // pointer into it must not be used.
    const std::string millisecondsText = milliseconds ? std::to_string(*milliseconds) : std::string();
    LogVerboseAdvert(type, "_loaded", std::move(data));
    // The design event has the duration as its last part, so it is skipped when no start time was
    // recorded.
    if (const std::optional<std::string> shortName = GetVideoAdvertShortName(type);
        shortName && !millisecondsText.empty())
        LogDesignEvent({*shortName + "_Loaded", millisecondsText});
}

void TemplateAnalyticsManager::LogAdvertRequestFailed(AdType type, const std::string& message) {
    EventData data;
    if (!message.empty())
        data.Set("message", message);
    // Marked before the duration is read, so that this event already has its failure warning. The
    // mark lasts until a load succeeds.
    advertFailedSet.insert(type);
    GetAdvertRequestDuration(type, data, false);
    LogVerboseAdvert(type, "_request_failed", std::move(data));
    if (const std::optional<std::string> shortName = GetVideoAdvertShortName(type))
        LogDebugEvent(*shortName + " request error: " + message);
}

void TemplateAnalyticsManager::LogAdvertStarted(AdType type, AdvertServedReason reason,
                                                const std::string& placement) {
    (void)reason;
    EventData data;
    // The request stays open, since LogAdvertServed reads the same duration later.
    GetAdvertRequestDuration(type, data, false);
    if (!placement.empty())
        data.Set("placement", placement);
    LogVerboseAdvert(type, "_started", std::move(data));
}

void TemplateAnalyticsManager::LogAdvertServed(AdType type, AdvertServedReason reason,
                                               AdvertServedStatus status,
                                               AdvertUnavailableReason unavailableReason,
                                               const std::string& message, const std::string& placement) {
    // Both keys are worked out before anything is logged, so an unsupported status or type throws
    // without leaving half of the events behind.
    const std::string statusKey = GetAdvertStatusKey(status, unavailableReason);
    const std::string typeKey = GetAdvertTypeKey(type);
    const std::optional<AdvertType> advertType = ToAdvertType(type);
    if (advertType) {
        // Only Error counts as a failure here; cancelled and unserved adverts go through
        // LogAdvert.
        if (status == AdvertServedStatus::Error)
            LogAdvertFailed(*advertType, placement);
        else
            LogAdvert(*advertType, placement);
    }
    const bool shown = status == AdvertServedStatus::Default;
    // The exchange stands last so that the flag is set only once the other conditions hold. The
    // first advert shown or found not loaded sends "ads_enabled"; later ones find the flag set.
    if (shown &&
        (unavailableReason == AdvertUnavailableReason::None ||
         unavailableReason == AdvertUnavailableReason::Unavailable) &&
        !std::exchange(loggedAdvertsEnabledVerbose, true))
        LogCustomEvent("ads_enabled", EventData{{"parameter", std::string("1")}});
    EventData data;
    // The request is closed only when no unavailable reason is given. An advert that was merely
    // not loaded leaves it open, and its time runs on.
    GetAdvertRequestDuration(type, data, unavailableReason == AdvertUnavailableReason::None);
    if (!message.empty())
        data.Set("message", message);
    if (!placement.empty())
        data.Set("placement", placement);
    LogCustomEvent("tv_ad_" + typeKey + "_" + statusKey, std::move(data));
    if (type != AdType::Banner)
        LogCustomEvent("tv_full_screen_ad_served");
    const std::optional<std::string> shortName = GetVideoAdvertShortName(type);
    if (shown && unavailableReason == AdvertUnavailableReason::None && shortName) {
        LogDesignEvent({*shortName, ValueName(reason), placement});
        // advertType holds a value at this point: a short name exists only for interstitials and
        // rewarded videos, and ToAdvertType maps both.
        LogServedMonetisation(type, *advertType, *shortName);
    }
    if (status == AdvertServedStatus::Error && shortName)
        LogDebugEvent(*shortName + " display error: " + message);
}

void TemplateAnalyticsManager::LogServedMonetisation(AdType type, AdvertType advertType,
                                                     const std::string& shortName) {
    std::string currency;
    double amount = 0;
    const bool known = GetPrimaryAdvertRevenue(advertType, currency, amount);
    LogMonetisationEvent(shortName);
    if (type == AdType::Interstitial) {
        const std::int32_t count = MonetisationInterstitialCount() + 1;
        // The new count is saved whether or not it triggers an event, so counting continues from
        // the saved value.
        Save().SetInt("Analytics_Interstitial_Count", count);
        // Testing for equality makes the milestone fire when the count reaches the number, not on
        // each advert after it.
        if (count == MonetisationInterstitialTriggerCount)
            LogAdvertCount(shortName, count, known, currency, amount);
    } else if (type == AdType::VideoReward) {
        const std::int32_t count = MonetisationVideoRewardCount() + 1;
        Save().SetInt("Analytics_VideoReward_Count", count);
        const auto& triggers = MonetisationVideoRewardTriggerCounts;
        // Rewarded videos have several milestones, and each listed count triggers its own event.
        if (std::find(triggers.begin(), triggers.end(), count) != triggers.end())
            LogAdvertCount("RV", count, known, currency, amount);
    }
    // Adverts of the first day are logged a second time under a name such as "FS_24", in addition
    // to the plain one.
    if (WithinFirstDay())
        LogMonetisationEvent(shortName + "_24");
}

void TemplateAnalyticsManager::LogAdvertCount(const std::string& shortName, int count, bool primaryKnown,
                                              const std::string& currency, double amount) {
    // A short name "FS" with a count of 10 gives "FS_x10". Amount and currency go along only when
    // the primary revenue is known; otherwise the name is sent alone.
    const std::string name = shortName + "_x" + std::to_string(count);
    if (primaryKnown)
        LogMonetisationEvent(static_cast<float>(amount), name, currency);
    else
        LogMonetisationEvent(name);
}

void TemplateAnalyticsManager::LogAdvertClicked(AdType type, const std::string& placement) {
    // The base class is named explicitly because this method hides the base method of the same
    // name, which takes the other advert type.
    if (const std::optional<AdvertType> advertType = ToAdvertType(type))
        AnalyticsManager::LogAdvertClicked(*advertType, placement);
    LogVerboseAdvert(type, "_clicked");
    const std::optional<std::string> shortName = GetVideoAdvertShortName(type);
    if (!shortName)
        return;
    LogDesignEvent({*shortName + "_Clicked"});
    LogMonetisationEvent(*shortName + "_Clicked");
    if (WithinFirstDay())
        LogMonetisationEvent(*shortName + "_24_Clicked");
}

void TemplateAnalyticsManager::LogAdvertRewardGiven(AdType type, const std::string& reward, double amount,
                                                    const std::string& placement) {
    // Only rewarded videos reach LogAdvertReward; the verbose event below is sent for other types
    // as well.
    if (type == AdType::VideoReward)
        LogAdvertReward(placement);
    EventData data;
    if (!reward.empty())
        data.Set("reward", reward);
    // Unlike the reward name, the amount is written even when it is zero.
    data.Set("amount", amount);
    LogVerboseAdvert(type, "_reward", std::move(data));
}

} // namespace Template
