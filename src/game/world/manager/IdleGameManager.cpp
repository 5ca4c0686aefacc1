/*
 * Runs the game's side of the idle economy from start to shutdown. SetupScene collects objects
 * from the first scene and starts SceneStart, which loads the game scene and hands it to
 * SetupLoadedScene; that hooks the events and sets GameReady last. From then on, finished
 * products, entrance waits, upgrades and world changes arrive through callbacks. OnGraduate and
 * OnPause save counts and playing time, from which LogUnlockArea works out rates, and
 * awaitingFlyby links UpdateAchievementSelector with GameMenuHasClosed.
 */
#include "game/world/manager/IdleGameManager.h"

#include "core/scenes/SceneInitialiser.h"
#include "data/save/SaveGameManager.h"
#include "engine/app/Application.h"
#include "engine/content/Resources.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/Register.h"
#include "engine/world/Effects.h"
#include "game/achievements/AchievementsFlyby.h"
#include "game/menus/GameMenu.h"
#include "game/menus/GameMenuController.h"
#include "game/menus/GameMenuKeys.h"
#include "game/menus/VideoRewardPopup.h"
#include "game/offers/AdsController.h"
#include "game/prestige/PrestigeBaseController.h"
#include "game/tutorial/TutorialController.h"
#include "game/war/WarManager.h"
#include "game/world/activities/Activity.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/buildings/AreaOrder.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/camera/DebugUACameraController.h"
#include "game/world/camera/DragCameraController.h"
#include "game/world/characters/Character.h"
#include "game/world/entrance/Bus.h"
#include "game/world/entrance/Entrance.h"
#include "game/world/levels/ProgressMeter.h"
#include "game/world/manager/CustomizationData.h"
#include "game/world/manager/EnvironmentLoader.h"
#include "game/world/manager/IdleController.h"
#include "game/world/manager/Statistics.h"
#include "game/world/queues/Queue.h"
#include "idle/hud/MainMenuPanel.h"
#include "idle/hud/UiDataPanelIdleMainMenu.h"
#include "idle/initialiser/IdleExperiment.h"
#include "idle/rows/MetaDataStorageIdleGlobals.h"
#include "idle/rows/MetaDataStorageIdleModifier.h"
#include "idle/rows/MetaDataStorageIdleUpgrade.h"
#include "idle/upgrades/IdleUpgrade.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "ui/binding/manager/UiManager.h"
#include "ui/binding/selectors/UiDataStorageNodeSelector.h"

#include <fmt/format.h>

VANTREL_REGISTER(Game::IdleGameManager)

