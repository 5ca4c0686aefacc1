#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "services/analytics/IAnalyticsController.h"
#include "template/analytics/AttributionService.h"
#include "template/analytics/AttributionSettings.h"

#include <functional>
#include <string>
#include <vector>

namespace Template {

class TemplateAnalyticsManager;

/// The attribution service's object in the scene: it holds the service's settings and passes every
/// call on to the service the host installed (none: the calls do nothing).
class AttributionSdkObject final : public Engine::Component {
    VANTREL_TYPE(AttributionSdkObject, Engine::Component)
public:
    void Configure(const AttributionSettings& settings, int sessionTimeout, bool initialiseOnCreation);
    void OnEnabled() override;

    [[nodiscard]] IAttributionService* Service() const;
    [[nodiscard]] bool InitialiseOnCreation() const { return initialiseOnCreation; }

private:
    bool initialiseOnCreation = true;
};

/// The analytics back end of the install-attribution service. It forwards a few events (monetisation
/// milestones, play-time marks, the tutorial's end) and every advert revenue record, names the
/// player, and hands the links the service attributes or resolves to the analytics manager.
class AttributionController final : public Torvane::Analytics::IAnalyticsController,
                                    public IAttributionLinkHandler {
public:
    static constexpr const char* LinkParameterPrefix = "_p";
    static constexpr const char* SdkObjectName = "AttributionSdkObject";

    ~AttributionController() override;

    void SetupController(Torvane::Analytics::AnalyticsManager& ownerManager, int sessionTimeout) override;
    void SetPlayerId(const std::string& id) override;
    void SetExperiment(const std::string&) override {}
    void SetSegment(const std::string&) override {}
    void Activate() override;
    void Deactivate() override;
    void LogAdvertRevenue(const Torvane::Analytics::RevenueData& revenueData) override;
    void LogAdvert(Torvane::Analytics::AdvertType, Torvane::Analytics::AdvertMode, const std::string&,
                   const std::string&) override {}
    void LogCustomEvent(const std::string& eventName,
                        const Torvane::Analytics::EventData& eventData) override;

    void OnDeferredDeepLink(const std::string& deepLink) override;
    void OnLinkResolved(const AttributionLinkParams& linkParams) override;

    /// `deepLink` with the pass-through data added to its query under "_p", percent-encoded; none
    /// when the link is not an absolute URI.
    [[nodiscard]] static std::optional<std::string> LinkWithPassthrough(const std::string& deepLink,
                                                                        const std::string& passthrough);
    [[nodiscard]] bool Activated() const { return activated; }

private:
    void CreateSdkObject(int sessionTimeout);
    [[nodiscard]] IAttributionService* Service() const;

    AttributionSettings configuration;
    Engine::Ref<TemplateAnalyticsManager> manager;
    Engine::Ref<AttributionSdkObject> sdk;
    bool activated = false;
    std::vector<std::function<void()>> OnSdkInitialised; // run once, at initialisation
};

} // namespace Template
