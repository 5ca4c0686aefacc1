#pragma once

#include "core/assets/AssetManager.h"
#include "core/managers/ManagedObject.h"
#include "core/managers/Manager.h"
#include "core/notifications/Notification.h"
#include "engine/base/Event.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "ui/binding/core/UiDataStorageAsset.h"
#include "ui/binding/core/UiDataStorageNode.h"
#include "ui/binding/manager/UiPanel.h"
#include "ui/binding/manager/UiSound.h"
#include "ui/binding/nodes/UiDataStorageNodeList.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Material;
class TextLabel;
} // namespace Engine

namespace Torvane {
class CacheManager;
}

namespace Torvane::Ui {

class StandaloneInputModuleExtended;

/// Loads every screen as a panel: a scene of its own, loaded beside the others through the asset
/// manager by its name ("uiscene_" and the screen's name), whose root carries a `UiPanel`. It keeps
/// the loaded panels by name (there is no stack), initialises their data, blocks UI input with
/// counted handles while panels load or while game code asks, closes panels, clones list entries
/// and offers the binding layer its time step, a once-a-frame touch gate and number formatting.
///
/// The game supplies the one concrete subclass, which names the player of UI sounds.
class UiManager : public Manager, public IUiManager {
    VANTREL_TYPE(UiManager, Manager)
public:
    class Panel;
    class InputBlocker;
    static constexpr const char* LogCategory = "Torvane.Ui.UiManager";
    static constexpr const char* PanelScenePrefix = "uiscene_";

    /// The scene name of a panel: "uiscene_" followed by its own name.
    [[nodiscard]] static std::string PanelSceneName(const std::string& name) {
        return PanelScenePrefix + name;
    }

    /// Loads the panel scene `panelName` and wraps it in a panel of class TPanel, which is handed to
    /// `operation` on a later frame. Input is blocked from this call until the frame after the panel
    /// is handed over. The returned handle cancels the load.
    template <typename TPanel>
    std::shared_ptr<IAssetHandle>
    Load(const std::string& panelName, DefaultAsynchronousOperationOf<std::shared_ptr<TPanel>> operation,
         IAssetHandle* parentHandle = nullptr, std::function<void()> finaliseAction = {},
         bool persistLoadedScene = false, bool enable = true);
    /// Shuts the panel down and unloads its scene.
    virtual void Close(Panel& panel);
    /// Shows or hides the panel's scene without unloading it.
    void SetActive(Panel& panel, bool active);
    /// A KeyNotFoundError for a name that is not registered.
    [[nodiscard]] Panel& GetPanelByName(const std::string& name) const;
    [[nodiscard]] bool HasPanel(const std::string& name) const;

    /// Blocks UI input until every live handle is disposed.
    [[nodiscard]] std::shared_ptr<InputBlocker> BlockInput();
    [[nodiscard]] bool InputBlocked() const { return blockInputReferenceCount > 0; }
    [[nodiscard]] int BlockCount() const { return blockInputReferenceCount; }
    /// While input is not blocked: whether the pointer is over something on the screen.
    [[nodiscard]] bool IsHandlingInput() const { return IsHandlingInput(0); }
    [[nodiscard]] bool IsHandlingInput(int pointerId) const;

    /// Translates the authored text keys of every open panel again, then raises `LanguageHasChanged`;
    /// the game calls it after changing the display language.
    void LanguageChanged();
    /// The text key `label` was authored with, in an open panel; empty when it has none.
    [[nodiscard]] std::string AuthoredTextKey(const Engine::TextLabel& label) const;
    /// Gives each label of `copy`, just made from `original`, the text key of the label it was
    /// copied from, so that a list's rows follow a change of language as the panel's own labels do.
    void CopyTextKeys(const Engine::SceneObject& original, const Engine::SceneObject& copy);
    /// For any sound but `None`: raises `SoundHasTriggered`, then plays the sound at full volume when
    /// there is a player.
    void TriggerSound(ButtonSound sound, const std::string& identifier);
    /// True at most once per frame.
    [[nodiscard]] bool AcquireSingleTouch();
    /// The UI time step in seconds: the unscaled frame time, at most 1/15 s, times `timeScale`.
    [[nodiscard]] float DeltaTime() const;

    [[nodiscard]] ILocalisationConverter* LocalisationConverter() const { return localisationConverter; }
    void SetLocalisationConverter(ILocalisationConverter* value) { localisationConverter = value; }
    [[nodiscard]] AssetManagement::AssetManager* GetAssetManager() const { return assetManager.Get(); }
    [[nodiscard]] Engine::SceneObject* EventSystemObject() const { return eventSystemObject.Get(); }
    /// Empty: appended to panel names before the scene is asked for.
    [[nodiscard]] virtual std::string PanelSuffix() const { return {}; }

