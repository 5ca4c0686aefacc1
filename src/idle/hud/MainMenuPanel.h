#pragma once

#include "engine/base/Event.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "idle/hud/UiDataPanelIdleMainMenu.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "ui/binding/manager/UiManager.h"

#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
class Transform;
class ViewCamera;
} // namespace Engine

namespace Template {

class EarnEffect;
class SpinWheel;
class WebView;

/// The heads-up display that is on screen for the whole game: the currency bars, the buttons that
/// open the game's menus, and the one menu state that decides which HUD menu or popup shows. It
/// keeps no game state beyond that state and two flags: it writes the economy's values into the
/// panel's nodes and turns presses into calls on the idle manager and the game's services.
///
/// Made by the UI manager's panel load; the idle manager keeps it and calls `Setup` once. No other
/// operation may be called before `Setup`.
class IdleTemplateGameManager::MainMenuPanel : public Torvane::Ui::UiManager::Panel {
public:
    class UIEarnEffect;
    class Button;
    template <typename T>
    class ButtonOf;
    class WorldButton;
    using CurrencyChange = std::shared_ptr<DeferredCurrencyChange>;
    using HardCurrencyChange = std::shared_ptr<DeferredHardCurrencyChange>;

    static constexpr int OfflineNotificationSuggestionTime = 3600; // seconds past the offline limit
    static constexpr int secondsPerMinute = 60;
    static constexpr int secondsPerHour = 3600;
    static constexpr int secondsPerDay = 86400;
    static constexpr const char* UpgradesMenuKey = "Upgrades";
    static constexpr const char* AchievementsMenuKey = "Achievements";
    static constexpr const char* GameManagerMainMenuPanelKeyPrefix = "IdleGameManager_MainMenu";
    static constexpr const char* GameManagerMainMenuPanelAcceptedReviewKey =
        "IdleGameManager_MainMenu_AcceptedReview";
    static constexpr const char* WorldBounceKey = "IdleGameManager_MainMenu_WorldBounce";
    static constexpr const char* ZoneBounceKey = "IdleGameManager_MainMenu_ZoneBounce";
    /// The coins made in advance for the flying-coin effect.
    static constexpr int PrecachedEarnEffects = 10;
    static constexpr int DailyVideoCount = 10;

    MainMenuPanel(std::shared_ptr<Torvane::IScene> uiScene, Torvane::Ui::UiDataStorage& uiData,
                  std::vector<Torvane::Ui::UiDataStorage*> secondaryDataList);
    ~MainMenuPanel() override;

    /// Binds the panel to the manager; once, when the panel has loaded.
    void Setup(IdleTemplateGameManager& manager);

    // The menu state.
    [[nodiscard]] MenuState CurrentMenuState() const;
    /// Tells the selector, then raises the manager's and the panel's change events with the state
    /// left; a change requested while those run reaches the selector only.
    void SetCurrentMenuState(MenuState value);
    void CloseAll() { SetCurrentMenuState(MenuState::None); }
    void OpenGoToWar() { SetCurrentMenuState(MenuState::GoToWar); }
    void CloseGeneric();

    // Currency bars.
    /// Counts the bar from the value it shows now to `currency`.
    void OnCurrencyChange(double previousCurrency, double currency);
    void OnHardCurrencyChange(double previousCurrency, double currency);
    /// Shows `currency` at once.
    void ResetCurrency(double currency);
    void UpdateCurrencyPrefix(int world);
    void OnWorldChanged(int previousWorld, int world);
    /// "+p%" of the war's bonus in both war texts; `warId` is not used.
    void SetDominationMultiplierAmount(const std::string& warId);
    void SetWorldMapState(bool state);
    void SetCustomizationState(bool state);
    void SetWarDominationTopBarSelector(bool state);
    void SetPrestigeState(bool state);
    /// The aircrew pill: "count/capacity", each in the shortest text that reads back; the pill's
    /// own icon stands before it.
    void SetAircrew(double count, double capacity);
    void SetAircrewShown(bool shown);
    [[nodiscard]] bool CancelWorldsButtonBounce() const;
    void SetCancelWorldsButtonBounce(bool value);
    [[nodiscard]] bool CancelZonesButtonBounce() const;
    void SetCancelZonesButtonBounce(bool value);
    [[nodiscard]] std::string GetWorldLocalisationKey(int world) const;
    [[nodiscard]] std::string GetZoneLocalisationKey(int zone) const;

