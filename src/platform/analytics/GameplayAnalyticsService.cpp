/*
 * Turns typed game events into JSON lines with a common head, and serves a configuration read once
 * from a file. Each Add method builds only its own fields and hands them as text to Write, which
 * checks the submission switch, adds the time, the id and the dimensions, and appends the line.
 * The constructor registers a step in the Input stage that loads the configuration, marks it ready
 * and raises the event. Until then, lookups work on an empty object.
 */
#include "platform/analytics/GameplayAnalyticsService.h"

#include "engine/app/Application.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Platform {

namespace {

using Json = nlohmann::ordered_json;

// Replaces invalid UTF-8 instead of throwing, so text from the game cannot stop an event from
// being written.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

} // namespace

LocalGameplayAnalyticsService::LocalGameplayAnalyticsService(Engine::Application& application,
                                                             JsonLinesFile logFile,
                                                             std::filesystem::path remoteConfigurationFile,
                                                             std::function<double()> clock)
    : file(std::move(logFile)), remotePath(std::move(remoteConfigurationFile)), utcSeconds(std::move(clock)),
      app(application) {
    stepWork = app.AddFrameWork(Engine::FrameStage::Input, lifetime.Token(), [this] { Step(); });
}

void LocalGameplayAnalyticsService::Step() {
    // The step takes itself out of the stage, so the file is read once and later changes to it are
    // not seen.
    app.RemoveFrameWork(Engine::FrameStage::Input, stepWork);
    ReadRemoteConfiguration();
    // Set before the event is raised, so that a handler asking for readiness or a value already
    // meets the new state.
    remoteReady = true;
    RemoteConfigsUpdated.Invoke();
}

void LocalGameplayAnalyticsService::ReadRemoteConfiguration() {
    std::ifstream in(remotePath, std::ios::binary);
    // A file that cannot be opened leaves the content as the empty object it began with.
    if (!in)
        return;
    std::ostringstream text;
    text << in.rdbuf();
    remoteContent = text.str();
}

std::string LocalGameplayAnalyticsService::RemoteConfigValue(const std::string& key) const {
    // Parsing without exceptions turns malformed text into a discarded value, which is not an
    // object, so every key then reads as empty. The text is parsed anew at each call.
    const Json content = Json::parse(remoteContent, nullptr, false);
    if (!content.is_object() || !content.contains(key))
        return {};
    const Json& value = content.at(key);
    // With {"a":"x","b":5}, a gives x without quotes and b gives 5.
    return value.is_string() ? value.get<std::string>() : Dump(value);
}

void LocalGameplayAnalyticsService::SubscribeImpressions(ImpressionSource source) {
    subscriptions.insert(source);
}

void LocalGameplayAnalyticsService::Write(const std::string& kind, const std::string& fields) {
    if (!submissionEnabled)
        return;
    Json line{{"time", utcSeconds ? utcSeconds() : 0.0},
              {"custom_id", customId},
              {"dimension01", dimension01},
              {"dimension02", dimension02},
              {"event", kind}};
    // The fields must be valid JSON, as this parse throws. A field named like a common member
    // would replace its value, so new fields must avoid those names.
    line.update(Json::parse(fields));
    file.Append(Dump(line));
}

void LocalGameplayAnalyticsService::AddProgressionEvent(ProgressionStatus status, const std::string& first,
                                                        const std::optional<std::string>& second,
                                                        const std::optional<std::string>& third,
                                                        std::optional<int> score) {
    Json levels = Json::array({first});
    if (second)
        levels.push_back(*second);
    if (third)
        levels.push_back(*third);
    // The enum goes out as its number, so renumbering the enum would change the meaning of lines
    // already logged.
    Json fields{{"status", static_cast<int>(status)}, {"levels", levels}};
    if (score)
        fields["score"] = *score;
    Write("progression", Dump(fields));
}

void LocalGameplayAnalyticsService::AddResourceEvent(ResourceFlowType flow, const std::string& currency,
                                                     float amount, const std::string& itemType,
                                                     const std::string& itemId) {
    Write("resource", Dump(Json{{"flow", static_cast<int>(flow)},
                                {"currency", currency},
                                {"amount", amount},
                                {"item_type", itemType},
                                {"item_id", itemId}}));
}

void LocalGameplayAnalyticsService::AddDesignEvent(const std::string& eventId, std::optional<float> value) {
    Json fields{{"id", eventId}};
    // An absent value leaves the member out, so a reader can tell it from a value of zero.
    if (value)
        fields["value"] = *value;
    Write("design", Dump(fields));
}

void LocalGameplayAnalyticsService::AddErrorEvent(ErrorSeverity severity, const std::string& message) {
    Write("error", Dump(Json{{"severity", static_cast<int>(severity)}, {"message", message}}));
}

void LocalGameplayAnalyticsService::AddAdEvent(AdAction action, AdKind kind, const std::string& network,
                                               const std::string& placement) {
    Write("advert", Dump(Json{{"action", static_cast<int>(action)},
                              {"type", static_cast<int>(kind)},
                              {"network", network},
                              {"placement", placement}}));
}

} // namespace Platform
