#pragma once

#include "engine/base/Event.h"
#include "engine/object/Ref.h"
#include "game/world/airfield/AircraftId.h"
#include "idle/manager/IdleTemplateGameManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Scene;
class SceneObject;
class Transform;
} // namespace Engine

namespace Game {

class AchievementsFlyby;
class Airfield;
class Bus;
class DebugUACameraController;
class Character;
class Hangar;
class MetaDataStorageIdleHangarsModifier;
class CustomizationData;
class EnvironmentLoader;
class Queue;
class BaseCustomizationProfile;
class MetaDataStorageIdlePrestigeModifier;
class PrestigeBaseController;
enum class PrestigeState;

/// The game's own manager: it loads the game scene, finds the world's controllers and sets them up
/// against the economy, hooks the economy's events, routes taps on the world, counts graduates, and
/// gives the economy the game's value, cost and time multipliers.
class IdleGameManager : public Template::IdleTemplateGameManager {
    VANTREL_TYPE(IdleGameManager, Template::IdleTemplateGameManager)
public:
    // Save keys.
    static constexpr const char* GameManagerCompletePassOutKey = "IdleGameManager_CompletePassOut";
    static constexpr const char* GameManagerNotCompletePassOutKey = "IdleGameManager_NotCompletePassOut";
    static constexpr const char* GameManagerUnlockActiveDurationKey = "IdleGameManager_UnlockActiveDuration";
    static constexpr const char* HangarUnlockedKey = "hangar_unlocked";
    static constexpr const char* HangarBeenUnlockedKey = "hangar_unlocked_ever";
    static constexpr const char* LoggedTutorialCompleteKey = "IdleGameManager_LoggedTutorialComplete";

    // Lifecycle and the template's steps.
    void OnInitialise() override;
    void OnShutdown() override;
    void OnPause(bool paused) override;
    void SetupScene(Torvane::IScene* scene) override;
    [[nodiscard]] bool GetIsGameReady() override { return GameReady; }
    [[nodiscard]] bool ShowReminderNotifications() const override { return true; }
    [[nodiscard]] bool CanShowInterstitial(Template::AdvertServedReason reason) override;
    Torvane::UpdateState OnUpdate() override;

    // The economy's hooks.
    [[nodiscard]] bool TutorialEnabled() const override { return true; }
    /// No consent banner over the tutorial.
    [[nodiscard]] bool BlockGdprBanner() override;
    /// A menu closed: an award waiting to be claimed sends the fly-by past the view.
    void GameMenuHasClosed() override;
    void LoadObjectsFromScene(const std::vector<Engine::SceneObject*>& sceneObjects) override;
    void OnGraduate(Character& character) override;
    void RefreshData() override;
    void LogUnlockArea(const std::string& areaName) override;
    [[nodiscard]] double GetGameValueMuliplier(Template::IdleUpgrade upgrade, int world, int zone) override;
    [[nodiscard]] bool SupportsSound() const override { return true; }
    [[nodiscard]] bool SupportsCrossPromotion() const override { return false; }
    [[nodiscard]] bool SupportsCampaign() const override { return true; }

    // The war campaign (game/war/IdleGameManagerWar.cpp).
    void OpenWarMenu() override;
    void OpenDispatchMenu() override;
    /// The HUD's war and dispatch buttons are shown.
    void ShowWarButtonAndTutorial();
    void ShowDispatch();
    /// The domination multiplier is computed anew from the saved wars and the HUD's text cleared.
    void SetDominationMultiplier();
    void DisplayEarnEffect();

    // Scene objects found at scene start.
    [[nodiscard]] Bus* GetBus() const;
    /// The developer's camera shots of the scene, owned by this manager; none when the scene has none.
    [[nodiscard]] DebugUACameraController* GetDebugUACameraController() const;
    [[nodiscard]] EnvironmentLoader* GetEnvironmentLoader() const;
    [[nodiscard]] CustomizationData* GetCustomizationData() const;
    [[nodiscard]] AchievementsFlyby* GetAchievementsFlyby() const;
    /// The HUD's unclaimed-award dot; while it shows, the next menu to close sends the fly-by.
    void UpdateAchievementSelector(bool state);
    [[nodiscard]] bool AwaitingFlyby() const { return awaitingFlyby; }
    /// The scene the game plays in: the experiment's own, else the initialiser's default.
    [[nodiscard]] std::string GameSceneName() const;

