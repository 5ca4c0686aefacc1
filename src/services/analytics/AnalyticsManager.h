#pragma once

#include "core/execution/CallbackList.h"
#include "core/managers/Manager.h"
#include "services/analytics/AnalyticsTypes.h"
#include "services/analytics/EventData.h"

#include <memory>
#include <string>
#include <vector>

namespace Torvane {
class ExecutionManager;
}

namespace Torvane::Analytics {

class EventAnalyticsServiceManager;
class IAnalyticsController;

/// The one place through which the game reports analytics. It owns every analytics back end and
/// sends each report to all of them; until it is activated (when consent allows) it holds the
/// reports in memory and sends them, in the order they were made, at activation. Deactivated again,
/// it holds reports anew.
class AnalyticsManager : public Manager {
    VANTREL_TYPE(AnalyticsManager, Manager)
public:
    static constexpr const char* LogCategory = "Torvane.Analytics.AnalyticsManager";
    static constexpr const char* MonetisationEventName = "Monetisation";
    static constexpr const char* ProgressionEventName = "Progression";
    static constexpr const char* ResourceEventName = "Resource";
    static constexpr const char* DesignEventName = "Design";
    static constexpr const char* DebugEventName = "Debug";
    static constexpr const char* TotalPlayTimeEventName = "TotalPlayTime";
    static constexpr const char* TutorialCompleteEventName = "TutorialComplete";
    static constexpr const char* FirstParameterKey = "First";
    static constexpr const char* SecondParameterKey = "Second";
    static constexpr const char* ThirdParameterKey = "Third";
    static constexpr const char* ScoreParameterKey = "Score";
    static constexpr const char* LevelParameterKey = "Level";
    static constexpr const char* StatusParameterKey = "Status";
    static constexpr const char* ValueParameterKey = "Value";
    static constexpr const char* FlowTypeParameterKey = "FlowType";
    static constexpr const char* ItemTypeParameterKey = "ItemType";
    static constexpr const char* ItemIdParameterKey = "ItemID";
    static constexpr const char* AmountParameterKey = "Amount";
    static constexpr const char* CurrencyParameterKey = "Currency";
    /// The mediation service named with every advert event.
    static constexpr const char* AdvertProvider = "mediation";

    using AdvertType = Analytics::AdvertType;
    using AdvertMode = Analytics::AdvertMode;
    using RevenueData = Analytics::RevenueData;
    struct Event {
        std::string name;
        EventData data;
    };
    struct Advert {
        AdvertType type;
        AdvertMode mode;
        std::string placement;
    };

    AnalyticsManager();
    ~AnalyticsManager() override;

    void OnInitialise() override;
    void OnRegister() override;

    void Activate();
    void Deactivate();
    [[nodiscard]] bool Activated() const { return activated; }

    /// Runs at once when activated, else at the next activation. Gives the id to unregister with.
    CallbackList<>::Id RegisterActivatedAction(std::function<void()> activatedAction);
    void UnegisterActivatedAction(CallbackList<>::Id activatedAction);

    void SetExperiment(const std::string& experiment);
    void SetSegment(const std::string& segment);

    void LogAdvert(AdvertType type, const std::string& placement);
    void LogAdvertFailed(AdvertType type, const std::string& placement);
    void LogAdvertClicked(AdvertType type, const std::string& placement);
    void LogAdvertReward(const std::string& placement);
    void LogAdvertRevenue(const RevenueData& revenueData);
    void LogTotalPlayTime(TotalPlayTime totalPlayTime);
    void LogTutorialComplete();

    [[nodiscard]] ExecutionManager* GetExecutionManager() const;
    [[nodiscard]] EventAnalyticsServiceManager* GetEventAnalyticsServiceManager() const;
    /// The back ends, once made, in the order they were found.
    [[nodiscard]] const std::vector<std::unique_ptr<IAnalyticsController>>& Controllers() const {
        return analyticsControllers;
    }

protected:
    /// The analytics session time-out, in seconds, given to every back end.
    [[nodiscard]] virtual int SessionTimeout() const = 0;
    [[nodiscard]] virtual std::string GetPlayerId() = 0;
    /// Adds the game's common parameters to an event, in place.
    virtual void AddCommonParameters(EventData& eventData) = 0;
    /// The game's running total of advert revenue.
    virtual void AccumulateAdvertRevenue(AdvertType advertType, const std::string& currency,
                                         double amount) = 0;

    void LogCustomEvent(const std::string& eventName, EventData eventData = {},
                        bool addCommonParameters = true);
    void UpdatePlayerId(const std::string& id);

private:
    void InitialiseControllers(const std::string& id);
    void LogAdvertEvent(AdvertType type, AdvertMode mode, const std::string& placement);
    void FlushCaches();
    template <typename F>
    void ForEachController(F&& call) {
        for (const auto& controller : analyticsControllers)
            call(*controller);
    }

    std::vector<std::unique_ptr<IAnalyticsController>> analyticsControllers;
    bool activated = false;
    std::string experiement; // waiting for the back ends to exist
    std::string segment;     // likewise
    std::vector<Event> cachedEvents;
    std::vector<Advert> cachedAdverts;
    std::vector<RevenueData> cachedAdvertRevenue;
    std::string playerId;
    bool initialised = false;
    CallbackList<> HasActivated;
    Engine::Ref<ExecutionManager> executionManager;
    Engine::Ref<EventAnalyticsServiceManager> eventServiceManager;
};

} // namespace Torvane::Analytics
