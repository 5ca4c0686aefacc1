#pragma once

#include "services/analytics/IAnalyticsController.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {
class IGameplayAnalyticsService;
}

namespace Torvane::Analytics {

/// The back end for the gameplay analytics service: the custom-event families become its typed
/// events (progression, resource, design, error) by their parameter keys, monetisation events
/// become design events, and advert events its advert actions. Revenue is not sent here: once
/// activated the service collects impression revenue from the mediation services by itself.
class GameplayAnalyticsController final : public IAnalyticsController {
public:
    void SetupController(AnalyticsManager&, int) override {}
    void SetPlayerId(const std::string& id) override;
    void SetExperiment(const std::string& experiment) override;
    void SetSegment(const std::string& segment) override;
    void Activate() override;
    void Deactivate() override;
    void LogAdvertRevenue(const RevenueData&) override {}
    void LogAdvert(AdvertType type, AdvertMode mode, const std::string& provider,
                   const std::string& placement) override;
    void LogCustomEvent(const std::string& eventName, const EventData& eventData) override;

private:
    /// The service the host installed, or null, when every call does nothing.
    [[nodiscard]] static Platform::IGameplayAnalyticsService* Service();

    // Readers of one key each: false when the key is missing or holds another kind of value.
    /// Any value but a number reads; only a text gives its text (anything else an empty one).
    static bool GetEventDataString(const EventData& eventData, const char* key, std::string& value);
    static bool GetEventDataInteger(const EventData& eventData, const char* key, int& value);
    static bool GetEventDataFloat(const EventData& eventData, const char* key, float& value);
    template <typename E>
    static bool GetEventDataEnumeration(const EventData& eventData, const char* key, E& value);
    static void AddEventDataParamater(const EventData& eventData, const char* key,
                                      std::vector<std::string>& parameterList);

    static void LogProgressionEvent(const EventData& eventData);
    static void LogResourceEvent(const EventData& eventData);
    static void LogDesignEvent(const EventData& eventData);
    static void LogDebugEvent(const EventData& eventData);
    static void LogMonetisationEvent(const EventData& eventData);

    bool activated = false;
};

} // namespace Torvane::Analytics
