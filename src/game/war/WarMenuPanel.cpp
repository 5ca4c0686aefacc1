#include "game/war/WarMenuPanel.h"

#include "data/device/HapticFeedback.h"
#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/math/Mathf.h"
#include "engine/ui/core/Canvas.h"
#include "engine/world/SplinePath.h"
#include "engine/world/ViewCamera.h"
#include "game/menus/GameMenu.h"
#include "game/menus/GameMenuController.h"
#include "game/menus/GameMenuKeys.h"
#include "game/war/UiDataPanelWarMenu.h"
#include "game/war/WarManager.h"
#include "game/war/WarMapLayout.h"
#include "game/war/WarMapView.h"
#include "game/war/WarOdds.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/manager/IdleGameManager.h"
#include "template/analytics/AdvertAnalyticsTypes.h"
#include "ui/widgets/camera/MainCamera.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace Game {

namespace {

using Torvane::Ui::UiDataStorageNodeButton;
using Torvane::Ui::UiDataStorageNodeCell;
using Torvane::Ui::UiDataStorageNodeRawText;
using Torvane::Ui::UiDataStorageNodeSelectorToggle;
using Torvane::Ui::UiDataStorageNodeText;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

template <typename T, typename Node>
T& Find(const UiDataStorageNodeCell& cell, const Node& templateNode) {
    T* found = cell.FindNode<T>(templateNode.Get());
    if (!found)
        throw Engine::InvalidOperationError("A cell of the war screen lacks a node");
    return *found;
}

void SetText(UiDataStorageNodeRawText* node, const std::string& text) {
    if (node)
        node->text.SetValue(text);
}

void SetPressable(UiDataStorageNodeButton* node, bool on) {
    if (node)
        node->pressEnabled.SetValue(on);
}

void SetToggle(UiDataStorageNodeSelectorToggle* node, bool on) {
    if (node)
        node->SetCurrentBooleanState(on);
}

void SetSprite(Torvane::Ui::UiDataStorageNodeImage* node, const std::string& sprite) {
    if (node)
        node->sprite.SetValue(sprite);
}

void AnimatorTrigger(Torvane::Ui::UiDataStorageNodeAnimator* node, const std::string& name) {
    if (node)
        node->triggerValue.SetValue(name);
}

void AnimatorBool(Torvane::Ui::UiDataStorageNodeAnimator* node, const std::string& name, bool value) {
    if (node)
        node->stringBoolValue.SetValue({name, value});
}

void SetAlpha(Torvane::Ui::UiDataStorageNodeCanvasGroup* node, float alpha) {
    if (node)
        node->alpha.SetValue(alpha);
}

void SetProgress(Torvane::Ui::UiDataStorageNodeProgress* node, float value) {
    if (node)
        node->SetProgress(value);
}

std::string Percent(float fraction) { return fmt::format("+{:.0f}%", fraction * 100.0f); }

// The light touch that answers a control of the war screen.
void Tap() { Torvane::HapticFeedback::ImpactVibrate(Torvane::HapticFeedback::ImpactStyle::Light); }

} // namespace

WarMenuPanel::WarMenuPanel(std::shared_ptr<Torvane::IScene> scene, Torvane::Ui::UiDataStorage& storage,
                           std::vector<Torvane::Ui::UiDataStorage*> secondaryDataList)
    : Panel(std::move(scene), storage, std::move(secondaryDataList)) {
    data = GetPanelData<UiDataPanelWarMenu>();
    if (!data)
        throw Engine::InvalidOperationError("The war screen has no UiDataPanelWarMenu");
}

std::string WarMenuPanel::Text(const std::string& key) const { return game->Localise(key, "war"); }

// A text key ("loc_" + sheet + "_" + key) in the player's language; any other text as it is.
std::string WarMenuPanel::Shown(const std::string& text) const {
    if (text.rfind("loc_", 0) != 0)
        return text;
    const std::size_t sheetEnd = text.find('_', 4);
    if (sheetEnd == std::string::npos)
        return text;
    return game->Localise(text.substr(sheetEnd + 1), text.substr(4, sheetEnd - 4));
}

void WarMenuPanel::Later(double seconds, std::function<void()> action) {
    war->CallLater(seconds, std::move(action));
}

