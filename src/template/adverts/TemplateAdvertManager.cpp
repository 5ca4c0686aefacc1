/*
 * Connects the general advert manager to the mediation service, using the template's
 * configuration, segment and device id. Activate builds the platform, sets it up, starts it and
 * subscribes to its click and revenue events; Deactivate drops those subscriptions. Events are
 * passed through the execution manager's queue to analytics. The player's segment also decides
 * whether interstitials and banners are blocked. The other managers are looked up at each use, and
 * a missing one leads to a default or to nothing being done.
 */
#include "template/adverts/TemplateAdvertManager.h"

#include "core/managers/Initialiser.h"
#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "platform/adverts/AdvertMediation.h"
#include "services/adverts/MediationAdvertPlatform.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "template/config/RuntimeConfiguration.h"
#include "template/experiments/BaseTemplateExperimentManager.h"
#include "template/initialiser/BaseTemplateInitialiser.h"

VANTREL_REGISTER(Template::TemplateAdvertManager)

namespace Template {

using Torvane::Utilities::Adverts::AdTestDeviceType;
using Torvane::Utilities::Adverts::MediationAdvertPlatform;

// Null when there is no initialiser or when it is not the template's kind; the lookups built on it
// pass that null on or replace it with a default.
BaseTemplateInitialiser* TemplateAdvertManager::TemplateInitialiser() const {
    return dynamic_cast<BaseTemplateInitialiser*>(GetInitialiser());
}

Template::RuntimeConfiguration* TemplateAdvertManager::RuntimeConfiguration() const {
    BaseTemplateInitialiser* initialiser = TemplateInitialiser();
    return initialiser ? initialiser->RuntimeConfiguration() : nullptr;
}

Template::TemplateConfiguration* TemplateAdvertManager::TemplateConfiguration() {
    return TemplateConfiguration::GetInstance();
}

TemplateAnalyticsManager* TemplateAdvertManager::AnalyticsManager() const {
    Torvane::Initialiser* initialiser = GetInitialiser();
    return initialiser ? initialiser->GetManager<TemplateAnalyticsManager>() : nullptr;
}

BaseTemplateExperimentManager* TemplateAdvertManager::ExperimentManager() const {
    BaseTemplateInitialiser* initialiser = TemplateInitialiser();
    return initialiser ? &initialiser->BaseExperimentManager() : nullptr;
}

std::string TemplateAdvertManager::CustomSegment() const {
    BaseTemplateInitialiser* initialiser = TemplateInitialiser();
    return initialiser ? initialiser->Segment() : std::string();
}

// Looked up on each read: the variable belongs to the experiment manager of the present run.
Torvane::VersionNumber TemplateAdvertManager::TransparencyTrackingVersion() const {
    BaseTemplateExperimentManager* experiments = ExperimentManager();
    IVariable* found = experiments ? experiments->FindVariable(TransparencyTrackingVersionKey) : nullptr;
    if (auto* variable = dynamic_cast<IVariableOf<Torvane::VersionNumber>*>(found))
        return variable->Value();
    return Torvane::VersionNumber("14.5");
}

// Runs at both initialisation and activation. The lookup keeps the second call from creating the
// variable twice, and lets it make up for a first call that found no experiment manager.
void TemplateAdvertManager::CreateTrackingVersionVariable() {
    BaseTemplateExperimentManager* experiments = ExperimentManager();
    if (experiments && !experiments->FindVariable(TransparencyTrackingVersionKey))
        experiments->CreateVersionNumberVariable(TransparencyTrackingVersionKey, {14, 5}, true);
}

void TemplateAdvertManager::OnInitialise() {
    // Activate only adds to this set, so segments from an earlier run would stay blocked without
    // the clearing.
    noInterstitialSegmentSet.clear();
    CreateTrackingVersionVariable();
    AdvertManager::OnInitialise();
}

void TemplateAdvertManager::OnActivate(bool firstActivation) {
    CreateTrackingVersionVariable();
    AdvertManager::OnActivate(firstActivation);
    Torvane::Initialiser* initialiser = GetInitialiser();
    debugOptions.Add(
        initialiser ? initialiser->GetManager<Torvane::DebugManager>() : nullptr,
        {{"Advert Manager/Show Debugger", Torvane::DebugManager::OptionFlag::HideValue},
         [this](const std::string& value) { SetDebugShowDebugger(Torvane::DebugOptionSet::Flag(value)); }});
}

void TemplateAdvertManager::OnShutdown() { AdvertManager::OnShutdown(); }

// Returns false, leaving `advertPlatform` untouched, when the service or the configuration is
// missing or the platform refuses to start. Until the last step the new platform belongs to a
// local pointer, so a failed attempt destroys it on return.
bool TemplateAdvertManager::Activate(std::function<void(bool)> onActivated,
                                     std::unique_ptr<IAdvertPlatform>& advertPlatform) {
    auto service = Engine::Application::Current().GetServices().FindShared<::Platform::IAdvertMediation>();
    Template::RuntimeConfiguration* configuration = RuntimeConfiguration();
    if (!service || !configuration)
        return false;
    // The platform shares the service: a killed run drops its services before its managers.
    const AdvertConfiguration& adverts = configuration->advertConfiguration;
    auto platform = std::make_unique<MediationAdvertPlatform>(service, adverts.mediationSdkKey);
    noInterstitialSegmentSet.insert(adverts.noInterstitialSegmentList.begin(),
                                    adverts.noInterstitialSegmentList.end());
    if (Template::TemplateConfiguration* templateConfiguration = TemplateConfiguration())
        for (const std::string& device : templateConfiguration->adMobTestDevices)
            platform->AddTestDevice(AdTestDeviceType::Mediation, device);
    // The test devices, the segment and the user id are handed over before Initialise, so the
    // platform already has them when it starts.
    platform->SetSegment(false, 0, CustomSegment());
    if (BaseTemplateInitialiser* initialiser = TemplateInitialiser())
        platform->SetUserId(initialiser->DeviceId());
    if (!platform->Initialise(*this, adverts.advertisingIdAndroid, adverts.advertisingSecretAndroid,
                              adverts.bannerIdAndroid, adverts.interstitialIdAndroid,
                              adverts.rewardedIdAndroid, std::move(onActivated)))
        return false;
    const Engine::OwnerToken owner = Token();
    // Subscribed only after a successful start. The handles are kept in members because Deactivate
    // needs them to unsubscribe from this same platform.
    clickedSubscription = platform->ClickedEvent.Subscribe(
        owner, [this](AdType adType, std::string placement) { OnAdvertClicked(adType, placement); });
    revenueSubscription = platform->RevenueEvent.Subscribe(
        owner, [this](Torvane::Analytics::RevenueData revenueData) { OnRevenue(revenueData); });
    advertPlatform = std::move(platform);
    return true;
}

void TemplateAdvertManager::Deactivate(IAdvertPlatform& advertPlatform) {
    advertPlatform.ClickedEvent.Unsubscribe(clickedSubscription);
    advertPlatform.RevenueEvent.Unsubscribe(revenueSubscription);
}

// The segment list stops banners as well as interstitials, despite its name. Rewarded videos and
// the offer wall stay open to those segments, unless the base class blocks them.
bool TemplateAdvertManager::AdvertBlocked(AdType adType) {
    if (AdvertManager::AdvertBlocked(adType))
        return true;
    if (adType != AdType::Interstitial && adType != AdType::Banner)
        return false;
    return noInterstitialSegmentSet.contains(CustomSegment());
}

// The option acts as a button: either value opens the debugger, but only once the manager is
// ready.
void TemplateAdvertManager::SetDebugShowDebugger(bool value) {
    (void)value;
    if (Ready())
        ShowDebugger();
}

// The platform may report from any thread: only the arguments are taken here.
void TemplateAdvertManager::OnAdvertClicked(AdType adType, const std::string& placement) {
    Engine::Ref<TemplateAdvertManager> self(*this);
    // The queued work holds copies of the arguments, as the placement reference may be gone when
    // it runs. The manager and its analytics are looked up only then, and the click is dropped if
    // either no longer exists.
    GetExecutionManager().EnqueueExecution([self, adType, placement] {
        if (TemplateAdvertManager* live = self.Get())
            if (TemplateAnalyticsManager* analytics = live->AnalyticsManager())
                analytics->LogAdvertClicked(adType, placement);
    });
}

void TemplateAdvertManager::OnRevenue(const Torvane::Analytics::RevenueData& revenueData) {
    Engine::Ref<TemplateAdvertManager> self(*this);
    // Copies the whole revenue record into the queue for the same reason, and skips the log if the
    // manager is gone by the time it runs.
    GetExecutionManager().EnqueueExecution([self, revenueData] {
        if (TemplateAdvertManager* live = self.Get())
            if (TemplateAnalyticsManager* analytics = live->AnalyticsManager())
                analytics->LogAdvertRevenue(revenueData);
    });
}

} // namespace Template
