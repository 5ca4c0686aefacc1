#pragma once

#include "platform/analytics/GameplayAnalyticsService.h"

#include <nlohmann/json.hpp>
#include <string>

namespace PlatformSupport {

/// A remote configuration that arrives when the test says so: `Publish` makes a text the
/// configuration and announces it; setting `ready` alone gives an empty one. Values are read as the
/// local service reads them, texts without their quotes.
class ManualRemoteConfiguration final : public Platform::IGameplayAnalyticsService {
public:
    void Publish(std::string json) {
        content = std::move(json);
        ready = true;
        RemoteConfigsUpdated.Invoke();
    }

    bool ready = false;
    bool submission = true;

    void SetCustomId(const std::string&) override {}
    void SetCustomDimension01(const std::string&) override {}
    void SetCustomDimension02(const std::string&) override {}
    void SetEnabledEventSubmission(bool enabled) override { submission = enabled; }
    void SubscribeImpressions(Platform::ImpressionSource) override {}
    void AddProgressionEvent(Platform::ProgressionStatus, const std::string&,
                             const std::optional<std::string>&, const std::optional<std::string>&,
                             std::optional<int>) override {}
    void AddResourceEvent(Platform::ResourceFlowType, const std::string&, float, const std::string&,
                          const std::string&) override {}
    void AddDesignEvent(const std::string&, std::optional<float>) override {}
    void AddErrorEvent(Platform::ErrorSeverity, const std::string&) override {}
    void AddAdEvent(Platform::AdAction, Platform::AdKind, const std::string&, const std::string&) override {}
    [[nodiscard]] bool IsRemoteConfigsReady() const override { return ready; }
    [[nodiscard]] std::string RemoteConfigsContent() const override {
        return ready && content.empty() ? "{}" : content;
    }
    [[nodiscard]] std::string RemoteConfigValue(const std::string& key) const override {
        const auto json = nlohmann::json::parse(content, nullptr, false);
        if (!json.is_object() || !json.contains(key))
            return {};
        return json[key].is_string() ? json[key].get<std::string>() : json[key].dump();
    }

private:
    std::string content;
};

} // namespace PlatformSupport
