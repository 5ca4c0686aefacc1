/*
 * Runs the war screen: its pages, its dialogs, and the cells and buttons on them. Setup stores the
 * two managers, clones the list cells and connects the controls and game events, so it has to run
 * before the methods that use those managers. Page and dialog changes then pass through
 * SetMenuState and SetDialogState, which keep the recorded state and the visible nodes in step and
 * announce when the screen has left view. Tick refreshes what changes with time, while the lists
 * and inventory are filled from the managers' current data.
 */
#include "game/war/WarMenuPanel.h"

#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/math/Mathf.h"
#include "engine/ui/core/Canvas.h"
#include "engine/world/ViewCamera.h"
#include "game/menus/GameMenu.h"
#include "game/menus/GameMenuController.h"
#include "game/war/UiDataPanelWarMenu.h"
#include "game/war/WarManager.h"
#include "game/war/WarMenuNodes.h"
#include "game/war/WarOdds.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/manager/IdleGameManager.h"
#include "ui/widgets/camera/MainCamera.h"

#include <algorithm>

namespace Game {

using namespace WarMenuNodes;

WarMenuPanel::WarMenuPanel(std::shared_ptr<Torvane::IScene> scene, Torvane::Ui::UiDataStorage& storage,
                           std::vector<Torvane::Ui::UiDataStorage*> secondaryDataList)
    : Panel(std::move(scene), storage, std::move(secondaryDataList)) {
    // Checked once here, so the other methods use `data` without testing it.
    data = GetPanelData<UiDataPanelWarMenu>();
    if (!data)
        throw Engine::InvalidOperationError("The war screen has no UiDataPanelWarMenu");
}

std::string WarMenuPanel::Text(const std::string& key) const { return game->Localise(key, "war"); }

// A text key ("loc_" + sheet + "_" + key) in the player's language; any other text as it is.
std::string WarMenuPanel::Shown(const std::string& text) const {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (text.rfind("loc_", 0) != 0)
        return text;
    // The search starts past the four characters of "loc_". For "loc_war_menu_reward" it finds the
    // underscore at 7, giving the sheet "war" and the key "menu_reward"; later underscores stay in
    // the key.
    const std::size_t sheetEnd = text.find('_', 4);
    if (sheetEnd == std::string::npos)
        return text;
    return game->Localise(text.substr(sheetEnd + 1), text.substr(4, sheetEnd - 4));
}

// Goes through the war manager, so it cannot be used before Setup has stored it.
void WarMenuPanel::Later(double seconds, std::function<void()> action) {
    war->CallLater(seconds, std::move(action));
}

// Meant to run once per panel: a second run would clone the cells again, subscribe every handler
// twice and wrap the hangar callback around itself.
void WarMenuPanel::Setup(WarManager& manager, IdleGameManager& gameManager) {
    war = &manager;
    game = &gameManager;
    // The handlers below capture `this`, so their subscriptions are all made under the token of
    // the panel's own `lifetime`.
    const Engine::OwnerToken token = lifetime.Token();
    UiDataPanelWarMenu& d = *data;
    Torvane::Ui::UiManager& ui = *Manager();

    for (const WarRow& row : War().WarList()) {
        auto& cell = ui.CloneListElement<UiDataStorageNodeCell>(*this, *d.warList, row.warId);
        // The id is copied into the handler, which runs long after the loop's `row` reference has
        // gone. The war is started before the menu is opened, so the menu opens on a war already
        // under way.
        Find<UiDataStorageNodeButton>(cell, d.warCellStart)
            .pressedAction.Subscribe(token, [this, id = row.warId] {
                War().StartWar(id);
                War().OpenWarMenu();
                Tap();
            });
        // Cells are kept in the order of WarList, because RefreshWarList pairs rows and cells by
        // index.
        warCells.push_back(&cell);
    }
    for (int i = 0; i < 3; ++i)
        dispatchCells.push_back(
            &ui.CloneListElement<UiDataStorageNodeCell>(*this, *d.dispatchList, std::to_string(i)));
    for (const std::string& name : game->GetHangarsList()) {
        const std::optional<AircraftId> type = ParseAircraftId(name);
        // A hangar whose name is not an aircraft type gets no dispatch cell, so `planeCells` may
        // hold fewer entries than the hangar list.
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
        // Set before CloseMenu, because closing can invoke warMenuClosed on the spot and its
        // listeners should find the flag already up.
        War().WarMenuClosed = true;
        CloseMenu();
        War().AdvanceTutorialIfOn();
        Tap();
    });
    // No Tap here, unlike the handlers around it: CloseDialog gives its own.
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
        // The dialog stays open when no mission is selected or when the manager refuses to abort
        // it.
        if (missionSelected && War().AbortMission(*missionSelected))
            CloseDialog();
    });
    d.speedupButton->pressedAction.Subscribe(token, [this] { SpeedUp(); });
    if (Torvane::Ui::UiDataStorageNodeAnimator* dialog = d.battleDialogAnimator.Get())
        dialog->stateComplete.Subscribe(token, [this] { FinishDialogAnimation(animationTicket); });
    // The ticket is read when the animation ends, not when this handler is connected, since the
    // lambda captures `this` rather than the number.
    d.rackupContinueButton->pressedAction.Subscribe(token, [this] { ContinueRackup(); });
    d.warRackupContinueButton->pressedAction.Subscribe(token, [this] { ContinueWarRackup(); });
    d.dispatchSendButton->pressedAction.Subscribe(token, [this] { SendDispatch(); });
    d.dispatchCancelButton->pressedAction.Subscribe(token, [this] { OpenDispatchMenu(); });
    d.dispatchRackupCollect->pressedAction.Subscribe(token, [this] { CollectDispatch(false); });
    d.dispatchRackupDouble->pressedAction.Subscribe(token, [this] { DoubleDispatchReward(); });
    // A video that becomes available while a sortie flies can speed it up at once.
    game->VideoRewardAvailabilityHasChanged.Subscribe(token, [this](bool available) {
        SetPressable(data->speedupButton.Get(), available && SpeedUpOffered());
        if (DialogState() == WarMenuDialogState::DispatchRackup) {
            // With no open result the button follows the availability of a video alone; a result
            // already doubled by a video keeps it off even when another video is ready.
            const auto& result = War().OpenDispatchResult();
            SetPressable(data->dispatchRackupDouble.Get(), available && !(result && result->watchedVideo));
        }
    });

    War().warStarted.Subscribe(token, [this] { BuildMap(); });
    // The callback is a single slot, not an event with many listeners, so the handler already
    // there is moved out and called first by the new one; plain assignment would lose it.
    auto closed = std::move(game->hangarMenuClosed);
    game->hangarMenuClosed = [this, closed = std::move(closed)] {
        if (closed)
            closed();
        if (WarMapView* view = MapView())
            view->SetFaded(false);
    };
    // The battle dialog has its own row of ready aircraft, and the map's would show behind it.
    War().battleDialogOpened.Subscribe(token, [this] {
        if (WarMapView* view = MapView())
            view->SetInventoryShown(false);
    });
    War().dialogClosed.Subscribe(token, [this] {
        if (WarMapView* view = MapView())
            view->SetInventoryShown(true);
    });
    War().missionCompleted.Subscribe(token, [this] { RefreshMap(); });
    War().checkForReinforcements.Subscribe(token, [this](WarMission&) { AssignReinforcements(); });
    War().areaRevealed.Subscribe(token, [this](const std::string&) { RefreshMap(); });
    // The map draws replenishment links from the missions' states as it refreshes; the routines of
    // the replenishments wait for a listener, so this one lets them run once the screen exists.
    War().missionStartedReplenishing.Subscribe(token, [](WarMission&, WarMission*, const std::string&) {});
    // Written directly instead of through SetMenuState and SetDialogState, so setup leaves the
    // camera alone and announces no closing.
    states.SetMenu(WarMenuState::None);
    d.menuState->SetCurrentState(WarMenuState::None);
    d.dialogState->SetCurrentState(WarMenuDialogState::None);
    RefreshDispatchList();
}

