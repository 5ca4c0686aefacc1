/*
 * Runs the main-menu HUD: it shows the game manager's state in the panel's nodes and turns button
 * presses into menu changes and calls on the manager. The constructor finds the panel data, and
 * Setup, called when the load completes, binds the manager, fills in the first values and
 * subscribes to events. From then on the manager's events update the currency bars and effects,
 * while menu changes go through SetCurrentMenuState. The subscriptions hang on one lifetime, which
 * OnShutdown replaces to end them together.
 */
#include "idle/hud/MainMenuPanel.h"

#include "data/device/HapticFeedback.h"
#include "data/localisation/LocalisationHelper.h"
#include "data/save/SaveGameManager.h"
#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/text/NumberFormat.h"
#include "game/menus/GameMenu.h"
#include "game/menus/GameMenuController.h"
#include "game/war/WarManager.h"
#include "idle/hud/EarnEffect.h"
#include "idle/rows/MetaDataStorageIdle.h"
#include "idle/rows/MetaDataStorageIdleGlobals.h"
#include "idle/rows/MetaDataStorageIdleModifier.h"
#include "template/data/TemplateDataManager.h"
#include "template/pool/Pool.h"
#include "ui/binding/nodes/UiDataStorageNodeAnimate.h"

#include <cmath>

