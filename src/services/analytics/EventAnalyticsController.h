#pragma once

#include "engine/base/Event.h"
#include "services/analytics/IAnalyticsController.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {
class IEventAnalyticsService;
struct AnalyticsParameter;
} // namespace Platform

namespace Torvane::Analytics {

/// The back end for the event analytics service: custom events become service events with cleaned
/// names and typed parameters, each monetisation event is copied into an event of its own, revenue
/// is reported as the ad-impression event twice, and player id, experiment and segment become the
/// user id and user properties. Until the service is known to be usable it holds what it is given
/// and replays it; when it turns out unusable it drops everything.
class EventAnalyticsController final : public IAnalyticsController {
public:
    struct Event {
        std::string name;
        EventData data;
    };

    void SetupController(AnalyticsManager& ownerManager, int sessionTimeout) override;
    void SetPlayerId(const std::string& id) override;
    void SetExperiment(const std::string& experiment) override;
    void SetSegment(const std::string& segment) override;
    void Activate() override;
    void Deactivate() override;
    void LogAdvertRevenue(const RevenueData& revenueData) override;
    void LogAdvert(AdvertType, AdvertMode, const std::string&, const std::string&) override {}
    void LogCustomEvent(const std::string& eventName, const EventData& eventData) override;

    /// The service is usable.
    [[nodiscard]] bool Ready() const { return service != nullptr; }

    /// Letters and digits of any script stay, everything else becomes "_"; a name that then starts
    /// with "_" gets "x" in front, one that starts with a digit "x_".
    [[nodiscard]] static std::string ConvertName(const std::string& name);
    [[nodiscard]] static std::vector<Platform::AnalyticsParameter>
    ConvertEventDataToParameters(const EventData& eventData);

private:
    void OnAvailability(bool available);
    void Enable();
    void Disable();
    void ExtractMonetisationEvent(const std::string& eventName, const EventData& eventData);

    AnalyticsManager* manager = nullptr;
    Platform::IEventAnalyticsService* service = nullptr;
    bool activated = false;
    std::string activateExperiment, activatePlayerId, activateSegment;
    std::optional<std::vector<Event>> activateEventList;
    std::optional<std::vector<RevenueData>> activateRevenueList;
    Engine::Lifetime lifetime;
};

} // namespace Torvane::Analytics
