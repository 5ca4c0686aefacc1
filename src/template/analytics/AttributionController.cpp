/*
 * Connects the game's analytics manager to the install-attribution service in both directions.
 * SetupController must come first, because it finds the manager, takes its credentials and creates
 * the scene object through which the service is reached. Activate then starts the service, passes
 * on player ids that were set earlier and registers the controller for links; later activations
 * only resume tracking. Events and revenue flow out through the service, while incoming links are
 * checked for an absolute form and handed to the manager. Without a service the outgoing calls do
 * nothing.
 */
#include "template/analytics/AttributionController.h"

#include "core/reflection/TypeHelper.h"
#include "core/util/UriExtensions.h"
#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/text/Hex.h"
#include "engine/types/Register.h"
#include "template/analytics/TemplateAnalyticsManager.h"

#include <cctype>

VANTREL_REGISTER(Template::AttributionSdkObject)
TORVANE_IMPLEMENTATION_IN_ORDER(Torvane::Analytics::IAnalyticsController, Template::AttributionController,
                                Torvane::Analytics::AnalyticsBackEndOrder::Game)

namespace Template {

namespace {

using Torvane::Analytics::EventValueText;

/// "scheme://host/path?query#fragment" into its parts; none without a scheme.
std::optional<std::pair<Torvane::UriBuilder, std::string>> ParseUri(const std::string& text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(text[0])))
        return std::nullopt;
    // After the leading letter a scheme may hold letters, digits, "+", "-" and "." only, so text
    // such as "my page:1" is refused because of its space.
    for (std::size_t i = 0; i < colon; ++i)
        if (!std::isalnum(static_cast<unsigned char>(text[i])) &&
            std::string_view("+-.").find(text[i]) == std::string_view::npos)
            return std::nullopt;
    Torvane::UriBuilder uri;
    uri.scheme = text.substr(0, colon);
    std::string rest = text.substr(colon + 1);
    std::string fragment;
    // The fragment is cut off before the query is looked for, since a "?" after the "#" belongs to
    // the fragment.
    if (const std::size_t hash = rest.find('#'); hash != std::string::npos) {
        fragment = rest.substr(hash);
        rest.erase(hash);
    }
    if (const std::size_t question = rest.find('?'); question != std::string::npos) {
        uri.query = rest.substr(question);
        rest.erase(question);
    }
    // Without "//" there is no host, and all that is left becomes the path.
    if (rest.starts_with("//")) {
        const std::size_t slash = rest.find('/', 2);
        uri.host = rest.substr(2, slash == std::string::npos ? std::string::npos : slash - 2);
        rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
    }
    uri.path = rest;
    return std::pair{uri, fragment};
}

} // namespace

// --- The service's scene object ---

void AttributionSdkObject::Configure(const AttributionSettings& settings, int sessionTimeout,
                                     bool initialise) {
    // Stored even when no service is installed, because OnEnabled reads it later.
    initialiseOnCreation = initialise;
    if (IAttributionService* service = Service())
        service->Configure(settings.apiKey, settings.apiSecret, sessionTimeout);
}

void AttributionSdkObject::OnEnabled() {
    // The Initialised check keeps a repeated enabling from starting the service a second time.
    if (IAttributionService* service = Service(); service && initialiseOnCreation && !service->Initialised())
        service->Initialise();
}

IAttributionService* AttributionSdkObject::Service() const {
    return Engine::Application::Current().GetServices().Find<IAttributionService>();
}

// --- The back end ---

AttributionController::~AttributionController() {
    // The service holds a plain pointer to this controller, so it must be cleared before the
    // controller goes away.
    if (IAttributionService* service = Service())
        service->SetLinkHandler(nullptr);
}

IAttributionService* AttributionController::Service() const { return sdk ? sdk->Service() : nullptr; }

void AttributionController::SetupController(Torvane::Analytics::AnalyticsManager& ownerManager,
                                            int sessionTimeout) {
    // A manager of another type leaves the reference null and the credentials empty; the link
    // callbacks test for that null.
    auto* owner = dynamic_cast<TemplateAnalyticsManager*>(&ownerManager);
    manager = owner;
    configuration = owner ? owner->Attribution() : AttributionSettings{};
    CreateSdkObject(sessionTimeout);
}

void AttributionController::CreateSdkObject(int sessionTimeout) {
    Engine::SceneObject& object = Engine::SceneObject::Create(SdkObjectName);
    // The object stays inactive until Configure has run. The component begins with
    // initialiseOnCreation true, so enabling it earlier could start the service without its
    // settings.
    object.SetActive(false);
    object.KeepAcrossScenes();
    AttributionSdkObject& component = object.AddComponent<AttributionSdkObject>();
    // False leaves the start of the service to Activate, so creating the object alone begins no
    // tracking.
    component.Configure(configuration, sessionTimeout, false);
    object.SetActive(true);
    sdk = &component;
}