void WarMenuPanel::Setup(WarManager& manager, IdleGameManager& gameManager) {
    war = &manager;
    game = &gameManager;
    const Engine::OwnerToken token = lifetime.Token();
    UiDataPanelWarMenu& d = *data;
    Torvane::Ui::UiManager& ui = *Manager();

    for (const WarRow& row : War().WarList()) {
        auto& cell = ui.CloneListElement<UiDataStorageNodeCell>(*this, *d.warList, row.warId);
        Find<UiDataStorageNodeButton>(cell, d.warCellStart)
            .pressedAction.Subscribe(token, [this, id = row.warId] {
                War().StartWar(id);
                War().OpenWarMenu();
                Tap();
            });
        warCells.push_back(&cell);
    }
    for (int i = 0; i < 3; ++i)
        dispatchCells.push_back(
            &ui.CloneListElement<UiDataStorageNodeCell>(*this, *d.dispatchList, std::to_string(i)));
    for (const std::string& name : game->GetHangarsList()) {
        const std::optional<AircraftId> type = ParseAircraftId(name);
        if (!type)
            continue;
        auto& cell = ui.CloneListElement<UiDataStorageNodeCell>(*this, *d.dispatchPlaneList, name);
        Find<UiDataStorageNodeText>(cell, d.dispatchPlaneName)
            .text.SetValue(Shown("loc_war_aircraft_" + Lower(name)));
        Find<UiDataStorageNodeButton>(cell, d.dispatchPlanePlus)
            .pressedAction.Subscribe(token, [this, t = *type] { ChangeDispatchPlanes(t, 1); });
        Find<UiDataStorageNodeButton>(cell, d.dispatchPlaneMinus)
            .pressedAction.Subscribe(token, [this, t = *type] { ChangeDispatchPlanes(t, -1); });
        planeCells[*type] = &cell;
    }

    d.closeMenuButton->pressedAction.Subscribe(token, [this] {
        War().WarMenuClosed = true;
        CloseMenu();
        War().AdvanceTutorialIfOn();
        Tap();
    });
    d.closeDialogButton->pressedAction.Subscribe(token, [this] { CloseDialog(); });
    d.openDispatchButton->pressedAction.Subscribe(token, [this] { OpenDispatchMenu(); });
    d.objectivesButton->pressedAction.Subscribe(token, [this] {
        War().OpenObjectives();
        Tap();
    });
    d.plusButton->pressedAction.Subscribe(token, [this] {
        AddAttackers(1);
        Tap();
    });
    d.minusButton->pressedAction.Subscribe(token, [this] {
        AddAttackers(-1);
        Tap();
    });
    d.launchButton->pressedAction.Subscribe(token, [this] { Launch(); });
    d.abortOpenButton->pressedAction.Subscribe(token, [this] {
        SetDialogState(WarMenuDialogState::Abort);
        Tap();
    });
    d.abortButton->pressedAction.Subscribe(token, [this] {
        if (missionSelected && War().AbortMission(*missionSelected))
            CloseDialog();
    });
    d.speedupButton->pressedAction.Subscribe(token, [this] { SpeedUp(); });
    if (Torvane::Ui::UiDataStorageNodeAnimator* dialog = d.battleDialogAnimator.Get())
        dialog->stateComplete.Subscribe(token, [this] { FinishDialogAnimation(animationTicket); });
    d.rackupContinueButton->pressedAction.Subscribe(token, [this] { ContinueRackup(); });
    d.warRackupContinueButton->pressedAction.Subscribe(token, [this] { ContinueWarRackup(); });
    d.dispatchSendButton->pressedAction.Subscribe(token, [this] { SendDispatch(); });
    d.dispatchCancelButton->pressedAction.Subscribe(token, [this] { OpenDispatchMenu(); });
    d.dispatchRackupCollect->pressedAction.Subscribe(token, [this] { CollectDispatch(false); });
    d.dispatchRackupDouble->pressedAction.Subscribe(token, [this] { DoubleDispatchReward(); });
    // A video that becomes available while a sortie flies can speed it up at once.
    game->VideoRewardAvailabilityHasChanged.Subscribe(token, [this](bool available) {
        SetPressable(data->speedupButton.Get(), available && SpeedUpOffered());
    });

    War().warStarted.Subscribe(token, [this] { BuildMap(); });
    auto closed = std::move(game->hangarMenuClosed);
    game->hangarMenuClosed = [this, closed = std::move(closed)] {
        if (closed)
            closed();
        if (WarMapView* view = MapView())
            view->SetFaded(false);
    };
    War().missionCompleted.Subscribe(token, [this] { RefreshMap(); });
    War().checkForReinforcements.Subscribe(token, [this](WarMission&) { AssignReinforcements(); });
    War().areaRevealed.Subscribe(token, [this](const std::string&) { RefreshMap(); });
    War().missionStartedReplenishing.Subscribe(token, [](WarMission&, WarMission*, const std::string&) {});
    states.SetMenu(WarMenuState::None);
    d.menuState->SetCurrentState(WarMenuState::None);
    d.dialogState->SetCurrentState(WarMenuDialogState::None);
    RefreshDispatchList();
}

// Pages and dialogs.

void WarMenuPanel::SetMenuState(WarMenuState state) {
    if (state != WarMenuState::None && states.Menu() == WarMenuState::None) {
        if (Engine::ViewCamera* camera = Torvane::MainCamera(game->App())) {
            states.RememberMask(camera->layerMask);
            camera->layerMask = 0; // the world is not drawn under the full screen
        }
    }
    if (state == WarMenuState::None && states.Menu() != WarMenuState::None) {
        War().warMenuClosed.Invoke();
        std::int64_t menus = 0xFFFFFFFF;
        if (auto* controller = game->GameMenuController())
            menus = controller->CachedCullingMask();
        if (Engine::ViewCamera* camera = Torvane::MainCamera(game->App()))
            camera->layerMask = states.MaskToRestore(menus);
    }
    states.SetMenu(state);
    data->menuState->SetCurrentState(state);
    // A screen hidden under another one (the settings) shows again whenever it is opened.
    if (state != WarMenuState::None)
        War().ToggleWarMenuEnabled(true);
}

void WarMenuPanel::SetDialogState(WarMenuDialogState state) {
    states.SetDialog(state);
    data->dialogState->SetCurrentState(state);
}

void WarMenuPanel::CloseDialog() {
    if (states.Dialog() == WarMenuDialogState::DispatchRackup)
        War().CollectDispatchResult(true);
    SetDialogState(WarMenuDialogState::None);
    // Reinforcements still flying in must not show when the next dialog opens.
    AnimatorBool(data->battleDialogAnimator.Get(), "Reinforcements", false);
    SetAlpha(data->battleDialogCanvasGroup.Get(), 0);
    War().dialogClosed.Invoke();
    Tap();
}

void WarMenuPanel::CloseMenu() { SetMenuState(WarMenuState::None); }