    /// Copies the list's template element into the panel's data with the custom identifier, appends
    /// the copy to the list and points its references at the copies made with it. Related entries
    /// share one reference map; otherwise each gets its own.
    UiDataStorageNode& CloneListElement(Panel& panel, UiDataStorageNodeList& list,
                                        const std::string& customIdentifier, bool disabled = false);
    UiDataStorageNode& CloneListElement(ReferenceMap& referenceMap, Panel& panel, UiDataStorageNodeList& list,
                                        const std::string& customIdentifier, bool disabled = false);
    UiDataStorageNode& CloneListElement(const Engine::TypeInfo& elementClass, Panel& panel,
                                        UiDataStorageNodeList& list, const std::string& customIdentifier,
                                        bool disabled = false);
    template <typename T>
    T& CloneListElement(Panel& panel, UiDataStorageNodeList& list, const std::string& customIdentifier,
                        bool disabled = false) {
        ReferenceMap referenceMap;
        return CloneListElement<T>(referenceMap, panel, list, customIdentifier, disabled);
    }
    template <typename T>
    T& CloneListElement(ReferenceMap& referenceMap, Panel& panel, UiDataStorageNodeList& list,
                        const std::string& customIdentifier, bool disabled = false) {
        return UiDataStorageAsset::CastNode<T>(
            Clone(referenceMap, T::StaticType(), panel, list, customIdentifier, disabled));
    }
    /// Takes the entry out of the list, then out of the panel's data under the class given (its own
    /// class by default).
    void RemoveListElement(Panel& panel, UiDataStorageNodeList& list, UiDataStorageNode& node);
    void RemoveListElement(const Engine::TypeInfo& elementClass, Panel& panel, UiDataStorageNodeList& list,
                           UiDataStorageNode& node);

    /// Whole numbers of 5 digits and more as 3 digits and a suffix ("12.3K", "1.23M"); the digits
    /// after the third are cut off. Smaller values in `shortFormat` ("0" or "0.##").
    [[nodiscard]] static std::string ShortValue(double value, const std::string& shortFormat);
    /// A duration in a pattern of d, h, hh, m, mm, s, ss, 'quoted' and \escaped literals.
    [[nodiscard]] static std::string FormatTime(double seconds, const std::string& format);
    /// "1h 1m", "1m 30s" or "45s"; minutes above the threshold drop the seconds. Clears `builder`
    /// and writes into it, keeping its storage.
    static void FormatTimeDynamic(std::string& builder, float time, int minutesThreshold);
    /// The 30 suffixes of `ShortValue`: K, M, B, T, then AA to ZZ.
    [[nodiscard]] static const std::vector<std::string>& StringSuffixes();

    // Where the panels cover the screen, checked once a frame after the updates, and what the
    // player tapped. A panel covers the bounding rectangle of its live, fully opaque occluders.
    /// Whether the covered area overlapped the screen at the last check.
    [[nodiscard]] bool IsScreenOccluded() const { return screenOccluded; }
    /// Whether the panels' covered area overlaps `rect` by more than an edge.
    [[nodiscard]] bool IsRectangleOccluded(const Engine::Rect& rect) const;
    /// The bounding rectangle of the areas of all panels; false and all zero when none covers any.
    bool GetOcclusionArea(Engine::Rect& rect) const;
    /// Whether any panel has a canvas that is not drawn over the screen.
    [[nodiscard]] bool HasCameraCanvas() const;
    /// The input module of the UI's event system, which reports valid taps.
    [[nodiscard]] StandaloneInputModuleExtended* InputModule() const;
    UpdateState OnLateUpdate() override;
    /// Runs `action` at the end of the frame after this one, so that every update of that frame
    /// still sees what was set before.
    void AtEndOfNextFrame(std::function<void()> action);

    /// Takes the default greyscale material, which the greyscale images share; `Ready` from then on.
    virtual void LoadDefaultAssets();
    [[nodiscard]] bool Ready() const { return greyscaleMaterial != nullptr; }
    [[nodiscard]] const std::shared_ptr<Engine::Material>& GreyscaleMaterial() const {
        return greyscaleMaterial;
    }

    Engine::Event<> LanguageHasChanged;
    Engine::Event<ButtonSound, const std::string&> SoundHasTriggered;

    float timeScale = 1;

    void OnCreated() override;
    void OnInitialise() override;
    void OnPause(bool paused) override;
    void OnDeactivate() override;
    void OnShutdown() override;

private:
    friend class InputBlocker;
    friend class Panel;
    struct RegisteredPanel {
        std::string name;
        std::shared_ptr<Panel> panel;
    };
    using PanelFactory = std::function<std::shared_ptr<Panel>(std::shared_ptr<IScene>, UiDataStorage&,
                                                              std::vector<UiDataStorage*>)>;

