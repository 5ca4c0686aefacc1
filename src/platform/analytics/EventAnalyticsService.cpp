#include "platform/analytics/EventAnalyticsService.h"

#include <nlohmann/json.hpp>

namespace Platform {

LocalEventAnalyticsService::LocalEventAnalyticsService(JsonLinesFile logFile, std::function<double()> clock)
    : file(std::move(logFile)), utcSeconds(std::move(clock)) {}

void LocalEventAnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    properties[name] = value;
    if (!collectionEnabled)
        return;
    nlohmann::ordered_json line{{"time", utcSeconds ? utcSeconds() : 0.0},
                                {"user_id", userId},
                                {"user_property", name},
                                {"value", value}};
    file.Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void LocalEventAnalyticsService::LogEvent(const std::string& name,
                                          const std::vector<AnalyticsParameter>& parameters) {
    if (!collectionEnabled)
        return;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    nlohmann::ordered_json line{{"time", utcSeconds ? utcSeconds() : 0.0},
                                {"user_id", userId},
                                {"event", name},
                                {"parameters", std::move(values)}};
    file.Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace Platform
