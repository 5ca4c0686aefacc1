#pragma once

#include "core/managers/Manager.h"
#include "core/notifications/NotificationObject.h"
#include "engine/base/Event.h"
#include "ui/binding/manager/UiManager.h"
#include "ui/binding/nodes/UiDataStorageNodeAnimate.h"
#include "ui/binding/nodes/UiDataStorageNodeImage.h"
#include "ui/binding/nodes/UiDataStorageNodeText.h"

#include <functional>
#include <memory>
#include <string>

namespace Torvane::Ui {

/// The data of a loading-screen panel: the transition that covers the screen going forward and
/// uncovers it going back, the canvas it draws on and a tip text.
class UiDataPanelLoadingScreen : public UiDataStorageNodePanel {
    VANTREL_TYPE(UiDataPanelLoadingScreen, UiDataStorageNodePanel)
public:
    Engine::Ref<UiDataStorageNodeAnimate> mainLoadingTransition;
    Engine::Ref<UiDataStorageNodeCanvas> canvas;
    Engine::Ref<UiDataStorageNodeText> tipText;

private:
    static void Describe(Engine::TypeBuilder<UiDataPanelLoadingScreen>& type);
};

class LoadingScreen;

/// Posted when a loading screen starts to show, when it covers the screen and when it is gone.
class NotificationLoadingScreenStart final : public BaseNotification {
public:
    explicit NotificationLoadingScreenStart(LoadingScreen& screen) : loadingScreen(&screen) {}
    LoadingScreen* loadingScreen;
};
class NotificationOnLoadingScreenFullyVisible final : public BaseNotification {
public:
    explicit NotificationOnLoadingScreenFullyVisible(LoadingScreen& screen) : loadingScreen(&screen) {}
    LoadingScreen* loadingScreen;
};
class NotificationOnLoadingScreenFullyHidden final : public BaseNotification {
public:
    explicit NotificationOnLoadingScreenFullyHidden(LoadingScreen& screen) : loadingScreen(&screen) {}
    LoadingScreen* loadingScreen;
};

/// A full-screen panel shown over scene changes. `Display` plays its transition forward until the
/// screen is covered, `Hide` plays it back until it is uncovered; each end calls the callbacks given
/// since the last time it was reached, once, and posts a notification.
class LoadingScreen : public BaseNotificationObject {
    VANTREL_TYPE(LoadingScreen, BaseNotificationObject)
public:
    static constexpr const char* LogCategory = "LoadingScreen/LoadingScreen";

    enum class DisplayFlags { None = 0, Instant = 1, DisposeWhenHidden = 2 };
    using Callback = std::function<void(LoadingScreen*)>;
    using ResultOperation = std::shared_ptr<IAsynchronousOperationOf<LoadingScreen*>>;

    /// A new loading screen of class T that starts loading its panel.
    template <typename T>
    static T& Create(IInitialiser& initialiser, UiManager& uiManager, const std::string& panelName,
                     ResultOperation result, IAssetHandle* parentHandle = nullptr) {
        T& screen = Engine::DataAsset::Create<T>();
        screen.Setup(initialiser, uiManager, panelName, std::move(result), parentHandle);
        return screen;
    }

    /// Loads the panel, persistent across scene changes; `result` hears of the outcome.
    virtual void Setup(IInitialiser& initialiser, UiManager& uiManager, const std::string& panelName,
                       ResultOperation result, IAssetHandle* parentHandle);
    using BaseNotificationObject::Setup;

    [[nodiscard]] bool Ready() const { return panel != nullptr; }
    [[nodiscard]] UiManager::Panel* GetPanel() const { return panel.get(); }
    [[nodiscard]] DisplayFlags Flags() const { return displayFlags; }

    /// Shows the canvas and covers the screen: at once with `Instant`, else through the transition.
    virtual void Display(DisplayFlags flags, Callback fullyVisible);
    /// Uncovers the screen through the transition.
    virtual void Hide(Callback fullyHidden);
    /// Stops the load, closes the panel and forgets it.
    void Dispose() override;

protected:
    virtual void OnMainPanelLoaded(std::shared_ptr<UiManager::Panel> loaded);

    UiDataPanelLoadingScreen* panelData = nullptr;

private:
    void OnFullyVisible();
    void OnFullyHidden();
    void SetCanvasHidden(bool hidden) const;

    Engine::Ref<UiManager> uiManager;
    DisplayFlags displayFlags = DisplayFlags::None;
    std::shared_ptr<UiManager::Panel> panel;
    std::shared_ptr<IAssetHandle> panelLoadHandle;
    Engine::Event<LoadingScreen*> fullyVisibleEvent;
    Engine::Event<LoadingScreen*> fullyHiddenEvent;
    Engine::Lifetime lifetime;
};

[[nodiscard]] constexpr LoadingScreen::DisplayFlags operator|(LoadingScreen::DisplayFlags a,
                                                              LoadingScreen::DisplayFlags b) {
    return static_cast<LoadingScreen::DisplayFlags>(static_cast<int>(a) | static_cast<int>(b));
}
[[nodiscard]] constexpr bool HasFlag(LoadingScreen::DisplayFlags flags, LoadingScreen::DisplayFlags flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

/// Keeps the default loading screen and the one shown now. The game names the panel of the default
/// screen and hands over its UI manager.
class LoadingScreenManager : public Manager {
    VANTREL_TYPE(LoadingScreenManager, Manager)
public:
    static constexpr const char* LogCategory = "LoadingScreen/LoadingScreenManager";

    void OnRegister() override;
    void OnShutdown() override;

    [[nodiscard]] virtual std::string LoadingScreenSceneName() const = 0;
    /// Starts loading the default screen, shown as soon as it has loaded when `displayWhenLoaded`;
    /// an InvalidOperationError when it is already loaded or loading.
    virtual void Initialise(bool displayWhenLoaded);
    /// Hides the current screen without a callback, then displays `screen`.
    virtual void Show(LoadingScreen& screen, LoadingScreen::DisplayFlags flags,
                      LoadingScreen::Callback fullyVisible);
    /// `Show` of the default screen.
    virtual void Display(LoadingScreen::DisplayFlags flags, LoadingScreen::Callback fullyVisible);
    /// Hides the current screen; the callback gets the screen, or null at once when none is shown.
    virtual void Hide(LoadingScreen::Callback fullyHidden);

    [[nodiscard]] bool Ready() const;
    [[nodiscard]] LoadingScreen* DefaultScreen() const { return defaultScreen.Get(); }
    [[nodiscard]] LoadingScreen* CurrentScreen() const { return currentScreen.Get(); }
    [[nodiscard]] UiManager* GetUiManager() const { return uiManager.Get(); }

protected:
    [[nodiscard]] virtual UiManager& AcquireUiManager() = 0;

    Engine::Ref<LoadingScreen> defaultScreen;

private:
    Engine::Ref<LoadingScreen> currentScreen;
    Engine::Ref<UiManager> uiManager;
};

} // namespace Torvane::Ui
