/*
 * Answers the tutorial's questions about the game and carries out its orders, so that tutorial
 * steps need not know the manager, airfield, bus, camera or menus themselves. Nearly everything
 * goes through the one manager, and objects are looked up again on each call instead of being
 * kept, so a step may run before an object exists or after it has gone. A missing object makes an
 * order do nothing and gives a question a neutral answer such as 0, false or null. The button
 * finders return the rectangle of a live element, which holds only as long as that element does.
 */
#include "game/tutorial/IdleTutorialGame.h"

#include "data/save/SaveGameManager.h"
#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/world/SplinePath.h"
#include "game/menus/AcademyMenus.h"
#include "game/menus/GameMenu.h"
#include "game/menus/GameMenuController.h"
#include "game/menus/UpgradeCell.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/airfield/Runway.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/camera/DragCameraController.h"
#include "game/world/characters/Character.h"
#include "game/world/characters/CharacterRoster.h"
#include "game/world/entrance/Bus.h"
#include "game/world/entrance/Entrance.h"
#include "game/world/manager/IdleGameManager.h"
#include "idle/hud/MainMenuPanel.h"
#include "idle/hud/UiDataPanelIdleMainMenu.h"
#include "idle/rows/MetaDataStorageIdleModifier.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "ui/widgets/buttons/TorvaneButton.h"

