/*
 * Fills the war menu's map page and its objectives dialog from the current war, and turns taps on
 * the map into battle dialogs. RefreshMap drives the page: it writes the progress texts, has
 * BuildMap rebuild the view when another map is shown, then hands the view the time and the
 * aircraft inventory. MapView supplies the view and may return null, in which case the map work is
 * skipped. The callbacks given to the view capture this panel, so the panel must outlive their
 * use.
 */
#include "engine/app/Application.h"
#include "game/menus/GameMenu.h"
#include "game/menus/GameMenuController.h"
#include "game/menus/GameMenuKeys.h"
#include "game/war/UiDataPanelWarMenu.h"
#include "game/war/WarManager.h"
#include "game/war/WarMapLayout.h"
#include "game/war/WarMenuNodes.h"
#include "game/war/WarMenuPanel.h"
#include "game/world/manager/IdleGameManager.h"

#include <fmt/format.h>

namespace Game {

using namespace WarMenuNodes;

// The map.

WarMapView* WarMenuPanel::MapView() {
    // The search runs until a view is found and is then skipped. If it finds several, the last one
    // wins.
    if (!mapView)
        for (WarMapView* view : game->App().FindAll<WarMapView>(true))
            mapView = Engine::Ref<WarMapView>(view);
    return mapView.Get();
}

void WarMenuPanel::BuildMap() {
    Game::War* current = War().CurrentWar();
    WarMapView* view = MapView();
    if (!current || !view)
        return;
    view->Build(
        *current, [this](WarMission& mission) { MissionTapped(mission); },
        [this](const WarMission& mission) { return Shown("loc_war_" + Lower(Game::Name(mission.Type()))); });
    // Hangar names that ParseAircraftId can't read are left out, so the inventory gets no entry
    // for them.
    std::vector<AircraftId> types;
    for (const std::string& name : game->GetHangarsList())
        if (const std::optional<AircraftId> type = ParseAircraftId(name))
            types.push_back(*type);
    // The hangar menu slides in over the map; the map fades only once the menu has really opened.
    view->BuildInventory(types, [this](AircraftId type) {
        game->OpenHangarMenu(type);
        auto* controller = game->GameMenuController();
        GameMenu* hangar = controller ? controller->CachedMenu(GameMenuKeys::Hangar) : nullptr;
        // A hangar can only be non-null if the controller is, so testing it first keeps the
        // dereference valid. A menu that isn't cached or isn't yet the current one gives false.
        return hangar && controller->CurrentMenu() == hangar;
    });
    SetText(data->mapTitleText.Get(), Shown("loc_war_title_" + current->WarId()));
}

void WarMenuPanel::RefreshMap() {
    Game::War* current = War().CurrentWar();
    if (!current) // the last battle of a war has ended it: there is no map to update
        return;
    UiDataPanelWarMenu& d = *data;
    const std::int32_t now = static_cast<std::int32_t>(War().Services().RealEpochSeconds());
    // Only CompleteOnce missions enter the percentage. With 3 of 7 complete, 300 / 7 gives 42, as
    // integer division drops the fraction, so 100 needs all of them. With no such mission the
    // result is 0 instead of a division by zero.
    int lasting = 0, done = 0;
    for (const WarMission* mission : current->AllMissions())
        if (mission->CompleteOnce()) {
            ++lasting;
            done += mission->State() == MissionState::Complete;
        }
    const int percent = lasting > 0 ? done * 100 / lasting : 0;
    SetText(d.mapProgressText.Get(), fmt::format("{}% {}", percent, Text("complete")));
    int open = 0;
    for (const WarObjective* objective : current->WarObjectives())
        open += !objective->Complete();
    SetText(d.mapObjectivesText.Get(), std::to_string(open));
    if (WarMapView* view = MapView()) {
        // Comes before Refresh so that the update lands on the current war's map. While the map id
        // stays the same, only the refresh runs.
        if (view->ShownMap() != current->MapId())
            BuildMap();
        view->Refresh(War(), now);
        view->RefreshInventory(War().Services().ReadyAircraft(),
                               [this](AircraftId type) { return game->IsHangarUnlocked(type); });
    }
}

// Which units come to a mission's help depends on how far their markers stand from it.
void WarMenuPanel::AssignReinforcements() {
    if (WarMapView* view = MapView())
        view->AssignReinforcements(War());
}

void WarMenuPanel::MissionTapped(WarMission& mission) {
    const MissionState state = mission.State();
    // A replenishing or completed target opens no dialog. In the other states the dialog gets the
    // quantity saved for the mission, 0 if there is none.
    if (state != MissionState::Replenishing && state != MissionState::Complete) {
        War().OpenBattleDialog(mission.Id(), mission.AreaId(), mission.MissionNumber(),
                               mission.QuantityOnMission());
        Tap();
    }
    // Stands outside the state test, so a tap that opened no dialog counts for the tutorial too.
    if (War().CurrentTutorialState() == WarTutorialState::BeginFirstMission)
        War().MissionClicked();
}

void WarMenuPanel::OpenObjectives(const std::vector<WarObjective*>& objectives) {
    UiDataPanelWarMenu& d = *data;
    Torvane::Ui::UiManager& ui = *Manager();
    // Cells are cloned up to the longest list so far and then reused. After a list of 5, a list of
    // 3 clones nothing and disables cells 3 and 4.
    while (objectiveCells.size() < objectives.size())
        objectiveCells.push_back(&ui.CloneListElement<UiDataStorageNodeCell>(
            *this, *d.objectiveList, std::to_string(objectiveCells.size())));
    for (std::size_t i = 0; i < objectiveCells.size(); ++i) {
        if (i >= objectives.size()) {
            d.objectiveList->DisableNode(*objectiveCells[i]);
            continue;
        }
        d.objectiveList->EnableNode(*objectiveCells[i]);
        const WarObjective& objective = *objectives[i];
        UiDataStorageNodeCell& cell = *objectiveCells[i];
        const std::string key = "loc_war_" + Lower(objective.ObjectiveId());
        Find<UiDataStorageNodeText>(cell, d.objectiveCellName).text.SetValue(Shown(key));
        Find<UiDataStorageNodeText>(cell, d.objectiveCellBody).text.SetValue(Shown(key + "_body"));
        const auto& missions = objective.MissionsInObjective();
        // The first mission stands for the whole objective; front() on an empty list would be
        // undefined.
        if (!missions.empty())
            Find<Torvane::Ui::UiDataStorageNodeImage>(cell, d.objectiveCellIcon)
                .sprite.SetValue(WarMapLayout::MissionSprite(missions.front()->Type()));
        const int done = objective.CompleteCount();
        const int total = static_cast<int>(missions.size());
        Find<UiDataStorageNodeRawText>(cell, d.objectiveCellCount)
            .text.SetValue(fmt::format("{}/{}", done, total));
        // 2 of 5 missions give 0.4, and an objective without missions gives 0 instead of dividing
        // by zero.
        Find<Torvane::Ui::UiDataStorageNodeProgress>(cell, d.objectiveCellProgress)
            .SetProgress(total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0.0f);
        Find<UiDataStorageNodeSelectorToggle>(cell, d.objectiveCellDone)
            .SetCurrentBooleanState(objective.Complete());
    }
    // What winning this war adds to every earning of the base.
    if (const Game::War* current = War().CurrentWar())
        SetText(
            d.objectiveRewardText.Get(),
            fmt::format("+{:.0f}% {}", War().GetWarData(current->WarId()).rewardValue * 100, Text("income")));
    // Switched last, once the cells and the reward text hold the current values.
    SetDialogState(WarMenuDialogState::Objectives);
}

} // namespace Game
