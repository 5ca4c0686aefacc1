// The idle manager's life: what it does when it is created, when the game's scene is set up, on
// every frame, on pause, quit and shutdown; the calendar values other parts count with; and the
// player's settings.

#include "core/managers/Initialiser.h"
#include "data/localisation/Locale.h"
#include "data/localisation/LocalisationHelper.h"
#include "data/save/SaveGameManager.h"
#include "engine/app/Application.h"
#include "engine/math/Saturate.h"
#include "engine/text/NumberFormat.h"
#include "game/buffs/BuffUIController.h"
#include "game/menus/GameMenu.h"
#include "game/menus/GameMenuController.h"
#include "game/offers/AdsController.h"
#include "game/offers/RVVehicle.h"
#include "game/tutorial/TutorialController.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/camera/DragCameraController.h"
#include "game/world/characters/Character.h"
#include "game/world/entrance/Entrance.h"
#include "game/world/manager/IdleController.h"
#include "game/world/queues/Queue.h"
#include "idle/hud/MainMenuPanel.h"
#include "idle/hud/UiDataPanelIdleMainMenu.h"
#include "idle/initialiser/IdleTemplateInitialiser.h"
#include "idle/items/MetaDataStorageIdleHardCurrencyItem.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/spin/SpinWheel.h"
#include "template/data/TemplateDataManager.h"
#include "template/ui/TemplateUiManager.h"
#include "ui/binding/transforms/UiDataStorageNodeTransform.h"
#include "ui/widgets/camera/MainCamera.h"

#include <charconv>

