/*
 * Drives the busy and overlay screens by writing values into the nodes of their panel data. The
 * busy panel is shown and hidden by the manager, which counts blockers; a blocker's Dispose
 * reports back to it. The overlay follows the manager's banner visibility through a subscription
 * and has one message box, which plain messages and the changelog share. Closing that box raises
 * MessageHasClosed, and that event runs the completions given to ShowMessage. Setup must run
 * before the overlay is used, as it connects the banner event and the close button.
 */
#include "template/panels/TemplatePanels.h"

VANTREL_REGISTER(Template::UiDataStorageNodeSelectorDebugMenuMode)
VANTREL_REGISTER(Template::UiDataStorageNodeSelectorBannerSetting)

namespace Template {

namespace {

/// A key through the screen's translations; the key itself where there are none.
std::string Localise(const Torvane::Ui::UiDataStorageNode* node, const std::string& key) {
    // A null node is accepted and treated like a node without a converter.
    Torvane::ILocalisationConverter* converter = node ? node->LocalisationConverter() : nullptr;
    return converter ? converter->ConvertLocalisationText(key) : key;
}

} // namespace

// The busy panel.

BasicTemplateGameManager::BusyPanel::BusyPanel(std::shared_ptr<Torvane::IScene> scene,
                                               Torvane::Ui::UiDataStorage& data,
                                               std::vector<Torvane::Ui::UiDataStorage*> secondaryDataList)
    : Panel(std::move(scene), data, std::move(secondaryDataList)),
      PanelData(GetPanelData<UiDataPanelBusy>()) {
    // Checked once here, since the other methods use PanelData without a test.
    if (!PanelData)
        throw Engine::InvalidOperationError("The busy panel has no UiDataPanelBusy");
    SetSolid(false);
}

void BasicTemplateGameManager::BusyPanel::Setup() { SetVisible(false); }

void BasicTemplateGameManager::BusyPanel::SetVisible(bool visible) {
    // The panel and its root canvas are switched together. Hiding also drops the message, so the
    // next showing does not begin with the old text.
    disabled = !visible;
    PanelData->rootCanvas->disabled.SetValue(!visible);
    if (!visible)
        PanelData->messageText->text.Unset();
}

bool BasicTemplateGameManager::BusyPanel::Solid() const {
    const auto& colour = PanelData->backgroundImage->colour;
    // An unassigned colour counts as not solid. The exact comparison works because SetSolid stores
    // exactly 1.0 or 0.5.
    return colour.Assigned() && colour.Value().a == 1.0f;
}

void BasicTemplateGameManager::BusyPanel::SetSolid(bool solid) {
    PanelData->backgroundImage->colour.SetValue(Engine::Colour{0, 0, 0, solid ? 1.0f : 0.5f});
}

void BasicTemplateGameManager::BusyPanel::SetMessage(const std::string& message) {
    PanelData->messageText->text.SetValue(Localise(PanelData->messageText.Get(), message));
}

void BasicTemplateGameManager::BusyBlocker::Dispose() {
    // When the reference to the manager yields null there is no count left to update, and nothing
    // is done.
    if (BasicTemplateGameManager* owner = manager.Get())
        owner->UnsetBusy(*this);
}

// The overlay panel.

BasicTemplateGameManager::OverlayPanel::OverlayPanel(
    std::shared_ptr<Torvane::IScene> scene, Torvane::Ui::UiDataStorage& data,
    std::vector<Torvane::Ui::UiDataStorage*> secondaryDataList)
    : Panel(std::move(scene), data, std::move(secondaryDataList)),
      PanelData(GetPanelData<UiDataPanelOverlay>()) {
    if (!PanelData)
        throw Engine::InvalidOperationError("The overlay panel has no UiDataPanelOverlay");
}

void BasicTemplateGameManager::OverlayPanel::Setup(BasicTemplateGameManager& owner) {
    gameManager = Engine::Ref<BasicTemplateGameManager>(owner);
    // The event reports later changes only, so the present state is copied first.
    SetBannerVisible(owner.BannerVisible());
    // Read once: a later change of showDebugAdverts does not reach the marker through this call.
    SetDebugBannerVisible(owner.showDebugAdverts);
    SetBannerBackgroundVisible(false);
    bannerSubscription = owner.BannerVisibilityHasChanged.Subscribe(
        lifetime.Token(), [this](bool visible) { SetBannerVisible(visible); });
    // The button only hides the box; what follows hangs on MessageHasClosed, raised by
    // SetMessageVisible(false).
    PanelData->messageButton->pressedAction.Subscribe(lifetime.Token(), [this] { SetMessageVisible(false); });
}

void BasicTemplateGameManager::OverlayPanel::OnShutdown() {
    // The handler captures this panel, so it is taken off the manager's event before the base
    // class shuts down.
    if (BasicTemplateGameManager* owner = gameManager.Get())
        owner->BannerVisibilityHasChanged.Unsubscribe(bannerSubscription);
    Panel::OnShutdown();
}

void BasicTemplateGameManager::OverlayPanel::SetBannerVisible(bool visible) {
    PanelData->bannerEnable->enabledSelf.SetValue(visible);
}

void BasicTemplateGameManager::OverlayPanel::SetBannerBackgroundVisible(bool visible) {
    PanelData->bannerBackgroundImage->disabled.SetValue(!visible);
}

void BasicTemplateGameManager::OverlayPanel::SetBannerBackgroundColour(const Engine::Colour& colour) {
    PanelData->bannerBackgroundImage->colour.SetValue(colour);
}

void BasicTemplateGameManager::OverlayPanel::ResetBannerBackgroundColour() {
    // Removes the assigned colour instead of writing a default one.
    PanelData->bannerBackgroundImage->colour.Unset();
}

void BasicTemplateGameManager::OverlayPanel::SetDebugBannerVisible(bool visible) {
    PanelData->debugBannerEnable->enabledSelf.SetValue(visible);
}

void BasicTemplateGameManager::OverlayPanel::SetMessageVisible(bool visible) {
    messageVisible = visible;
    PanelData->messageEnable->enabledSelf.SetValue(visible);
    // Raised on each call with false, even if the box was already hidden; opening raises nothing.
    if (!visible)
        MessageHasClosed.Invoke();
}

void BasicTemplateGameManager::OverlayPanel::SetMessageTitle(const std::string& key) {
    PanelData->messageTitleText->text.SetValue(Localise(PanelData->messageTitleText.Get(), key));
}

void BasicTemplateGameManager::OverlayPanel::SetMessageBody(const std::string& text) {
    // Shown as given, without translation, because the changelog passes finished rich text here;
    // the title and button go through Localise as keys.
    PanelData->messageBodyText->text.SetValue(text);
}

void BasicTemplateGameManager::OverlayPanel::SetMessageButtonText(const std::string& key) {
    PanelData->messageButtonText->text.SetValue(Localise(PanelData->messageButtonText.Get(), key));
}

void BasicTemplateGameManager::OverlayPanel::ShowMessage(const std::string& title, const std::string& body,
                                                         const std::string& button,
                                                         std::function<void()> onComplete) {
    // A message shown while another is open replaces its texts without closing it, so both
    // completions wait and run at the same close.
    SetMessageVisible(true);
    SetMessageTitle(title);
    SetMessageBody(body);
    SetMessageButtonText(button);
    if (!onComplete)
        return;
    // Each completion leaves before it runs, so it runs once even when it closes the box itself,
    // and one added while others run (a message that leads to the next) waits for the next close.
    auto id = std::make_shared<Engine::SubscriptionId>(0);
    *id = MessageHasClosed.Subscribe(lifetime.Token(), [this, id, done = std::move(onComplete)] {
        // The id is held in shared storage because the handler has to be built before Subscribe
        // can return it.
        MessageHasClosed.Unsubscribe(*id);
        done();
    });
}

std::vector<MetaDataStorageNodeChangelog*> BasicTemplateGameManager::OverlayPanel::Rows() const {
    // The changelog arrives separately through SetChangelog, after the panel itself, so an earlier
    // request is an error and not an empty list.
    MetaDataStorageChangelog* storage = changelog.Get();
    if (!storage)
        throw Engine::InvalidOperationError("The changelog has not been loaded");
    return storage->GetDataStorage<MetaDataStorageNodeChangelog>();
}

bool BasicTemplateGameManager::OverlayPanel::FormatChangelog(
    const Torvane::VersionNumber& previousVersionNumber, const Torvane::VersionNumber& currentVersionNumber,
    std::string& text) const {
    // The qualified name is needed: inside the class, the member of the same name hides the free
    // function.
    return Template::FormatChangelog(Rows(), previousVersionNumber, currentVersionNumber, text);
}

bool BasicTemplateGameManager::OverlayPanel::ChangelogAvailable(
    const Torvane::VersionNumber& previousVersionNumber,
    const Torvane::VersionNumber& currentVersionNumber) const {
    // Uses the same range as the free FormatChangelog, newer than the first version and not newer
    // than the second, but stops at the first match and builds no text. The two tests must stay
    // alike, or a changelog could be announced that ShowChangelog finds empty.
    for (const MetaDataStorageNodeChangelog* row : Rows()) {
        const Torvane::VersionNumber version = row->Version();
        if (version > previousVersionNumber && version <= currentVersionNumber)
            return true;
    }
    return false;
}

void BasicTemplateGameManager::OverlayPanel::ShowChangelog(
    const Torvane::VersionNumber& previousVersionNumber, const Torvane::VersionNumber& currentVersionNumber,
    std::function<void()> onComplete) {
    std::string text;
    // With no entry in range the box is not opened, and the completion runs at once, so the caller
    // goes on either way.
    if (FormatChangelog(previousVersionNumber, currentVersionNumber, text)) {
        ShowMessage("loc_changelog_title", text, "loc_changelog_button", std::move(onComplete));
        // The completion has been moved into the message by now, so the call below must not be
        // reached.
        return;
    }
    if (onComplete)
        onComplete();
}

} // namespace Template
