/*
 * Runs two menu pages on one pattern: enabling a page prepares its rows and starts a routine that
 * redraws them about once a second, and disabling it stops that routine. AcademyMenu keeps a fixed
 * set of cells and hands their drawing and buying to AcademyRows. ManagementMenu leaves the choice
 * of rows to a recycling list, which reports the item a row shows, so that the row can be filled
 * from the area table. Purchases go by the cell's id, so a row has to be set up or filled before
 * its button can buy the right thing.
 */
#include "game/menus/AcademyMenus.h"

#include "data/device/HapticFeedback.h"
#include "data/save/SaveGameManager.h"
#include "engine/app/Application.h"
#include "engine/app/Clock.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/controls/RecyclingList.h"
#include "engine/ui/graphics/TextLabel.h"
#include "game/menus/AcademyRows.h"
#include "game/menus/ManagementCell.h"
#include "game/menus/MenuText.h"
#include "game/menus/TopPanelColourChanger.h"
#include "game/world/airfield/AirCrew.h"
#include "game/world/airfield/AircraftId.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingState.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/buildings/ConstructionKeys.h"
#include "game/world/camera/DragCameraController.h"
#include "game/world/manager/IdleGameManager.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/rows/AreaId.h"
#include "idle/upgrades/IdleUpgrade.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "template/manager/BaseTemplateGameManager.h"
#include "ui/binding/manager/UiManager.h"
#include "ui/widgets/images/TorvaneImage.h"

#include <cmath>

VANTREL_REGISTER(Game::AcademyMenu)
VANTREL_REGISTER(Game::ManagementMenu)
VANTREL_REGISTER(Game::RoomCell)

