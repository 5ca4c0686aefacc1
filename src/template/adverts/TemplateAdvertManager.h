#pragma once

#include "services/adverts/AdvertManager.h"

#include <set>
#include <string>

namespace Template {

class BaseTemplateExperimentManager;
class BaseTemplateInitialiser;
class RuntimeConfiguration;
class TemplateAnalyticsManager;
class TemplateConfiguration;
template <typename T>
class IVariableOf;

/// The template's advert layer: it runs the mediation platform over the device's advert service,
/// hands it the unit lists, test devices, player segment and user id of the configuration, keeps
/// interstitials and banners away from the segments listed there, and logs clicks and revenue on
/// the main thread.
class TemplateAdvertManager : public Torvane::Utilities::Adverts::AdvertManager {
    VANTREL_TYPE(TemplateAdvertManager, Torvane::Utilities::Adverts::AdvertManager)
public:
    using AdType = Torvane::Utilities::Adverts::AdType;
    using IAdvertPlatform = Torvane::Utilities::Adverts::IAdvertPlatform;

    static constexpr const char* TransparencyTrackingVersionKey = "att_ver";

    [[nodiscard]] Torvane::VersionNumber TransparencyTrackingVersion() const override;

    [[nodiscard]] BaseTemplateInitialiser* TemplateInitialiser() const;
    [[nodiscard]] Template::RuntimeConfiguration* RuntimeConfiguration() const;
    /// Loaded afresh on each use; null when the content has none.
    [[nodiscard]] static Template::TemplateConfiguration* TemplateConfiguration();
    [[nodiscard]] TemplateAnalyticsManager* AnalyticsManager() const;
    [[nodiscard]] BaseTemplateExperimentManager* ExperimentManager() const;
    [[nodiscard]] std::string CustomSegment() const;
    [[nodiscard]] const std::set<std::string>& NoInterstitialSegmentSet() const {
        return noInterstitialSegmentSet;
    }

    /// Opens the platform's debugger when the layer is ready, whatever the value.
    void SetDebugShowDebugger(bool value);

    void OnInitialise() override;
    /// The manager outlives a restart, the experiment manager does not: the variable is made again
    /// in each new one.
    void OnActivate(bool firstActivation) override;
    void OnShutdown() override;

protected:
    bool Activate(std::function<void(bool)> onActivated,
                  std::unique_ptr<IAdvertPlatform>& advertPlatform) override;
    void Deactivate(IAdvertPlatform& advertPlatform) override;
    /// Interstitials and banners are blocked for the configured segments; nothing else is.
    [[nodiscard]] bool AdvertBlocked(AdType adType) override;

private:
    void OnAdvertClicked(AdType adType, const std::string& placement);
    void OnRevenue(const Torvane::Analytics::RevenueData& revenueData);
    void CreateTrackingVersionVariable();

    std::set<std::string> noInterstitialSegmentSet;
    Engine::SubscriptionId clickedSubscription = 0;
    Engine::SubscriptionId revenueSubscription = 0;
};

} // namespace Template
