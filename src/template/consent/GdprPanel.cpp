/*
 * Runs the consent panel: it shows the player's stored choices, follows the buttons and switches,
 * and writes the answers back through the game manager. The mode selector decides which page is
 * visible, and most handlers only move it from one mode to another. Setup fills the nodes and
 * subscribes the handlers, and OnShutdown undoes the subscriptions. The advert manager's
 * identifier callbacks refresh whatever depends on tracking. OnClose stores and passes on the
 * choices, then Close waits for the selector to reach "None" before the manager lets the panel go.
 */
#include "template/consent/GdprPanel.h"

#include "core/config/ApplicationHelper.h"
#include "data/device/DeviceLinks.h"
#include "data/localisation/LocalisationHelper.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/graphics/TextLabel.h"
#include "services/adverts/AdvertManager.h"
#include "template/data/TemplateDataManager.h"
#include "template/webview/WebView.h"

VANTREL_REGISTER(Template::UiDataStorageNodeSelectorGdprMode)
VANTREL_REGISTER(Template::UiDataPanelGdpr)
VANTREL_REGISTER(Template::UiDataPanelGdprBanner)

namespace Template {

using GdprMode = BaseTemplateGameManager::GdprMode;
using Torvane::Ui::UiDataStorageNodeButton;

void UiDataPanelGdpr::Describe(Engine::TypeBuilder<UiDataPanelGdpr>& type) {
    // Apart from modeSelector, the nodes are tested before use, so a layout may leave them out.
    // The titles and webClose are texts that pass through Localised before they are shown.
    type.Field("modeSelector", &UiDataPanelGdpr::modeSelector)
        .Field("fadeAnimate", &UiDataPanelGdpr::fadeAnimate)
        .Field("acceptButton", &UiDataPanelGdpr::acceptButton)
        .Field("rejectButton", &UiDataPanelGdpr::rejectButton)
        .Field("closeButton", &UiDataPanelGdpr::closeButton)
        .Field("settingsButton", &UiDataPanelGdpr::settingsButton)
        .Field("ageSwitch", &UiDataPanelGdpr::ageSwitch)
        .Field("analyticsSwitch", &UiDataPanelGdpr::analyticsSwitch)
        .Field("adsSwitch", &UiDataPanelGdpr::adsSwitch)
        .Field("informationButton", &UiDataPanelGdpr::informationButton)
        .Field("forgetButton", &UiDataPanelGdpr::forgetButton)
        .Field("accessButton", &UiDataPanelGdpr::accessButton)
        .Field("backButton", &UiDataPanelGdpr::backButton)
        .Field("accessTitleText", &UiDataPanelGdpr::accessTitleText)
        .Field("nameButton", &UiDataPanelGdpr::nameButton)
        .Field("emailButton", &UiDataPanelGdpr::emailButton)
        .Field("nameText", &UiDataPanelGdpr::nameText)
        .Field("emailText", &UiDataPanelGdpr::emailText)
        .Field("sendButton", &UiDataPanelGdpr::sendButton)
        .Field("idfaText", &UiDataPanelGdpr::idfaText)
        .Field("policyButton", &UiDataPanelGdpr::policyButton)
        .Field("partnerButton", &UiDataPanelGdpr::partnerButton)
        .Field("iosResetButton", &UiDataPanelGdpr::iosResetButton)
        .Field("androidResetButton", &UiDataPanelGdpr::androidResetButton)
        .Field("limitedSelector", &UiDataPanelGdpr::limitedSelector)
        .Field("attSelector", &UiDataPanelGdpr::attSelector)
        .Field("deviceSelector", &UiDataPanelGdpr::deviceSelector)
        .Field("deviceSettingsButton", &UiDataPanelGdpr::deviceSettingsButton)
        .Field("ccpaAllowSaleSwitch", &UiDataPanelGdpr::ccpaAllowSaleSwitch)
        .Field("webClose", &UiDataPanelGdpr::webClose)
        .Field("accessTitle", &UiDataPanelGdpr::accessTitle)
        .Field("deleteTitle", &UiDataPanelGdpr::deleteTitle);
}

void UiDataPanelGdprBanner::Describe(Engine::TypeBuilder<UiDataPanelGdprBanner>& type) {
    type.Field("rootCanvas", &UiDataPanelGdprBanner::rootCanvas)
        .Field("closeButton", &UiDataPanelGdprBanner::closeButton)
        .Field("settingsButton", &UiDataPanelGdprBanner::settingsButton);
}

// The base is built first, because GetPanelData looks the nodes up in the data handed to it.
BasicTemplateGameManager::GdprPanel::GdprPanel(std::shared_ptr<Torvane::IScene> scene,
                                               Torvane::Ui::UiDataStorage& data,
                                               std::vector<Torvane::Ui::UiDataStorage*> secondaryDataList)
    : Panel(std::move(scene), data, std::move(secondaryDataList)),
      PanelData(GetPanelData<UiDataPanelGdpr>()) {
    // Failing here lets the rest of the class use PanelData and modeSelector without testing them.
    if (!PanelData || !PanelData->modeSelector)
        throw Engine::InvalidOperationError("The consent panel has no UiDataPanelGdpr with a mode selector");
}

// Looks the manager up again on each call, so it gives null once the game manager is gone or when
// there is no advert manager. Callers must test the result.
Torvane::Utilities::Adverts::AdvertManager* BasicTemplateGameManager::GdprPanel::Adverts() const {
    BasicTemplateGameManager* manager = gameManager.Get();
    return manager ? manager->AdvertManager() : nullptr;
}

void BasicTemplateGameManager::GdprPanel::SetMode(GdprMode mode) {
    PanelData->modeSelector->SetCurrentState(mode);
}

// Reads a switch that may be missing from the layout or may not have a value yet; the fallback is
// returned in both cases. OnClose passes the stored choice as fallback, so a page without that
// switch leaves the choice as it was.
bool BasicTemplateGameManager::GdprPanel::SwitchState(
    const Engine::Ref<Torvane::Ui::UiDataStorageNodeSwitch>& node, bool fallback) const {
    return node && node->state.Assigned() ? node->state.Value() : fallback;
}

// Only text that starts with the localisation prefix is looked up; plain text comes back
// unchanged, and so does prefixed text when the manager is gone.
std::string BasicTemplateGameManager::GdprPanel::Localised(const std::string& text) const {
    BasicTemplateGameManager* manager = gameManager.Get();
    if (!manager || !text.starts_with(Torvane::LocalisationHelper::Prefix))
        return text;
    return manager->DataManager().ConvertLocalisationText(text);
}

void BasicTemplateGameManager::GdprPanel::Setup(bool recycled, BasicTemplateGameManager& ownerGameManager,
                                                const GdprPanelData& data) {
    (void)recycled;
    // Must be set before anything below calls Adverts() or another helper, since they reach the
    // services through this reference.
    gameManager = Engine::Ref<BasicTemplateGameManager>(ownerGameManager);
    UiDataPanelGdpr& nodes = *PanelData;
    SetMode(data.Mode);
    if (nodes.fadeAnimate)
        nodes.fadeAnimate->SetAnimateState(Torvane::Ui::UiDataStorageNodeAnimate::State::Forward);
    // The node subscriptions below capture this panel by raw pointer. They are tied to this token,
    // which OnShutdown retires by replacing the lifetime.
    const Engine::OwnerToken owner = lifetime.Token();
    const auto bind = [&](const Engine::Ref<UiDataStorageNodeButton>& button, void (GdprPanel::*handler)()) {
        if (button)
            button->pressedAction.Subscribe(owner, [this, handler] { (this->*handler)(); });
    };
    // Accept and close share one handler: either of them stores what the switches show at that
    // moment.
    bind(nodes.acceptButton, &GdprPanel::OnClose);
    bind(nodes.closeButton, &GdprPanel::OnClose);
    bind(nodes.rejectButton, &GdprPanel::OnReject);
    bind(nodes.settingsButton, &GdprPanel::OnSettings);
    bind(nodes.informationButton, &GdprPanel::OnInformation);
    bind(nodes.backButton, &GdprPanel::OnBack);
    bind(nodes.sendButton, &GdprPanel::OnSend);
    bind(nodes.deviceSettingsButton, &GdprPanel::OnDeviceSettings);
    // Forget and access share a handler that receives the pressed button, and OnAccess tells the
    // two apart by comparing addresses.
    for (const auto* button : {&nodes.forgetButton, &nodes.accessButton})
        if (*button)
            (*button)->pressedActionShared.Subscribe(
                owner, [this](UiDataStorageNodeButton& pressed) { OnAccess(pressed); });
    // A braced list in a range-for needs elements of one type, so the four link buttons must keep
    // the same node type to stay in this loop.
    for (const auto* button :
         {&nodes.policyButton, &nodes.partnerButton, &nodes.iosResetButton, &nodes.androidResetButton})
        if (*button)
            (*button)->pressedActionShared.Subscribe(
                owner, [this](Torvane::Ui::UiDataStorageNodeUrlButton& pressed) { OnUrl(pressed); });
    if (nodes.ageSwitch)
        nodes.ageSwitch->toggledActionShared.Subscribe(
            owner,
            [this](Torvane::Ui::UiDataStorageNodeSwitch& flipped) { OnAgeToggled(flipped.state.Value()); });
    if (nodes.adsSwitch)
        nodes.adsSwitch->toggledActionShared.Subscribe(
            owner,
            [this](Torvane::Ui::UiDataStorageNodeSwitch& flipped) { OnAdsToggled(flipped.state.Value()); });
    if (nodes.nameButton)
        nodes.nameButton->changedActionWithValue.Subscribe(
            owner, [this](const std::string& text) { OnNameChanged(text); });
    if (nodes.emailButton)
        nodes.emailButton->changedActionWithValue.Subscribe(
            owner, [this](const std::string& text) { OnEmailChanged(text); });
    // The switches start from the stored choices, so closing without touching them writes the same
    // answers back.
    if (nodes.analyticsSwitch)
        nodes.analyticsSwitch->state.SetValue(ownerGameManager.AcceptedGdprAnalytics());
    if (nodes.adsSwitch)
        nodes.adsSwitch->state.SetValue(ownerGameManager.AcceptedGdprAds());
    if (nodes.ageSwitch)
        nodes.ageSwitch->state.SetValue(ownerGameManager.GdprAgeConfirmed());
    // Clears before registering, so that this call cannot wipe out a refresh made by one of the
    // callbacks.
    ClearAdvertIdentifier();
    if (auto* adverts = Adverts()) {
        // These callbacks take no owner token, so the lifetime does not end them. Their ids are
        // kept for OnShutdown to unregister, because they too hold a raw pointer to this panel.
        identifierActions.push_back(
            adverts->RegisterIdentifierReadyAction([this] { RefreshAvailability(); }));
        identifierActions.push_back(
            adverts->RegisterIdentifierReadyAction([this] { RefreshAdvertIdentifier(); }));
    }
    // The player cannot accept before the age is confirmed; OnAgeToggled keeps the button in step
    // afterwards.
    if (nodes.acceptButton)
        nodes.acceptButton->pressEnabled.SetValue(ownerGameManager.GdprAgeConfirmed());
    // Sets the send button's first state from the name and email as they stand, before the player
    // has typed.
    RefreshSend();
    // The switch asks whether sale is allowed, while the stored value says not to sell, so it is
    // inverted here and again in OnClose. A stored true shows the switch off.
    if (nodes.ccpaAllowSaleSwitch)
        nodes.ccpaAllowSaleSwitch->state.SetValue(!ownerGameManager.CcpaDoNotSell());
}

void BasicTemplateGameManager::GdprPanel::OnShutdown() {
    // Replacing the lifetime drops the token that Setup subscribed with, so node events no longer
    // reach the panel while it is being taken down.
    lifetime = Engine::Lifetime();
    if (auto* adverts = Adverts())
        for (const auto id : identifierActions)
            adverts->UnregisterIdentifierReadyAction(id);
    // Emptied so that a second shutdown has no ids left to unregister.
    identifierActions.clear();
    Panel::OnShutdown();
}

// Pausing blanks the identifier and disables the request buttons. Resuming does not restore them
// here; RefreshAdvertIdentifier fills them in when it next runs.
void BasicTemplateGameManager::GdprPanel::OnPause(bool paused) {
    Panel::OnPause(paused);
    if (paused)
        ClearAdvertIdentifier();
}

// Puts the panel in the state of an unknown identifier: no text, neither tracking notice shown,
// and no request possible, since a request would have to quote the identifier.
void BasicTemplateGameManager::GdprPanel::ClearAdvertIdentifier() {
    UiDataPanelGdpr& nodes = *PanelData;
    if (nodes.idfaText)
        nodes.idfaText->text.Unset();
    for (const auto* selector : {&nodes.limitedSelector, &nodes.attSelector})
        if (*selector)
            (*selector)->SetCurrentBooleanState(false);
    for (const auto* button : {&nodes.forgetButton, &nodes.accessButton})
        if (*button)
            (*button)->pressEnabled.SetValue(false);
}

// Brings the nodes in line with the advert manager's present identifier and tracking state. It
// runs from the identifier callback and from OnAgeToggled, and does nothing once either manager is
// gone.
void BasicTemplateGameManager::GdprPanel::RefreshAdvertIdentifier() {
    auto* adverts = Adverts();
    BasicTemplateGameManager* manager = gameManager.Get();
    if (!adverts || !manager)
        return;
    UiDataPanelGdpr& nodes = *PanelData;
    if (nodes.idfaText)
        nodes.idfaText->text.SetValue(adverts->Identifier());
    const bool tracking = adverts->TrackingEnabled();
    if (tracking) {
        for (const auto* selector : {&nodes.limitedSelector, &nodes.attSelector})
            if (*selector)
                (*selector)->SetCurrentBooleanState(false);
        // With tracking on, the adverts choice is open only to a player who has confirmed the age
        // and to whom GDPR applies.
        if (nodes.adsSwitch)
            nodes.adsSwitch->pressEnabled.SetValue(manager->GdprAgeConfirmed() && manager->GdprApplicable());
    } else {
        if (nodes.adsSwitch) {
            // Without tracking the switch is forced off but stays pressable, because turning it on
            // is how the player reaches the tracking request or the device settings in
            // OnAdsToggled.
            nodes.adsSwitch->state.SetValue(false);
            nodes.adsSwitch->pressEnabled.SetValue(true);
        }
        if (nodes.attSelector)
            nodes.attSelector->SetCurrentBooleanState(adverts->UsingTransparencyTracking());
        if (nodes.limitedSelector)
            nodes.limitedSelector->SetCurrentBooleanState(adverts->IdentifierSupported());
    }
    // Without tracking there is no identifier to ask about; the editor alone lets a tester try.
    for (const auto* button : {&nodes.forgetButton, &nodes.accessButton})
        if (*button)
            (*button)->pressEnabled.SetValue(tracking);
}

// The Access page is about an identifier, so the player is moved back to Information if tracking
// turns out to be off while that page is open. Other modes are left alone.
void BasicTemplateGameManager::GdprPanel::RefreshAvailability() {
    auto* adverts = Adverts();
    if (adverts && !adverts->TrackingEnabled() && Mode() == GdprMode::Access)
        SetMode(GdprMode::Information);
}

void BasicTemplateGameManager::GdprPanel::RefreshSend() {
    if (!PanelData->sendButton)
        return;
    // Both conditions must hold: with an empty name the button stays disabled however good the
    // address is. The name itself is not checked further.
    PanelData->sendButton->pressEnabled.SetValue(!name.empty() &&
                                                 Torvane::EmailHelper::ValidateAddress(email));
}

// Refusing the basic welcome leads to a confirmation page and stores nothing. In other modes the
// press is ignored.
void BasicTemplateGameManager::GdprPanel::OnReject() {
    if (Mode() == GdprMode::BasicWelcome)
        SetMode(GdprMode::BasicConfirm);
}

void BasicTemplateGameManager::GdprPanel::OnSettings() { SetMode(GdprMode::Settings); }

void BasicTemplateGameManager::GdprPanel::OnInformation() { SetMode(GdprMode::Information); }

// Steps back one page: Access to Information, then Information to the settings page of whichever
// rule applies. If the manager is gone, the CCPA settings are chosen. Other modes have no way back
// and stay put.
void BasicTemplateGameManager::GdprPanel::OnBack() {
    BasicTemplateGameManager* manager = gameManager.Get();
    if (Mode() == GdprMode::Access)
        SetMode(GdprMode::Information);
    else if (Mode() == GdprMode::Information)
        SetMode(manager && manager->GdprApplicable() ? GdprMode::Settings : GdprMode::CcpaSettings);
}

void BasicTemplateGameManager::GdprPanel::OnAccess(UiDataStorageNodeButton& button) {
    UiDataPanelGdpr& nodes = *PanelData;
    // The flag outlives this call: RequestEmail reads it later to word the message as a deletion
    // or an access request, so it must be set for each press. Without a forget button it is false.
    deleteRequest = nodes.forgetButton && &button == nodes.forgetButton.Get();
    if (nodes.accessTitleText)
        nodes.accessTitleText->text.SetValue(
            Localised(deleteRequest ? nodes.deleteTitle : nodes.accessTitle));
    SetMode(GdprMode::Access);
}

void BasicTemplateGameManager::GdprPanel::OnAgeToggled(bool value) {
    BasicTemplateGameManager* manager = gameManager.Get();
    if (!manager)
        return;
    // Stored before the refresh below, because RefreshAdvertIdentifier reads the age back from the
    // manager to decide whether the adverts switch can be pressed.
    manager->SetGdprAgeConfirmed(value);
    if (PanelData->acceptButton)
        PanelData->acceptButton->pressEnabled.SetValue(value);
    // Refreshes only once the identifier is ready; until then the nodes keep their cleared state.
    if (auto* adverts = Adverts(); adverts && adverts->IdentifierReady())
        RefreshAdvertIdentifier();
}

void BasicTemplateGameManager::GdprPanel::OnAdsToggled(bool value) {
    auto* adverts = Adverts();
    BasicTemplateGameManager* manager = gameManager.Get();
    // Switching off needs no action here, since OnClose stores the refusal. Only switching on can
    // need the platform's help.
    if (!value || !adverts || !manager)
        return;
    // There are two ways to get tracking on. Where the identifier is unsupported, permission is
    // requested. Where it is supported but tracking is off, the acceptance is stored and the
    // device's advertising settings open. With tracking already on, nothing is done until the
    // panel closes.
    if (!adverts->IdentifierSupported()) {
        adverts->RequestTracking({});
    } else if (!adverts->TrackingEnabled()) {
        // Saved before the device settings open, so the choice is already stored if the player
        // does not come back to this panel.
        manager->SetAcceptedGdprAds(true);
        Torvane::DeviceSettings::OpenSettings(Torvane::DeviceSettings::Category::Advertising);
    }
}

void BasicTemplateGameManager::GdprPanel::OnNameChanged(const std::string& text) {
    // Kept in the panel only, for RequestEmail; neither the name nor the email address is written
    // to the save game by these handlers.
    name = text;
    RefreshSend();
}

void BasicTemplateGameManager::GdprPanel::OnEmailChanged(const std::string& text) {
    email = text;
    RefreshSend();
}

void BasicTemplateGameManager::GdprPanel::OnUrl(Torvane::Ui::UiDataStorageNodeUrlButton& link) {
    // A link button without an address does nothing, rather than opening an empty page.
    if (link.Url().empty())
        return;
    WebView::OpenWebView(link.Url(), Localised(link.Title()), Localised(PanelData->webClose), true, true, -1,
                         false, {});
}

void BasicTemplateGameManager::GdprPanel::OnDeviceSettings() {
    Torvane::DeviceSettings::OpenSettings(Torvane::DeviceSettings::Category::Advertising);
}

// Builds the subject and body from the last button pressed and the typed fields. A deletion
// request for identifier "abc" gets the subject "Delete my data [abc]"; without an advert manager
// the brackets are empty.
std::pair<std::string, std::string> BasicTemplateGameManager::GdprPanel::RequestEmail() const {
    auto* adverts = Adverts();
    const std::string id = adverts ? adverts->Identifier() : std::string();
    const std::string what = deleteRequest ? "Delete" : "Access";
    // The platform is the device selector's current state, or "Unknown" when the layout has no
    // such selector.
    const std::string platform =
        PanelData->deviceSelector ? PanelData->deviceSelector->CurrentStateString() : std::string("Unknown");
    return {what + " my data [" + id + "]",
            "mode: " + what + "\nname: " + name + "\nemail: " + email + "\nadvertising_identifier: [" + id +
                "]\nplatform: " + platform + "\ngame: " + Torvane::ApplicationHelper::ProductName()};
}

void BasicTemplateGameManager::GdprPanel::OnSend() {
    auto* adverts = Adverts();
    BasicTemplateGameManager* manager = gameManager.Get();
    // A request that does not name its identifier could not be matched to any data, so nothing is
    // sent until the identifier is ready.
    if (!adverts || !manager || !adverts->IdentifierReady())
        return;
    const auto [subject, body] = RequestEmail();
    Torvane::EmailHelper::SendEmail(manager->GdprRequestEmail(), subject, body);
    // From Access this returns to Information, so the player sees that the request page is done.
    OnBack();
}

// Takes the answers from the switches, stores those that the applicable rule covers, passes them
// on, and then either closes or asks once more. The steps depend on each other, so their order
// matters.
void BasicTemplateGameManager::GdprPanel::OnClose() {
    BasicTemplateGameManager* manager = gameManager.Get();
    if (!manager)
        return;
    UiDataPanelGdpr& nodes = *PanelData;
    const bool analytics = SwitchState(nodes.analyticsSwitch, manager->AcceptedGdprAnalytics());
    const bool ads = SwitchState(nodes.adsSwitch, manager->AcceptedGdprAds());
    const bool allowSale = SwitchState(nodes.ccpaAllowSaleSwitch, !manager->CcpaDoNotSell());
    // Has to be worked out before the setters below overwrite the stored choices. If adverts were
    // accepted and the switch is now off, withdrawn is true; after the setters the same comparison
    // would give false.
    const bool withdrawn =
        (!analytics && manager->AcceptedGdprAnalytics()) || (!ads && manager->AcceptedGdprAds());
    const bool gdpr = manager->GdprApplicable();
    // Only one rule's answers are stored. Under GDPR the sale switch is not saved, and under CCPA
    // alone the analytics and adverts switches are not.
    if (gdpr) {
        manager->SetAcceptedGdprAnalytics(analytics);
        manager->SetAcceptedGdprAds(ads);
        manager->SetCompletedGdpr(true);
    } else if (manager->CcpaApplicable()) {
        manager->SetCcpaDoNotSell(!allowSale);
        manager->UpdateCcpa();
    }
    // Runs after the setters because it reads the stored choices, and runs whichever rule applies.
    manager->UpdateGdpr();
    if (nodes.fadeAnimate)
        nodes.fadeAnimate->SetAnimateState(Torvane::Ui::UiDataStorageNodeAnimate::State::Backward);
    auto* adverts = Adverts();
    const bool trackingDisabled = adverts && !adverts->TrackingEnabled();
    const GdprMode mode = Mode();
    // The banner action runs later, after the panel has closed, so it holds a reference that it
    // resolves again and does not use the panel.
    Engine::Ref<BasicTemplateGameManager> owner(*manager);
    const auto banner = [owner] {
        if (BasicTemplateGameManager* live = owner.Get())
            live->LoadGdprBanner({});
    };
    if (!gdpr) {
        Close(trackingDisabled ? std::function<void()>(banner) : std::function<void()>());
        return;
    }
    // Full acceptance closes at once. A partial refusal on the Welcome page moves on to Confirm,
    // with the choices already stored, and pressing close there ends the panel.
    if (manager->AcceptedAllGdpr()) {
        Close({});
    } else if (mode == GdprMode::Welcome) {
        SetMode(GdprMode::Confirm);
    } else {
        // Refusing in Settings what was already refused closes without the banner action.
        // Withdrawing a choice, confirming a refusal, or having tracking off adds it.
        const bool showBanner = mode == GdprMode::Confirm || withdrawn || trackingDisabled;
        Close(showBanner ? std::function<void()>(banner) : std::function<void()>());
    }
}

// Closing takes time: the selector is sent to None, and only when it reports that state complete
// does the manager drop the panel and the action run.
void BasicTemplateGameManager::GdprPanel::Close(std::function<void()> closeAction) {
    // The callback must unsubscribe itself, but its id is known only once Subscribe has returned.
    // The shared cell is captured first and filled in afterwards.
    auto handler = std::make_shared<Engine::SubscriptionId>(0);
    Engine::Ref<BasicTemplateGameManager> owner = gameManager;
    UiDataStorageNodeSelectorGdprMode* selector = PanelData->modeSelector.Get();
    *handler = selector->stateCompleteAction.Subscribe(
        lifetime.Token(),
        [selector, handler, owner, action = std::move(closeAction)](const std::string& state) {
            // Other states may still complete while the panel is leaving; they are ignored and the
            // subscription stays in place.
            if (state != "None")
                return;
            const std::function<void()> run = action; // the handler goes with the panel
            const Engine::Ref<BasicTemplateGameManager> manager = owner;
            // Unsubscribing can destroy this callback along with its captures, which is why the
            // action and the manager reference are copied out above. Only those copies are used
            // after this line.
            selector->stateCompleteAction.Unsubscribe(*handler);
            // The manager forgets the panel before the action runs, so the action already finds
            // ShowingGdpr false.
            if (BasicTemplateGameManager* live = manager.Get())
                live->CloseGdpr();
            if (run)
                run();
        });
    // Comes last, so that the subscription is in place before the change that it waits for.
    SetMode(GdprMode::None);
}

} // namespace Template