    std::shared_ptr<IAssetHandle> LoadPanel(const std::string& panelName, PanelFactory factory,
                                            std::function<void(std::shared_ptr<Panel>)> completion,
                                            std::shared_ptr<IAsynchronousOperationFailure> failures,
                                            IAssetHandle* parentHandle, std::function<void()> finaliseAction,
                                            bool persistLoadedScene);
    std::shared_ptr<Panel> CompleteLoad(const std::string& panelName, const std::shared_ptr<IScene>& scene,
                                        const PanelFactory& factory, bool persistLoadedScene);
    UiDataStorageNode& Clone(ReferenceMap& referenceMap, const Engine::TypeInfo& elementClass, Panel& panel,
                             UiDataStorageNodeList& list, const std::string& customIdentifier, bool disabled);
    void Unregister(Panel& panel);
    void SetBlocked(bool blocked);
    void ShutdownSharedAssets(bool all);
    Engine::Routine DelayedDispose(std::shared_ptr<InputBlocker> handle);
    Engine::Routine RunAtEndOfNextFrame(std::function<void()> action);
    Engine::Routine RunDelayedAction(float delay, std::function<void()> action,
                                     std::shared_ptr<InputBlocker> handle);

    Engine::Ref<AssetManagement::AssetManager> assetManager;
    Engine::Ref<CacheManager> cacheManager;
    int blockInputReferenceCount = 0;
    Engine::Ref<Engine::SceneObject> eventSystemObject;
    std::shared_ptr<Engine::Material> greyscaleMaterial;     // kept across deactivation
    ILocalisationConverter* localisationConverter = nullptr; // the game's data manager, which outlives this
    std::vector<RegisteredPanel> panels;                     // in registration order
    std::vector<Engine::Ref<UiDataStorageAsset>> sharedAssetMap;
    std::uint64_t singleTouchFrame = ~std::uint64_t{0};
    bool screenOccluded = false;
};

/// A handle on blocked input: input stays blocked while any handle lives. Disposing it a second
/// time is an InvalidOperationError; one dropped without being disposed is disposed then, so that
/// no lost handle blocks input for good.
class UiManager::InputBlocker {
public:
    explicit InputBlocker(UiManager& owner);
    ~InputBlocker();
    InputBlocker(const InputBlocker&) = delete;
    InputBlocker& operator=(const InputBlocker&) = delete;

    void Dispose();
    [[nodiscard]] bool Disposed() const { return disposed; }
    [[nodiscard]] UiManager* Manager() const { return manager.Get(); }

private:
    void Release();

    Engine::Ref<UiManager> manager;
    bool disposed = false;
};

/// One loaded screen. Game panels derive from it and offer a constructor of the same three values;
/// they find their nodes with `GetPanelData` in their constructors.
class UiManager::Panel : public ManagedObject<UiManager> {
public:
    Panel(std::shared_ptr<IScene> scene, UiDataStorage& data, std::vector<UiDataStorage*> secondaryDataList);

    [[nodiscard]] IScene& Scene() const { return *scene; }
    [[nodiscard]] UiDataStorage& Data() const { return *data; }
    [[nodiscard]] const std::vector<Engine::Ref<UiDataStorage>>& SecondaryDataList() const {
        return secondaryDataList;
    }
    [[nodiscard]] const std::vector<Engine::Ref<Engine::Canvas>>& CanvasList() const { return canvasList; }
    [[nodiscard]] bool Persistent() const { return persistent; }
    [[nodiscard]] std::string Name() const { return scene->Name(); }

    /// The panel-data node of class T: the only one, or with two and more the one whose identifier
    /// is `identifer` (none when none is); two and more and no identifier is an ArgumentError.
    template <typename T>
    [[nodiscard]] T* GetPanelData(const std::string& identifer = {}) const {
        return PickPanelData<T>(Data().GetDataStorage<T>(), identifer);
    }
    /// The same over the secondary storages, in list order.
    template <typename T>
    [[nodiscard]] T* GetSecondaryPanelData(const std::string& identifer = {}) const {
        std::vector<T*> candidates;
        for (const Engine::Ref<UiDataStorage>& storage : secondaryDataList)
            if (UiDataStorage* live = storage.Get())
                for (T* each : live->GetDataStorage<T>())
                    candidates.push_back(each);
        return PickPanelData<T>(candidates, identifer);
    }
    /// The first node that is a T with that identifier and, when given, that custom identifier.
    template <typename T>
    [[nodiscard]] T* FindDataStorageNode(const std::string& identifier,
                                         const std::string& customIdentifier = {}) const {
        for (T* node : Data().GetDataStorage<T>())
            if (node->Identifier() == identifier &&
                (customIdentifier.empty() || node->CustomIdentifier() == customIdentifier))
                return node;
        return nullptr;
    }
    template <typename T>
    [[nodiscard]] std::vector<T*> FindDataStorageNodeList(const std::string& identifier) const {
        std::vector<T*> found;
        for (T* node : Data().GetDataStorage<T>())
            if (node->Identifier() == identifier)
                found.push_back(node);
        return found;
    }