    /// Whether the tutorial runs its first phase (game/tutorial/IdleGameManagerTutorial.cpp).
    [[nodiscard]] bool TutorialIsInFirstPhase() const;
    /// Whether every phase of the tutorial is finished (true when there is no tutorial).
    [[nodiscard]] bool AllTutorialsDone() const override;
    [[nodiscard]] bool TutorialRunning() const override;
    void CloseAllMenus();
    /// The number of areas the player can build now, shown on the HUD's build button when above 0.
    void SetBuildBadge(int count);
    [[nodiscard]] int BuildBadge() const { return buildBadge; }
    /// Routes a tap at a screen point (pixels from the lower left) to what was tapped.
    void Tap(float screenX, float screenY);
    /// The hangar of the type becomes the airfield's current one and its menu opens.
    void OpenHangarMenu(AircraftId type);
    using IdleTemplateGameManager::OpenRushConstructionPopUp;
    /// The camera pans to a hangar under construction and the offer to finish it for gems opens.
    void OpenRushConstructionPopUp(Hangar& hangar);
    /// A full turn of the camera about the vertical axis over `duration` seconds.
    Engine::Routine RotateCamera(float duration, bool easing);
    /// The entrance gates' hook: a civilian at the head becomes a soldier and pays the entry value.
    bool EntranceWaitDone(Queue& queue, Engine::Ref<Character>& head);
    [[nodiscard]] bool ShowProgress() const { return showProgress; }
    /// Local date and time as ticks of 100 ns since 0001-01-01, as the first-boot key keeps it.
    [[nodiscard]] static std::int64_t Ticks(const Engine::LocalDateTime& time);

    // Hangars: their rows, unlocking and per-type factors (game/world/airfield/IdleGameManagerHangars.cpp).
    [[nodiscard]] std::vector<std::string> GetHangarsList();
    [[nodiscard]] bool IsHangarUnlocked(const std::string& type);
    [[nodiscard]] bool IsHangarUnlocked(AircraftId type) { return IsHangarUnlocked(Game::Name(type)); }
    [[nodiscard]] bool HasHangarBeenUnlocked(const std::string& type);
    [[nodiscard]] bool GetHangarBuilt(const std::string& type);
    [[nodiscard]] double GetHangarUnlockPrice(const std::string& type);
    [[nodiscard]] Template::AreaId GetHangarUnlockArea(const std::string& type);
    [[nodiscard]] double GetAircraftCost(const std::string& type);
    [[nodiscard]] double GetAircrewNeededForAircraft(const std::string& type);
    [[nodiscard]] double GetHangarBuildTime(AircraftId type);
    /// 0 can unlock, 1 locked, 2 not enough soft currency.
    [[nodiscard]] int GetCanUnlockHangar(const std::string& type);
    [[nodiscard]] int GetCanUnlockHangar(AircraftId type) { return GetCanUnlockHangar(Game::Name(type)); }
    void UnlockHangar(const std::string& type, bool refreshData);
    void DebugUnlockHangar(const std::string& type);
    [[nodiscard]] bool GetAreaBuilt(const std::string& area);
    /// An area may be bought only once every area before it in the table is built.
    [[nodiscard]] AreaUnlockState CanUnlockArea(const std::string& areaName, bool ignoreCost) override;
    void HackHangarCapacity();
    void HackResetUpgrades();
    [[nodiscard]] Airfield* GetAirfield();
    /// Sets up the airfield, which sets up its hangars and runways.
    void SetupAirfield();
    [[nodiscard]] double GetGameCostMuliplier(Template::IdleUpgrade upgrade, const std::string& extraId,
                                              int world, int zone) override;
    [[nodiscard]] double GetGameTimeMuliplier(Template::IdleUpgrade upgrade, const std::string& extraId,
                                              int world, int zone) override;
    Engine::Event<AircraftId> hangarUnlocked;