namespace Game::Tutorial {

namespace {

Engine::RectTransform* RectOf(Engine::Component* component) {
    // Null in gives null out, and so does a component whose transform is not a RectTransform, so
    // the finders below can pass on a button reference without testing it.
    return component ? dynamic_cast<Engine::RectTransform*>(&component->GetTransform()) : nullptr;
}

} // namespace

int IdleTutorialGame::StoredInt(const std::string& key, int fallback) {
    return manager.SaveGameManager().GetInt(key, fallback);
}

void IdleTutorialGame::StoreInt(const std::string& key, int value) {
    manager.SaveGameManager().SetInt(key, value);
    // Saved on every call, so progress stored here is not lost if the game stops straight
    // afterwards.
    manager.SaveGameManager().Save();
}

void IdleTutorialGame::Save() { manager.SaveGameManager().Save(); }

void IdleTutorialGame::LogDesignEvent(const std::vector<std::string>& parts) {
    // The analytics call takes optional strings, so each part is wrapped; all of them hold a
    // value, and their order is kept.
    std::vector<std::optional<std::string>> parameters(parts.begin(), parts.end());
    manager.AnalyticsManager().LogDesignEvent(parameters);
}

double IdleTutorialGame::Currency() { return manager.Currency(); }
void IdleTutorialGame::SetCurrency(double value) { manager.SetCurrency(value); }

double IdleTutorialGame::InitialCurrency() {
    // World 0 whichever world is being played, unlike CurrentWorldId, which asks for the present
    // one.
    const Template::MetaDataStorageIdleWorld* world = manager.GetWorld(0);
    return world ? world->initialCurrency : 0;
}

bool IdleTutorialGame::AreaUnlocked(Template::AreaId area) { return manager.GetAreaUnlocked(area); }
double IdleTutorialGame::AreaUnlockCost(Template::AreaId area) {
    // The cost is looked up by the area's name, while AreaUnlocked passes the id itself.
    return manager.GetAreaUnlockCost(Template::Name(area));
}
int IdleTutorialGame::UpgradeLevel(Template::IdleUpgrade upgrade, const std::string& id) {
    return manager.GetUpgradeLevel(upgrade, id);
}
double IdleTutorialGame::UpgradeCost(Template::IdleUpgrade upgrade, const std::string& id, int level) {
    return manager.GetUpgradeCost(upgrade, id, level);
}
bool IdleTutorialGame::OpenPanel(Template::AreaId area) { return manager.OpenPanel(area, 0); }
bool IdleTutorialGame::OpenPanel(const std::string& panel) { return manager.OpenPanel(panel, 0); }
void IdleTutorialGame::RefreshData() { manager.RefreshData(); }
bool IdleTutorialGame::WarMenuFirstOpen() { return manager.WarMenuFirstOpen(); }
std::string IdleTutorialGame::Localise(const std::string& key, const std::string& sheet) {
    return manager.Localise(key, sheet);
}
std::string IdleTutorialGame::CurrentWorldId() {
    const Template::MetaDataStorageIdleWorld* world = manager.GetWorld(manager.World());
    // A world index without a row gives an empty id, so callers can compare the result without a
    // null test.
    return world ? world->id : std::string();
}

void IdleTutorialGame::SetInputEnabled(bool enabled) { manager.SetInputEnabled(enabled); }
void IdleTutorialGame::SetSettingsButtonEnabled(bool enabled) { manager.SetSettingsButtonEnabled(enabled); }
void IdleTutorialGame::ShowUIButtons(bool show) { manager.SetShowUIButtons(show); }

void IdleTutorialGame::SetUIButtonsEnabled(bool enabled) {
    Template::IdleTemplateGameManager::MainMenuPanel* hud = manager.MainMenu();
    // The HUD, its panel data and the selector can each be absent, so all three are tested in that
    // order before the last is used.
    if (hud && hud->PanelData && hud->PanelData->selectorUIButtons)
        hud->PanelData->selectorUIButtons->SetCurrentBooleanState(enabled);
}

void IdleTutorialGame::ShowPrestigeButton(bool shown) {
    Template::IdleTemplateGameManager::MainMenuPanel* hud = manager.MainMenu();
    // The selector is only tested here; the change itself goes through the HUD, and is skipped
    // when the panel has no such selector.
    if (hud && hud->PanelData && hud->PanelData->prestigeButtonActiveSelector)
        hud->SetPrestigeState(shown);
}

void IdleTutorialGame::ActivateWarButton() { manager.ActivateWarButton(); }

bool IdleTutorialGame::BlockingMenusOpen() {
    Template::IdleTemplateGameManager::MainMenuPanel* hud = manager.MainMenu();
    // Any state but None counts as blocking, so a menu state added later blocks as well. With no
    // HUD nothing blocks.
    return hud && hud->CurrentMenuState() != Template::IdleTemplateGameManager::MenuState::None;
}

bool IdleTutorialGame::BusUnloading() {
    const Bus* bus = manager.GetBus();
    // A missing bus reads as not unloading, the same answer as a bus in any other state.
    return bus && bus->CurrentState() == Bus::State::Unloading;
}

void IdleTutorialGame::SetBusEnabled(bool enabled) {
    if (Bus* bus = manager.GetBus())
        bus->SetEnabled(enabled);
}

void IdleTutorialGame::BusTutorialArrive() {
    if (Bus* bus = manager.GetBus())
        bus->TutorialArrive();
}

FirstCharacterKind IdleTutorialGame::FirstCharacter() {
    const Character* first = manager.FirstCharacter<Character>();
    if (!first)
        return FirstCharacterKind::None;
    // Only Civilian is tested for, so every other kind of character is reported as a soldier. A
    // new kind would need its own case here.
    return dynamic_cast<const Civilian*>(first) ? FirstCharacterKind::Civilian : FirstCharacterKind::Soldier;
}

bool IdleTutorialGame::FirstCharacterExitingWorld() {
    const Character* first = manager.FirstCharacter<Character>();
    // False also covers a world with no characters, so this alone does not tell that the first one
    // is still staying.
    return first && first->CurrentState() == Character::State::ExitingWorld;
}

Engine::Transform* IdleTutorialGame::FirstCharacterTransform() {
    Character* first = manager.FirstCharacter<Character>();
    // The pointer belongs to the character and must not be kept past its life; ask again when it
    // is needed.
    return first ? &first->GetTransform() : nullptr;
}

bool IdleTutorialGame::AnySoldierTraining() {
    for (const Character* soldier : Character::Soldiers())
        if (soldier->CurrentState() == Character::State::Training)
            return true;
    return false;
}

void IdleTutorialGame::SetSoldierAgentsActive(bool active) {
    // The loop below reaches only the soldiers that exist now; the roster's flag keeps the choice
    // after this call. The two must be set to the same value.
    CharacterRoster::Of(manager.App()).soldiersLetGo = active;
    for (Character* soldier : Character::Soldiers())
        soldier->SetAgentActive(active);
}

void IdleTutorialGame::SetAllAgentsPaused(bool paused) {
    // Only the roster's flag changes; unlike SetSoldierAgentsActive, this touches no character
    // directly.
    CharacterRoster::Of(manager.App()).allAgentsPaused = paused;
}

void IdleTutorialGame::PauseTraining(bool pause) {
    if (auto* buildings = manager.BuildingsController())
        buildings->PauseTraining(pause);
}

void IdleTutorialGame::PauseEntrance(bool pause) {
    if (auto* buildings = manager.BuildingsController())
        if (Entrance* entrance = buildings->GetEntrance())
            entrance->Pause(pause);
}

void IdleTutorialGame::HackHangarCapacity() { manager.HackHangarCapacity(); }
void IdleTutorialGame::HackResetUpgrades() { manager.HackResetUpgrades(); }

bool IdleTutorialGame::AirfieldInitialised() {
    const Airfield* airfield = manager.GetAirfield();
    // False stands both for no airfield and for one that is still being set up.
    return airfield && airfield->Initialised();
}

double IdleTutorialGame::Aircrew() {
    Airfield* airfield = manager.GetAirfield();
    return airfield ? airfield->Aircrew() : 0;
}

void IdleTutorialGame::SetAircrew(double value) {
    if (Airfield* airfield = manager.GetAirfield())
        airfield->SetAircrew(value);
}

void IdleTutorialGame::SetAircrewEnabled(bool enabled) {
    if (Airfield* airfield = manager.GetAirfield())
        airfield->SetAircrewEnabled(enabled);
}

int IdleTutorialGame::ReadyAircraft(AircraftId type) {
    Airfield* airfield = manager.GetAirfield();
    // The enum's value is the index into the inventory, so the type must be one that has a slot
    // there. Without an airfield the count is 0.
    return airfield ? airfield->GetAircraftsInventory()[static_cast<std::size_t>(type)] : 0;
}

int IdleTutorialGame::ActiveOrders(AircraftId type) {
    const Airfield* airfield = manager.GetAirfield();
    const Hangar* hangar = airfield ? airfield->GetHangarByType(type) : nullptr;
    // Zero means either no orders or no hangar of this type.
    return hangar ? hangar->ActiveOrders() : 0;
}

int IdleTutorialGame::AircraftHeldOrDue(AircraftId type) {
    const Airfield* airfield = manager.GetAirfield();
    const Hangar* hangar = airfield ? airfield->GetHangarByType(type) : nullptr;
    // Counts aircraft on their way as well as those in the slots: 2 occupied slots and 3 active
    // orders give 5.
    return hangar ? hangar->OccupiedSlots() + hangar->ActiveOrders() : 0;
}

void IdleTutorialGame::SpeedupOrders(AircraftId type) {
    const Airfield* airfield = manager.GetAirfield();
    // A missing airfield gives a null hangar, so this one test covers both cases.
    if (Hangar* hangar = airfield ? airfield->GetHangarByType(type) : nullptr)
        hangar->SpeedupOrders();
}

void IdleTutorialGame::HackInventory(AircraftId type, int ready) {
    const Airfield* airfield = manager.GetAirfield();
    if (Hangar* hangar = airfield ? airfield->GetHangarByType(type) : nullptr)
        hangar->HackInventory(ready);
}

void IdleTutorialGame::PanCamera(Engine::Transform& target, float duration) {
    if (auto* camera = manager.CameraController())
        camera->PanToTarget(target, duration);
}

void IdleTutorialGame::FollowCamera(Engine::Transform& target, float duration, bool overwrite) {
    auto* camera = manager.CameraController();
    if (!camera)
        return;
    // A positive duration picks the overload that takes one; zero or less picks the one without,
    // so 0.5 is passed on and 0 is not.
    if (duration > 0)
        camera->FollowTransform(target, duration, overwrite);
    else
        camera->FollowTransform(target, overwrite);
}

void IdleTutorialGame::StopFollowing() {
    if (auto* camera = manager.CameraController())
        camera->StopFollowing();
}

void IdleTutorialGame::SetZoomLevel(float width) {
    if (auto* camera = manager.CameraController())
        camera->SetZoomLevel(width);
}

void IdleTutorialGame::ResetZoomLevel() {
    if (auto* camera = manager.CameraController())
        camera->ResetZoomLevel();
}

void IdleTutorialGame::ResetZoomDamping() {
    if (auto* camera = manager.CameraController())
        camera->ResetZoomDamping();
}

bool IdleTutorialGame::MenuOpen() {
    const auto* menus = manager.GameMenuController();
    return menus && menus->MenuOpen();
}

bool IdleTutorialGame::MenuFullyOpened() {
    const auto* menus = manager.GameMenuController();
    return menus && menus->MenuFullyOpened();
}

bool IdleTutorialGame::MenuFullyClosed() {
    const auto* menus = manager.GameMenuController();
    // With no controller no menu can be open, so the answer is true, where MenuOpen and
    // MenuFullyOpened say false.
    return !menus || menus->MenuFullyClosed();
}

void IdleTutorialGame::CloseMenu() {
    if (auto* menus = manager.GameMenuController())
        menus->CloseMenu();
}

void IdleTutorialGame::CloseAllMenus() { manager.CloseAllMenus(); }

namespace {

/// The menu on screen: the controller's current one, else the first live menu.
GameMenu* ShownMenu(IdleGameManager& manager) {
    if (const auto* menus = manager.GameMenuController())
        if (GameMenu* current = menus->CurrentMenu())
            return current;
    // With several live menus and no current one, the order FindAll returns decides which is
    // taken.
    const std::vector<GameMenu*> live = manager.App().FindAll<GameMenu>();
    return live.empty() ? nullptr : live.front();
}

} // namespace

Engine::RectTransform* IdleTutorialGame::UpgradeButton(Template::IdleUpgrade upgrade) {
    GameMenu* menu = ShownMenu(manager);
    if (!menu)
        return nullptr;
    std::vector<UpgradeCell*> cells;
    menu->GetSceneObject().GetComponentsInChildren(cells);
    // Cells are matched by the kind of upgrade alone, so the first match wins when a menu has
    // several of that kind. A matching cell without a button ends the search with null.
    for (UpgradeCell* cell : cells)
        if (cell->Upgrade() == upgrade)
            return RectOf(cell->buyButton.Get());
    return nullptr;
}

Engine::RectTransform* IdleTutorialGame::CloseButton() {
    GameMenu* menu = ShownMenu(manager);
    if (!menu)
        return nullptr;
    // A close button that is unset or hidden cannot be pointed at, so the first button found under
    // the menu stands in for it.
    if (Engine::Button* close = menu->closeButton.Get(); close && close->GetSceneObject().ActiveInHierarchy())
        return RectOf(close);
    std::vector<Engine::Button*> buttons;
    menu->GetSceneObject().GetComponentsInChildren(buttons);
    return buttons.empty() ? nullptr : RectOf(buttons.front());
}

Engine::RectTransform* IdleTutorialGame::AreaButton(Template::AreaId area) {
    // The search takes the application as an argument and uses nothing else of the manager, so it
    // can be shared by code that has only the application.
    return ManagementAreaButton(manager.App(), area);
}

// The single-page management menu's rows name their areas; the two-page academy is another menu.
Engine::RectTransform* IdleTutorialGame::ManagementAreaButton(Engine::Application& app,
                                                              Template::AreaId area) {
    const std::vector<ManagementMenu*> menus = app.FindAll<ManagementMenu>();
    // Null while the management menu is not there. If there were several, only the first is
    // searched.
    if (menus.empty())
        return nullptr;
    std::vector<UpgradeCell*> cells;
    menus.front()->GetSceneObject().GetComponentsInChildren(cells);
    // Cells carry their area as text, so the id is turned into its name once, before the loop.
    const std::string name = Template::Name(area);
    for (UpgradeCell* cell : cells)
        if (cell->id == name)
            return RectOf(cell->buyButton.Get());
    return nullptr;
}

Engine::RectTransform* IdleTutorialGame::TaggedElement(const std::string& tag) {
    // Walks every RectTransform on each call and stops at the first with the tag, so the cost
    // grows with the size of the interface and a tag used twice gives whichever comes first.
    for (Engine::RectTransform* rect : manager.App().FindAll<Engine::RectTransform>())
        if (rect->GetSceneObject().CompareTag(tag))
            return rect;
    return nullptr;
}

// The scale applies to the whole application and nothing here puts it back, so a step that slows
// or stops time has to restore it.
void IdleTutorialGame::SetTimeScale(double scale) { manager.App().SetTimeScale(scale); }

} // namespace Game::Tutorial