void AttributionController::SetPlayerId(const std::string& id) {
    if (activated) {
        if (IAttributionService* service = Service())
            service->SetCustomUserId(id);
        return;
    }
    // Before the first activation the id waits in a queue. The service is looked up when the entry
    // runs, not now, and after several calls the last id is the one that stays set.
    OnSdkInitialised.push_back([this, id] {
        if (IAttributionService* service = Service())
            service->SetCustomUserId(id);
    });
}

void AttributionController::Activate() {
    IAttributionService* service = Service();
    // Deactivate does not reset this flag, so activating again skips initialisation, opt-in and
    // handler registration.
    if (activated) {
        if (service)
            service->ResumeAllTracking();
        return;
    }
    if (service)
        service->Initialise();
    // The queue runs after Initialise so that the ids reach a started service. Exchanging it for
    // an empty list first means each entry runs once.
    for (const std::function<void()>& waiting : std::exchange(OnSdkInitialised, {}))
        waiting();
    if (service) {
        service->TrackingOptIn();
        service->ResumeAllTracking();
        service->SetLinkHandler(this);
    }
    activated = true;
}

void AttributionController::Deactivate() {
    if (IAttributionService* service = Service())
        service->StopAllTracking();
}

void AttributionController::LogAdvertRevenue(const Torvane::Analytics::RevenueData& data) {
    IAttributionService* service = Service();
    if (!service)
        return;
    // The values are matched to the fields of AttributionAdRevenue by position. Many neighbours
    // share a type, so a changed order there would still compile and mix them up.
    service->AdRevenue({data.advertPlatform, data.currency, data.revenue, data.adGroupId, data.adGroupName,
                        data.adGroupType, data.placementName, data.type, data.adUnitId, data.adUnitName,
                        data.impressionId, data.networkName, data.placementId, data.precision});
}

void AttributionController::LogCustomEvent(const std::string& eventName,
                                           const Torvane::Analytics::EventData& eventData) {
    using Manager = Torvane::Analytics::AnalyticsManager;
    IAttributionService* service = Service();
    if (!service)
        return;
    const Torvane::Analytics::EventValue* first = eventData.Find(Manager::FirstParameterKey);
    // For monetisation the first parameter becomes the service's event name and the second, if
    // present, its "Data" value; without a first parameter nothing is sent.
    if (eventName == Manager::MonetisationEventName) {
        if (!first)
            return;
        if (const Torvane::Analytics::EventValue* second = eventData.Find(Manager::SecondParameterKey))
            service->Event(EventValueText(*first), {{"Data", EventValueText(*second)}});
        else
            service->Event(EventValueText(*first));
    } else if (eventName == Manager::TotalPlayTimeEventName) {
        // Only a value of the TotalPlayTime enumeration counts as a mark; its value name is
        // appended to "Played". Other values are dropped.
        const auto* mark = first ? std::get_if<Torvane::Analytics::EnumerationValue>(first) : nullptr;
        if (mark && *mark->type == typeid(Torvane::Analytics::TotalPlayTime))
            service->Event("Played" + mark->Name());
    } else if (eventName == Manager::TutorialCompleteEventName) {
        service->Event(Manager::TutorialCompleteEventName);
    }
}

void AttributionController::OnDeferredDeepLink(const std::string& deepLink) {
    if (!deepLink.empty() && manager)
        manager->OnDeepLink(deepLink);
}

void AttributionController::OnLinkResolved(const AttributionLinkParams& linkParams) {
    if (linkParams.deeplink.empty() || !manager)
        return;
    if (const std::optional<std::string> link =
            LinkWithPassthrough(linkParams.deeplink, linkParams.passthrough))
        manager->OnDeepLink(*link);
}

std::optional<std::string> AttributionController::LinkWithPassthrough(const std::string& deepLink,
                                                                      const std::string& passthrough) {
    // Parsing comes before the test for empty pass-through data, so a link without a valid scheme
    // is refused in either case.
    std::optional<std::pair<Torvane::UriBuilder, std::string>> parsed = ParseUri(deepLink);
    if (!parsed)
        return std::nullopt;
    if (passthrough.empty())
        return deepLink;
    // Encoding keeps characters such as "&" in the data from splitting the query: "a&b" travels as
    // "a%26b".
    Torvane::UriBuilderExtensions::AppendQuery(parsed->first, LinkParameterPrefix,
                                               Engine::Hex::PercentEncode(passthrough));
    // The fragment goes back on last, so the added parameter lands in the query and not behind the
    // "#".
    return parsed->first.ToString() + parsed->second;
}

} // namespace Template
