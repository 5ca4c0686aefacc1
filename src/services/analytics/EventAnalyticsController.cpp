/*
 * Translates reports into calls on the platform's event analytics service. SetupController opens
 * two holding lists and asks the service manager for the availability; the answer leads to Enable,
 * which finds the service and replays what was held, or to Disable, which discards the lists. From
 * then on Ready decides the path of every call: straight to the service, or into storage. An
 * optional list that holds a vector, even an empty one, means still waiting; an optional without
 * one means that reports are dropped.
 */
#include "services/analytics/EventAnalyticsController.h"

#include "core/reflection/TypeHelper.h"
#include "engine/text/Utf8.h"
#include "platform/analytics/EventAnalyticsService.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/EventAnalyticsServiceManager.h"

#include <unicode/uchar.h>

TORVANE_IMPLEMENTATION_IN_ORDER(Torvane::Analytics::IAnalyticsController,
                                Torvane::Analytics::EventAnalyticsController,
                                Torvane::Analytics::AnalyticsBackEndOrder::Event)

namespace Torvane::Analytics {

namespace {

constexpr const char* ExperimentProperty = "experiment";
constexpr const char* SegmentProperty = "segment";

// ICU's tests cover all scripts, but a digit here is a decimal digit: "²" and "½" fail both tests
// and become "_".
bool IsLetter(char32_t c) { return u_isalpha(static_cast<UChar32>(c)); }
bool IsLetterOrDigit(char32_t c) { return IsLetter(c) || u_isdigit(static_cast<UChar32>(c)); }

std::string Optional(const std::optional<std::string>& text) { return text.value_or(std::string()); }

} // namespace

// Works on code points, so a multi-byte character that is not allowed turns into one "_". "Level
// 2" gives "Level_2", "2nd run" gives "x_2nd_run" and " score" gives "x_score". An empty name
// stays empty, and different names can meet: "a b" and "a-b" both give "a_b".
std::string EventAnalyticsController::ConvertName(const std::string& name) {
    std::string cleaned;
    for (const char32_t c : Engine::Utf8::CodePoints(name))
        Engine::Utf8::Append(cleaned, IsLetterOrDigit(c) ? c : U'_');
    if (cleaned.empty())
        return cleaned;
    // After the cleaning the first character is a letter, a digit or "_", so the last return
    // handles digits alone.
    const char32_t first = Engine::Utf8::Decode(cleaned, 0).codePoint;
    if (IsLetter(first))
        return cleaned;
    if (first == U'_')
        return "x" + cleaned;
    return "x_" + cleaned;
}

// Keeps numbers as numbers: integers widen to 64 bits and reals to double, so a float 0.1 goes out
// as about 0.100000001. Texts and enumeration values go out as text. The order of the entries is
// kept.
std::vector<Platform::AnalyticsParameter>
EventAnalyticsController::ConvertEventDataToParameters(const EventData& eventData) {
    std::vector<Platform::AnalyticsParameter> parameters;
    for (const auto& [key, value] : eventData) {
        Platform::AnalyticsParameter parameter{ConvertName(key), std::string()};
        if (IsIntegerValue(value))
            parameter.value = std::visit(
                [](const auto& each) -> std::int64_t {
                    // The visitor must compile for every alternative, texts included; the 0 is
                    // never used, because IsIntegerValue has already ruled those out.
                    if constexpr (std::is_integral_v<std::decay_t<decltype(each)>>)
                        return static_cast<std::int64_t>(each);
                    else
                        return 0;
                },
                value);
        else if (IsRealValue(value))
            parameter.value =
                std::holds_alternative<float>(value) ? std::get<float>(value) : std::get<double>(value);
        else
            parameter.value = EventValueText(value);
        parameters.push_back(std::move(parameter));
    }
    return parameters;
}

void EventAnalyticsController::SetupController(AnalyticsManager& ownerManager, int) {
    manager = &ownerManager;
    // Opened before the registration below, which calls back at once when the availability is
    // already known; Enable then needs the lists in place.
    activateEventList.emplace();
    activateRevenueList.emplace();
    EventAnalyticsServiceManager* serviceManager = ownerManager.GetEventAnalyticsServiceManager();
    if (!serviceManager) {
        Disable();
        return;
    }
    // The service manager may keep the callback longer than this controller lives. The token is
    // tested before the captured this is touched.
    const Engine::OwnerToken alive = lifetime.Token();
    serviceManager->RegisterActivation([this, alive](bool available) {
        if (alive.IsAlive())
            OnAvailability(available);
    });
}

void EventAnalyticsController::OnAvailability(bool available) {
    if (available)
        Enable();
    else
        Disable();
}

void EventAnalyticsController::Enable() {
    // From here Ready is true as soon as a service was found, so the setters and log methods
    // called below reach it instead of storing their arguments again.
    service = EventAnalyticsServiceManager::Service();
    if (service) {
        // Consent withdrawn before the service was usable: collection must not start.
        if (!activated)
            service->SetCollectionEnabled(false);
        else
            Activate();
        // Experiment, player id and segment go out before the held events, so the service knows
        // them when the replay starts.
        if (!activateExperiment.empty())
            SetExperiment(activateExperiment);
        if (!activatePlayerId.empty())
            SetPlayerId(activatePlayerId);
        if (!activateSegment.empty())
            SetSegment(activateSegment);
        // Moved into locals and the members closed before the replay, so nothing is held twice or
        // sent again later.
        std::vector<Event> events = std::move(activateEventList).value_or(std::vector<Event>{});
        std::vector<RevenueData> revenues =
            std::move(activateRevenueList).value_or(std::vector<RevenueData>{});
        activateEventList.reset();
        activateRevenueList.reset();
        for (const Event& event : events)
            LogCustomEvent(event.name, event.data);
        for (const RevenueData& revenue : revenues)
            LogAdvertRevenue(revenue);
    }
    // Matters when no service was found despite a positive answer: the held reports are dropped.
    // After a replay the lists are already closed and this changes nothing.
    Disable();
}

void EventAnalyticsController::Disable() {
    activateEventList.reset();
    activateRevenueList.reset();
}

// Only the latest id is kept while waiting; experiment and segment work the same way.
void EventAnalyticsController::SetPlayerId(const std::string& id) {
    if (Ready())
        service->SetUserId(id);
    else
        activatePlayerId = id;
}

void EventAnalyticsController::SetExperiment(const std::string& experiment) {
    if (Ready())
        service->SetUserProperty(ExperimentProperty, experiment);
    else
        activateExperiment = experiment;
}

void EventAnalyticsController::SetSegment(const std::string& segment) {
    if (Ready())
        service->SetUserProperty(SegmentProperty, segment);
    else
        activateSegment = segment;
}

// The flag is kept even without a service, so that Enable can apply the last choice once there is
// one.
void EventAnalyticsController::Activate() {
    activated = true;
    if (Ready())
        service->SetCollectionEnabled(true);
}

void EventAnalyticsController::Deactivate() {
    activated = false;
    if (Ready())
        service->SetCollectionEnabled(false);
}

void EventAnalyticsController::LogAdvertRevenue(const RevenueData& revenueData) {
    if (!Ready()) {
        if (activateRevenueList)
            activateRevenueList->push_back(revenueData);
        return;
    }
    // Details that the revenue data lacks are sent as empty texts, so the set of parameters is the
    // same for every impression.
    const std::vector<Platform::AnalyticsParameter> parameters{
        {"ad_platform", revenueData.advertPlatform},
        {"ad_source", Optional(revenueData.networkName)},
        {"ad_unit_name", Optional(revenueData.adUnitName)},
        {"ad_format", Optional(revenueData.type)},
        {"currency", revenueData.currency},
        {"value", revenueData.revenue}};
    service->LogEvent("ad_impression", parameters);
    service->LogEvent("tv_ad_impression", parameters);
}

void EventAnalyticsController::LogCustomEvent(const std::string& eventName, const EventData& eventData) {
    if (!Ready()) {
        if (activateEventList)
            activateEventList->push_back({eventName, eventData});
        return;
    }
    ExtractMonetisationEvent(eventName, eventData);
    service->LogEvent(ConvertName(eventName), ConvertEventDataToParameters(eventData));
}

// Sends a second event named after the First value. First "Gem Pack", Second "shop", Currency
// "EUR" and Value 1.5 give the event "Gem_Pack" with Data "shop", Currency "EUR" and Value "1.5".
// Here the amount is text, while the main event keeps it a number. Absent keys are left out, and
// without First no extra event is sent.
void EventAnalyticsController::ExtractMonetisationEvent(const std::string& eventName,
                                                        const EventData& eventData) {
    const EventValue* first = eventData.Find(AnalyticsManager::FirstParameterKey);
    if (eventName != AnalyticsManager::MonetisationEventName || !first)
        return;
    std::vector<Platform::AnalyticsParameter> parameters;
    const auto copy = [&](const char* from, const char* to) {
        if (const EventValue* value = eventData.Find(from))
            parameters.push_back({ConvertName(to), EventValueText(*value)});
    };
    copy(AnalyticsManager::SecondParameterKey, "Data");
    copy(AnalyticsManager::CurrencyParameterKey, "Currency");
    copy(AnalyticsManager::ValueParameterKey, "Value");
    service->LogEvent(ConvertName(EventValueText(*first)), parameters);
}

} // namespace Torvane::Analytics
