/*
 * Turns events and user properties into one JSON line each, appended during the call itself. Only
 * the dependency check waits: its answers are queued until Step runs in the Input stage, and share
 * the result of one probe of the file.
 */
#include "platform/analytics/EventAnalyticsService.h"

#include "engine/app/Application.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace Platform {

LocalEventAnalyticsService::LocalEventAnalyticsService(Engine::Application& app, JsonLinesFile logFile,
                                                       std::function<double()> clock)
    : file(std::move(logFile)), utcSeconds(std::move(clock)) {
    app.AddFrameWork(Engine::FrameStage::Input, lifetime.Token(), [this] { Step(); });
}

void LocalEventAnalyticsService::CheckDependencies(std::function<void(bool)> answer) {
    if (answer)
        checks.push_back(std::move(answer));
}

void LocalEventAnalyticsService::Step() {
    if (checks.empty())
        return;
    const bool writable = file.Writable();
    for (auto& answer : std::exchange(checks, {}))
        answer(writable);
}

void LocalEventAnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    // The value is kept even while collection is off; only its line is left out, and turning
    // collection on later does not write it.
    properties[name] = value;
    if (!collectionEnabled)
        return;
    nlohmann::ordered_json line{{"time", utcSeconds ? utcSeconds() : 0.0},
                                {"user_id", userId},
                                {"user_property", name},
                                {"value", value}};
    // Invalid UTF-8 is replaced, because dump in its default mode throws on it.
    file.Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void LocalEventAnalyticsService::LogEvent(const std::string& name,
                                          const std::vector<AnalyticsParameter>& parameters) {
    if (!collectionEnabled)
        return;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    // The visitor keeps each value's own type, so the integer 3 is written as 3 and the text as
    // "3". A repeated name keeps its last value.
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    nlohmann::ordered_json line{{"time", utcSeconds ? utcSeconds() : 0.0},
                                {"user_id", userId},
                                {"event", name},
                                {"parameters", std::move(values)}};
    file.Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace Platform