namespace Game {

using Template::AreaId;
using Template::IdleUpgrade;
using State = UpgradeCell::UpgradeState;
using AcademyRows::DaysSinceFirstBoot;
using AcademyRows::ShowConstruction;
using AcademyRows::ShowLevel;

namespace {

using MenuText::SetText;

// Gives null without a controller and otherwise passes on what the lookup finds. Callers test the
// building before they read its state, so an area's row can be drawn without one.
Building* BuildingOf(Template::IdleTemplateGameManager& economy, AreaId area) {
    BuildingsController* controller = economy.BuildingsController();
    return controller ? controller->GetBuildingById(area) : nullptr;
}

} // namespace

// The academy.

void AcademyMenu::Describe(Engine::TypeBuilder<AcademyMenu>& type) {
    type.Field("themes", &AcademyMenu::themes);
}

void AcademyMenu::Setup(Template::IdleTemplateGameManager& manager) {
    GameMenu::Setup(manager);
    // The cast gives null for a manager of another kind. The hangar paths test for that, and the
    // page then asks for a single cell, the capacity row.
    gameManager = dynamic_cast<IdleGameManager*>(&manager);
}

void AcademyMenu::OnMenuEnabled() {
    GameMenu::OnMenuEnabled();
    // A routine left from an earlier enabling has to end first. Its handle is overwritten on the
    // next line, and nothing could stop it after that.
    StopRefresh();
    refresh = StartRoutine(PeriodicRefresh());
    // The copy is taken before the cells are counted, because UpdateCell later looks rows up in
    // it. With three hangars the page asks for four cells: cell 0 for the capacity and cells 1 to
    // 3 for hangarIDs[0] to hangarIDs[2].
    hangarIDs = gameManager ? gameManager->GetHangarsList() : std::vector<std::string>{};
    MatchCellCount(hangarIDs.size() + 1);
    if (UpgradeCell* cell = upgradeCells[0].Get())
        cell->Setup(*this, AircrewCapacityId, IdleUpgrade::AircrewCapacity, true, true);
    for (std::size_t i = 0; i < hangarIDs.size(); ++i)
        if (UpgradeCell* cell = upgradeCells[i + 1].Get())
            cell->Setup(*this, hangarIDs[i], IdleUpgrade::AircrewCapacity, false, false);
    SetText(titleText, Localise("academy", "airfield"));
    SetText(descriptionText, Localise("academy_description", "airfield"));
    if (TopPanelColourChanger* changer = topPanelColourChanger.Get())
        changer->ResetColour();
    // The routine waits a second before its loop and another inside it, so without this call the
    // rows would stay unfilled for about two seconds.
    UpdateCells();
}

void AcademyMenu::OnMenuDisabled() {
    StopRefresh();
    GameMenu::OnMenuDisabled();
}

// Ends the redraws without waiting for OnMenuDisabled. Both may run for one closing, since
// StopRefresh clears the handle and a second call finds nothing to stop.
void AcademyMenu::Close(bool focusingOnBuilding) {
    GameMenu::Close(focusingOnBuilding);
    StopRefresh();
}

void AcademyMenu::StopRefresh() {
    if (!refresh.IsNull())
        StopRoutine(refresh);
    refresh = {};
}

Engine::Routine AcademyMenu::PeriodicRefresh() {
    co_await Engine::RealSeconds(1);
    while (true) {
        co_await Engine::RealSeconds(1);
        UpdateCells();
    }
}

void AcademyMenu::UpdateCells() {
    GameMenu::UpdateCells();
    for (std::size_t i = 0; i < upgradeCells.size(); ++i)
        if (UpgradeCell* cell = upgradeCells[i].Get())
            UpdateCell(*cell, static_cast<int>(i));
}

// The index counts hangars alone, without the capacity row: index 0 here is the hangar that
// UpdateCell draws at index 1. The table is read afresh rather than from hangarIDs, and a name
// that does not parse gives Area_Null just as an index out of range does.
AircraftId AcademyMenu::GetAircraftIdByIndex(int index) const {
    const std::vector<std::string> table =
        gameManager ? gameManager->GetHangarsList() : std::vector<std::string>{};
    if (index < 0 || static_cast<std::size_t>(index) >= table.size())
        return AircraftId::Area_Null;
    return ParseAircraftId(table[static_cast<std::size_t>(index)]).value_or(AircraftId::Area_Null);
}

// Cells that are not a ManagementCell are left alone. So is an index above the number of hangars,
// which keeps the lookup at index - 1 inside hangarIDs.
void AcademyMenu::UpdateCell(UpgradeCell& cell, int index) {
    auto* row = dynamic_cast<ManagementCell*>(&cell);
    if (!row || index < 0)
        return;
    if (index == 0)
        UpdateCapacityCell(*row);
    else if (static_cast<std::size_t>(index) <= hangarIDs.size())
        UpdateHangarCell(*row, hangarIDs[static_cast<std::size_t>(index) - 1]);
}

void AcademyMenu::UpdateCapacityCell(ManagementCell& cell) {
    AcademyRows::ShowCapacity(*this, cell, themes.Get());
}

void AcademyMenu::UpdateHangarCell(ManagementCell& cell, const std::string& type) {
    if (!gameManager)
        return;
    // ShowHangar takes no type of its own and reads everything from the cell's id, so the id has
    // to be written first. A later purchase reads it as well.
    cell.id = type;
    AcademyRows::ShowHangar(*this, *gameManager, cell, themes.Get(), stringBuilder);
}

// The base handler runs first and its result is dropped; the value returned depends on the row.
// For a hangar, true means that something was bought or finished.
bool AcademyMenu::BuyPressed(UpgradeCell& cell, glm::vec2 position, IdleUpgrade upgrade) {
    GameMenu::BuyPressed(cell, position, upgrade);
    // The capacity row is no hangar, whatever the mode; buying it keeps the menu open for the next level.
    if (cell.id == AircrewCapacityId) {
        AcademyRows::BuyCapacity(*this, cell);
        return false;
    }
    return gameManager && AcademyRows::BuyHangar(*this, *gameManager, cell, position);
}

bool AcademyMenu::BuyRushPressed(UpgradeCell& cell, glm::vec2 position) {
    return gameManager && AcademyRows::RushHangar(*this, *gameManager, cell, position);
}

// The management.

void ManagementMenu::Describe(Engine::TypeBuilder<ManagementMenu>&) {}

void ManagementMenu::OnMenuEnabled() {
    GameMenu::OnMenuEnabled();
    StopRefresh();
    refresh = StartRoutine(PeriodicRefresh());
    // The list is looked up and subscribed to once and kept for later openings. Subscribing at
    // each enabling would have every shown row filled several times over.
    if (!scrollRect) {
        scrollRect = Engine::Ref<Engine::RecyclingList>(
            GetSceneObject().GetComponentInChildren<Engine::RecyclingList>(true));
        // The list says which item a row shows now; the row asks this menu to fill it.
        if (Engine::RecyclingList* list = scrollRect.Get())
            cellShown = list->onCellShown.Subscribe(Token(), [](Engine::SceneObject& row, int index) {
                if (auto* cell = row.GetComponent<ManagementCell>())
                    cell->ScrollCellIndex(index);
            });
    }
    SetText(titleText, Localise("management", "buildings"));
    SetText(descriptionText, Localise("management_description", "buildings"));
    const BuildingsController* controller = GameManager().BuildingsController();
    if (Engine::RecyclingList* list = scrollRect.Get()) {
        // Without a controller the list is empty. The count comes from the buildings while the
        // rows are filled from the area table, so UpdateCell has to cope with an index past the
        // table's end.
        list->SetItemCount(controller ? controller->BuildingsCount() : 0);
        if (TopPanelColourChanger* changer = topPanelColourChanger.Get())
            changer->ResetColour();
        list->ScrollTo(0);
        list->Refresh();
    }
}

// The list is emptied on the way out, and OnMenuEnabled sets the count again.
void ManagementMenu::OnMenuDisabled() {
    StopRefresh();
    GameMenu::OnMenuDisabled();
    if (Engine::RecyclingList* list = scrollRect.Get())
        list->SetItemCount(0);
}

void ManagementMenu::StopRefresh() {
    if (!refresh.IsNull())
        StopRoutine(refresh);
    refresh = {};
}

Engine::Routine ManagementMenu::PeriodicRefresh() {
    while (true) {
        co_await Engine::RealSeconds(1);
        UpdateCells();
    }
}

// The rows are not walked here: the list is asked to refresh, and the rows in view are filled
// through its onCellShown event.
void ManagementMenu::UpdateCells() {
    GameMenu::UpdateCells();
    if (Engine::RecyclingList* list = scrollRect.Get())
        list->Refresh();
}

AreaId ManagementMenu::GetAreaIdByIndex(int index) const {
    const std::vector<std::string> areas = GameManager().GetAreas();
    if (index < 0 || static_cast<std::size_t>(index) >= areas.size())
        return AreaId::Area_Null;
    return Template::ParseAreaId(areas[static_cast<std::size_t>(index)]).value_or(AreaId::Area_Null);
}

// Tries the cases in a fixed order: a running construction, an area already unlocked, then one
// still to buy. The first two return early, so the price is written only for the last.
void ManagementMenu::UpdateCell(UpgradeCell& cell, int index) {
    auto* row = dynamic_cast<ManagementCell*>(&cell);
    const AreaId area = GetAreaIdByIndex(index);
    if (!row || area == AreaId::Area_Null)
        return; // the list is longer than the area table
    Template::IdleTemplateGameManager& economy = GameManager();
    const std::string id = Template::Name(area);
    const bool construction = ConstructionKeys::ModeOn(economy);
    Building* building = BuildingOf(economy, area);
    const std::string name = Localise(id, "buildings");
    SetIcon(row->icon.Get(), row->iconBacking.Get(), economy.GetBuildingTheme(area));
    // The id has to follow the row, because the list reuses rows for other areas and BuyPressed
    // unlocks whatever area the id names.
    row->id = id;
    if (construction && building && building->BuildState() == BuildingState::Building) {
        ShowConstruction(*this, *row, name, building->RemainingBuildTime(), building->GetRushBuildCost(),
                         stringBuilder);
        return;
    }
    row->SetIsConstructionCell(false);
    SetText(row->titleText, name);
    ShowLevel(*row, false);
    SetText(row->desciptionText, Localise(id + "_description", "buildings"));
    if (economy.GetAreaUnlocked(area)) {
        // With construction mode off, an unlocked area counts as standing at once. With it on,
        // only a building in the Built state does; an unlocked area whose building is missing or
        // in another state shows as cantafford.
        const bool standing = !construction || (building && building->BuildState() == BuildingState::Built);
        row->SetState(standing ? State::maxedOut : State::cantafford);
        return;
    }
    SetText(row->costText,
            currencyPrefix + Torvane::Ui::UiManager::ShortValue(economy.GetAreaUnlockCost(id), "0.##"));
    using Unlock = Template::IdleTemplateGameManager::AreaUnlockState;
    switch (economy.CanUnlockArea(id, false)) {
    case Unlock::CanUnlock:
        row->SetState(State::upgradeable);
        break;
    case Unlock::TooExpensive:
        row->SetState(State::cantafford);
        break;
    case Unlock::PreviousLocked:
        row->SetState(State::locked);
        // The name and description written above are replaced, so an area behind a locked one does
        // not give itself away.
        SetText(row->titleText, Localise("area_unknown", "buildings"));
        SetText(row->desciptionText, Localise("area_locked", "buildings"));
        break;
    }
}

// Returns true only when an area was unlocked or a construction finished. An id that does not
// parse ends the call before anything is looked up.
bool ManagementMenu::BuyPressed(UpgradeCell& cell, glm::vec2 position, IdleUpgrade upgrade) {
    Template::IdleTemplateGameManager& economy = GameManager();
    const std::optional<AreaId> area = Template::ParseAreaId(cell.id);
    if (!area || economy.Currency() < economy.GetAreaUnlockCost(cell.id))
        return false;
    Building* building = BuildingOf(economy, *area);
    // A building under construction has been paid for already, so the press goes to the gem
    // purchase and never reaches UnlockArea.
    if (ConstructionKeys::ModeOn(economy) && building && building->BuildState() == BuildingState::Building)
        return BuyRushPressed(cell, position);
    if (*area == AreaId::Area_AircrewBarracks) {
        // The barracks are the airfield's: the camera shows them, and nothing is bought here.
        auto* game = dynamic_cast<IdleGameManager*>(&economy);
        Airfield* airfield = game ? game->GetAirfield() : nullptr;
        AircrewBarracks* barracks = airfield ? airfield->Barracks() : nullptr;
        DragCameraController* camera = economy.CameraController();
        Template::IdleTemplateGameManager* manager = &economy;
        // The manager hears that the menu has closed only when the camera arrives. With no camera
        // or barracks to pan to, it is told at once, so the notice is given either way.
        if (camera && barracks)
            camera->PanToTarget(barracks->GetTransform(), 1.0f, [manager] { manager->GameMenuHasClosed(); });
        else
            economy.GameMenuHasClosed();
        return false;
    }
    economy.UnlockArea(cell.id);
    economy.FocusOnBuilding(*area, true, nullptr);
    UpdateCells();
    economy.AnalyticsManager().LogDesignEvent({"Area Unlocked", cell.id, DaysSinceFirstBoot(*this)});
    economy.AnalyticsManager().LogUpgradeInterval(Template::TemplateAnalyticsManager::UpgradeType::Unlock,
                                                  Template::BaseTemplateGameManager::CurrencyType::Soft);
    UpdateCell(cell, cell.Index());
    Close(false);
    // The base handler comes last here, so it runs for completed unlocks only and not for the
    // refusals above.
    GameMenu::BuyPressed(cell, position, upgrade);
    return true;
}

// Every refusal comes before RushBuildingCompletion, whose result is not looked at. The building
// must still be under construction and the gems must cover its present rush cost; having exactly
// the cost is enough.
bool ManagementMenu::BuyRushPressed(UpgradeCell& cell, glm::vec2 position) {
    Template::IdleTemplateGameManager& economy = GameManager();
    const std::optional<AreaId> area = Template::ParseAreaId(cell.id);
    BuildingsController* controller = economy.BuildingsController();
    Building* building = area ? BuildingOf(economy, *area) : nullptr;
    if (!controller || !building || building->BuildState() != BuildingState::Building)
        return false;
    if (economy.HardCurrency() < building->GetRushBuildCost())
        return false;
    controller->RushBuildingCompletion(*building);
    if (DragCameraController* camera = economy.CameraController())
        camera->PanToTarget(building->GetTransform(), 1.0f);
    UpdateCells();
    UpdateCell(cell, cell.Index());
    Close(false);
    GameMenu::BuyPressed(cell, position, cell.Upgrade());
    return true;
}

} // namespace Game