// Pages and dialogs.

void WarMenuPanel::SetMenuState(WarMenuState state) {
    // Taken before the state changes, since AnnounceClosedWhenGone compares it with the view
    // afterwards.
    const bool wasInView = states.InView();
    // Only the step from no page to a page remembers the mask. Moving from the list to the map
    // must not do so again: the camera's mask is 0 by then, and that 0 would be recorded in place
    // of the world's layers.
    if (state != WarMenuState::None && states.Menu() == WarMenuState::None) {
        if (Engine::ViewCamera* camera = Torvane::MainCamera(game->App())) {
            states.RememberMask(camera->layerMask);
            camera->layerMask = 0; // the world is not drawn under the full screen
        }
    }
    if (state == WarMenuState::None && states.Menu() != WarMenuState::None) {
        // All 32 layer bits, used when there is no menu controller to supply its cached mask.
        std::int64_t menus = 0xFFFFFFFF;
        if (auto* controller = game->GameMenuController())
            menus = controller->CachedCullingMask();
        if (Engine::ViewCamera* camera = Torvane::MainCamera(game->App()))
            camera->layerMask = states.MaskToRestore(menus);
    }
    // Has to follow both camera blocks, which compare the new page with the one still recorded.
    states.SetMenu(state);
    data->menuState->SetCurrentState(state);
    // A screen hidden under another one (the settings) shows again whenever it is opened.
    if (state != WarMenuState::None)
        War().ToggleWarMenuEnabled(true);
    AnnounceClosedWhenGone(wasInView);
}

// Leaves the camera mask alone, which follows the page and not the dialog. Closing a dialog can
// still be what takes the screen out of view, hence the same announcement as for pages.
void WarMenuPanel::SetDialogState(WarMenuDialogState state) {
    const bool wasInView = states.InView();
    states.SetDialog(state);
    data->dialogState->SetCurrentState(state);
    AnnounceClosedWhenGone(wasInView);
}

