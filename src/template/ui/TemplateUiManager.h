#pragma once

#include "core/reflection/TypeName.h"
#include "engine/base/Errors.h"
#include "ui/binding/manager/UiManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Template {

class BaseTemplateGameManager;
class BaseTemplateInitialiser;
class TemplateDataManager;

/// The template's UI manager: a panel scene is loaded once under its name, its panel is handed to a
/// set-up step with the game manager (and data), and loading the same name again shows the loaded
/// panel again. Closing a template panel hides it for the next load.
class TemplateUiManager : public Torvane::Ui::UiManager {
    VANTREL_TYPE(TemplateUiManager, Torvane::Ui::UiManager)
public:
    class Panel;
    template <typename TData>
    class PanelOf;
    /// The mark of panel data.
    class IPanelData {
    public:
        virtual ~IPanelData() = default;
    };
    using SetupAction = std::function<void(Torvane::Ui::UiManager::Panel&, bool recycled)>;

    [[nodiscard]] BaseTemplateInitialiser* Initialiser() const;
    [[nodiscard]] Torvane::Ui::IUiSoundPlayer* SoundManager() const override;
    void SetSoundPlayer(Torvane::Ui::IUiSoundPlayer* player) { soundPlayer = player; }
    /// The data manager becomes the converter of every localised text.
    void SetDataMananger(TemplateDataManager& dataManager);

    template <typename TPanel>
    std::shared_ptr<Torvane::IAssetHandle>
    Load(const std::string& panelName, BaseTemplateGameManager& gameManager,
         Torvane::DefaultAsynchronousOperationOf<std::shared_ptr<TPanel>> asynchronousOperation = {},
         Torvane::IAssetHandle* parentHandle = nullptr, std::function<void()> finaliseAction = {},
         bool persistLoadedScene = false);
    template <typename TPanel, typename TData>
    std::shared_ptr<Torvane::IAssetHandle>
    Load(const std::string& panelName, BaseTemplateGameManager& gameManager, TData data,
         Torvane::DefaultAsynchronousOperationOf<std::shared_ptr<TPanel>> asynchronousOperation = {},
         Torvane::IAssetHandle* parentHandle = nullptr, std::function<void()> finaliseAction = {},
         bool persistLoadedScene = false);
    /// The common step: an already loaded panel of that name is shown again (recycled), else its
    /// scene is loaded; `setupAction` may be empty.
    template <typename TPanel>
    std::shared_ptr<Torvane::IAssetHandle>
    LoadWith(const std::string& panelName,
             Torvane::DefaultAsynchronousOperationOf<std::shared_ptr<TPanel>> asynchronousOperation,
             Torvane::IAssetHandle* parentHandle, std::function<void()> finaliseAction,
             bool persistLoadedScene, std::function<void(TPanel&, bool)> setupAction, bool loadActive);
    /// Loads the panel hidden and sets nothing up.
    template <typename TPanel>
    std::shared_ptr<Torvane::IAssetHandle> Preload(const std::string& panelName,
                                                   Torvane::IAssetHandle* parentHandle = nullptr,
                                                   bool persistLoadedScene = false);

    /// A template panel is hidden and kept for its next load; any other is unloaded.
    void Close(Torvane::Ui::UiManager::Panel& panel) override;

private:
    /// The loaded panel of that name, or null.
    [[nodiscard]] Torvane::Ui::UiManager::Panel* LoadedPanel(const std::string& panelName) const;
    /// An empty group completed on a later frame, which then runs `completion`.
    std::shared_ptr<Torvane::IAssetHandle>
    Reuse(Torvane::IAssetHandle* parentHandle, std::function<void()> finaliseAction, bool persistLoadedScene,
          std::function<void()> completion, std::shared_ptr<Torvane::IAsynchronousOperationFailure> failures);
    /// The game manager a set-up was asked for; a NullReferenceError once it is gone.
    [[nodiscard]] static BaseTemplateGameManager&
    GameManagerOf(const Engine::Ref<Torvane::BaseManager>& manager);
    [[nodiscard]] static std::string MismatchMessage(const Torvane::Ui::UiManager::Panel& loaded,
                                                     const std::string& wanted);

    Torvane::Ui::IUiSoundPlayer* soundPlayer = nullptr; // the game's, which outlives this
};

/// A panel of the template: set up with the game manager each time it is shown, told when it closes.
class TemplateUiManager::Panel : public Torvane::Ui::UiManager::Panel {
public:
    using Torvane::Ui::UiManager::Panel::Panel;

    /// `recycled` is true when an already loaded panel is shown again.
    virtual void Setup(bool recycled, BaseTemplateGameManager& gameManager) = 0;
    /// Raises `HasClosed`.
    virtual void OnClose(bool recycle) { HasClosed.Invoke(recycle); }
    virtual void OnEditorDestroy() {}

