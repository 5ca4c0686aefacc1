/*
 * Turns the manager's generic analytics calls into typed calls on the installed gameplay analytics
 * service. A custom event is routed by its name to one Log method, which reads its parameters out
 * of EventData through the GetEventData readers, converts them and makes at most one service call.
 * A missing or wrongly typed parameter either drops the event or leaves an optional argument
 * empty, depending on the event family. The only state kept here is the activated flag, which
 * guards Activate and Deactivate; the logging methods do not look at it.
 */
#include "services/analytics/GameplayAnalyticsController.h"

#include "core/reflection/TypeHelper.h"
#include "engine/app/Application.h"
#include "platform/analytics/GameplayAnalyticsService.h"
#include "services/analytics/AnalyticsManager.h"

#include <fmt/format.h>
#include <utility>

// Gameplay is 2, which places this back end after the event back end (1) and before the game's own
// (3).
TORVANE_IMPLEMENTATION_IN_ORDER(Torvane::Analytics::IAnalyticsController,
                                Torvane::Analytics::GameplayAnalyticsController,
                                Torvane::Analytics::AnalyticsBackEndOrder::Gameplay)

namespace Torvane::Analytics {

namespace {

using Platform::AdAction;
using Platform::AdKind;
using Platform::ProgressionStatus;
using Platform::ResourceFlowType;

/// The service's value names, matched exactly.
template <typename E>
struct Names;
// The primary template is only declared, so reading an enumeration that has no table of its own
// fails to compile instead of failing at run time.
template <>
struct Names<ProgressionStatus> {
    static constexpr std::pair<const char*, ProgressionStatus> table[] = {
        {"Undefined", ProgressionStatus::Undefined},
        {"Start", ProgressionStatus::Start},
        {"Complete", ProgressionStatus::Complete},
        {"Fail", ProgressionStatus::Fail}};
};
template <>
struct Names<ResourceFlowType> {
    static constexpr std::pair<const char*, ResourceFlowType> table[] = {
        {"Undefined", ResourceFlowType::Undefined},
        {"Source", ResourceFlowType::Source},
        {"Sink", ResourceFlowType::Sink}};
};

// A mode outside the four cases becomes Undefined, and LogAdvert still sends the event with that
// action.
AdAction ActionOf(AdvertMode mode) {
    switch (mode) {
    case AdvertMode::Shown:
        return AdAction::Show;
    case AdvertMode::Failure:
        return AdAction::FailedShow;
    case AdvertMode::Clicked:
        return AdAction::Clicked;
    case AdvertMode::Reward:
        return AdAction::RewardReceived;
    }
    return AdAction::Undefined;
}

AdKind KindOf(AdvertType type) {
    switch (type) {
    case AdvertType::Banner:
        return AdKind::Banner;
    case AdvertType::Interstitial:
        return AdKind::Interstitial;
    case AdvertType::VideoReward:
        return AdKind::RewardedVideo;
    case AdvertType::OfferWall:
        return AdKind::OfferWall;
    }
    return AdKind::Undefined;
}

// Keeps a value of zero apart from no value: (true, 0) gives an optional holding 0, while (false,
// 0) gives an empty one.
std::optional<float> OptionalFloat(bool read, float value) {
    return read ? std::optional<float>(value) : std::nullopt;
}

} // namespace

// Looked up afresh for each call, so no pointer to the service is kept between events and every
// caller has to test the result.
Platform::IGameplayAnalyticsService* GameplayAnalyticsController::Service() {
    return Engine::Application::Current().GetServices().Find<Platform::IGameplayAnalyticsService>();
}

void GameplayAnalyticsController::SetPlayerId(const std::string& id) {
    if (auto* service = Service())
        service->SetCustomId(id);
}

// The experiment always goes into dimension 01 and the segment into dimension 02; swapping them
// would mix the two groupings in the reports.
void GameplayAnalyticsController::SetExperiment(const std::string& experiment) {
    if (auto* service = Service())
        service->SetCustomDimension01(experiment);
}

void GameplayAnalyticsController::SetSegment(const std::string& segment) {
    if (auto* service = Service())
        service->SetCustomDimension02(segment);
}

void GameplayAnalyticsController::Activate() {
    // The guard keeps a repeated call from subscribing to the impressions a second time while the
    // back end is active.
    if (activated)
        return;
    if (auto* service = Service()) {
        service->SetEnabledEventSubmission(true);
        service->SubscribeImpressions(Platform::ImpressionSource::PrimaryMediation);
        service->SubscribeImpressions(Platform::ImpressionSource::SecondaryMediation);
    }
    activated = true;
}

// Switches submission off and clears the flag, so that a later Activate runs its whole sequence
// again. Without an earlier Activate it does nothing.
void GameplayAnalyticsController::Deactivate() {
    if (!activated)
        return;
    if (auto* service = Service())
        service->SetEnabledEventSubmission(false);
    activated = false;
}

void GameplayAnalyticsController::LogAdvert(AdvertType type, AdvertMode mode, const std::string& provider,
                                            const std::string& placement) {
    if (auto* service = Service())
        service->AddAdEvent(ActionOf(mode), KindOf(type), provider, placement);
}

// The names are compared exactly and in turn; an event whose name matches none of the five is
// ignored without an error.
void GameplayAnalyticsController::LogCustomEvent(const std::string& eventName, const EventData& eventData) {
    if (eventName == AnalyticsManager::ProgressionEventName)
        LogProgressionEvent(eventData);
    else if (eventName == AnalyticsManager::ResourceEventName)
        LogResourceEvent(eventData);
    else if (eventName == AnalyticsManager::DesignEventName)
        LogDesignEvent(eventData);
    else if (eventName == AnalyticsManager::DebugEventName)
        LogDebugEvent(eventData);
    else if (eventName == AnalyticsManager::MonetisationEventName)
        LogMonetisationEvent(eventData);
}

bool GameplayAnalyticsController::GetEventDataString(const EventData& eventData, const char* key,
                                                     std::string& value) {
    const EventValue* found = eventData.Find(key);
    // Numbers are refused here so that they are not mistaken for texts: a key holding the integer
    // 7 returns false and leaves the caller's value as it was.
    if (!found || IsNumberValue(*found))
        return false;
    const std::string* text = std::get_if<std::string>(found);
    value = text ? *text : std::string();
    return true;
}

bool GameplayAnalyticsController::GetEventDataInteger(const EventData& eventData, const char* key,
                                                      int& value) {
    // Only a 32-bit integer is accepted and nothing is converted: a score stored as the float 12.0
    // counts as absent.
    const EventValue* found = eventData.Find(key);
    if (!found || !std::holds_alternative<std::int32_t>(*found))
        return false;
    value = std::get<std::int32_t>(*found);
    return true;
}

bool GameplayAnalyticsController::GetEventDataFloat(const EventData& eventData, const char* key,
                                                    float& value) {
    // The counterpart for floats is just as strict: an amount stored as the integer 5 is not read.
    const EventValue* found = eventData.Find(key);
    if (!found || !std::holds_alternative<float>(*found))
        return false;
    value = std::get<float>(*found);
    return true;
}

template <typename E>
bool GameplayAnalyticsController::GetEventDataEnumeration(const EventData& eventData, const char* key,
                                                          E& value) {
    // Reads the text first and then looks it up in the table of E. The match is case-sensitive, so
    // "Start" gives ProgressionStatus::Start but "start" returns false. On failure the caller's
    // value is untouched.
    std::string text;
    if (!GetEventDataString(eventData, key, text))
        return false;
    for (const auto& [name, each] : Names<E>::table)
        if (text == name) {
            value = each;
            return true;
        }
    return false;
}

void GameplayAnalyticsController::AddEventDataParamater(const EventData& eventData, const char* key,
                                                        std::vector<std::string>& parameterList) {
    // A key that cannot be read adds nothing, not even a placeholder, so the later parts move up
    // one position in the joined name.
    std::string value;
    if (GetEventDataString(eventData, key, value))
        parameterList.push_back(std::move(value));
}

// Only the first level is required. An unreadable status is sent as Undefined, and an unreadable
// score is left out rather than sent as 0.
void GameplayAnalyticsController::LogProgressionEvent(const EventData& eventData) {
    ProgressionStatus status = ProgressionStatus::Undefined;
    if (!GetEventDataEnumeration(eventData, AnalyticsManager::StatusParameterKey, status))
        status = ProgressionStatus::Undefined;
    std::string first, second, third;
    int score = 0;
    const bool hasFirst = GetEventDataString(eventData, AnalyticsManager::FirstParameterKey, first);
    const bool hasSecond = GetEventDataString(eventData, AnalyticsManager::SecondParameterKey, second);
    const bool hasThird = GetEventDataString(eventData, AnalyticsManager::ThirdParameterKey, third);
    const bool hasScore = GetEventDataInteger(eventData, AnalyticsManager::ScoreParameterKey, score);
    auto* service = Service();
    if (!hasFirst || !service)
        return;
    // A third level counts only below a second one.
    service->AddProgressionEvent(status, first, hasSecond ? std::optional(second) : std::nullopt,
                                 hasSecond && hasThird ? std::optional(third) : std::nullopt,
                                 hasScore ? std::optional(score) : std::nullopt);
}

// All five parameters are required, and the first one that cannot be read drops the whole event.
// The flow is stricter than a progression's status: an unknown flow name stops the event instead
// of becoming Undefined. The service takes the currency and amount before the item, unlike the
// order in which they are read.
void GameplayAnalyticsController::LogResourceEvent(const EventData& eventData) {
    ResourceFlowType flow = ResourceFlowType::Undefined;
    std::string itemType, itemId, currency;
    float amount = 0;
    auto* service = Service();
    if (!service || !GetEventDataEnumeration(eventData, AnalyticsManager::FlowTypeParameterKey, flow) ||
        !GetEventDataString(eventData, AnalyticsManager::ItemTypeParameterKey, itemType) ||
        !GetEventDataString(eventData, AnalyticsManager::ItemIdParameterKey, itemId) ||
        !GetEventDataFloat(eventData, AnalyticsManager::AmountParameterKey, amount) ||
        !GetEventDataString(eventData, AnalyticsManager::CurrencyParameterKey, currency))
        return;
    service->AddResourceEvent(flow, currency, amount, itemType, itemId);
}

void GameplayAnalyticsController::LogDesignEvent(const EventData& eventData) {
    std::vector<std::string> parts;
    // The parts sit under the keys "0", "1", "2" and so on, and reading stops at the first gap:
    // with "0", "1" and "3" present, "3" is never reached. A number under a key is skipped without
    // ending the loop, so "level", 5, "boss" gives "level:boss". The temporary key string lives
    // until the call returns, which is long enough for c_str().
    for (int number = 0; eventData.Contains(std::to_string(number)); ++number)
        AddEventDataParamater(eventData, std::to_string(number).c_str(), parts);
    auto* service = Service();
    // An event without a single readable part has no name to send, so it is dropped even if it
    // carries a value.
    if (parts.empty() || !service)
        return;
    float value = 0;
    const bool hasValue = GetEventDataFloat(eventData, AnalyticsManager::ValueParameterKey, value);
    service->AddDesignEvent(fmt::format("{}", fmt::join(parts, ":")), OptionalFloat(hasValue, value));
}

void GameplayAnalyticsController::LogMonetisationEvent(const EventData& eventData) {
    // The list starts with the event's own name, so it is never empty and needs no check like the
    // one in LogDesignEvent. With "pack" as the first parameter, no second one and "USD" as the
    // currency, the name sent is the event name followed by ":pack:USD".
    std::vector<std::string> parts{AnalyticsManager::MonetisationEventName};
    AddEventDataParamater(eventData, AnalyticsManager::FirstParameterKey, parts);
    AddEventDataParamater(eventData, AnalyticsManager::SecondParameterKey, parts);
    AddEventDataParamater(eventData, AnalyticsManager::CurrencyParameterKey, parts);
    float value = 0;
    const bool hasValue = GetEventDataFloat(eventData, AnalyticsManager::ValueParameterKey, value);
    if (auto* service = Service())
        service->AddDesignEvent(fmt::format("{}", fmt::join(parts, ":")), OptionalFloat(hasValue, value));
}

// Any kind of value is accepted here, numbers included, because EventValueText turns it into the
// message. Without a value nothing is sent.
void GameplayAnalyticsController::LogDebugEvent(const EventData& eventData) {
    const EventValue* value = eventData.Find(AnalyticsManager::ValueParameterKey);
    auto* service = Service();
    if (value && service)
        service->AddErrorEvent(Platform::ErrorSeverity::Debug, EventValueText(*value));
}

} // namespace Torvane::Analytics