    // Forwards to the manager.
    [[nodiscard]] IdleTemplateGameManager& GameManager() const;
    [[nodiscard]] Torvane::SaveGameManager& SaveGameManager() const {
        return GameManager().SaveGameManager();
    }
    [[nodiscard]] Template::TemplateSaveGameManager& TemplateSaveGameManager() const {
        return GameManager().TemplateSaveGameManager();
    }
    [[nodiscard]] Torvane::Utilities::Adverts::AdvertManager* AdvertManager() const {
        return GameManager().AdvertManager();
    }
    [[nodiscard]] TemplateDataManager& DataManager() const { return GameManager().DataManager(); }
    [[nodiscard]] double RealEpochSeconds() const { return GameManager().RealEpochSeconds(); }
    [[nodiscard]] int ActiveWorld() const { return GameManager().World(); }
    [[nodiscard]] int ActiveZone() const { return GameManager().Zone(); }

    // Offline earnings and the campaign boost.
    void OnOnline(int duration, CurrencyChange reward, int realDuration, int maximumDuration);
    /// A duration in whole seconds as its one largest unit: "45s", "12m ", "3h ", "2d ".
    [[nodiscard]] static std::string FormatTimeOffline(int duration);
    /// Keeps only the largest unit that shows.
    static void LimitUnits(bool& showDays, bool& showHours, bool& showMinutes, bool& showSeconds);
    void UpdateCampaign();
    /// Shows the campaign offer while no HUD menu is open.
    bool ShowCampaign();
    [[nodiscard]] bool DisplayingOfflineAdvert() const { return displayingOfflineAdvert; }

    // Settings, languages and support.
    void SetupSettings();
    void SetupLanguage();
    void OpenLanguage() { SetCurrentMenuState(MenuState::Language); }
    void UpdateNotificationsButton();
    void ShowGdpr();
    void OpenDiscord();
    void OpenSupport();
    void SendSupportEmail(const std::string& address);
    void OnSupportSaveGame();
    void OpenFacebook() { SetCurrentMenuState(MenuState::None); }
    void OpenTwitter() { SetCurrentMenuState(MenuState::None); }
    void OpenInstagram() { SetCurrentMenuState(MenuState::None); }
    /// The subjects of the two support e-mails.
    [[nodiscard]] std::string SupportEmailSubject() const;
    [[nodiscard]] std::string SupportSaveGameEmailSubject() const;

    // Popups and prompts.
    void SetupSaveGame();
    void SetupReview();
    void SetupSurvey();
    /// The not-enough-gems prompt, over whatever HUD menu is open.
    void OpenGetStarsPopup();
    /// The two gem prompts of the airfield: finish the current hangar's deliveries, and buy the
    /// aircrew its aircraft still needs and order it. Both open only while no HUD menu is open.
    void SetupHardCurrencyPopups();
    void OpenSpeedUpDeliveryPopup(::Game::Hangar* hangar);
    void OpenBuyAircrewPopup();
    /// Rewrites both prices; a given hangar becomes the airfield's current one first.
    void UpdateHardCurrencyPopups(::Game::Hangar* hangar);
    /// The generic popup with the caller's content; false while another HUD menu is open.
    bool ShowPopup(const std::string& title, Engine::SceneObject* prefab, std::function<void()> onClose);
    bool ShowSurveyDialog();
    bool ShowReview();
    bool ShowJoinDiscord();
    [[nodiscard]] bool AcceptedReview() const;
    void SetAcceptedReview(bool value);