    Engine::Event<bool> HasClosed;
};

/// A template panel that is set up with data of its own.
template <typename TData>
class TemplateUiManager::PanelOf : public TemplateUiManager::Panel {
public:
    using TemplateUiManager::Panel::Panel;

    /// A panel with data is never set up without it.
    void Setup(bool, BaseTemplateGameManager&) final {
        throw Engine::InvalidOperationError("This method must not be called");
    }
    virtual void Setup(bool recycled, BaseTemplateGameManager& gameManager, TData data) = 0;
};

template <typename TPanel>
std::shared_ptr<Torvane::IAssetHandle> TemplateUiManager::Load(
    const std::string& panelName, BaseTemplateGameManager& gameManager,
    Torvane::DefaultAsynchronousOperationOf<std::shared_ptr<TPanel>> asynchronousOperation,
    Torvane::IAssetHandle* parentHandle, std::function<void()> finaliseAction, bool persistLoadedScene) {
    Engine::Ref<Torvane::BaseManager> manager(&gameManager);
    return LoadWith<TPanel>(
        panelName, std::move(asynchronousOperation), parentHandle, std::move(finaliseAction),
        persistLoadedScene,
        [manager](TPanel& panel, bool recycled) { panel.Setup(recycled, GameManagerOf(manager)); }, true);
}

template <typename TPanel, typename TData>
std::shared_ptr<Torvane::IAssetHandle> TemplateUiManager::Load(
    const std::string& panelName, BaseTemplateGameManager& gameManager, TData data,
    Torvane::DefaultAsynchronousOperationOf<std::shared_ptr<TPanel>> asynchronousOperation,
    Torvane::IAssetHandle* parentHandle, std::function<void()> finaliseAction, bool persistLoadedScene) {
    Engine::Ref<Torvane::BaseManager> manager(&gameManager);
    return LoadWith<TPanel>(
        panelName, std::move(asynchronousOperation), parentHandle, std::move(finaliseAction),
        persistLoadedScene,
        [manager, data = std::move(data)](TPanel& panel, bool recycled) {
            panel.Setup(recycled, GameManagerOf(manager), data);
        },
        true);
}

template <typename TPanel>
std::shared_ptr<Torvane::IAssetHandle> TemplateUiManager::LoadWith(
    const std::string& panelName,
    Torvane::DefaultAsynchronousOperationOf<std::shared_ptr<TPanel>> asynchronousOperation,
    Torvane::IAssetHandle* parentHandle, std::function<void()> finaliseAction, bool persistLoadedScene,
    std::function<void(TPanel&, bool)> setupAction, bool loadActive) {
    auto receiver = std::make_shared<Torvane::DefaultAsynchronousOperationOf<std::shared_ptr<TPanel>>>(
        std::move(asynchronousOperation));
    if (Torvane::Ui::UiManager::Panel* loaded = LoadedPanel(panelName)) {
        auto* typed = dynamic_cast<TPanel*>(loaded);
        if (!typed)
            throw Engine::InvalidOperationError(MismatchMessage(*loaded, Torvane::TypeName::Full<TPanel>()));
        std::shared_ptr<TPanel> panel = std::static_pointer_cast<TPanel>(typed->shared_from_this());
        return Reuse(
            parentHandle, std::move(finaliseAction), persistLoadedScene,
            [panel, receiver, setupAction] {
                if (setupAction)
                    setupAction(*panel, true);
                panel->SceneSetActive(true);
                receiver->OnComplete(panel);
            },
            receiver);
    }
    Torvane::DefaultAsynchronousOperationOf<std::shared_ptr<TPanel>> operation;
    operation.completionAction.Add([receiver, setupAction, loadActive](std::shared_ptr<TPanel> panel) {
        if (setupAction)
            setupAction(*panel, false);
        panel->SceneSetActive(loadActive);
        receiver->OnComplete(panel);
    });
    operation.failedAction.Add([receiver](const Torvane::IError& error) { receiver->OnFailed(error); });
    operation.exceptionAction.Add([receiver](std::exception_ptr error) { receiver->OnException(error); });
    operation.cancelAction.Add([receiver] { receiver->OnCancel(); });
    return Torvane::Ui::UiManager::Load<TPanel>(panelName, std::move(operation), parentHandle,
                                                std::move(finaliseAction), persistLoadedScene, true);
}

template <typename TPanel>
std::shared_ptr<Torvane::IAssetHandle> TemplateUiManager::Preload(const std::string& panelName,
                                                                  Torvane::IAssetHandle* parentHandle,
                                                                  bool persistLoadedScene) {
    return LoadWith<TPanel>(panelName, {}, parentHandle, {}, persistLoadedScene, {}, false);
}

} // namespace Template