    // Prestige and the base's own name, flag and uniform (game/prestige, game/customisation).
    static constexpr const char* PrestigeStateKey = "PrestigeState";
    static constexpr const char* NumberOfTimesPrestigedKey = "NumberOfTimesPrestiged";
    static constexpr const char* PrestigeCountdownKey = "PrestigeCountdown";
    static constexpr const char* CountingDownPrestigeKey = "CountingDownPrestige";
    static constexpr const char* ShownPrestigeOpportunityKey = "ShownPrestigeOpportunity";
    /// The base starts again from nothing for a lasting mark: the world resets, the count grows.
    void Prestige();
    /// The row of a prestige state; throws when the table has none.
    [[nodiscard]] const MetaDataStorageIdlePrestigeModifier& GetPrestigeData(PrestigeState state);
    /// Whether the war of the present state's row has been won; throws for a missing row or war.
    bool PrestigeCheck();
    [[nodiscard]] PrestigeState CurrentPrestigeState();
    [[nodiscard]] int NumberOfTimesPrestiged();
    [[nodiscard]] bool CountingDownPrestigeOpportunity();
    void SetCountingDownPrestigeOpportunity(bool value);
    [[nodiscard]] bool ShownPrestigeOpportunityForCurrentState();
    void SetShownPrestigeOpportunityForCurrentState(bool value);
    [[nodiscard]] PrestigeBaseController* GetPrestigeBaseController() const;
    /// The base's looks follow the number of prestiges and whether the later hangars stand.
    void RefreshPrestigeLevel();
    [[nodiscard]] BaseCustomizationProfile& GetBaseCustomizationProfile();
    /// The name signs show the chosen name, or the world's own.
    void UpdateBaseName();
    /// Every flag, or every uniform, takes the colours of the skin at `index`.
    void UpdateBaseFlag(int index);
    void UpdateBaseUniform(int index);

    Engine::Event<int> SoldierGraduated;
    Engine::Event<const std::string&> SoldierTrained;
    std::function<void()> hangarMenuClosed;

protected:
    /// The game's own prompt, filled with the request's texts from the notification sheet.
    void ShowEnableNotificationsRequest(const std::string& title, const std::string& body,
                                        const std::string& button) override;

private:
    static void Describe(Engine::TypeBuilder<IdleGameManager>& type);
    Engine::Routine SceneStart(Torvane::IScene* firstScene);
    void SetupLoadedScene(Torvane::IScene* firstScene, Engine::Scene* loaded);
    void UpdateTouch();
    void HookEconomy();
    void OnProductProcessed(int count, double value, Engine::Object* reference);
    void OnWorldChanged(int previousWorld, int nextWorld);
    /// Taking the offline earnings with the advert's bonus replays the confetti over the view.
    void OnOfflineRewardCollected(bool withAdvert);
    void OnAreaUpgradeChanged();
    void RecordFirstBoot();
    void GiveFirstAircraft();
    void LogTutorialCompleteOnce();
    void AfterHangarUnlocked(const std::string& type, bool refreshData);
    void RegisterGameDebugOptions();
    void UnregisterGameDebugOptions();
    void DebugUnlockAllAreas();
    void DebugUpgradeAllAreas(float fraction);
    // The HUD's aircrew pill (IdleGameManagerAircrew.cpp).
    void HookAircrewLabel();
    void UnhookAircrewLabel();
    void WriteAircrewLabel();
    void ShowAircrewLabel();
    void ShowAircrewLabelWhileBuilt();

    Engine::Ref<EnvironmentLoader> environmentLoader;
    Engine::Ref<Bus> bus;
    Engine::Ref<DebugUACameraController> debugUACameraController;
    Engine::Ref<AchievementsFlyby> achievementsFlyby;
    Engine::Ref<CustomizationData> customizationData;
    float tapTime = 0; // game seconds when the watched touch began; 0 when none is pending
    bool showProgress = true;
    int buildBadge = 0;
    std::vector<std::string> gameDebugOptionNames;
    bool GameReady = false;
    bool hasUpgraded = false;
    bool awaitingFlyby = false;
    double unlockStartTime = 0; // real epoch seconds
    Engine::Ref<Engine::Scene> gameScene;
    // Hangars.
    [[nodiscard]] MetaDataStorageIdleHangarsModifier& HangarRow(const std::string& type);
    void ReadHangarRows();
    std::vector<std::pair<std::string, MetaDataStorageIdleHangarsModifier*>> hangarModifyMap;
    Engine::Ref<Airfield> airfield;
    Engine::SubscriptionId aircrewLabelSubscription = 0;
    Engine::SubscriptionId hangarsRefreshedSubscription = 0;
    // Prestige and customisation.
    void SetupCustomization();
    void HookPrestige();
    std::vector<MetaDataStorageIdlePrestigeModifier*> prestigeModifiers;
    Engine::Ref<PrestigeBaseController> prestigeBaseController;
    std::shared_ptr<BaseCustomizationProfile> baseCustomizationProfile;
};

} // namespace Game