namespace Template {

namespace {

constexpr double SecondsPerDay = 86400;

/// Local wall-clock seconds since 1970, the local reading counted as if it were UTC.
double LocalSecondsSinceEpoch() {
    // Adding the zone's offset makes a day turn at local midnight: 23:30 UTC with an offset of
    // 3600 seconds already counts as 00:30 of the next day.
    const Engine::Clock& clock = Engine::Application::Current().GetClock();
    return clock.UtcSeconds() + clock.LocalTime().utcOffsetSeconds;
}

} // namespace

// Gives null when there is no initialiser or when it is not the idle one, so callers must test the
// result.
IdleTemplateInitialiser* IdleTemplateGameManager::Initialiser() const {
    return dynamic_cast<IdleTemplateInitialiser*>(GetInitialiser());
}

// The base start runs first. The saved settings are then read and applied, and the event
// subscriptions made here are released again in OnShutdown.
void IdleTemplateGameManager::OnInitialise() {
    BasicTemplateGameManager::OnInitialise();
    SetupData();
    // The flag goes into the save and defaults to false, so a player who leaves during the first
    // session still has the tutorial to play in the next.
    if (FirstSession())
        SetPlayTutorial(true);
    // Writing the saved value back is not idle work: the setter takes the mute when the saved
    // setting is off.
    SetSoundEnabled(SoundEnabled());
    SetHapticEnabled(HapticEnabled());
    // The getter falls back to today when nothing is saved, so the first run stores its day here
    // and later runs write the same day again.
    SetFirstLaunchDay(FirstLaunchDay());
    videoRewardAvailabilitySubscription = VideoRewardAvailabilityHasChanged.Subscribe(
        Token(), [this](bool available) { OnVideoRewardAvailabilityChange(available); });
    RegisterCurrencyActions();
    RegisterDebugOptions();
    InitialiseRateApp();
    currencyReviewSubscription = CurrencyHasChanged.Subscribe(
        Token(), [this](double from, double to) { OnCurrencyChangedReview(from, to); });
}

// Takes down what OnInitialise set up before the base shuts down. Each stored id is set to 0 as it
// is used, so an old id is not passed on a second time.
void IdleTemplateGameManager::OnShutdown() {
    UnregisterDebugOptions();
    UnregisterCurrencyActions();
    CurrencyHasChanged.Unsubscribe(std::exchange(currencyReviewSubscription, 0));
    VideoRewardAvailabilityHasChanged.Unsubscribe(std::exchange(videoRewardAvailabilitySubscription, 0));
    BasicTemplateGameManager::OnShutdown();
}

// The asset phase waits for the HUD, so it exists before the scene is set up.
void IdleTemplateGameManager::OnLoadSceneAssets(Torvane::IAssetHandle& parentHandle) {
    BasicTemplateGameManager::OnLoadSceneAssets(parentHandle);
    // SubscribeEarnTransform relies on this: it throws during the scene set-up if the HUD or its
    // panel data is absent.
    LoadMainMenu(parentHandle);
}

void IdleTemplateGameManager::OnAssetSceneLoaded(Torvane::IScene& scene,
                                                 Torvane::IAssetHandle& parentHandle) {
    BasicTemplateGameManager::OnAssetSceneLoaded(scene, parentHandle);
}

void IdleTemplateGameManager::OnPause(bool paused) {
    BasicTemplateGameManager::OnPause(paused);
    if (paused) {
        // The buildings' shutdown runs on a pause and again on quitting, so it can be called more
        // than once in a session and has to allow for that.
        if (auto* buildings = BuildingsController())
            buildings->OnShutdown();
        LogAccumulatedProduct();
    }
    // Called for both directions, on pause and on resume.
    OnPauseOffline(paused);
}

void IdleTemplateGameManager::OnQuitting() {
    // The HUD may not be loaded or may have no wheel, hence both tests. The wheel is told before
    // the base begins to quit.
    if (MainMenuPanel* hud = MainMenu())
        if (SpinWheel* wheel = hud->Wheel())
            wheel->OnQuitting();
    BasicTemplateGameManager::OnQuitting();
    if (auto* buildings = BuildingsController())
        buildings->OnShutdown();
}

// The state from the base is returned unchanged on both paths; the autosave has no influence on
// it.
Torvane::UpdateState IdleTemplateGameManager::OnUpdate() {
    const Torvane::UpdateState state = BasicTemplateGameManager::OnUpdate();
    // A desktop may never pause, so progress is also written every half minute of play.
    if (!onlineAtLaunch)
        return state;
    // Unscaled time keeps the autosave running at the same pace when the game's time scale is
    // lowered or set to zero.
    autosaveTimer += Engine::Application::Current().GetTime().unscaledDeltaTime;
    if (autosaveTimer >= AutosaveInterval) {
        // The timer restarts from 0 and drops any excess, so one very long frame leads to one save
        // and not to several in a row.
        autosaveTimer = 0;
        // The clocks are stored before the save so that this write already contains them.
        StoreOfflineClocks();
        SaveGameManager().Save();
    }
    return state;
}

void IdleTemplateGameManager::SetupNotifications() {
    BasicTemplateGameManager::SetupNotifications();
    RegisterNotificationChannel(OfflineNotificationChannel, "offline_name", "offline_description",
                                NotificationStyle::Popup, false, false, false, false,
                                NotificationPrivacy::Public);
    RegisterNotificationChannel(SpinNotificationChannel, "spin_name", "spin_description",
                                NotificationStyle::Popup, false, false, false, false,
                                NotificationPrivacy::Public);
}

// Its callers, the start-up wait chain or the game's own set-up routine, hand a failure to the boot
// error.
void IdleTemplateGameManager::SetupScene(Torvane::IScene* scene) { SetupSceneSteps(scene); }

// Can run for several sets of objects. The order of the list matters, because the first object
// that supplies a controller wins.
void IdleTemplateGameManager::LoadObjectsFromScene(const std::vector<Engine::SceneObject*>& sceneObjects) {
    for (Engine::SceneObject* object : sceneObjects) {
        if (!object)
            continue;
        // A controller found once is kept: a later scan only adds what is still missing.
        if (!BuildingsController())
            SetBuildingsController(object->GetComponentInChildren<::Game::BuildingsController>(false));
        if (!CameraController())
            SetCameraController(object->GetComponentInChildren<::Game::DragCameraController>(false));
        if (!GameMenuController())
            SetGameMenuController(object->GetComponent<::Game::GameMenuController>());
        if (!TutorialController())
            SetTutorialController(object->GetComponent<::Game::Tutorial::TutorialController>());
        // The world offers and their vehicles, set up with the scene.
        if (!AdsController())
            SetAdsController(object->GetComponentInChildren<::Game::AdsController>(true));
        if (!Helicopter())
            SetHelicopter(object->GetComponentInChildren<::Game::RVHelicopter>(true));
        if (!Ferry())
            SetFerry(object->GetComponentInChildren<::Game::RVFerry>(true));
        if (!Crate())
            SetCrate(object->GetComponentInChildren<::Game::RVCrate>(true));
        if (!BuffUIController())
            SetBuffUIController(object->GetComponent<::Game::BuffUIController>());
        // Unlike the controllers above, these are not kept by the manager: those found are set up
        // on every scan that meets them.
        std::vector<::Game::IdleController*> controllers;
        object->GetComponentsInChildren(controllers, true);
        for (::Game::IdleController* controller : controllers)
            controller->Setup(*this);
    }
    // The chest-buff icons, once the scene's objects are known.
    if (::Game::BuffUIController* buffs = BuffUIController())
        buffs->Setup(*this);
}

// The steps depend on their order. The base goes first, the menus are set up before their close
// event is subscribed to, and Online comes last, after the tutorial and the deferred currencies.
void IdleTemplateGameManager::SetupSceneSteps(Torvane::IScene* scene) {
    BasicTemplateGameManager::SetupScene(scene);
    SetMainCam(Torvane::MainCamera(App()));
    InputEnabled = true;
    SubscribeEarnTransform();
    if (auto* menus = GameMenuController())
        menus->Setup(*this);
    // The vehicles are passed as found by the scan, so any of them may be null when the scene has
    // none.
    if (auto* ads = AdsController())
        ads->Setup(*this, Helicopter(), Ferry(), Crate());
    // UpgradeHardCurrencyItem raises this event after saving the level, so the walk speed applied
    // here is worked out after the purchase.
    itemLevelSubscription = HardCurrencyItemHasChangedLevel.Subscribe(
        Token(), [this](const MetaDataStorageIdleHardCurrencyItem& item, int) {
            // Both halves of the test are needed, because the getter fills in the text even for a
            // slot that is a kind or a modifier. The comparison is exact, including letter case.
            std::string identifier;
            if (item.GetType1Identifier(identifier) && identifier == "walkspeed")
                ApplyWalkSpeed();
        });
    GetInitialiser()->SetInitialisationMarker("GameMenuController.TransitionDoneAction");
    SubscribeInterstitialTriggers();
    SetupTutorial();
    ApplyDeferredCurrencies();
    SetupSplitSceneDailyRewards();
    SetupSurveyReward();
    Online();
}

// The coins fly to where the HUD's soft-currency display registers itself.
void IdleTemplateGameManager::SubscribeEarnTransform() {
    // The HUD, its panel data and the transform are tested in turn; if one is missing the set-up
    // fails with an error instead of leaving the coins without a target.
    MainMenuPanel* hud = mainMenuPanel.get();
    Torvane::Ui::UiDataStorageNodeTransform* transform =
        hud && hud->PanelData ? hud->PanelData->earnSoftCurrencyUiTransform.Get() : nullptr;
    if (!transform)
        throw Engine::InvalidOperationError("The main-menu HUD has not loaded");
    // The id is known only once Subscribe has returned, yet the handler needs it to unsubscribe.
    // The shared holder is captured by value and filled in afterwards, so it also outlives this
    // method.
    auto subscription = std::make_shared<Engine::SubscriptionId>();
    *subscription = transform->registerInstanceEvent.Subscribe(
        Token(), [this, subscription](const std::string& id, Torvane::Ui::UiDataStorageNodeTransform& node) {
            if (id != "soft_earn" || !mainMenuPanel)
                return;
            node.registerInstanceEvent.Unsubscribe(*subscription);
            mainMenuPanel->SetupCurrencyEarnTransform(node);
        });
}

// A menu closed asks for an interstitial, the advert rules decide whether one shows; closing the
// review, buy-aircrew or survey prompt of the HUD never asks.
void IdleTemplateGameManager::SubscribeInterstitialTriggers() {
    // The action passes the menu that is now open. Null means that none is, so moving from one
    // menu to another asks for nothing.
    if (auto* menus = GameMenuController())
        menus->TransitionDoneAction.Subscribe(Token(), [this](::Game::GameMenu* open) {
            if (!open)
                ShowInterstitial(AdvertServedReason::CloseMenu, nullptr, nullptr);
        });
    // The event passes the state that was left, while the HUD tells the current one. Leaving
    // Review for None asks for nothing; leaving another state for None asks for an advert; going
    // straight to a further state does not.
    menuStateSubscription = CurrentMenuStateHasChanged.Subscribe(Token(), [this](MenuState left) {
        const bool prompt =
            left == MenuState::Review || left == MenuState::BuyAircrew || left == MenuState::Survey;
        if (!prompt && mainMenuPanel && mainMenuPanel->CurrentMenuState() == MenuState::None)
            ShowInterstitial(AdvertServedReason::CloseMenu, nullptr, nullptr);
    });
}

// Reaches the characters that stand under the root at this moment. Without a root there is nobody
// to change and the call does nothing.
void IdleTemplateGameManager::ApplyWalkSpeed() {
    Engine::Transform* root = ::Game::Character::CharactersRoot();
    if (!root)
        return;
    const auto multiplier = static_cast<float>(WalkSpeedMultiplier());
    auto* buildings = BuildingsController();
    // Stays null when there are no buildings or no entrance; the loop then compares the queues'
    // buildings with null.
    const ::Game::Building* entrance = buildings ? buildings->GetEntrance() : nullptr;
    std::vector<::Game::Character*> characters;
    root->GetSceneObject().GetComponentsInChildren(characters, true);
    for (::Game::Character* character : characters) {
        // A character on its way to a queue of the entrance keeps its present speed. One without a
        // target queue gets the multiplier.
        const ::Game::Queue* target = character->TargetQueue();
        if (!target || target->GetBuilding() != entrance)
            character->SetAgentSpeedMultiplier(multiplier);
    }
}

// The calendar.
int IdleTemplateGameManager::CurrentDay() const {
    // The seconds are first brought into the range of int, where values beyond it stay at the
    // limit, and then divided as whole numbers. 176400 local seconds, two days and one hour, give
    // day 2.
    return Engine::SaturateToInt(LocalSecondsSinceEpoch()) / static_cast<int>(SecondsPerDay);
}

// Returns today when nothing is saved but does not store it; OnInitialise does that through the
// setter.
int IdleTemplateGameManager::FirstLaunchDay() {
    return SaveGameManager().GetInt(FirstLaunchDayKey, CurrentDay());
}
void IdleTemplateGameManager::SetFirstLaunchDay(int day) { SaveGameManager().SetInt(FirstLaunchDayKey, day); }
int IdleTemplateGameManager::SessionDay() { return SaveGameManager().GetInt(SessionDayKey, 0); }
void IdleTemplateGameManager::SetSessionDay(int day) { SaveGameManager().SetInt(SessionDayKey, day); }
int IdleTemplateGameManager::DailySessionCount() { return SaveGameManager().GetInt(DailySessionCountKey, 0); }
void IdleTemplateGameManager::SetDailySessionCount(int count) {
    SaveGameManager().SetInt(DailySessionCountKey, count);
}
// Without a saved time this returns the present moment, so the value moves with the clock until
// SetDailyLaunchTime stores one.
double IdleTemplateGameManager::DailyLaunchTime() {
    return SaveGameManager().GetDouble(DailyLaunchTimeKey, RealEpochSeconds());
}
void IdleTemplateGameManager::SetDailyLaunchTime(double time) {
    SaveGameManager().SetDouble(DailyLaunchTimeKey, time);
}
bool IdleTemplateGameManager::PlayTutorial() { return SaveGameManager().GetBoolean(PlayTutorialKey, false); }
void IdleTemplateGameManager::SetPlayTutorial(bool play) {
    SaveGameManager().SetBoolean(PlayTutorialKey, play);
}
bool IdleTemplateGameManager::FirstSession() const { return TemplateInitialiser().FirstSession(); }

// The presence of the key decides, not its value, so storing any date ends the first boot.
bool IdleTemplateGameManager::IsFirstBoot() { return !SaveGameManager().HasKey(FirstBootKey); }

std::int64_t IdleTemplateGameManager::FirstBootDate() {
    // A result of 0 stands for no stored date, which keeps the parse below from seeing an empty
    // default text.
    if (IsFirstBoot())
        return 0;
    const std::string text = SaveGameManager().GetString(FirstBootKey, "");
    std::int64_t ticks = 0;
    // The whole text must be used up: "123" parses, while "123a", an empty text or a number beyond
    // 64 bits throws.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    if (error != std::errc() || end != text.data() + text.size())
        throw Engine::FormatError("The first boot date \"" + text + "\" is not a number");
    return ticks;
}

void IdleTemplateGameManager::SetFirstBootDate(std::int64_t ticks) {
    // Stored as decimal text, a 64-bit tick count comes back exactly; a double would start to
    // round above 2 to the power of 53.
    SaveGameManager().SetString(FirstBootKey, std::to_string(ticks));
    // Written out at once, unlike the other calendar setters here, which leave the writing to a
    // later save.
    SaveGameManager().Save();
}

void IdleTemplateGameManager::SkipTutorial() {
    // A running tutorial ends now; the flag makes the next scene set-up skip it too.
    if (auto* tutorial = TutorialController(); tutorial && ::Game::Tutorial::TutorialController::active)
        tutorial->SkipAll();
    skipTutorial = true;
}

// The tutorial runs only for a player who has it to play, before offline earnings are counted.
void IdleTemplateGameManager::SetupTutorial() {
    // A missing or inactive controller, a disabled tutorial or an unset flag each ends this
    // quietly, and the rest of the scene set-up goes on.
    auto* tutorial = TutorialController();
    if (!tutorial || !tutorial->GetSceneObject().ActiveInHierarchy() || !TutorialEnabled() || !PlayTutorial())
        return;
    tutorial->Setup(*this);
    // A skip asked for earlier is carried out after Setup, so the controller already has its
    // manager when SkipAll runs.
    if (skipTutorial)
        tutorial->SkipAll();
}

// Settings.
bool IdleTemplateGameManager::SoundEnabled() const {
    // The cast is needed because the save manager is reached through a non-const method. Sound is
    // on until the player turns it off.
    return const_cast<IdleTemplateGameManager*>(this)->SaveGameManager().GetBoolean(SoundEnabledKey, true);
}

void IdleTemplateGameManager::SetSoundEnabled(bool enabled) {
    SaveGameManager().SetBoolean(SoundEnabledKey, enabled);
    // The handle is held exactly while sound is off. Turning sound off twice therefore takes one
    // mute, and turning it on twice disposes of it once; the handle is cleared before Dispose
    // runs.
    if (enabled && soundEnabledMute)
        std::exchange(soundEnabledMute, nullptr)->Dispose();
    else if (!enabled && !soundEnabledMute)
        soundEnabledMute = MuteSound();
}

void IdleTemplateGameManager::SetLanguage(const std::string& languageCode) {
    TemplateDataManager& data = DataManager();
    // An unsupported code or the language already in use is ignored, so no texts are reloaded and
    // no event is raised.
    if (!data.SupportedLanguages().contains(languageCode) || languageCode == Torvane::Locale::Language())
        return;
    // The locale changes first, then the data and the UI are told, and the event comes last, so
    // its handlers run when both have been informed.
    Torvane::Locale::SetLanguage(languageCode);
    data.LanguageChanged();
    UiManager().LanguageChanged();
    LanguageHasChanged.Invoke();
}

std::string IdleTemplateGameManager::Localise(const std::string& localeId, const std::string& sheet) {
    // The sheet and the id together form the key, so the same id in two sheets can have different
    // texts.
    return DataManager().ConvertLocalisationText(
        Torvane::LocalisationHelper::FormatLocalisationKey(sheet, localeId));
}

void IdleTemplateGameManager::SetInputEnabled(bool enable) {
    InputEnabled = enable;
    // The camera controller is known only after a scene scan; before that the flag alone is set.
    if (auto* camera = CameraController())
        camera->SetInputEnabled(enable);
}

} // namespace Template
