#pragma once

#include "platform/analytics/EventAnalyticsService.h"
#include "platform/analytics/GameplayAnalyticsService.h"
#include "services/ServicesTestApp.h"
#include "services/analytics/AnalyticsManager.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace ServicesTest {

/// The game's side of the analytics manager.
class TestAnalyticsManager final : public Torvane::Analytics::AnalyticsManager {
    VANTREL_TYPE(TestAnalyticsManager, Torvane::Analytics::AnalyticsManager)
public:
    using AnalyticsManager::LogCustomEvent;
    double revenueTotal = 0;

protected:
    [[nodiscard]] int SessionTimeout() const override { return 1800; }
    [[nodiscard]] std::string GetPlayerId() override { return "player-7"; }
    void AddCommonParameters(Torvane::Analytics::EventData& eventData) override {
        eventData.Set("Session", std::int32_t{3});
    }
    void AccumulateAdvertRevenue(AdvertType, const std::string&, double amount) override {
        revenueTotal += amount;
    }
};

/// An application with the two local analytics services, writing into the test's folder.
class AnalyticsTest : public AppTest {
protected:
    AnalyticsTest();

    TestAnalyticsManager& StartManager();
    /// Every line of a JSON-lines file.
    [[nodiscard]] static std::vector<nlohmann::json> ReadLines(const std::filesystem::path& path);
    /// The lines of the event service whose "event" is `name`.
    [[nodiscard]] std::vector<nlohmann::json> EventLines(const std::string& name) const;

    std::shared_ptr<Platform::LocalEventAnalyticsService> events;
    std::shared_ptr<Platform::LocalGameplayAnalyticsService> gameplay;
    TestAnalyticsManager* manager = nullptr;
};

} // namespace ServicesTest
