#pragma once

#include "engine/base/Event.h"
#include "platform/analytics/JsonLinesFile.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Engine {
class Application;
}

namespace Platform {

/// A typed event parameter.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

/// An analytics service of named events with typed parameters, a user id and user properties.
class IEventAnalyticsService {
public:
    virtual ~IEventAnalyticsService() = default;
    /// Finds whether the service can be used on this device; `answer` comes later, perhaps on
    /// another thread.
    virtual void CheckDependencies(std::function<void(bool)> answer) = 0;
    /// Events and properties are dropped while collection is off.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

/// Writes events as JSON lines into a bounded file of the state folder. It is usable when that file
/// can be written, which it tells at the start of the next frame.
class LocalEventAnalyticsService final : public IEventAnalyticsService {
public:
    /// `utcSeconds` stamps each line.
    LocalEventAnalyticsService(Engine::Application& app, JsonLinesFile file,
                               std::function<double()> utcSeconds);

    void CheckDependencies(std::function<void(bool)> answer) override;
    void SetCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void SetUserId(const std::string& value) override { userId = value; }
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

    [[nodiscard]] bool CollectionEnabled() const { return collectionEnabled; }
    [[nodiscard]] const std::string& UserId() const { return userId; }
    [[nodiscard]] const std::map<std::string, std::string>& UserProperties() const { return properties; }
    [[nodiscard]] const JsonLinesFile& File() const { return file; }

private:
    void Step();

    JsonLinesFile file;
    std::function<double()> utcSeconds;
    bool collectionEnabled = true;
    std::string userId;
    std::map<std::string, std::string> properties;
    std::vector<std::function<void(bool)>> checks;
    Engine::Lifetime lifetime;
};

} // namespace Platform