    /// Switches every raycaster of the panel off (true) or on (false).
    void BlockInput(bool blocked);
    /// The bounding rectangle of the areas of the panel's occluders; false and all zero when none
    /// covers any.
    bool GetOcclusionArea(Engine::Rect& rect) const;
    /// Whether a canvas of the panel is not drawn over the screen.
    [[nodiscard]] bool HasCameraCanvas() const;
    /// Whether the panel's own raycasters hit anything at `screenPosition`.
    [[nodiscard]] bool IsTouchOver(glm::vec2 screenPosition) const;
    /// Deactivates the scene's active roots, or activates those again.
    void SceneSetActive(bool active);
    /// Unloads the scene, destroying its objects first.
    void UnloadScene();
    /// The manager's `Close` of this panel.
    void Close();
    /// Called for every registered panel when the application pauses or resumes.
    virtual void OnPause(bool paused) { (void)paused; }
    /// Hides the scene, stops the delayed actions, unregisters, then shuts the data down and unloads it.
    void OnShutdown() override;

protected:
    /// Runs `action` after `delay` seconds of UI time, at once for a delay of 0 or less; never when
    /// the panel closes first.
    void DelayedAction(float delay, std::function<void()> action);
    /// The same, with input blocked until the action has run. The block ends however the wait ends.
    void DelayedActionBlocked(float delay, std::function<void()> action);

private:
    friend class UiManager;
    void Adopt(UiPanel& uiPanel, bool persistLoadedScene);
    /// Finds the labels whose authored text is a text key ("loc_...") and shows their translation.
    void CollectTextKeys();
    void TranslateTextKeys(ILocalisationConverter& converter);
    [[nodiscard]] const std::string* TextKeyOf(const Engine::TextLabel& label) const;
    template <typename T>
    static T* PickPanelData(const std::vector<T*>& candidates, const std::string& identifer) {
        if (candidates.size() < 2)
            return candidates.empty() ? nullptr : candidates.front();
        if (identifer.empty())
            throw Engine::ArgumentError(
                AmbiguousMessage(std::vector<UiDataStorageNode*>(candidates.begin(), candidates.end())));
        for (T* each : candidates)
            if (each->Identifier() == identifer)
                return each;
        return nullptr;
    }
    [[nodiscard]] static std::string AmbiguousMessage(const std::vector<UiDataStorageNode*>& candidates);

    std::shared_ptr<IScene> scene;
    Engine::Ref<UiDataStorage> data;
    std::vector<Engine::Ref<UiDataStorage>> secondaryDataList;
    std::vector<Engine::Ref<Engine::Raycaster>>* raycasterList = nullptr; // the UiPanel's own live list
    std::vector<Engine::Ref<Engine::Raycaster>> legacyRaycasterList;
    std::vector<Engine::Ref<Engine::Canvas>> canvasList;
    Engine::Ref<UiPanel> uiPanel;
    bool persistent = false;
    std::vector<Engine::RoutineHandle> delayedActionSet;
    struct KeyedText {
        Engine::Ref<Engine::TextLabel> label;
        std::string key;
    };
    std::vector<KeyedText> keyedTexts; // labels authored with a text key, shown translated
};

/// Posted when a panel has opened and when it closes.
class NotificationUiPanel final : public INotification {
public:
    enum class State { Opened = 0, Closed = 1 };
    NotificationUiPanel(UiManager::Panel& panel, State state) : Panel(&panel), PanelState(state) {}
    UiManager::Panel* Panel;
    State PanelState;
};

template <typename TPanel>
std::shared_ptr<IAssetHandle>
UiManager::Load(const std::string& panelName,
                DefaultAsynchronousOperationOf<std::shared_ptr<TPanel>> operation, IAssetHandle* parentHandle,
                std::function<void()> finaliseAction, bool persistLoadedScene, bool enable) {
    (void)enable;
    auto receiver =
        std::make_shared<DefaultAsynchronousOperationOf<std::shared_ptr<TPanel>>>(std::move(operation));
    PanelFactory factory = [this](std::shared_ptr<IScene> scene, UiDataStorage& primary,
                                  std::vector<UiDataStorage*> secondary) -> std::shared_ptr<Panel> {
        return CreateManagedObject<TPanel>(std::move(scene), primary, std::move(secondary));
    };
    return LoadPanel(
        panelName, std::move(factory),
        [receiver](std::shared_ptr<Panel> panel) {
            receiver->OnComplete(std::static_pointer_cast<TPanel>(panel));
        },
        receiver, parentHandle, std::move(finaliseAction), persistLoadedScene);
}

} // namespace Torvane::Ui