// The battle dialog's row of ready aircraft: its template cell is the scene object tagged
// "Inventory"; the cells open nothing (the map's own row leads to the hangars).
void WarMenuPanel::SetupInventory() {
    Later(0, [this] {
        Engine::SceneObject* prototype = nullptr;
        for (Engine::Transform* transform : game->App().FindAll<Engine::Transform>(true))
            if (transform->GetSceneObject().CompareTag("Inventory"))
                prototype = &transform->GetSceneObject();
        if (!prototype)
            return;
        std::vector<AircraftId> types;
        for (const std::string& name : game->GetHangarsList())
            if (const std::optional<AircraftId> type = ParseAircraftId(name))
                types.push_back(*type);
        dialogInventory.Build(*prototype, "BattleInventory_", types);
        UpdatePlaneInventory();
    });
    if (Airfield* airfield = game->GetAirfield())
        airfield->OnInventoryChanged.Subscribe(lifetime.Token(), [this] { UpdatePlaneInventory(); });
}

void WarMenuPanel::UpdatePlaneInventory() {
    dialogInventory.Refresh(War().Services().ReadyAircraft(),
                            [this](AircraftId type) { return game->IsHangarUnlocked(type); });
}

// The screen's first canvas carries all of it: off, nothing of it is drawn or touched, and its
// pages and dialogs keep their states for when it is on again.
void WarMenuPanel::SetEnabled(bool enabled) {
    const auto& canvases = CanvasList();
    if (!canvases.empty())
        if (Engine::Canvas* canvas = canvases.front().Get())
            canvas->SetEnabled(enabled);
}

bool WarMenuPanel::Enabled() const {
    const auto& canvases = CanvasList();
    const Engine::Canvas* canvas = canvases.empty() ? nullptr : canvases.front().Get();
    return canvas && canvas->Enabled();
}

void WarMenuPanel::OpenWarList() {
    SetMenuState(WarMenuState::WarList);
    RefreshWarList();
}

void WarMenuPanel::OpenWarMap() {
    SetMenuState(WarMenuState::Map);
    RefreshMap();
}

void WarMenuPanel::CloseMap() { SetMenuState(WarMenuState::None); }

void WarMenuPanel::RefreshWarList() {
    UiDataPanelWarMenu& d = *data;
    const auto& rows = War().WarList();
    for (std::size_t i = 0; i < rows.size() && i < warCells.size(); ++i) {
        const WarRow& row = rows[i];
        const Game::War& campaign = War().GetWarById(row.warId);
        const int n = campaign.NumberOfTimesComplete();
        const int k = campaign.CompleteInThisRun() ? 1 : 0;
        const float reward =
            std::max(static_cast<float>(row.rewardValue) -
                         static_cast<float>(row.diminishValue) * static_cast<float>(std::max(n - k, 0)),
                     static_cast<float>(row.diminishLowerCap));
        const bool unlocked = War().CheckIfWarIsUnlocked(row.warId);
        UiDataStorageNodeCell& cell = *warCells[i];
        Find<UiDataStorageNodeText>(cell, d.warCellName).text.SetValue(Shown("loc_war_title_" + row.warId));
        Find<UiDataStorageNodeRawText>(cell, d.warCellReward).text.SetValue(Percent(reward));
        Find<UiDataStorageNodeText>(cell, d.warCellEarned)
            .text.SetValue(Shown(campaign.IsComplete() ? "loc_war_menu_earned" : "loc_war_menu_reward"));
        Find<UiDataStorageNodeButton>(cell, d.warCellStart)
            .pressEnabled.SetValue(unlocked && !campaign.IsComplete());
        Find<UiDataStorageNodeSelectorToggle>(cell, d.warCellLocked).SetCurrentBooleanState(!unlocked);
        Find<UiDataStorageNodeSelectorToggle>(cell, d.warCellComplete)
            .SetCurrentBooleanState(campaign.IsComplete());
    }
    SetText(d.battlesWonText.Get(), std::to_string(War().BattlesWon()));
    SetText(d.battlesLostText.Get(), std::to_string(War().BattlesLost()));
    SetText(d.incomeMultiplierText.Get(), Percent(War().DominationRewardMultiplier() - 1.0f));
}

// The map.

