/*
 * Stands in for a remote attribution service by turning each call into a line of JSON in a local
 * file. Public methods gather text pairs and pass them to Write, which alone decides whether a
 * line is kept and adds the time, kind and user. Configure should precede Initialise, whose
 * session line reports the configured state and timeout.
 */
#include "template/analytics/AttributionService.h"

#include <nlohmann/json.hpp>

namespace Template {

LocalAttributionService::LocalAttributionService(Platform::JsonLinesFile logFile,
                                                 std::function<double()> clock)
    : file(std::move(logFile)), utcSeconds(std::move(clock)) {}

void LocalAttributionService::Configure(const std::string& apiKey, const std::string& apiSecret,
                                        int timeout) {
    // Only the fact that both texts are non-empty is kept, not the texts themselves.
    configured = !apiKey.empty() && !apiSecret.empty();
    sessionTimeout = timeout;
}

void LocalAttributionService::Initialise() {
    // Both flags must be set before Write, which would otherwise drop the session line.
    initialised = true;
    tracking = true;
    Write("session",
          {{"configured", configured ? "true" : "false"}, {"timeout", std::to_string(sessionTimeout)}});
}

void LocalAttributionService::ResumeAllTracking() {
    tracking = true;
    Write("resume", {});
}

void LocalAttributionService::StopAllTracking() {
    // The stop line is written while tracking is still on; after the flag is cleared it would be
    // dropped.
    Write("stop", {});
    tracking = false;
}

void LocalAttributionService::SetCustomUserId(const std::string& id) {
    // Stored first, so this line already carries the new user and an id given while writing is off
    // still marks later lines.
    userId = id;
    Write("user", {{"id", id}});
}

void LocalAttributionService::Event(const std::string& name,
                                    const std::vector<std::pair<std::string, std::string>>& values) {
    std::vector<std::pair<std::string, std::string>> line{{"name", name}};
    line.insert(line.end(), values.begin(), values.end());
    Write("event", line);
}

void LocalAttributionService::AdRevenue(const AttributionAdRevenue& record) {
    // std::to_string gives six decimals, so a revenue of 0.0125 is written as "0.012500".
    std::vector<std::pair<std::string, std::string>> line{{"platform", record.adPlatform},
                                                          {"currency", record.currency},
                                                          {"revenue", std::to_string(record.revenue)}};
    // Each pair points to an optional field; the first dereference tests whether it is filled, the
    // second reads its text. Unfilled fields leave no key in the line.
    for (const auto& [key, value] :
         {std::pair{"network", &record.networkName}, std::pair{"unit", &record.adUnitId},
          std::pair{"placement", &record.placementName}})
        if (*value)
            line.emplace_back(key, **value);
    Write("revenue", line);
}

void LocalAttributionService::Write(const std::string& kind,
                                    const std::vector<std::pair<std::string, std::string>>& values) {
    if (!initialised || !tracking)
        return;
    // The ordered form keeps keys as inserted, so time and kind lead each line. Without a clock
    // the time is 0.
    nlohmann::ordered_json line{{"time", utcSeconds ? utcSeconds() : 0.0}, {"kind", kind}};
    if (!userId.empty())
        line["user"] = userId;
    for (const auto& [key, value] : values)
        line[key] = value;
    // An indent of -1 keeps the record on one line, and the replace handler substitutes invalid
    // UTF-8 where dump would otherwise throw.
    file.Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace Template
