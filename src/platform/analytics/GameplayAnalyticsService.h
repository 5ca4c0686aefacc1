#pragma once

#include "engine/base/Event.h"
#include "platform/analytics/JsonLinesFile.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace Engine {
class Application;
}

namespace Platform {

enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
enum class ResourceFlowType { Undefined = 0, Source = 1, Sink = 2 };
enum class ErrorSeverity { Undefined = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Critical = 5 };
enum class AdAction { Undefined = 0, Clicked = 1, Show = 2, FailedShow = 3, RewardReceived = 4 };
enum class AdKind {
    Undefined = 0,
    Video = 1,
    RewardedVideo = 2,
    Playable = 3,
    Interstitial = 4,
    OfferWall = 5,
    Banner = 6
};
/// Mediation services whose impression revenue the service can collect by itself.
enum class ImpressionSource { PrimaryMediation, SecondaryMediation };

/// An analytics service of typed game events (progression, resources, design, errors, adverts) with
/// custom dimensions, which also serves the remote configuration: a JSON object of keys and values.
class IGameplayAnalyticsService {
public:
    virtual ~IGameplayAnalyticsService() = default;

    virtual void SetCustomId(const std::string& id) = 0;
    virtual void SetCustomDimension01(const std::string& value) = 0;
    virtual void SetCustomDimension02(const std::string& value) = 0;
    /// Events are dropped while submission is off.
    virtual void SetEnabledEventSubmission(bool enabled) = 0;
    virtual void SubscribeImpressions(ImpressionSource source) = 0;

    virtual void AddProgressionEvent(ProgressionStatus status, const std::string& first,
                                     const std::optional<std::string>& second,
                                     const std::optional<std::string>& third, std::optional<int> score) = 0;
    virtual void AddResourceEvent(ResourceFlowType flow, const std::string& currency, float amount,
                                  const std::string& itemType, const std::string& itemId) = 0;
    virtual void AddDesignEvent(const std::string& eventId, std::optional<float> value) = 0;
    virtual void AddErrorEvent(ErrorSeverity severity, const std::string& message) = 0;
    virtual void AddAdEvent(AdAction action, AdKind kind, const std::string& network,
                            const std::string& placement) = 0;

    [[nodiscard]] virtual bool IsRemoteConfigsReady() const = 0;
    /// The whole configuration as JSON text.
    [[nodiscard]] virtual std::string RemoteConfigsContent() const = 0;
    /// The value of a top-level key as text (a string as it is, anything else as JSON); empty when
    /// there is no such key.
    [[nodiscard]] virtual std::string RemoteConfigValue(const std::string& key) const = 0;
    /// Raised, on the main thread, whenever a new configuration has arrived.
    Engine::Event<> RemoteConfigsUpdated;
};

/// Writes events as JSON lines into a bounded file of the state folder, and reads the remote
/// configuration from an optional JSON file, one frame after it was made (also when there is none).
class LocalGameplayAnalyticsService final : public IGameplayAnalyticsService {
public:
    LocalGameplayAnalyticsService(Engine::Application& app, JsonLinesFile file,
                                  std::filesystem::path remoteConfigurationFile,
                                  std::function<double()> utcSeconds);

    void SetCustomId(const std::string& id) override { customId = id; }
    void SetCustomDimension01(const std::string& value) override { dimension01 = value; }
    void SetCustomDimension02(const std::string& value) override { dimension02 = value; }
    void SetEnabledEventSubmission(bool enabled) override { submissionEnabled = enabled; }
    void SubscribeImpressions(ImpressionSource source) override;

    void AddProgressionEvent(ProgressionStatus status, const std::string& first,
                             const std::optional<std::string>& second,
                             const std::optional<std::string>& third, std::optional<int> score) override;
    void AddResourceEvent(ResourceFlowType flow, const std::string& currency, float amount,
                          const std::string& itemType, const std::string& itemId) override;
    void AddDesignEvent(const std::string& eventId, std::optional<float> value) override;
    void AddErrorEvent(ErrorSeverity severity, const std::string& message) override;
    void AddAdEvent(AdAction action, AdKind kind, const std::string& network,
                    const std::string& placement) override;

    [[nodiscard]] bool IsRemoteConfigsReady() const override { return remoteReady; }
    [[nodiscard]] std::string RemoteConfigsContent() const override { return remoteContent; }
    [[nodiscard]] std::string RemoteConfigValue(const std::string& key) const override;

    [[nodiscard]] bool SubmissionEnabled() const { return submissionEnabled; }
    [[nodiscard]] const std::string& CustomId() const { return customId; }
    [[nodiscard]] const std::string& CustomDimension01() const { return dimension01; }
    [[nodiscard]] const std::string& CustomDimension02() const { return dimension02; }
    [[nodiscard]] const std::multiset<ImpressionSource>& Subscriptions() const { return subscriptions; }
    [[nodiscard]] const JsonLinesFile& File() const { return file; }

private:
    void Step();
    void ReadRemoteConfiguration();
    /// Writes a line of `fields` (a JSON object's text) with the common members in front.
    void Write(const std::string& kind, const std::string& fields);

    JsonLinesFile file;
    std::filesystem::path remotePath;
    std::function<double()> utcSeconds;
    std::string customId, dimension01, dimension02;
    bool submissionEnabled = true;
    std::multiset<ImpressionSource> subscriptions;
    bool remoteReady = false;
    std::string remoteContent = "{}";
    Engine::Lifetime lifetime;
    Engine::SubscriptionId stepWork = 0;
    Engine::Application& app;
};

} // namespace Platform