namespace Template {

using Torvane::Ui::UiDataStorageNodeAnimate;

// The main data is required and its absence throws, so the other methods use PanelData without a
// check.
IdleTemplateGameManager::MainMenuPanel::MainMenuPanel(
    std::shared_ptr<Torvane::IScene> uiScene, Torvane::Ui::UiDataStorage& uiData,
    std::vector<Torvane::Ui::UiDataStorage*> secondaryDataList)
    : Panel(std::move(uiScene), uiData, std::move(secondaryDataList)) {
    PanelData = GetPanelData<UiDataPanelIdleMainMenu>();
    if (!PanelData)
        throw Engine::InvalidOperationError("The main-menu panel has no UiDataPanelIdleMainMenu");
    // The panel format keeps every node in one storage: the secondary data lives there too.
    SpinData = FindSecondaryPanelData<UiDataPanelIdleMainMenuSpin>();
    // Secondary data may be missing from a panel; SetDailyVideoLooks and the daily-reward button
    // test SharedData for null before they use it.
    SharedData = FindSecondaryPanelData<UiDataPanelIdleMainMenuShared>();
    SurveyData = FindSecondaryPanelData<UiDataPanelIdleMainMenuSurvey>();
}

IdleTemplateGameManager::MainMenuPanel::~MainMenuPanel() = default;

// Tells two failures apart: a call before Setup, and a manager destroyed since. The panel holds a
// Ref and does not own the manager, so callers fetch it anew each time and do not keep the
// reference.
IdleTemplateGameManager& IdleTemplateGameManager::MainMenuPanel::GameManager() const {
    if (!hasManager)
        throw Engine::InvalidOperationError("The main-menu panel has not been set up");
    IdleTemplateGameManager* manager = gameManager.Get();
    if (!manager)
        throw Engine::NullReferenceError("The main-menu panel's manager is gone");
    return *manager;
}

Torvane::Ui::UiManager& IdleTemplateGameManager::MainMenuPanel::Ui() const {
    Torvane::Ui::UiManager* manager = Manager();
    if (!manager)
        throw Engine::InvalidOperationError("The main-menu panel has no UI manager");
    return *manager;
}

// Has to run before anything that calls GameManager(), and once per panel, since a second run
// would subscribe the handlers again.
void IdleTemplateGameManager::MainMenuPanel::Setup(IdleTemplateGameManager& manager) {
    gameManager = Engine::Ref<IdleTemplateGameManager>(&manager);
    // Set ahead of the helpers below, as SetDominationMultiplierAmount, UpdateCurrencyPrefix and
    // others throw without it.
    hasManager = true;
    PanelData->bannerSelector->SetCurrentBooleanState(manager.HasAdvert(AdType::Banner));
    // Listens for a single change: the handler shows the new availability and then drops its own
    // subscription.
    bannerSubscription =
        manager.BannerAvailabilityHasChanged.Subscribe(lifetime.Token(), [this](bool available) {
            PanelData->bannerSelector->SetCurrentBooleanState(available);
            GameManager().BannerAvailabilityHasChanged.Unsubscribe(*bannerSubscription);
        });
    PanelData->currencyText->SetNumber(manager.Currency());
    PanelData->hardCurrencyText->SetNumber(manager.HardCurrency());
    SetupSettings();
    SetupReview();
    SetupLanguage();
    // A game without a war manager skips this. The id of the finished war is not used; the label
    // is worked out again from the total multiplier.
    if (::Game::WarManager* war = manager.WarManager())
        war->warComplete.Subscribe(
            lifetime.Token(), [this](const std::string& warId) { SetDominationMultiplierAmount(warId); });
    SetDominationMultiplierAmount({});
    SetupSaveGame();
    SetupHardCurrencyPopups();
    UpdateCurrencyPrefix(manager.World());
    SetDailyVideoLooks();
    SetupButtons();
    PanelData->settingSelector->SetState(SettingFlag(SettingsLayout::Language));
    // Start and target are equal, so the bar stands at the current amount and does not count up
    // from zero.
    PanelData->currencyText->SetCountValues(manager.Currency(), manager.Currency());
    PanelData->hardCurrencyText->SetCountValues(manager.HardCurrency(), manager.HardCurrency());
    // Handlers subscribed with this token capture the bare panel pointer and are cut off when the
    // lifetime ends.
    const Engine::OwnerToken token = lifetime.Token();
    manager.CurrencyHasChanged.Subscribe(token,
                                         [this](double from, double to) { OnCurrencyChange(from, to); });
    manager.HardCurrencyHasChanged.Subscribe(
        token, [this](double from, double to) { OnHardCurrencyChange(from, to); });
    manager.OfflineHasEnded.Subscribe(token,
                                      [this](int duration, CurrencyChange reward, int real, int maximum) {
                                          OnOnline(duration, std::move(reward), real, maximum);
                                      });
    manager.ProductHasProcessed.Subscribe(token, [this](int count, double value, Engine::Object* reference) {
        OnProcessProduct(count, value, reference);
    });
    manager.ShowSoftCurrencyUIEarnEffect.Subscribe(
        token, [this](int count, glm::vec3 position) { OnShowUIEarnSoftCurrencyEffect(count, position); });
    manager.ShowHardCurrencyUIEarnEffect.Subscribe(
        token, [this](int count, glm::vec3 position) { OnShowUIEarnHardCurrencyEffect(count, position); });
    manager.ShowBonusCurrencyUiEarnEffect.Subscribe(
        token, [this](int count, glm::vec3 position) { OnShowUIEarnBonusCurrencyEffect(count, position); });
    SetupSoundAndHaptics();
    // The callback may come later, after the panel has shut down. It carries its own token and
    // tests that before touching the panel.
    manager.WhenNotificationManagerInitialised([this, alive = lifetime.Token()] {
        if (alive.IsAlive())
            SetupNotifications();
    });
    // The coin prefab is optional. Creating the coins now spares the first sale from having to
    // build them.
    if (Engine::SceneObject* coin = PanelData->softCurrencyEarnEffectPrefab->prefab.Assigned()
                                        ? PanelData->softCurrencyEarnEffectPrefab->prefab.Value().Get()
                                        : nullptr)
        Pool::Precache<EarnEffect>(*coin, PrecachedEarnEffects);
    OnCurrencyChange(manager.Currency(), manager.Currency());
    OnHardCurrencyChange(manager.HardCurrency(), manager.HardCurrency());
    SetupSurvey();
    SetupSpin();
}

// Sets the daily-reward button's looks from the save game; called in Setup, and without the shared
// data it does nothing.
void IdleTemplateGameManager::MainMenuPanel::SetDailyVideoLooks() {
    if (!SharedData)
        return;
    IdleTemplateGameManager& manager = GameManager();
    const int watched = DailyVideosWatched();
    const int today = manager.DayOfYear();
    // The slide animation stops only when the full number of videos has been watched and the saved
    // day is today. With the full number watched yesterday, the days differ and it slides again.
    const bool slide =
        !(watched >= DailyVideoCount && SaveGameManager().GetInt(DailyDaySavedKey, 0) == today);
    SharedData->dailyRVSlideAnimSelector->SetCurrentBooleanState(slide);
    SharedData->dailyRVNotifyAnimSelector->SetCurrentBooleanState(!slide && watched < DailyVideoCount);
    SharedData->usingDailyRewardsEnable->SetEnabled(manager.UsingDailyRewards());
}

// The handlers look up the manager when pressed, not now, so each press works with the live
// manager or throws.
void IdleTemplateGameManager::MainMenuPanel::SetupButtons() {
    const Engine::OwnerToken token = lifetime.Token();
    UiDataPanelIdleMainMenu& data = *PanelData;
    data.settingsButton->pressedAction.Subscribe(token, [this] { OnSettingsButton(); });
    data.closeMenuButton->pressedAction.Subscribe(token, [this] { OnCloseMenuButton(); });
    data.genericMenu1Button->pressedAction.Subscribe(token,
                                                     [this] { SetCurrentMenuState(MenuState::Generic1); });
    data.genericMenu2Button->pressedAction.Subscribe(token,
                                                     [this] { SetCurrentMenuState(MenuState::Generic2); });
    // The war menu is opened before the state returns to None, so handlers of the menu change
    // already find it open. The dispatch button keeps the same order.
    data.worldMapMenuButton->pressedAction.Subscribe(token, [this] {
        GameManager().OpenWarMenu();
        Torvane::HapticFeedback::ImpactVibrate(Torvane::HapticFeedback::ImpactStyle::Light);
        SetCurrentMenuState(MenuState::None);
    });
    data.dispatchButton->pressedAction.Subscribe(token, [this] {
        GameManager().OpenDispatchMenu();
        Torvane::HapticFeedback::ImpactVibrate(Torvane::HapticFeedback::ImpactStyle::Light);
        SetCurrentMenuState(MenuState::None);
    });
    data.dailyRewardMenuButton->pressedAction.Subscribe(token, [this] {
        // Opening the daily rewards stops the sliding at once; the notification stays while videos
        // are left to watch.
        if (SharedData) {
            SharedData->dailyRVSlideAnimSelector->SetCurrentBooleanState(false);
            SharedData->dailyRVNotifyAnimSelector->SetCurrentBooleanState(DailyVideosWatched() <
                                                                          DailyVideoCount);
        }
        GameManager().OpenPanel(std::string("DailyRV"), 0);
    });
    data.managementMenuButton->pressedAction.Subscribe(
        token, [this] { GameManager().OpenPanel(std::string("ManagementAcademy"), 0); });
    // A prestige would start the base again under the tutorial's feet, which then could not go on.
    data.prestigeMenuButton->pressedAction.Subscribe(token, [this] {
        if (GameManager().AllTutorialsDone())
            GameManager().OpenPanel(std::string("Prestige"), 0);
    });
    data.customizationMenuButton->pressedAction.Subscribe(
        token, [this] { GameManager().OpenPanel(std::string("Customization"), 0); });
    data.modifierMenuButton->pressedAction.Subscribe(token, [this] {
        // Without a menu controller the press does nothing; the achievements button behaves alike.
        if (::Game::GameMenuController* menus = GameManager().GameMenuController())
            menus->OpenMenu(UpgradesMenuKey, 0);
    });
    data.achievementsMenuButton->pressedAction.Subscribe(token, [this] {
        if (::Game::GameMenuController* menus = GameManager().GameMenuController())
            menus->OpenMenu(AchievementsMenuKey, 0);
    });
}

int IdleTemplateGameManager::MainMenuPanel::DailyVideosWatched() const {
    return SaveGameManager().GetInt(DailyRVsNumberWatchedKey, 0);
}

float IdleTemplateGameManager::MainMenuPanel::DominationRewardMultiplier() const {
    // The war campaign's income bonus for the wars won; none before the campaign is set up.
    ::Game::WarManager* war = GameManager().WarManager();
    // 1.0 is the neutral factor, which SetDominationMultiplierAmount shows as +0%.
    return war && war->IsSetUp() ? war->DominationRewardMultiplier() : 1.0f;
}

// The settings stay shut until every tutorial phase is complete, between phases too.
void IdleTemplateGameManager::MainMenuPanel::OnSettingsButton() {
    // Before the tutorials are done, a press just refreshes the notifications button.
    if (GameManager().AllTutorialsDone()) {
        if (const ::Game::WarManager* war = GameManager().WarManager(); war && war->WarMenuOpen())
            HideWarMenuUnderSettings();
        SetCurrentMenuState(MenuState::Settings);
    }
    UpdateNotificationsButton();
}

// The war screen is hidden once the settings have finished sliding in over it, and only then, so
// that it is not seen to vanish; their close control shows it again.
void IdleTemplateGameManager::MainMenuPanel::HideWarMenuUnderSettings() {
    auto& selector = PanelData->menuStateSelector;
    // Zero means that no subscription is pending. The test keeps repeated presses from adding a
    // second handler while the first still waits.
    if (!selector || warMenuHideSubscription != 0)
        return;
    warMenuHideSubscription =
        selector->stateCompleteAction.Subscribe(lifetime.Token(), [this](const std::string& state) {
            // Another state may finish first; the handler then stays subscribed and goes on
            // waiting.
            if (state != "Settings")
                return;
            // The id is set back to zero as it is handed over, so the next opening of the settings
            // can subscribe again.
            PanelData->menuStateSelector->stateCompleteAction.Unsubscribe(
                std::exchange(warMenuHideSubscription, 0));
            if (::Game::WarManager* war = GameManager().WarManager())
                war->ToggleWarMenuEnabled(false);
        });
}

void IdleTemplateGameManager::MainMenuPanel::OnCloseMenuButton() {
    // A popup's own close handler comes after this one and learns from the flag that the close
    // button, and not another change of state, is what left it.
    closingByButton = true;
    // The change handlers run inside this call, which is why the flag is raised before it and
    // lowered straight after.
    SetCurrentMenuState(MenuState::None);
    closingByButton = false;
    // Undoes the hiding done under the settings; it is called whichever menu was closed.
    if (::Game::WarManager* war = GameManager().WarManager())
        war->ToggleWarMenuEnabled(true);
}

// The menu state.

IdleTemplateGameManager::MenuState IdleTemplateGameManager::MainMenuPanel::CurrentMenuState() const {
    return static_cast<MenuState>(PanelData->menuStateSelector->CurrentState());
}

// The one way to change menus with notice given. Handlers receive the previous state and can read
// the new one from CurrentMenuState, because the selector is set before they run.
void IdleTemplateGameManager::MainMenuPanel::SetCurrentMenuState(MenuState value) {
    const MenuState previous = CurrentMenuState();
    PanelData->menuStateSelector->SetCurrentState(
        static_cast<UiDataStorageNodeSelectorIdleMenuState::StateType>(value));
    // A handler that changes the menu again gets its state shown but raises no second round of
    // events, which prevents endless recursion. Setting the same state raises none either.
    if (value == previous || menuStateChanging)
        return;
    menuStateChanging = true;
    // Lowers the flag on every way out, including a handler that throws; otherwise later changes
    // would go unannounced.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{menuStateChanging};
    // The manager's listeners hear of the change before the panel's own.
    GameManager().CurrentMenuStateHasChanged.Invoke(previous);
    MenuStateHasChanged.Invoke(previous);
}

// Closes the two generic menus and leaves any other open menu alone.
void IdleTemplateGameManager::MainMenuPanel::CloseGeneric() {
    if (const MenuState state = CurrentMenuState();
        state == MenuState::Generic1 || state == MenuState::Generic2)
        SetCurrentMenuState(MenuState::None);
}

// Currency bars.

namespace {

void CountTo(Torvane::Ui::UiDataStorageNodeNumberCountText& text, double target) {
    // Counting starts from the number on show, not from the previous amount. If the text reads 120
    // on its way to 200 and the currency becomes 150, it runs from 120 to 150 without a jump.
    text.SetCountValues(text.RawCurrentValue(), target);
    if (UiDataStorageNodeAnimate* animate = text.Animate()) {
        // Start puts the animation back to its beginning, so a change in the middle of a count
        // plays in full.
        animate->SetAnimateState(UiDataStorageNodeAnimate::State::Start);
        animate->SetAnimateState(UiDataStorageNodeAnimate::State::Forward);
    }
}

} // namespace

void IdleTemplateGameManager::MainMenuPanel::OnCurrencyChange(double previousCurrency, double currency) {
    (void)previousCurrency;
    CountTo(*PanelData->currencyText, currency);
}

void IdleTemplateGameManager::MainMenuPanel::OnHardCurrencyChange(double previousCurrency, double currency) {
    (void)previousCurrency;
    CountTo(*PanelData->hardCurrencyText, currency);
}

// Shows an amount without counting: both ends are equal and the animation is moved to its end.
void IdleTemplateGameManager::MainMenuPanel::ResetCurrency(double currency) {
    PanelData->currencyText->SetCountValues(currency, currency);
    if (UiDataStorageNodeAnimate* animate = PanelData->currencyText->Animate()) {
        animate->SetAnimateState(UiDataStorageNodeAnimate::State::End);
        animate->SetAnimateState(UiDataStorageNodeAnimate::State::Forward);
    }
}

void IdleTemplateGameManager::MainMenuPanel::UpdateCurrencyPrefix(int world) {
    PanelData->currencyPrefixString->Override(GameManager().GetWorldCurrencyPrefix(world));
}

// The new world has its own currency, so the amount is reset and not counted over from the old
// world's, and the prefix is changed first.
void IdleTemplateGameManager::MainMenuPanel::OnWorldChanged(int previousWorld, int world) {
    (void)previousWorld;
    UpdateCurrencyPrefix(world);
    ResetCurrency(GameManager().Currency());
    SetDominationMultiplierAmount({});
    // Worlds count from 0 in code and from 1 in the selector: world 0 selects index 1.
    PanelData->worldSelector->index.SetValue(world + 1);
}

void IdleTemplateGameManager::MainMenuPanel::SetDominationMultiplierAmount(const std::string& warId) {
    (void)warId;
    const float multiplier = DominationRewardMultiplier();
    // A multiplier of 1.25 gives "+25%". nearbyint rounds a half to the even number in the default
    // rounding mode, so 1.125, which is 12.5 percent, gives "+12%".
    const float percent = (multiplier - 1.0f) * 100.0f;
    const std::string text = "+" + std::to_string(static_cast<long>(std::nearbyint(percent))) + "%";
    PanelData->dominationRewardText->text.SetValue(text);
    PanelData->warBonusTopMenuText->text.SetValue(text);
    PanelData->dominationRewardSelector->SetCurrentBooleanState(true);
}

void IdleTemplateGameManager::MainMenuPanel::SetWorldMapState(bool state) {
    PanelData->worldMapButtonActiveSelector->SetCurrentBooleanState(state);
}

void IdleTemplateGameManager::MainMenuPanel::SetCustomizationState(bool state) {
    PanelData->customizationButtonActiveSelector->SetCurrentBooleanState(state);
}

void IdleTemplateGameManager::MainMenuPanel::SetWarDominationTopBarSelector(bool state) {
    PanelData->warBonusTopMenuSelector->SetCurrentBooleanState(state);
}

void IdleTemplateGameManager::MainMenuPanel::SetPrestigeState(bool state) {
    PanelData->prestigeButtonActiveSelector->SetCurrentBooleanState(state);
}

void IdleTemplateGameManager::MainMenuPanel::SetAircrew(double count, double capacity) {
    // The aircrew nodes are optional, and a panel without them ignores the call.
    if (auto* text = PanelData->textAircrew.Get())
        text->text.SetValue(Engine::FormatNumber(count) + "/" + Engine::FormatNumber(capacity));
}

void IdleTemplateGameManager::MainMenuPanel::SetAircrewShown(bool shown) {
    if (auto* selector = PanelData->selectorAircrew.Get())
        selector->SetCurrentBooleanState(shown);
}

bool IdleTemplateGameManager::MainMenuPanel::CancelWorldsButtonBounce() const {
    // Kept in the save game, so the choice outlasts the panel; it is false until first set. The
    // zones button has its own key.
    return SaveGameManager().GetBoolean(WorldBounceKey, false);
}

void IdleTemplateGameManager::MainMenuPanel::SetCancelWorldsButtonBounce(bool value) {
    SaveGameManager().SetBoolean(WorldBounceKey, value);
}

bool IdleTemplateGameManager::MainMenuPanel::CancelZonesButtonBounce() const {
    return SaveGameManager().GetBoolean(ZoneBounceKey, false);
}

void IdleTemplateGameManager::MainMenuPanel::SetCancelZonesButtonBounce(bool value) {
    SaveGameManager().SetBoolean(ZoneBounceKey, value);
}

std::string IdleTemplateGameManager::MainMenuPanel::GetWorldLocalisationKey(int world) const {
    IdleTemplateGameManager& manager = GameManager();
    // The row's id is used when the globals ask for it and the world has a row. Otherwise the key
    // is built from the number, so world 0 becomes "world_1".
    if (manager.Globals().useWorldId)
        if (MetaDataStorageIdleWorld* row = manager.GetWorld(world))
            return Torvane::LocalisationHelper::FormatLocalisationKey("worlds", row->id);
    return Torvane::LocalisationHelper::FormatLocalisationKey("worlds", "world_" + std::to_string(world + 1));
}

std::string IdleTemplateGameManager::MainMenuPanel::GetZoneLocalisationKey(int zone) const {
    // Zones also count from 1 but have no underscore: zone 0 is "zone1".
    return Torvane::LocalisationHelper::FormatLocalisationKey("zones", "zone" + std::to_string(zone + 1));
}

// Returns the text for a key of the "idle" group, not the key itself.
std::string IdleTemplateGameManager::MainMenuPanel::IdleKey(const std::string& key) const {
    return DataManager().ConvertLocalisationText(
        Torvane::LocalisationHelper::FormatLocalisationKey("idle", key));
}

void IdleTemplateGameManager::MainMenuPanel::OnShutdown() {
    // Ending the lifetime ends every subscription the set-up made in the panel's name.
    lifetime = Engine::Lifetime();
    // Running effects are not subscriptions, so ending the lifetime does not halt them and each is
    // stopped here.
    for (const EffectList* list :
         {&earnSoftCurrencyUiEffectList, &earnHardCurrencyUiEffectList, &earnBonusCurrencyUiEffectList})
        for (const std::shared_ptr<UIEarnEffect>& each : *list)
            each->Stop();
    // The base shuts down last, once the panel's own handlers and effects have ended.
    Panel::OnShutdown();
}

} // namespace Template