    // Flying currency.
    /// Sets the coins' target from the soft-currency icon's place and makes their view.
    void SetupCurrencyEarnTransform(Torvane::Ui::UiDataStorageNodeTransform& transformData);
    void OnProcessProduct(int count, double value, Engine::Object* referenceObject);
    /// The world position of a scene object or of a component's object.
    static bool GetReferenceObjectPosition(Engine::Object* referenceObject, glm::vec3& position);
    /// One 3D coin from a screen point (pixels from the lower left) to the soft-currency icon.
    void TriggerEarnEffect(glm::vec3 screenPosition);
    virtual void OnShowUIEarnSoftCurrencyEffect(int coinsAmount, glm::vec3 position);
    virtual void OnShowUIEarnHardCurrencyEffect(int gemsamount, glm::vec3 position);
    virtual void OnShowUIEarnBonusCurrencyEffect(int bonusamount, glm::vec3 position);
    void BounceCurrency();
    void BounceHardCurrency();
    /// Plays the particles, then runs `action` after the delay with the HUD's input blocked.
    void DisplayEffect(Torvane::Ui::UiDataStorageNodeParticlePrefab* particlePrefab,
                       Torvane::Ui::UiDataStorageNodeFloatValue* delay, std::function<void()> action);
    void DisplayEarnEffect();
    [[nodiscard]] const std::vector<std::shared_ptr<UIEarnEffect>>& EarnSoftCurrencyUiEffectList() const {
        return earnSoftCurrencyUiEffectList;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<UIEarnEffect>>& EarnHardCurrencyUiEffectList() const {
        return earnHardCurrencyUiEffectList;
    }
    [[nodiscard]] glm::vec3 SoftEarnEffectCameraPosition() const { return softEarnEffectCameraPosition; }
    /// The view the coins fly in; null before `SetupCurrencyEarnTransform`.
    [[nodiscard]] Engine::SceneObject* EarnEffectCamera() const { return earneffectCamera.Get(); }

    // The daily spin wheel.
    /// Fills the wheel's cells from the segment rows and binds its buttons; once, from `Setup`.
    void SetupSpin();
    /// Shows the wheel at once, ready to spin; the value is ignored.
    void DebugSpin(bool value);
    /// The wheel's rules; null before `SetupSpin` or without segments.
    [[nodiscard]] SpinWheel* Wheel() const;

    void OnShutdown() override;

    UiDataPanelIdleMainMenu* PanelData = nullptr;
    UiDataPanelIdleMainMenuShared* SharedData = nullptr;
    UiDataPanelIdleMainMenuSpin* SpinData = nullptr;
    UiDataPanelIdleMainMenuSurvey* SurveyData = nullptr;

    Engine::Event<MenuState> MenuStateHasChanged; // the state that was left
    Engine::Event<bool> OnOfflineRewardCollected; // true after the video step

private:
    struct OfflinePopup;
    struct SurveyState;
    using EffectList = std::vector<std::shared_ptr<UIEarnEffect>>;

    [[nodiscard]] Torvane::Ui::UiManager& Ui() const;
    /// A settings entry as the settings selector keeps it.
    [[nodiscard]] static UiDataStorageNodeSelectorIdleSettings::StateType SettingFlag(SettingsLayout flag) {
        return static_cast<UiDataStorageNodeSelectorIdleSettings::StateType>(flag);
    }
    /// The panel data of class T in the secondary storages, else in the primary one.
    template <typename T>
    [[nodiscard]] T* FindSecondaryPanelData() const {
        T* found = GetSecondaryPanelData<T>();
        return found ? found : GetPanelData<T>();
    }
    void SetupButtons();
    void SetupSoundAndHaptics();
    void SetupNotifications();
    void OnSettingsButton();
    void HideWarMenuUnderSettings();
    void OnCloseMenuButton();
    /// Rewarded videos watched on the day of the last draw of daily rewards.
    [[nodiscard]] int DailyVideosWatched() const;
    [[nodiscard]] float DominationRewardMultiplier() const;
    void SetDailyVideoLooks();
    /// A text of the sheet "idle".
    [[nodiscard]] std::string IdleKey(const std::string& key) const;
    [[nodiscard]] std::string ProductName() const;

    // Offline popup.
    void OfflineDeregister(OfflinePopup& popup);
    void OfflineClose(const std::shared_ptr<OfflinePopup>& popup);
    void OfflineCollect(const std::shared_ptr<OfflinePopup>& popup);
    void OfflineVideo(const std::shared_ptr<OfflinePopup>& popup);
    void OfflineConfirm(const std::shared_ptr<OfflinePopup>& popup,
                        std::shared_ptr<DeferredChange> finalReward);
    void OfflineFinalCollect(const std::shared_ptr<OfflinePopup>& popup);
    void OnCampaignButton();

    // Popups.
    bool ShowSaveGame(const std::string& gameName);
    void CloseSaveGame();
    void OpenSurvey();
    void OnSurveyReward(HardCurrencyChange change);
    void CollectSurvey();
    void OnReviewAccepted();
    void OnSupportMailTo(const std::string& target);

    // Flying currency.
    void ShowUIEarnEffect(EffectList& list, Torvane::Ui::UiDataStorageNodeList* templates, int count,
                          glm::vec3 position);
    void TriggerUIEarnEffect(EffectList& list, Torvane::Ui::UiDataStorageNodeList* templates,
                             glm::vec3 position);

    Engine::Ref<IdleTemplateGameManager> gameManager;
    bool hasManager = false;
    EffectList earnSoftCurrencyUiEffectList, earnHardCurrencyUiEffectList, earnBonusCurrencyUiEffectList;
    glm::vec3 softEarnEffectCameraPosition{0};
    Engine::Ref<Engine::SceneObject> earneffectCamera;
    bool menuStateChanging = false;
    bool displayingOfflineAdvert = false;
    std::vector<std::unique_ptr<WorldButton>> worldButtonList;

    /// Subscriptions end with the panel.
    Engine::Lifetime lifetime;
    std::optional<Engine::SubscriptionId> bannerSubscription;
    std::shared_ptr<OfflinePopup> offlinePopup; // the popup showing its plain reward, if any
    Engine::SubscriptionId offlineStateSubscription = 0;
    Engine::SubscriptionId campaignOfferSubscription = 0;
    Engine::SubscriptionId campaignOfferButton = 0;
    Engine::SubscriptionId campaignOfferState = 0;
    // The generic popup.
    Engine::SubscriptionId popupCloseSubscription = 0;
    Engine::SubscriptionId popupStateSubscription = 0;
    std::function<void()> popupOnClose;
    bool closingByButton = false;                       // while the HUD's close button returns to `None`
    Engine::SubscriptionId warMenuHideSubscription = 0; // until the settings have slid in
    // The cloud-save offer.
    std::optional<std::string> pendingSaveGame; // the name of a game waiting for `None`
    std::shared_ptr<const class Game> saveGameOffer;
    Engine::SubscriptionId saveGameRetrySubscription = 0;
    Engine::SubscriptionId saveGameLoadSubscription = 0;
    Engine::SubscriptionId saveGameOverwriteSubscription = 0;
    std::shared_ptr<SurveyState> survey;
    struct SpinView;
    /// Each segment's worth as priced now (soft prizes follow the offline earnings).
    void RefreshSpinRewards();
    /// The spins left, the buttons and the prize on show.
    void UpdateSpinViews();
    std::shared_ptr<SpinView> spin; // the wheel and its cells, made by `SetupSpin`
    Engine::SubscriptionId supportOpenedSubscription = 0;
    Engine::SubscriptionId supportClosedSubscription = 0;
    Engine::SubscriptionId supportMailSubscription = 0;
    Engine::Ref<WebView> supportView;
};

/// One HUD icon that glides from a screen point back to its laid-out home over two seconds, then
/// bounces the soft-currency display. Reused when idle.
class IdleTemplateGameManager::MainMenuPanel::UIEarnEffect {
public:
    UIEarnEffect(MainMenuPanel& panel, Torvane::Ui::UiDataStorageNodeTransform& transform);
    ~UIEarnEffect();
    UIEarnEffect(const UIEarnEffect&) = delete;
    UIEarnEffect& operator=(const UIEarnEffect&) = delete;