namespace Game {

using Statistics::StatisticID;
using Statistics::StatisticsManager;
using Template::IdleUpgrade;

void IdleGameManager::Describe(Engine::TypeBuilder<IdleGameManager>& type) {
    type.Field("showProgress", &IdleGameManager::showProgress);
}

// This and the next three getters give null until the object has been found or loaded.
Bus* IdleGameManager::GetBus() const { return bus.Get(); }
EnvironmentLoader* IdleGameManager::GetEnvironmentLoader() const { return environmentLoader.Get(); }
CustomizationData* IdleGameManager::GetCustomizationData() const { return customizationData.Get(); }
AchievementsFlyby* IdleGameManager::GetAchievementsFlyby() const { return achievementsFlyby.Get(); }

// Initialisation: statistics hooks, and the aircraft upgrades the economy does not know of itself.
void IdleGameManager::OnInitialise() {
    IdleTemplateGameManager::OnInitialise();
    // A call with equal values counts as earned and adds 0.
    CurrencyHasChanged.Subscribe(Token(), [](double before, double after) {
        StatisticsManager::IncrementStat(
            after >= before ? StatisticID::moneyEarnedSoft : StatisticID::moneySpentSoft, after - before);
    });
    HardCurrencyHasChanged.Subscribe(Token(), [](double before, double after) {
        StatisticsManager::IncrementStat(
            after >= before ? StatisticID::moneyEarnedHard : StatisticID::moneySpentHard, after - before);
    });
    SoldierGraduated.Subscribe(
        Token(), [](int count) { StatisticsManager::IncrementStat(StatisticID::soldiersGraduated, count); });
    AddUpgrade<Template::MetaDataStorageIdleHangarCapacity>(IdleUpgrade::HangarCapacity);
    AddUpgrade<Template::MetaDataStorageIdleHangarDeliveryTime>(IdleUpgrade::HangarDeliveryTime);
    AddUpgrade<Template::MetaDataStorageIdleAircrewCapacity>(IdleUpgrade::AircrewCapacity);
    RegisterGameDebugOptions();
}

// The current experiment's scene name comes first, then the initialiser's default; an empty name
// at either step falls through to the next, and "Game" is the last resort.
std::string IdleGameManager::GameSceneName() const {
    Torvane::Initialiser* initialiser = GetInitialiser();
    if (auto* host = dynamic_cast<Template::IIdleExperimentHost*>(initialiser))
        if (const std::string& own = host->CurrentExperiment().overrideGameSceneName; !own.empty())
            return own;
    if (auto* scene = dynamic_cast<Torvane::Hierarchy::SceneInitialiser*>(initialiser))
        if (!scene->DefaultGameSceneName().empty())
            return scene->DefaultGameSceneName();
    return "Game";
}

void IdleGameManager::SetupScene(Torvane::IScene* scene) {
    // The skins are loaded and applied before any scene object is looked at.
    customizationData = App().GetResources().Load<CustomizationData>("CustomizationData");
    SetupCustomization();
    // A missing first scene only skips this search; the game scene is still loaded.
    if (scene)
        LoadObjectsFromScene(scene->RootSceneObjectList());
    StartRoutine(SceneStart(scene));
}

// Runs once for the first scene and again for the game scene, so each search is guarded: the first
// component found is kept, and a later root cannot replace it. The components are looked up on the
// roots themselves.
void IdleGameManager::LoadObjectsFromScene(const std::vector<Engine::SceneObject*>& sceneObjects) {
    IdleTemplateGameManager::LoadObjectsFromScene(sceneObjects);
    for (Engine::SceneObject* root : sceneObjects) {
        if (!environmentLoader)
            environmentLoader = root->GetComponent<EnvironmentLoader>();
        if (!bus)
            bus = root->GetComponent<Bus>();
        // The guard also keeps a second debug camera from being registered as managed.
        if (auto* debugCamera = root->GetComponent<DebugUACameraController>();
            debugCamera && !debugUACameraController) {
            debugUACameraController = debugCamera;
            RegisterManaged(debugCamera);
        }
        if (!prestigeBaseController)
            prestigeBaseController = root->GetComponent<PrestigeBaseController>();
        if (!achievementsFlyby)
            achievementsFlyby = root->GetComponent<AchievementsFlyby>();
    }
}

DebugUACameraController* IdleGameManager::GetDebugUACameraController() const {
    return debugUACameraController.Get();
}

// The game scene loads beside the first; then its controllers are set up, and the economy's and the
// world's events are hooked. The game is ready at the end. This runs after the wait chain's own step,
// so a failure here is handed to the boot error by this routine: the start stops on screen, not behind
// the splash.
Engine::Routine IdleGameManager::SceneStart(Torvane::IScene* firstScene) {
    // Declared outside the step because the waiting loop and the second step need the request
    // after the first lambda has ended.
    std::shared_ptr<Engine::LoadRequest> request;
    StartStep([&] { request = App().GetResources().LoadSceneAsync(GameSceneName()); });
    co_await Engine::EndOfFrame();
    while (!request->IsDone())
        co_await Engine::EndOfFrame();
    StartStep([&] { SetupLoadedScene(firstScene, request->GetScene()); });
}

void IdleGameManager::SetupLoadedScene(Torvane::IScene* firstScene, Engine::Scene* loaded) {
    // Without a loaded scene the set-up still goes on, with whatever the first scene supplied.
    if (loaded) {
        gameScene = loaded;
        App().SetActiveScene(*loaded);
        LoadObjectsFromScene(loaded->Roots());
    }
    // The template's set-up is called here and not in the SetupScene override, so that it starts
    // after the objects of both scenes have been collected.
    IdleTemplateGameManager::SetupScene(firstScene);
    // The notification channels exist before anything set up below can schedule on them.
    Game::BuildingsController* buildings = BuildingsController();
    if (buildings)
        buildings->SetupNotifications();
    // The airfield's channels are set up only if it already has its game manager.
    if (Airfield* field = GetAirfield(); field && field->GameManager())
        field->SetupNotifications();
    SetupAirfield(); // the airfield and its hangars
    // The key is read here but written near the end, by RecordFirstBoot. A start that stops in
    // between therefore counts as a first boot again at the next launch.
    firstBoot = !SaveGameManager().HasKey(FirstBootKey);
    // On a first boot the war button is not shown here; it waits for OnAreaUpgradeChanged.
    if (firstBoot)
        GiveFirstAircraft();
    else
        ShowWarButtonAndTutorial();
    LogTutorialCompleteOnce();
    ProductHasProcessed.Subscribe(Token(), [this](int count, double value, Engine::Object* reference) {
        OnProductProcessed(count, value, reference);
    });
    if (buildings)
        if (Entrance* entrance = buildings->GetEntrance())
            entrance->AddWaitDoneDelegate(
                [this](Queue& queue, Engine::Ref<Character>& head) { return EntranceWaitDone(queue, head); });
    PrestigeCheck(); // a prestige row or its war missing from the tables stops the start here
    // The achievements' manager was built by its controller when the scene's controllers were set up.
    unlockStartTime = RealEpochSeconds();
    WorldHasChanged.Subscribe(Token(), [this](int previous, int next) { OnWorldChanged(previous, next); });
    RefreshPrestigeLevel();
    HookEconomy();
    HookPrestige();
    if (firstBoot)
        RecordFirstBoot();
    // The war campaign: its tutorial step, and aircraft left marked away by a flight that is over.
    if (Game::WarManager* war = WarManager(); war && war->IsSetUp()) {
        war->InitialiseTutorial();
        if (war->IsInWar())
            war->CheckForMissingPlanes();
    }
    HookAircrewLabel();
    // The tutorial follows the airfield's inventory itself, from its own set-up.
    if (MainMenuPanel* hud = MainMenu())
        hud->OnOfflineRewardCollected.Subscribe(
            Token(), [this](bool withAdvert) { OnOfflineRewardCollected(withAdvert); });
    // Set last, because OnPause relies on it to know that unlockStartTime holds a real start.
    GameReady = true;
}

void IdleGameManager::OnOfflineRewardCollected(bool withAdvert) {
    Game::DragCameraController* camera = CameraController();
    // The confetti is for a reward collected with an advert, and it hangs below the camera, so
    // both are needed.
    if (!withAdvert || !camera)
        return;
    Engine::Transform* confetti = camera->GetTransform().Find("vfx_confetti");
    if (!confetti)
        return;
    Engine::SceneObject& effect = confetti->GetSceneObject();
    // Switching off and on leaves the effect active whatever its state was. The search below
    // passes over inactive objects, so it has to come after this.
    effect.SetActive(false);
    effect.SetActive(true);
    std::vector<Engine::ParticleEmitter*> emitters;
    effect.GetComponentsInChildren(emitters, false);
    for (Engine::ParticleEmitter* emitter : emitters)
        emitter->Play();
}

bool IdleGameManager::BlockGdprBanner() {
    // Where there is a tutorial controller, its state alone decides; the template is asked only
    // without one.
    if (const Tutorial::TutorialController* tutorial = TutorialController())
        return tutorial->Enabled();
    return IdleTemplateGameManager::BlockGdprBanner();
}

void IdleGameManager::GameMenuHasClosed() {
    IdleTemplateGameManager::GameMenuHasClosed();
    // UpdateAchievementSelector raises this flag, and the next menu to close uses it up.
    if (!awaitingFlyby)
        return;
    AchievementsFlyby* flyby = achievementsFlyby.Get();
    Game::DragCameraController* camera = CameraController();
    if (flyby && camera)
        flyby->Go(camera->MainTransform().Position());
    // Cleared even if the flyby or the camera was missing, so the request does not linger until a
    // later menu closes.
    awaitingFlyby = false;
}

void IdleGameManager::UpdateAchievementSelector(bool state) {
    if (MainMenuPanel* hud = MainMenu();
        hud && hud->PanelData && hud->PanelData->achievementsUnclaimedSelector)
        hud->PanelData->achievementsUnclaimedSelector->SetCurrentBooleanState(state);
    // Follows the latest call, with or without a HUD: a false before the menu closes cancels the
    // flyby.
    awaitingFlyby = state;
}

// The first upgrade since the game started decides: an area's shows the war button 30 s later.
void IdleGameManager::HookEconomy() {
    // An ordinary upgrade that comes first only sets the flag; OnAreaUpgradeChanged then finds it
    // set and returns without starting the delay.
    UpgradeHasChangedLevel.Subscribe(Token(), [this](IdleUpgrade, int) { hasUpgraded = true; });
    AreaUpgradeHasChangedLevel.Subscribe(
        Token(), [this](IdleUpgrade, const std::string&, int) { OnAreaUpgradeChanged(); });
}

void IdleGameManager::OnAreaUpgradeChanged() {
    if (hasUpgraded)
        return;
    hasUpgraded = true;
    CallLater(30, [this] { ShowWarButtonAndTutorial(); });
}

// A new player's first aircraft is ordered and made due at once, so it lands in the first minutes.
void IdleGameManager::GiveFirstAircraft() {
    Airfield* field = GetAirfield();
    if (!field)
        return;
    // The order has to stand before the hangar is told to speed up its orders.
    field->OrderAircraft(AircraftId::Invasion1_Para, 1);
    if (Hangar* hangar = field->GetHangarByType(AircraftId::Invasion1_Para))
        hangar->SpeedupOrders();
}

// The tutorial-complete event goes out once in the game's life, on the first launch that finds every
// phase done.
void IdleGameManager::LogTutorialCompleteOnce() {
    Torvane::SaveGameManager& save = SaveGameManager();
    if (save.GetBoolean(LoggedTutorialCompleteKey, false) || !PlayTutorial())
        return;
    const Tutorial::TutorialController* tutorial = TutorialController();
    if (!tutorial || !tutorial->AllTutorialsDone())
        return;
    AnalyticsManager().LogTutorialComplete();
    // Written after the event is logged, so a failure while logging leaves the key unset and the
    // next launch tries again.
    save.SetBoolean(LoggedTutorialCompleteKey, true);
}

void IdleGameManager::RecordFirstBoot() {
    const Engine::LocalDateTime now = App().GetClock().LocalTime();
    // Tick counts for present-day years have 18 digits, far beyond a 32-bit integer, hence the
    // text form.
    SaveGameManager().SetString(FirstBootKey, std::to_string(Ticks(now)));
    SaveGameManager().Save();
    // Months and days are padded to two digits, so July appears as 07.
    AnalyticsManager().LogDesignEvent(
        {"First Play", fmt::format("{:04}_{:02}_{:02}", now.year, now.month, now.day)});
}

// Days from 0001-01-01 by the proleptic Gregorian calendar, then 10,000,000 ticks a second.
std::int64_t IdleGameManager::Ticks(const Engine::LocalDateTime& time) {
    // The year is counted from March, which puts the leap day at its very end. January and
    // February therefore belong to the year before, as months 10 and 11, while March is month 0.
    const std::int64_t y = time.month <= 2 ? time.year - 1 : time.year;
    const std::int64_t m = time.month <= 2 ? time.month + 9 : time.month - 3;
    // The calendar repeats every 400 years, or 146097 days, so the rest is worked out within one
    // such era.
    const std::int64_t era = y / 400, yearOfEra = y - era * 400;
    // The fraction gives the days before the month, counted from 1 March: 0 for March, 155 / 5 =
    // 31 for April, 308 / 5 = 61 for May.
    const std::int64_t dayOfYear = (153 * m + 2) / 5 + time.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 0001-01-01, y is 0 and m is 10, so dayOfYear is 1532 / 5 + 1 - 1 = 306 and the result is
    // 0. For 1 March of year 1 it is 365 - 306 = 59, the 31 days of January plus the 28 of
    // February.
    const std::int64_t days = era * 146097 + dayOfEra - 306; // 0001-01-01 is day 0
    const std::int64_t seconds = days * 86400 + time.hour * 3600 + time.minute * 60 + time.second;
    return seconds * 10'000'000;
}

// A finished activity: its meter shows the money, the recruit keeps it for graduation, and the
// area it trained in is told.
void IdleGameManager::OnProductProcessed(int, double value, Engine::Object* reference) {
    // A null reference, or one to something other than a character, ends the matter here.
    auto* character = dynamic_cast<Character*>(reference);
    if (!character)
        return;
    // The activity may be null: the meter and the area are then skipped, but the money is still
    // added and OnGraduate still runs.
    Activity* activity = character->TargetActivity();
    if (ProgressMeter* meter = activity ? activity->GetProgressMeter() : nullptr)
        meter->CollectMoney(Torvane::Ui::UiManager::ShortValue(value, "0"));
    character->AddGraduationMoney(value);
    if (Building* building = activity ? activity->GetBuilding() : nullptr)
        SoldierTrained.Invoke(Template::Name(building->GetAreaId()));
    OnGraduate(*character);
}

void IdleGameManager::OnGraduate(Character& character) {
    IdleTemplateGameManager::OnGraduate(character);
    // Exactly 3 completed areas count as a complete pass-out; any other number goes to the second
    // counter.
    const char* key =
        character.AreasCompleted() == 3 ? GameManagerCompletePassOutKey : GameManagerNotCompletePassOutKey;
    // A counter not yet saved starts from 0. LogUnlockArea reads both counters and clears them.
    SaveGameManager().SetInt(key, SaveGameManager().GetInt(key, 0) + 1);
    SoldierGraduated.Invoke(1);
}

// A civilian becomes a soldier at the gate and pays the entry value; everyone else passes as is.
bool IdleGameManager::EntranceWaitDone(Queue& queue, Engine::Ref<Character>& head) {
    auto* civilian = dynamic_cast<Civilian*>(head.Get());
    if (!civilian)
        return true;
    // The head is the caller's own reference, so this assignment puts the new character in the
    // civilian's place for the caller.
    head = &civilian->BecomeCharacter();
    // An entry value of 10 with a multiplier of 1.5 pays 15. The money is added below even when
    // the queue has no meter to show it.
    const double reward = Globals().entryValue * GetGameValueMuliplier(IdleUpgrade::Product, World(), Zone());
    if (ProgressMeter* meter = queue.GetProgressMeter())
        meter->CollectMoney(Torvane::Ui::UiManager::ShortValue(reward, "0"));
    SetCurrency(Currency() + reward);
    return true;
}

// Every earning grows with the wars won.
double IdleGameManager::GetGameValueMuliplier(IdleUpgrade, int, int) {
    Game::WarManager* war = WarManager();
    // Without a war that is set up the factor is 1.0, which leaves earnings unchanged. The
    // upgrade, world and zone arguments make no difference.
    return war && war->IsSetUp() ? war->DominationRewardMultiplier() : 1.0;
}

bool IdleGameManager::CanShowInterstitial(Template::AdvertServedReason reason) {
    // Closing a menu outside the tutorial is the one case passed on, and the template may still
    // refuse it.
    if (reason != Template::AdvertServedReason::CloseMenu || TutorialRunning())
        return false;
    return IdleTemplateGameManager::CanShowInterstitial(reason);
}

void IdleGameManager::RefreshData() {
    IdleTemplateGameManager::RefreshData();
    // The bus is refreshed separately, after the template's own data, and may not have been found
    // in the scenes.
    if (Bus* found = bus.Get())
        found->RefreshData();
}

void IdleGameManager::LogUnlockArea(const std::string& areaName) {
    IdleTemplateGameManager::LogUnlockArea(areaName);
    Torvane::SaveGameManager& save = SaveGameManager();
    // Seconds banked by OnPause plus those since unlockStartTime.
    const double duration = save.GetDouble(GameManagerUnlockActiveDurationKey, 0) +
                            (static_cast<double>(EpochSeconds()) - unlockStartTime);
    // Despite its name this holds seconds; a duration of zero or less becomes 1, so the divisions
    // below stay finite.
    const double minutes = duration > 0 ? duration : 1;
    // The factor 60 turns a rate per second into one per minute: 30 pass-outs in 600 seconds give
    // 30 * 60 / 600 = 3.
    const auto completed = static_cast<float>(save.GetInt(GameManagerCompletePassOutKey, 0) * 60 / minutes);
    const auto notCompleted =
        static_cast<float>(save.GetInt(GameManagerNotCompletePassOutKey, 0) * 60 / minutes);
    Template::TemplateAnalyticsManager& analytics = AnalyticsManager();
    analytics.LogDesignEvent(completed + notCompleted, {"UnlockArea", areaName, "TroopsPerMinute"});
    analytics.LogDesignEvent(completed, {"UnlockArea", areaName, "TroopsPerMinuteCompleted"});
    analytics.LogDesignEvent(notCompleted, {"UnlockArea", areaName, "TroopsPerMinuteNotCompleted"});
    analytics.LogDesignEvent(GetOfflineReward(60), {"UnlockArea", areaName, "OfflineEarningsPerMinute"});
    save.SetDouble(GameManagerUnlockActiveDurationKey, 0);
    // The counters are cleared only after the events have gone out, and the next area counts from
    // 0.
    save.SetInt(GameManagerCompletePassOutKey, 0);
    save.SetInt(GameManagerNotCompletePassOutKey, 0);
}

void IdleGameManager::OnPause(bool paused) {
    IdleTemplateGameManager::OnPause(paused);
    if (!GameReady)
        return;
    if (paused) {
        Torvane::SaveGameManager& save = SaveGameManager();
        // The running stretch is banked on pause and a new one begins on resume, so time away is
        // left out: 100 seconds of play, 500 away and 50 more of play make 150.
        save.SetDouble(GameManagerUnlockActiveDurationKey,
                       save.GetDouble(GameManagerUnlockActiveDurationKey, 0) + RealEpochSeconds() -
                           unlockStartTime);
    } else {
        unlockStartTime = RealEpochSeconds();
    }
}

// The game scene goes with the manager; what fails on the way out is let go.
void IdleGameManager::OnShutdown() {
    UnregisterGameDebugOptions();
    IdleTemplateGameManager::OnShutdown();
    try {
        // The label is unhooked while the game scene is still loaded.
        UnhookAircrewLabel();
        // Empty if the manager shuts down before the game scene was loaded.
        if (Engine::Scene* scene = gameScene.Get())
            App().UnloadScene(*scene);
    } catch (const std::exception& error) {
        App().NoteSwallowedError("IdleGameManager.OnShutdown", error.what());
    }
    // Outside the try block, so the reference is dropped after a noted failure too.
    gameScene = nullptr;
}

// A new world: buildings, controllers, people, the war and the hangars start again from nothing. A
// hangar once unlocked stays known as such.
void IdleGameManager::OnWorldChanged(int previousWorld, int nextWorld) {
    Game::BuildingsController* buildings = BuildingsController();
    if (buildings)
        buildings->ResetAllBuildings();
    // The war takes every aircraft home and empties its queues before the base lets go of them.
    if (Game::WarManager* war = WarManager(); war && war->IsSetUp())
        war->Prestige();
    // Without a world row the balance is left as it is.
    if (Template::MetaDataStorageIdleWorld* world = GetWorld(0))
        SetCurrency(world->initialCurrency);
    for (IdleController* controller : App().FindAll<IdleController>())
        controller->Reset();
    for (Character* character : App().FindAll<Character>())
        App().Destroy(character->GetSceneObject());
    if (Game::AdsController* offers = AdsController())
        offers->Reset();
    // The characters were destroyed above, so the economy must not go on holding one of them as
    // its first.
    SetFirstCharacter<Character>(nullptr);
    if (buildings)
        buildings->RefreshBaseName();
    // Hangars are bought again; that one was ever bought is kept.
    for (int type = 0; type < AircraftIdCount; ++type)
        SaveGameManager().DeleteKey(
            GetWorldKey(HangarUnlockedKey, Game::Name(static_cast<AircraftId>(type)), World()));
    // Comes after the unlock keys are deleted, so a reset that reads them finds no hangar
    // unlocked.
    if (Airfield* field = GetAirfield())
        field->Reset();
    // The HUD hears of the new world last, when the base has been reset, and only if its panel
    // data exists.
    if (MainMenuPanel* hud = MainMenu(); hud && hud->PanelData) {
        hud->OnWorldChanged(previousWorld, nextWorld);
        ActivateWarButton();
    }
}

IdleGameManager::AreaUnlockState IdleGameManager::CanUnlockArea(const std::string& areaName,
                                                                bool ignoreCost) {
    // The cast goes by number, so both enumerations must keep the same values for the same states;
    // changing one alone would report a wrong state.
    return static_cast<AreaUnlockState>(AreaOrder::CanUnlockArea(*this, areaName, ignoreCost));
}

void IdleGameManager::SetBuildBadge(int count) {
    // Kept before the HUD is checked, so the count is remembered even when there is nothing to
    // show it on.
    buildBadge = count;
    MainMenuPanel* hud = MainMenu();
    if (!hud || !hud->PanelData)
        return;
    // A count of 0 hides the badge, though its number is still written below.
    if (auto* shown = hud->PanelData->enableBuildBadge.Get())
        shown->SetEnabled(count > 0);
    if (auto* number = hud->PanelData->buildBadgeNumber.Get())
        number->SetNumber(count);
}

void IdleGameManager::ShowEnableNotificationsRequest(const std::string& title, const std::string& body,
                                                     const std::string& button) {
    IdleTemplateGameManager::ShowEnableNotificationsRequest(title, body, button);
    auto* menus = GameMenuController();
    if (!menus)
        return;
    // The cast gives null if no menu opened or it is of another type, and the texts are then left
    // unset.
    if (auto* popup =
            dynamic_cast<NotificationRequestPopUp*>(menus->OpenMenu(GameMenuKeys::NotificationRequest)))
        popup->SetText(title, body, button, "notifications");
}

void IdleGameManager::CloseAllMenus() {
    // The menus and the HUD panels are closed independently, so either may be absent.
    if (auto* menus = GameMenuController())
        menus->ForceCloseMenu();
    if (MainMenuPanel* hud = MainMenu())
        hud->CloseAll();
}

} // namespace Game