// The screen is closed for the base (whose take-off show then plays) once the last of it has gone,
// not when a war won by its battle ends the map under the results.
void WarMenuPanel::AnnounceClosedWhenGone(bool wasInView) {
    // Fires on the change from in view to gone, so closing what is already closed stays silent.
    if (wasInView && !states.InView())
        War().warMenuClosed.Invoke();
}

void WarMenuPanel::CloseDialog() {
    // Has to come before the state is reset, as the test reads the dialog still open. Leaving the
    // dispatch results by any path through here therefore collects them.
    if (states.Dialog() == WarMenuDialogState::DispatchRackup)
        War().CollectDispatchResult(true);
    SetDialogState(WarMenuDialogState::None);
    // Reinforcements still flying in must not show when the next dialog opens.
    AnimatorBool(data->battleDialogAnimator.Get(), "Reinforcements", false);
    SetAlpha(data->battleDialogCanvasGroup.Get(), 0);
    // Besides other listeners, this brings back the map's inventory row, which was put away when
    // the battle dialog opened.
    War().dialogClosed.Invoke();
    Tap();
}

void WarMenuPanel::CloseMenu() { SetMenuState(WarMenuState::None); }

// The battle dialog's row of ready aircraft: its template cell is the scene object tagged
// "Inventory"; the cells open nothing (the map's own row leads to the hangars).
void WarMenuPanel::SetupInventory() {
    // The search and the build are handed to CallLater with no delay instead of running inside
    // this call, so the cells do not exist yet when SetupInventory returns.
    Later(0, [this] {
        Engine::SceneObject* prototype = nullptr;
        // The loop does not stop at a match, so if several objects carry the tag the last one
        // found becomes the template. With none, the row is simply not built.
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
        // Fills the new cells at once; otherwise their counts would wait for the next inventory
        // change.
        UpdatePlaneInventory();
    });
    if (Airfield* airfield = game->GetAirfield())
        airfield->OnInventoryChanged.Subscribe(lifetime.Token(), [this] { UpdatePlaneInventory(); });
}

// Reads the ready counts and the hangar locks afresh each time, so it can be called after any
// change without passing what changed.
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

// Reads the same canvas that SetEnabled writes; a screen without one counts as off.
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
    // Bounded by both lists, so a row without a cell, or a cell without a row, is left out.
    for (std::size_t i = 0; i < rows.size() && i < warCells.size(); ++i) {
        const WarRow& row = rows[i];
        const Game::War& campaign = War().GetWarById(row.warId);
        // The reward shrinks with each earlier completion, down to a floor. A completion in the
        // current run is taken off the count, so winning a war does not lower the reward shown for
        // that win. With a reward of 0.5, a step of 0.1 and a floor of 0.2, one completion made in
        // this run still gives 0.5, two from earlier runs give 0.3, and five give 0, raised to
        // 0.2. The inner maximum keeps a negative count from raising the reward.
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
        // A locked war and one already complete both keep their cell but cannot be started from
        // it.
        Find<UiDataStorageNodeButton>(cell, d.warCellStart)
            .pressEnabled.SetValue(unlocked && !campaign.IsComplete());
        Find<UiDataStorageNodeSelectorToggle>(cell, d.warCellLocked).SetCurrentBooleanState(!unlocked);
        Find<UiDataStorageNodeSelectorToggle>(cell, d.warCellComplete)
            .SetCurrentBooleanState(campaign.IsComplete());
    }
    SetText(d.battlesWonText.Get(), std::to_string(War().BattlesWon()));
    SetText(d.battlesLostText.Get(), std::to_string(War().BattlesLost()));
    // The multiplier includes the base income, so 1 is taken off to show just the bonus: 1.25
    // reads "+25%".
    SetText(d.incomeMultiplierText.Get(), Percent(War().DominationRewardMultiplier() - 1.0f));
}

// Per frame.

void WarMenuPanel::Tick() {
    // The map is refreshed every frame while its page is up, so flights move without waiting for
    // an event.
    if (states.Menu() == WarMenuState::Map)
        RefreshMap();
    if (missionSelected && states.Dialog() == WarMenuDialogState::Battle) {
        const MissionState state = missionSelected->State();
        // The countdown and bar are written only while the sortie is deployed; in other states
        // this method leaves them as they were.
        if (state == MissionState::Deployed) {
            const std::int32_t now = static_cast<std::int32_t>(War().Services().RealEpochSeconds());
            SetText(data->countdownText.Get(),
                    WarOdds::FormatTimer(missionSelected->TimeDeploymentFinishes() - now));
            // The bar follows the whole-second clock smoothly.
            const auto step = static_cast<float>(game->App().GetTime().deltaTime);
            // Each frame closes a share of the remaining gap, three times the frame's length in
            // seconds. At 0.02 s the share is 0.06, so a bar at 0.2 heading for 0.6 moves to
            // 0.224. The result is kept in `previousRatio` as the next frame's start.
            previousRatio = Engine::Mathf::Lerp(previousRatio, FlightRatio(*missionSelected), step * 3);
            SetProgress(data->countdownFill.Get(), previousRatio);
        }
    }
    if (states.Menu() == WarMenuState::Dispatch)
        RefreshDispatchList();
}

} // namespace Game
