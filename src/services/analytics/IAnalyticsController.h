#pragma once

#include "services/analytics/AnalyticsTypes.h"
#include "services/analytics/EventData.h"

#include <string>

namespace Torvane::Analytics {

class AnalyticsManager;

/// Where each back end stands in the list that every report walks: the event back end, the
/// gameplay back end, then the game's own.
struct AnalyticsBackEndOrder {
    static constexpr int Event = 1;
    static constexpr int Gameplay = 2;
    static constexpr int Game = 3;
};

/// One analytics back end. Every concrete class that implements it and registers itself with
/// `TORVANE_IMPLEMENTATION(IAnalyticsController, Class)` is made by the analytics manager with its
/// constructor without arguments.
class IAnalyticsController {
public:
    virtual ~IAnalyticsController() = default;
    /// The first call after creation; the owner outlives the back end.
    virtual void SetupController(AnalyticsManager& ownerManager, int sessionTimeout) = 0;
    virtual void SetPlayerId(const std::string& id) = 0;
    virtual void SetExperiment(const std::string& experiment) = 0;
    virtual void SetSegment(const std::string& segment) = 0;
    /// The player's classification, for back ends that group players by it; the back ends of this
    /// game have no such grouping and ignore it.
    virtual void SetClassification(const std::string& classification) { (void)classification; }
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void LogAdvertRevenue(const RevenueData& revenueData) = 0;
    virtual void LogAdvert(AdvertType type, AdvertMode mode, const std::string& provider,
                           const std::string& placement) = 0;
    virtual void LogCustomEvent(const std::string& eventName, const EventData& eventData) = 0;
};

} // namespace Torvane::Analytics
