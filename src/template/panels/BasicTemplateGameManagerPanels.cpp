// The busy, overlay and changelog duties of the template game manager.

#include "core/assets/AssetManager.h"
#include "core/config/ApplicationHelper.h"
#include "data/save/SaveGameManager.h"
#include "template/panels/TemplatePanels.h"
#include "template/ui/TemplateUiManager.h"

namespace Template {

namespace {

/// The framework's loading, which takes any panel class; the template's own is for template panels.
[[maybe_unused]] Torvane::Ui::UiManager& BaseUiManagerOf(TemplateUiManager& manager) { return manager; }

} // namespace

using Torvane::VersionNumber;

// Starts three loads: the busy panel and the overlay under the caller's handle, then the changelog
// under the overlay's. Each panel is stored and set up in its own completion, so SetBusy and the
// overlay calls throw until that has run. The callbacks hold a reference to the manager and do
// nothing when it yields null.
void BasicTemplateGameManager::LoadTemplatePanels(Torvane::IAssetHandle& parentHandle) {
    Engine::Ref<BasicTemplateGameManager> self(*this);
    BaseUiManagerOf(UiManager())
        .Load<BusyPanel>(BusyPanelName,
                         Torvane::DefaultAsynchronousOperationOf<std::shared_ptr<BusyPanel>>(
                             [self](std::shared_ptr<BusyPanel> panel) {
                                 if (BasicTemplateGameManager* live = self.Get()) {
                                     live->busyPanel = panel;
                                     panel->Setup();
                                 }
                             }),
                         &parentHandle);
    // An empty slot that the changelog load below fills and the overlay's last callback reads. It
    // is shared so that it lives as long as either callback does.
    auto changelog = std::make_shared<Engine::Ref<MetaDataStorageChangelog>>();
    std::shared_ptr<Torvane::IAssetHandle> overlayHandle =
        BaseUiManagerOf(UiManager())
            .Load<OverlayPanel>(OverlayPanelName,
                                Torvane::DefaultAsynchronousOperationOf<std::shared_ptr<OverlayPanel>>(
                                    [self](std::shared_ptr<OverlayPanel> panel) {
                                        if (BasicTemplateGameManager* live = self.Get()) {
                                            live->overlayPanel = panel;
                                            panel->Setup(*live);
                                        }
                                    }),
                                &parentHandle, [self, changelog] {
                                    if (BasicTemplateGameManager* live = self.Get();
                                        live && live->overlayPanel)
                                        live->overlayPanel->SetChangelog(changelog->Get());
                                });
    // Comes after the overlay's load because it needs that load's handle as its parent.
    AssetManager().LoadAsset<MetaDataStorageChangelog>(
        MetaDataStorageChangelog::ResourceName,
        Torvane::DefaultAsynchronousOperationOf<MetaDataStorageChangelog*>(
            [changelog](MetaDataStorageChangelog* loaded) {
                *changelog = Engine::Ref<MetaDataStorageChangelog>(loaded);
            }),
        overlayHandle.get());
}

// Busy.

std::shared_ptr<BasicTemplateGameManager::BusyBlocker>
BasicTemplateGameManager::SetBusy(bool solid, const std::string& message) {
    // Each caller gets a blocker, and the panel stays up until the last one is released.
    if (!busyPanel)
        throw Engine::InvalidOperationError("The busy panel has not been loaded");
    if (busyBlockerSet.empty())
        busyPanel->SetVisible(true);
    // Solidity and message are only ever raised here, not reset: after SetBusy(true, "a"), a call
    // SetBusy(false, "") leaves the panel solid with its message. A later message that is not
    // empty replaces the earlier one.
    if (solid)
        busyPanel->SetSolid(true);
    if (!message.empty())
        busyPanel->SetMessage(message);
    auto blocker = std::make_shared<BusyBlocker>(*this);
    // The set holds the bare address and does not own the blocker; BusyBlocker::Dispose leads back
    // to UnsetBusy, which takes it out.
    busyBlockerSet.insert(blocker.get());
    return blocker;
}

// Releasing the same blocker twice erases nothing the second time. With two blockers held, the
// first release returns early and the second resets the panel.
void BasicTemplateGameManager::UnsetBusy(BusyBlocker& blocker) {
    busyBlockerSet.erase(&blocker);
    if (!busyBlockerSet.empty() || !busyPanel)
        return;
    busyPanel->SetVisible(false);
    // Back to the half-transparent background, so that the next SetBusy that does not ask for a
    // solid one does not inherit it.
    busyPanel->SetSolid(false);
    busyPanel->SetMessage("");
}

// Overlay.

void BasicTemplateGameManager::SetBannerBackgroundVisible(bool visible) {
    RequiredOverlay().SetBannerBackgroundVisible(visible);
}

void BasicTemplateGameManager::SetBannerBackgroundColour(const Engine::Colour& colour) {
    RequiredOverlay().SetBannerBackgroundColour(colour);
}

void BasicTemplateGameManager::ResetBannerBackgroundColour() {
    RequiredOverlay().ResetBannerBackgroundColour();
}

void BasicTemplateGameManager::ShowMessage(const std::string& title, const std::string& body,
                                           const std::string& button) {
    RequiredOverlay().ShowMessage(title, body, button, {});
}

// Gives the overlay to the methods that cannot work without it, turning a call made too early into
// an error.
BasicTemplateGameManager::OverlayPanel& BasicTemplateGameManager::RequiredOverlay() const {
    if (!overlayPanel)
        throw Engine::InvalidOperationError("The overlay panel has not been loaded");
    return *overlayPanel;
}

void BasicTemplateGameManager::SetDebugShowTestMessage(bool value) {
    (void)value;
    ShowMessage("Test Message", "This is a debug test message", "OK");
}

void BasicTemplateGameManager::SetDebugHideTestMessage(bool value) {
    (void)value;
    RequiredOverlay().SetMessageVisible(false);
}

void BasicTemplateGameManager::SetDebugShowChangelog(bool value) {
    (void)value;
    // Takes the normal path, so the stored version moves on here too.
    ShowChangelog({});
}

// Changelog.

VersionNumber BasicTemplateGameManager::ChangelogVersionNumber() {
    return SaveGameManager().GetVersionNumber(ChangelogVersionNumberKey);
}

void BasicTemplateGameManager::SetChangelogVersionNumber(const VersionNumber& version) {
    SaveGameManager().SetVersionNumber(ChangelogVersionNumberKey, version);
}

void BasicTemplateGameManager::ShowChangelog(std::function<void()> onComplete) {
    const VersionNumber current(Torvane::ApplicationHelper::BundleVersion());
    Engine::Ref<BasicTemplateGameManager> self(*this);
    RequiredOverlay().ShowChangelog(ChangelogVersionNumber(), current,
                                    [self, current, done = std::move(onComplete)] {
                                        // Stored before the caller's completion runs, so a
                                        // ChangelogAvailable asked from there already sees the new
                                        // version.
                                        if (BasicTemplateGameManager* live = self.Get())
                                            live->SetChangelogVersionNumber(current);
                                        if (done)
                                            done();
                                    });
}

bool BasicTemplateGameManager::ChangelogAvailable() {
    // Before the overlay is loaded the answer is simply false, where ShowChangelog would throw.
    // With the overlay there but no changelog set on it, this throws as well.
    if (!overlayPanel)
        return false;
    return overlayPanel->ChangelogAvailable(ChangelogVersionNumber(),
                                            VersionNumber(Torvane::ApplicationHelper::BundleVersion()));
}

// Adds no blocker, so there is nothing to dispose; the panel stays up unless the release of
// another blocker hides it.
void BasicTemplateGameManager::ShowBusyForRestart() {
    if (busyPanel)
        busyPanel->SetVisible(true);
}

void BasicTemplateGameManager::SkipChangelog() {
    // With the stored version equal to the running one, no entry can be newer than the first and
    // not newer than the second, so ChangelogAvailable turns false.
    SetChangelogVersionNumber(VersionNumber(Torvane::ApplicationHelper::BundleVersion()));
}

} // namespace Template
