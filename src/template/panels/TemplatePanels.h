#pragma once

#include "template/config/RuntimeConfiguration.h"
#include "template/manager/BasicTemplateGameManager.h"
#include "template/panels/ChangelogData.h"
#include "template/panels/PanelData.h"
#include "ui/binding/manager/UiManager.h"
#include "ui/binding/nodes/UiDataStorageNodeButton.h"
#include "ui/binding/nodes/UiDataStorageNodeSwitch.h"
#include "ui/binding/nodes/UiDataStorageNodeText.h"
#include "ui/binding/selectors/UiDataStorageNodeSelector.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Template {

/// A selector of the debug menu's modes.
class UiDataStorageNodeSelectorDebugMenuMode
    : public Torvane::Ui::UiDataStorageNodeSelectorEnumeration<BaseTemplateGameManager::DebugMenuMode> {
    VANTREL_TYPE(UiDataStorageNodeSelectorDebugMenuMode, Torvane::Ui::UiDataStorageNodeSelector)
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSelectorDebugMenuMode>& type) {
        DescribeState(type);
    }
};

/// A selector of where the banner advert sits, as the runtime configuration names it.
class UiDataStorageNodeSelectorBannerSetting
    : public Torvane::Ui::UiDataStorageNodeSelectorEnumeration<RuntimeConfiguration::BannerSetting> {
    VANTREL_TYPE(UiDataStorageNodeSelectorBannerSetting, Torvane::Ui::UiDataStorageNodeSelector)
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSelectorBannerSetting>& type) {
        DescribeState(type);
    }
};

/// The busy panel: visible exactly while anything holds the game busy.
class BasicTemplateGameManager::BusyPanel : public Torvane::Ui::UiManager::Panel {
public:
    BusyPanel(std::shared_ptr<Torvane::IScene> scene, Torvane::Ui::UiDataStorage& data,
              std::vector<Torvane::Ui::UiDataStorage*> secondaryDataList);

    /// Hides the panel.
    void Setup();
    [[nodiscard]] bool Visible() const { return !disabled; }
    /// Hiding also puts the message back to the authored text.
    void SetVisible(bool visible);
    /// Whether the background is opaque.
    [[nodiscard]] bool Solid() const;
    /// Black, opaque when solid and half transparent otherwise.
    void SetSolid(bool solid);
    void SetMessage(const std::string& message);

    UiDataPanelBusy* PanelData = nullptr;

private:
    bool disabled = false;
};

/// A hold on the busy panel; the panel goes when the last one is disposed. Disposing twice is harmless.
class BasicTemplateGameManager::BusyBlocker {
public:
    explicit BusyBlocker(BasicTemplateGameManager& owner) : manager(owner) {}
    ~BusyBlocker() { Dispose(); }
    BusyBlocker(const BusyBlocker&) = delete;
    BusyBlocker& operator=(const BusyBlocker&) = delete;
    void Dispose();

private:
    Engine::Ref<BasicTemplateGameManager> manager;
};

/// The overlay panel: the banner's place, its background, the simulated-advert marker and the
/// message box with its completions.
class BasicTemplateGameManager::OverlayPanel : public Torvane::Ui::UiManager::Panel {
public:
    OverlayPanel(std::shared_ptr<Torvane::IScene> scene, Torvane::Ui::UiDataStorage& data,
                 std::vector<Torvane::Ui::UiDataStorage*> secondaryDataList);

    /// Follows the manager's banner, and hides the message box when its button is pressed.
    void Setup(BasicTemplateGameManager& owner);
    void OnShutdown() override;

    void SetBannerVisible(bool visible);
    void SetBannerBackgroundVisible(bool visible);
    void SetBannerBackgroundColour(const Engine::Colour& colour);
    void ResetBannerBackgroundColour();
    void SetDebugBannerVisible(bool visible);
    /// Hiding runs the completions added before it, each once; one added while they run is kept for
    /// the next close.
    void SetMessageVisible(bool visible);
    [[nodiscard]] bool MessageVisible() const { return messageVisible; }
    void SetMessageTitle(const std::string& key);
    void SetMessageBody(const std::string& text);
    void SetMessageButtonText(const std::string& key);
    void ShowMessage(const std::string& title, const std::string& body, const std::string& button,
                     std::function<void()> onComplete);

    bool FormatChangelog(const Torvane::VersionNumber& previousVersionNumber,
                         const Torvane::VersionNumber& currentVersionNumber, std::string& text) const;
    [[nodiscard]] bool ChangelogAvailable(const Torvane::VersionNumber& previousVersionNumber,
                                          const Torvane::VersionNumber& currentVersionNumber) const;
    void ShowChangelog(const Torvane::VersionNumber& previousVersionNumber,
                       const Torvane::VersionNumber& currentVersionNumber, std::function<void()> onComplete);

    [[nodiscard]] MetaDataStorageChangelog* Changelog() const { return changelog.Get(); }
    void SetChangelog(MetaDataStorageChangelog* value) {
        changelog = Engine::Ref<MetaDataStorageChangelog>(value);
    }

    /// Raised when the box is hidden; the completions of `ShowMessage` are its one-time listeners.
    Engine::Event<> MessageHasClosed;
    UiDataPanelOverlay* PanelData = nullptr;

private:
    [[nodiscard]] std::vector<MetaDataStorageNodeChangelog*> Rows() const;

    Engine::Ref<BasicTemplateGameManager> gameManager;
    Engine::Ref<MetaDataStorageChangelog> changelog;
    Engine::Lifetime lifetime;
    Engine::SubscriptionId bannerSubscription = 0;
    bool messageVisible = false;
};

} // namespace Template