WarMapView* WarMenuPanel::MapView() {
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
    std::vector<AircraftId> types;
    for (const std::string& name : game->GetHangarsList())
        if (const std::optional<AircraftId> type = ParseAircraftId(name))
            types.push_back(*type);
    // The hangar menu slides in over the map; the map fades only once the menu has really opened.
    view->BuildInventory(types, [this](AircraftId type) {
        game->OpenHangarMenu(type);
        auto* controller = game->GameMenuController();
        GameMenu* hangar = controller ? controller->CachedMenu(GameMenuKeys::Hangar) : nullptr;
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
    if (state != MissionState::Replenishing && state != MissionState::Complete) {
        War().OpenBattleDialog(mission.Id(), mission.AreaId(), mission.MissionNumber(),
                               mission.QuantityOnMission());
        Tap();
    }
    if (War().CurrentTutorialState() == WarTutorialState::BeginFirstMission)
        War().MissionClicked();
}

void WarMenuPanel::OpenObjectives(const std::vector<WarObjective*>& objectives) {
    UiDataPanelWarMenu& d = *data;
    Torvane::Ui::UiManager& ui = *Manager();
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
        if (!missions.empty())
            Find<Torvane::Ui::UiDataStorageNodeImage>(cell, d.objectiveCellIcon)
                .sprite.SetValue(WarMapLayout::MissionSprite(missions.front()->Type()));
        const int done = objective.CompleteCount();
        const int total = static_cast<int>(missions.size());
        Find<UiDataStorageNodeRawText>(cell, d.objectiveCellCount)
            .text.SetValue(fmt::format("{}/{}", done, total));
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
    SetDialogState(WarMenuDialogState::Objectives);
}

// The battle dialog.

void WarMenuPanel::OpenBattleDialog(MissionId id, const std::string& areaId, int number, int attackers) {
    UiDataPanelWarMenu& d = *data;
    Game::War* current = War().CurrentWar();
    if (!current)
        return;
    WarMission& mission = current->GetMissionById(id, areaId, number);
    const bool alreadyOpen = states.Dialog() == WarMenuDialogState::Battle;
    // The dialog is shown first, so that its animator takes every value that follows.
    SetDialogState(WarMenuDialogState::Battle);
    AnimatorBool(d.battleAnimator.Get(), "Plane", false);
    AnimatorBool(d.battleDialogAnimator.Get(), "Reinforcements", false);
    SetAlpha(d.battleDialogCanvasGroup.Get(), 1);
    missionSelected = &mission;
    d.battleState->SetCurrentState(mission.State());
    SetText(d.battleTitle.Get(), Shown("loc_war_attack"));
    SetText(d.defenderTitle.Get(), Shown("loc_war_" + Lower(Game::Name(mission.Type()))));
    SetText(d.attackerTitle.Get(), Shown("loc_war_aircraft_" + Lower(Game::Name(mission.AttackerType()))));
    SetText(d.battleLog.Get(), "");
    SetSprite(d.attackerImage.Get(), "aircraft_" + Lower(Game::Name(mission.AttackerType())));
    SetSprite(d.defenderImage.Get(), WarMapLayout::MissionSprite(mission.Type()));
    reinforcementAmount = mission.GetReinforcementNumbers();
    if (const std::vector<WarMission*> helpers = mission.GetReinforcingMissions(); !helpers.empty())
        SetSprite(d.reinforcementImage.Get(), WarMapLayout::MissionSprite(helpers.front()->Type()));
    defenderAmount = mission.DefenderAmount();
    shownDefenders = defenderAmount;
    shownReinforcements = reinforcementAmount;
    attackerChoice = attackers > 0 ? attackers : War().GetAircraftAmountByType(mission.AttackerType());
    shownAttackers = attackerChoice;
    SetToggle(d.reinforcementsToggle.Get(), false);
    SetToggle(d.dependenciesToggle.Get(), !mission.DependenciesMet());
    SetText(d.dependenciesText.Get(), Shown("loc_war_dependencies"));
    const MissionArchetype& archetype = War().GetMissionArchetypeById(mission.Id());
    const double soft = game->GetOfflineReward(archetype.secondsWorthOfValue);
    SetToggle(d.rewardToggle.Get(),
              mission.DependenciesMet() && (soft > 0 || archetype.hardCurrencyReward > 0));
    SetText(d.missionRewardText.Get(),
            soft > 0 ? game->GetWorldCurrencyPrefix(0) + Torvane::Ui::UiManager::ShortValue(soft, "0")
                     : game->GetWorldHardCurrencyPrefix(0) +
                           Torvane::Ui::UiManager::ShortValue(archetype.hardCurrencyReward, "0"));
    ShowChoice();
    // A sortie on its way shows its flight; an arrival while the dialog is up squares up at once.
    Torvane::Ui::UiDataStorageNodeAnimator* dialog = d.battleDialogAnimator.Get();
    if (mission.State() == MissionState::Deployed) {
        AnimatorTrigger(dialog, "Reset");
        AnimatorBool(dialog, "Travelling", true);
        previousRatio = FlightRatio(mission); // the bar starts where this flight is, not another's
        SetProgress(d.countdownFill.Get(), previousRatio);
    } else {
        if (alreadyOpen && mission.State() == MissionState::AtMission)
            AnimatorBool(dialog, "Battle", true);
        else
            AnimatorTrigger(dialog, "Reset");
        AnimatorBool(dialog, "Travelling", false);
    }
    SetPressable(d.plusButton.Get(), false);
    SetPressable(d.minusButton.Get(), attackerChoice >= 2);
    SetPressable(d.speedupButton.Get(), false);
    SetPressable(d.launchButton.Get(), attackerChoice > 0 && mission.DependenciesMet());
    SetPressable(d.abortOpenButton.Get(), true);
    SetPressable(d.closeDialogButton.Get(), false);
    SetPressable(d.rackupContinueButton.Get(), false);
    SetToggle(d.warRackupToggle.Get(), false);
    // Once the opening has played, the dialog can be left and the battle may begin.
    AfterDialogAnimation(0, [this, target = &mission] {
        if (missionSelected == target && states.Dialog() == WarMenuDialogState::Battle) {
            UpdateBattleDialog();
            SetPressable(data->closeDialogButton.Get(), true);
            SetPressable(data->rackupContinueButton.Get(), true);
        }
    });
    if (inventorySetUp)
        UpdatePlaneInventory();
    else {
        War().SetupInventory();
        inventorySetUp = true;
    }
}

// The battle dialog's animator: the battle waits for the state on the watched layer to play to its
// end. A state that never ends (an animator missing from the screen) must not hold a war for good,
// so a wait ends by itself after a few seconds.
void WarMenuPanel::AfterDialogAnimation(int layer, std::function<void()> then) {
    Torvane::Ui::UiDataStorageNodeAnimator* dialog = data->battleDialogAnimator.Get();
    const int ticket = ++animationTicket;
    pendingAnimation = std::move(then);
    if (!dialog) {
        FinishDialogAnimation(ticket);
        return;
    }
    dialog->layerToCheckValue.SetValue(layer);
    Later(AnimationPatience, [this, ticket] { FinishDialogAnimation(ticket); });
}

void WarMenuPanel::FinishDialogAnimation(int ticket) {
    if (ticket != animationTicket || !pendingAnimation)
        return;
    std::function<void()> then = std::move(pendingAnimation);
    pendingAnimation = nullptr;
    then();
}

void WarMenuPanel::ShowChoice() {
    UiDataPanelWarMenu& d = *data;
    SetText(d.defenderCount.Get(), std::to_string(shownDefenders));
    SetText(d.attackerCount.Get(), std::to_string(shownAttackers));
    SetText(d.reinforcementCount.Get(), std::to_string(shownReinforcements));
    const int chance = attackerChoice <= 0
                           ? 0
                           : static_cast<int>(WarOdds::CalculateWinPercentage(
                                                  attackerChoice, defenderAmount + reinforcementAmount) *
                                              100);
    SetText(d.winChance.Get(), fmt::format("{}%", chance));
    if (missionSelected && missionSelected->State() == MissionState::Revealed)
        SetText(d.countdownText.Get(), WarOdds::FormatTimer(missionSelected->DeploymentDuration()));
}

void WarMenuPanel::UpdateBattleDialog() {
    if (!missionSelected)
        return;
    if (missionSelected->State() != MissionState::Deployed)
        AnimatorBool(data->battleDialogAnimator.Get(), "Travelling", false);
    if (reinforcementAmount > 0) {
        // The reinforcements fly in on their own layer; then they are counted in.
        SetToggle(data->reinforcementsToggle.Get(), true);
        AnimatorBool(data->battleDialogAnimator.Get(), "Reinforcements", true);
        AfterDialogAnimation(1, [this] {
            if (states.Dialog() == WarMenuDialogState::Battle)
                Later(0.5, [this] {
                    if (states.Dialog() == WarMenuDialogState::Battle)
                        War().ShowReinforcements();
                });
        });
        return;
    }
    ReadyStep();
}

void WarMenuPanel::ShowReinforcements() {
    SetToggle(data->reinforcementsToggle.Get(), false);
    if (missionSelected)
        if (const std::vector<WarMission*> helpers = missionSelected->GetReinforcingMissions();
            !helpers.empty())
            SetSprite(data->reinforcementImage.Get(), WarMapLayout::MissionSprite(helpers.front()->Type()));
    ReadyStep();
}

void WarMenuPanel::ReadyStep() {
    UiDataPanelWarMenu& d = *data;
    WarMission& mission = *missionSelected;
    SetPressable(d.launchButton.Get(), attackerChoice > 0 && mission.DependenciesMet());
    SetPressable(d.abortOpenButton.Get(), true);
    SetPressable(d.speedupButton.Get(), game->CanShowVideoReward(""));
    SetPressable(d.plusButton.Get(), attackerChoice < War().GetAircraftAmountByType(mission.AttackerType()));
    if (d.battleState->CurrentState() == MissionState::AtMission) {
        SetPressable(d.speedupButton.Get(), false);
        AnimatorBool(d.battleDialogAnimator.Get(), "Battle", true);
        War().StartBattle();
    }
}

void WarMenuPanel::AddAttackers(int delta) {
    if (!missionSelected)
        return;
    UiDataPanelWarMenu& d = *data;
    const int available = War().GetAircraftAmountByType(missionSelected->AttackerType());
    attackerChoice = std::clamp(attackerChoice + delta, 0, available);
    shownAttackers = attackerChoice;
    SetPressable(d.plusButton.Get(), attackerChoice < available);
    SetPressable(d.minusButton.Get(), attackerChoice > 1);
    SetPressable(d.launchButton.Get(), attackerChoice > 0 && missionSelected->DependenciesMet());
    ShowChoice();
}

// Only a mission waiting on the map can be launched: a flying or arrived one is already under way.
void WarMenuPanel::Launch() {
    WarMission* mission = missionSelected;
    if (!mission || mission->State() != MissionState::Revealed || attackerChoice <= 0 ||
        War().IsFlying(*mission))
        return;
    War().AttackButtonPressed = true;
    SetPressable(data->launchButton.Get(), false);
    War().StartMission(mission->Id(), mission->AreaId(), mission->AttackerType(), mission->MissionNumber(),
                       attackerChoice);
    data->battleState->SetCurrentState(mission->State());
    AnimatorBool(data->battleDialogAnimator.Get(), "Travelling", true);
    previousRatio = 0;
    SetProgress(data->countdownFill.Get(), 0);
    RefreshMap();
    Tap();
}

float WarMenuPanel::FlightRatio(const WarMission& mission) const {
    const float duration = static_cast<float>(mission.DeploymentDuration());
    if (duration <= 0)
        return 1;
    const auto now = static_cast<std::int32_t>(War().Services().RealEpochSeconds());
    return static_cast<float>(now - mission.TimeDeploymentFinishes() + mission.DeploymentDuration()) /
           duration;
}

// Speeding up is offered for a sortie on its way while no video is already on screen.
bool WarMenuPanel::SpeedUpOffered() const {
    return missionSelected && missionSelected->State() == MissionState::Deployed &&
           !War().displayingSpeedUpRv;
}

void WarMenuPanel::SpeedUp() {
    WarMission* mission = missionSelected;
    if (!mission || !SpeedUpOffered())
        return;
    SetPressable(data->speedupButton.Get(), false);
    Tap();
    War().displayingSpeedUpRv = true;
    Engine::Application& app = game->App();
    const bool shown = game->ShowVideoReward(
        Template::AdvertServedReason::Skip,
        [this, mission, &app] {
            mission->SetTimeDeploymentFinishes(
                static_cast<std::int32_t>(War().Services().RealEpochSeconds()));
            app.SetTimeScale(1);
            War().displayingSpeedUpRv = false;
        },
        [this, &app] {
            app.SetTimeScale(1);
            War().displayingSpeedUpRv = false;
        },
        [this, &app] {
            app.SetTimeScale(1);
            War().displayingSpeedUpRv = false;
        },
        "attack_fast_travel");
    if (shown)
        app.SetTimeScale(0);
    else
        War().displayingSpeedUpRv = false;
}

// One duel: the side that lost a unit counts down while the dialog plays the duel; the battle goes
// on when it has played.
void WarMenuPanel::UnitDestroyed(bool attackerFell, int unitsLeft, int reinforcementsLeft, float speed,
                                 std::function<void()> completion) {
    UiDataPanelWarMenu& d = *data;
    if (Torvane::Ui::UiDataStorageNodeAnimator* dialog = d.battleDialogAnimator.Get())
        dialog->animatorSpeedValue.SetValue(speed);
    if (Torvane::Ui::UiDataStorageNodeAnimator* duel = d.battleAnimator.Get())
        duel->stringIntValue.SetValue({"Number", game->App().GetRandom().Range(0, 6)});
    AnimatorBool(d.battleAnimator.Get(), "Plane", true);
    if (attackerFell)
        shownAttackers = unitsLeft;
    else
        shownDefenders = unitsLeft;
    shownReinforcements = reinforcementsLeft;
    SetText(d.battleLog.Get(), attackerFell ? Text("duel_lost") : Text("duel_won"));
    ShowChoice();
    AnimatorTrigger(d.battleDialogAnimator.Get(), attackerFell ? "Lose" : "Win");
    AfterDialogAnimation(0, std::move(completion));
}

void WarMenuPanel::BattleOver(bool won) {
    UiDataPanelWarMenu& d = *data;
    if (Torvane::Ui::UiDataStorageNodeAnimator* dialog = d.battleDialogAnimator.Get())
        dialog->animatorSpeedValue.SetValue(1.0f);
    AnimatorBool(d.battleAnimator.Get(), "Plane", true);
    AnimatorTrigger(d.battleDialogAnimator.Get(), won ? "BattleWon" : "BattleLost");
    if (won) {
        shownDefenders = 0;
        shownReinforcements = 0;
    } else {
        shownAttackers = 0;
    }
    ShowChoice();
    SetText(data->rackupSurvivorsLabel.Get(),
            Shown(won ? "loc_war_rackup_you_survived" : "loc_war_rackup_enemy_survived"));
    AnimatorBool(d.battleDialogAnimator.Get(), "Battle", false);
}

void WarMenuPanel::OpenRackup(int defendersDestroyed, int attackersDestroyed, int survivors, bool won,
                              const std::vector<WarMission*>&, WarMission& mission) {
    UiDataPanelWarMenu& d = *data;
    d.battleState->SetCurrentState(MissionState::Complete);
    SetToggle(d.rewardToggle.Get(), won);
    if (won) {
        SetText(d.rackupContinueText.Get(), Shown("loc_war_collect"));
        SetText(d.rackupTitle.Get(), Shown("loc_war_rackup_win"));
        SetText(d.rackupSurvivors.Get(), fmt::format("{}/{}", survivors, attackersDestroyed + survivors));
        SetText(d.rackupTip.Get(), "");
    } else {
        SetText(d.rackupContinueText.Get(), Shown("loc_war_continue"));
        SetText(d.rackupTitle.Get(), Shown("loc_war_rackup_loss"));
        SetText(d.rackupSurvivors.Get(), fmt::format("{}/{}", survivors, defendersDestroyed + survivors));
        SetText(d.rackupTip.Get(),
                Shown(fmt::format("loc_war_rackup_tip_{}", game->App().GetRandom().Range(0, 5))));
        mission.SetNewDefenderAmount(std::max(mission.DefenderAmount() - defendersDestroyed, 1));
    }
    RefreshMap();
}

void WarMenuPanel::ContinueRackup() {
    game->ShowDispatch();
    if (War().IsInWar()) {
        CloseDialog();
        War().CheckIfAnotherMissionHasArrived();
        RefreshMap();
        return;
    }
    War().FirstWarRewardCollected = true;
    // The war rackup: the war just won and what it adds to every earning.
    if (const Game::War* last = War().LastWarComplete()) {
        const WarRow& row = War().GetWarData(last->WarId());
        SetText(data->warRackupName.Get(), Shown("loc_war_title_" + row.warId));
        SetText(data->warRackupReward.Get(),
                fmt::format("+{:.0f}% {}", row.rewardValue * 100, Text("income")));
    }
    SetToggle(data->warRackupToggle.Get(), true);
    AnimatorTrigger(data->battleDialogAnimator.Get(), "WarWon");
}

void WarMenuPanel::ContinueWarRackup() {
    SetToggle(data->warRackupToggle.Get(), false);
    CloseDialog();
    OpenWarList();
    War().FirstWarRackupCollected = true;
}

void WarMenuPanel::RearmBattleDialog() {
    data->battleState->SetCurrentState(MissionState::Deployed);
    AnimatorBool(data->battleDialogAnimator.Get(), "Battle", false);
    AnimatorTrigger(data->battleDialogAnimator.Get(), "Reset");
    AnimatorBool(data->battleDialogAnimator.Get(), "Travelling", true);
}

// Per frame.

void WarMenuPanel::Tick() {
    if (states.Menu() == WarMenuState::Map)
        RefreshMap();
    if (missionSelected && states.Dialog() == WarMenuDialogState::Battle) {
        const MissionState state = missionSelected->State();
        if (state == MissionState::Deployed) {
            const std::int32_t now = static_cast<std::int32_t>(War().Services().RealEpochSeconds());
            SetText(data->countdownText.Get(),
                    WarOdds::FormatTimer(missionSelected->TimeDeploymentFinishes() - now));
            // The bar follows the whole-second clock smoothly.
            const auto step = static_cast<float>(game->App().GetTime().deltaTime);
            previousRatio = Engine::Mathf::Lerp(previousRatio, FlightRatio(*missionSelected), step * 3);
            SetProgress(data->countdownFill.Get(), previousRatio);
        }
    }
    if (states.Menu() == WarMenuState::Dispatch)
        RefreshDispatchList();
}

// Dispatches.

void WarMenuPanel::OpenDispatchMenu() {
    SetMenuState(WarMenuState::Dispatch);
    RefreshDispatchList();
}

void WarMenuPanel::RefreshDispatchList() {
    UiDataPanelWarMenu& d = *data;
    const double now = War().Services().RealEpochSeconds();
    const double refresh = War().LastDispatchRefreshTime() + War().Data().tuning.dispatchRefreshTime;
    SetText(d.dispatchRefreshText.Get(), fmt::format("{} {}", Text("new_errands_in"),
                                                     WarOdds::FormatTimer(static_cast<int>(refresh - now))));
    const auto& active = War().ActiveDispatchMissions();
    const Engine::OwnerToken token = lifetime.Token();
    for (std::size_t i = 0; i < dispatchCells.size(); ++i) {
        UiDataStorageNodeCell& cell = *dispatchCells[i];
        if (i >= active.size()) {
            d.dispatchList->DisableNode(cell);
            continue;
        }
        d.dispatchList->EnableNode(cell);
        const WarDispatch& dispatch = *active[i];
        const DispatchRow& row = dispatch.MissionData();
        Find<UiDataStorageNodeText>(cell, d.dispatchCellTitle)
            .text.SetValue(Shown("loc_war_" + Lower(row.dispatchId)));
        Find<UiDataStorageNodeText>(cell, d.dispatchCellDescription)
            .text.SetValue(Shown("loc_war_" + Lower(row.dispatchId) + "_description"));
        const DispatchCellState state = dispatch.CellState();
        std::string info =
            fmt::format("{} {}  ·  {}{}", Text("power"), row.powerRequired, game->GetWorldCurrencyPrefix(0),
                        Torvane::Ui::UiManager::ShortValue(dispatch.SoftCurrencyReward(), "0"));
        if (dispatch.HardCurrencyReward() > 0)
            info += fmt::format("  ·  {}{}", game->GetWorldHardCurrencyPrefix(0),
                                Torvane::Ui::UiManager::ShortValue(dispatch.HardCurrencyReward(), "0"));
        if (state == DispatchCellState::OnMission)
            info += "  ·  " + WarOdds::FormatTimer(static_cast<int>(dispatch.TimeDispatchStarted() +
                                                                    row.dispatchDuration - now));
        else
            info += "  ·  " + WarOdds::FormatTimer(static_cast<int>(row.dispatchDuration));
        Find<UiDataStorageNodeRawText>(cell, d.dispatchCellInfo).text.SetValue(info);
        Find<UiDataStorageNodeRawText>(cell, d.dispatchCellChance)
            .text.SetValue(fmt::format("{} {:.0f}%", Text("success_chance"), ChanceOf(dispatch)));
        Find<UiDataStorageNodeSelectorDispatchCellState>(cell, d.dispatchCellState).SetCurrentState(state);
        Find<UiDataStorageNodeText>(cell, d.dispatchCellButtonText)
            .text.SetValue(Shown(state == DispatchCellState::OnMission         ? "loc_war_in_progress"
                                 : state == DispatchCellState::MissionComplete ? "loc_war_mission_complete"
                                                                               : "loc_war_start_mission"));
        auto& button = Find<UiDataStorageNodeButton>(cell, d.dispatchCellButton);
        button.pressEnabled.SetValue(state == DispatchCellState::Available);
        button.pressedAction.Clear();
        button.pressedAction.Subscribe(token, [this, id = row.dispatchId] { OpenDispatchMission(id); });
    }
}

float WarMenuPanel::ChanceOf(const WarDispatch& dispatch) const {
    return WarOdds::GetDispatchCritPercentage(War().GetCurrentDispatchPower(dispatch.PlanesOnDispatch()),
                                              static_cast<int>(dispatch.MissionData().powerRequired));
}

// The cells stand in the order of the active errands.
void WarMenuPanel::UpdateDispatchProgressSlider(const std::string& id, float value) {
    const std::vector<std::string> ids = War().ActiveDispatchMissionIds();
    const auto at = std::find(ids.begin(), ids.end(), id);
    const auto index = static_cast<std::size_t>(at - ids.begin());
    if (at == ids.end() || index >= dispatchCells.size())
        return;
    Find<Torvane::Ui::UiDataStorageNodeProgress>(*dispatchCells[index], data->dispatchCellSlider)
        .SetProgress(std::clamp(value, 0.0f, 1.0f));
}

void WarMenuPanel::OpenDispatchMission(const std::string& id) {
    currentDispatchId = id;
    planesOnDispatchMission.clear();
    SetMenuState(WarMenuState::DispatchMission);
    RefreshDispatchMission();
}

void WarMenuPanel::RefreshDispatchMission() {
    UiDataPanelWarMenu& d = *data;
    const DispatchRow& row = War().GetMissionData(currentDispatchId);
    SetText(d.currentDispatchTitle.Get(), Shown("loc_war_" + Lower(row.dispatchId)));
    SetText(d.currentDispatchDescription.Get(), Shown("loc_war_" + Lower(row.dispatchId) + "_description"));
    const WarDispatch& dispatch = War().GetDispatch(currentDispatchId);
    SetText(d.currentDispatchReward.Get(),
            game->GetWorldCurrencyPrefix(0) +
                Torvane::Ui::UiManager::ShortValue(dispatch.SoftCurrencyReward(), "0"));
    SetToggle(d.currentDispatchHardToggle.Get(), dispatch.HardCurrencyReward() > 0);
    SetText(d.currentDispatchHardReward.Get(),
            game->GetWorldHardCurrencyPrefix(0) +
                Torvane::Ui::UiManager::ShortValue(dispatch.HardCurrencyReward(), "0"));
    const int power = War().GetCurrentDispatchPower(planesOnDispatchMission);
    const float chance = WarOdds::GetDispatchCritPercentage(power, static_cast<int>(row.powerRequired));
    SetText(d.currentDispatchInfo.Get(),
            fmt::format("{} {}  ·  {}", Text("power_required"), row.powerRequired,
                        WarOdds::FormatTimer(static_cast<int>(row.dispatchDuration))));
    SetText(d.currentDispatchPower.Get(),
            fmt::format("{} {}  ·  {} {:.0f}%", Text("power"), power, Text("success_chance"), chance));
    for (auto& [type, cell] : planeCells) {
        const int available = War().GetAircraftAmountByType(type);
        const auto chosen = planesOnDispatchMission.find(Game::Name(type));
        const int count = chosen == planesOnDispatchMission.end() ? 0 : chosen->second;
        Find<UiDataStorageNodeRawText>(*cell, d.dispatchPlaneCount)
            .text.SetValue(fmt::format("{}/{}", count, available));
        Find<UiDataStorageNodeButton>(*cell, d.dispatchPlanePlus).pressEnabled.SetValue(count < available);
        Find<UiDataStorageNodeButton>(*cell, d.dispatchPlaneMinus).pressEnabled.SetValue(count > 0);
        if (game->IsHangarUnlocked(type))
            d.dispatchPlaneList->EnableNode(*cell);
        else
            d.dispatchPlaneList->DisableNode(*cell);
    }
    SetPressable(d.dispatchSendButton.Get(), row.powerRequired <= power);
}

void WarMenuPanel::ChangeDispatchPlanes(AircraftId type, int delta) {
    const int available = War().GetAircraftAmountByType(type);
    int& count = planesOnDispatchMission[Game::Name(type)];
    count = std::clamp(count + delta, 0, available);
    RefreshDispatchMission();
}

void WarMenuPanel::SendDispatch() {
    if (currentDispatchId.empty())
        return;
    War().DispatchSent(currentDispatchId, planesOnDispatchMission);
    planesOnDispatchMission.clear();
    OpenDispatchMenu();
}

void WarMenuPanel::OpenDispatchRackup(const DispatchResult& result) {
    UiDataPanelWarMenu& d = *data;
    SetText(d.dispatchRackupTitle.Get(), Shown("loc_war_" + Lower(result.dispatchId)));
    ShowDispatchReward(result);
    SetToggle(d.dispatchRackupHardToggle.Get(), result.hardReward > 0);
    SetToggle(d.dispatchRackupCrit.Get(), result.isCrit);
    SetPressable(d.dispatchRackupDouble.Get(), game->CanShowVideoReward(""));
    SetDialogState(WarMenuDialogState::DispatchRackup);
}

// The plain and the great-success reward, soft and hard, each doubled once the video was watched:
// what the collect control pays is on the screen.
void WarMenuPanel::ShowDispatchReward(const DispatchResult& result) {
    UiDataPanelWarMenu& d = *data;
    const double video = result.watchedVideo ? 2 : 1;
    const auto soft = [this](double amount) {
        return game->GetWorldCurrencyPrefix(0) + Torvane::Ui::UiManager::ShortValue(amount, "0");
    };
    const auto hard = [this](double amount) {
        return game->GetWorldHardCurrencyPrefix(0) + Torvane::Ui::UiManager::ShortValue(amount, "0");
    };
    SetText(d.dispatchRackupReward.Get(), soft(result.softReward * video));
    SetText(d.dispatchRackupCritReward.Get(), soft(result.softReward * 2 * video));
    SetText(d.dispatchRackupHardReward.Get(), hard(result.hardReward * video));
    SetText(d.dispatchRackupCritHardReward.Get(), hard(result.hardReward * 2 * video));
    SetToggle(d.dispatchRackupVideoToggle.Get(), result.watchedVideo);
}

void WarMenuPanel::DoubleDispatchReward() {
    SetPressable(data->dispatchRackupDouble.Get(), false);
    game->ShowVideoReward(
        Template::AdvertServedReason::Bonus,
        [this] {
            War().DispatchVideoWatched();
            if (const auto& result = War().OpenDispatchResult())
                ShowDispatchReward(*result);
        },
        [] {}, [] {}, "");
}

void WarMenuPanel::CollectDispatch(bool closing) {
    War().CollectDispatchResult(closing);
    game->DisplayEarnEffect();
    SetDialogState(WarMenuDialogState::None);
    War().dialogClosed.Invoke();
    RefreshDispatchList();
}

} // namespace Game