    /// Starts at `position` (screen pixels) and glides home.
    void Trigger(glm::vec3 position);
    /// Snaps home at once.
    void Stop();
    [[nodiscard]] bool Active() const { return routine.has_value(); }
    [[nodiscard]] Torvane::Ui::UiDataStorageNodeTransform* Transform() const { return transform.Get(); }

private:
    static Engine::Routine Glide(std::weak_ptr<UIEarnEffect> self);

    MainMenuPanel* panel;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeTransform> transform;
    Engine::Ref<Torvane::Ui::UiManager> runner;
    std::optional<Engine::RoutineHandle> routine;
    std::weak_ptr<UIEarnEffect> self;
    friend class MainMenuPanel;
};

/// One cloned cell of a HUD menu list: its button, texts, cost and looks.
class IdleTemplateGameManager::MainMenuPanel::Button {
public:
    Button(MainMenuPanel& panel, Torvane::Ui::UiDataStorageNodeCell& cell);
    virtual ~Button() = default;

    void SetSubtitleString(const std::string& text);
    void ClearSubtitleString();
    void SetCurrentLevel(double level);
    /// An empty name unsets it.
    void SetCurrentLevelName(const std::string& name);
    void SetUpgradeCost(double cost);
    /// Shows the cost as written, unformatted, at the maximum level.
    void SetMaximum(bool maximum);
    void SetVisible(bool visible);
    void SetEnabled(bool enabled);
    [[nodiscard]] int ActiveWorld() const { return Panel->ActiveWorld(); }
    [[nodiscard]] int ActiveZone() const { return Panel->ActiveZone(); }
    [[nodiscard]] IdleTemplateGameManager& GameManager() const { return Panel->GameManager(); }

    MainMenuPanel* Panel;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeCell> Cell;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeButton> UiButton;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeText> Title, Subtitle, LevelName;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeNumberText> Level, Cost, UnlockLevel;
    Engine::Ref<UiDataStorageNodeSelectorIdleUnlock> Selector;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeEnable> Enable;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeParticlePrefab> PressEffect;
};

/// A menu cell that carries the value it stands for.
template <typename T>
class IdleTemplateGameManager::MainMenuPanel::ButtonOf : public Button {
public:
    ButtonOf(MainMenuPanel& panel, T upgrade, Torvane::Ui::UiDataStorageNodeCell& cell)
        : Button(panel, cell), Upgrade(upgrade) {}
    T Upgrade;
};

/// The cell of one world.
class IdleTemplateGameManager::MainMenuPanel::WorldButton : public ButtonOf<int> {
public:
    WorldButton(MainMenuPanel& panel, int world, Torvane::Ui::UiDataStorageNodeCell& cell)
        : ButtonOf<int>(panel, world, cell) {}
    [[nodiscard]] int World() const { return Upgrade; }
    /// Locked: the unlock level shows and the answer is false. Otherwise pressable exactly when the
    /// world is not the active one, which is also the answer.
    bool Update();
};

} // namespace Template
