/*
 * Runs the errands: the list of active ones, the page where aircraft are picked for one of them,
 * and the rackup of a finished one. The panel itself keeps only the id of the open errand and the
 * aircraft picked so far; the rest is read from the manager at each redraw. Every change of the
 * pick redraws the page, which also decides whether the errand can be sent. Sending hands the pick
 * to the manager and returns to the list. A result comes in through OpenDispatchRackup, may be
 * doubled by a video, and is closed by CollectDispatch.
 */
#include "game/war/UiDataPanelWarMenu.h"
#include "game/war/WarManager.h"
#include "game/war/WarMenuNodes.h"
#include "game/war/WarMenuPanel.h"
#include "game/war/WarOdds.h"
#include "game/world/manager/IdleGameManager.h"
#include "template/analytics/AdvertAnalyticsTypes.h"

#include <algorithm>
#include <fmt/format.h>

namespace Game {

using namespace WarMenuNodes;

// Dispatches.

void WarMenuPanel::OpenDispatchMenu() {
    SetMenuState(WarMenuState::Dispatch);
    RefreshDispatchList();
}

void WarMenuPanel::RefreshDispatchList() {
    UiDataPanelWarMenu& d = *data;
    const double now = War().Services().RealEpochSeconds();
    // The moment of the next refresh: a last one at 1000 and an interval of 600 give 1600, so at
    // 1200 the text counts 400 seconds.
    const double refresh = War().LastDispatchRefreshTime() + War().Data().tuning.dispatchRefreshTime;
    SetText(d.dispatchRefreshText.Get(), fmt::format("{} {}", Text("new_errands_in"),
                                                     WarOdds::FormatTimer(static_cast<int>(refresh - now))));
    const auto& active = War().ActiveDispatchMissions();
    // Ties the button subscriptions below to the panel's lifetime, since their actions call back
    // into it.
    const Engine::OwnerToken token = lifetime.Token();
    // The loop runs over the cells, not the errands: cells without an errand are switched off, and
    // errands beyond the last cell are not shown.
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
        // An errand under way shows the time it has left, any other its full duration. Started at
        // 100 with a duration of 300, it shows 150 seconds at 250.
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
        // The same cell is filled again at every refresh. Without clearing, one press would run an
        // action for each earlier refresh, some with the id of an errand that no longer stands in
        // this cell.
        button.pressedAction.Clear();
        // The id is captured by value, so the press does not depend on the row still being there.
        button.pressedAction.Subscribe(token, [this, id = row.dispatchId] { OpenDispatchMission(id); });
    }
}

float WarMenuPanel::ChanceOf(const WarDispatch& dispatch) const {
    // The result is already in percent and is printed as it is, unlike the battle odds, which are
    // a fraction that ShowChoice multiplies by 100.
    return WarOdds::GetDispatchCritPercentage(War().GetCurrentDispatchPower(dispatch.PlanesOnDispatch()),
                                              static_cast<int>(dispatch.MissionData().powerRequired));
}

// The cells stand in the order of the active errands.
void WarMenuPanel::UpdateDispatchProgressSlider(const std::string& id, float value) {
    const std::vector<std::string> ids = War().ActiveDispatchMissionIds();
    const auto at = std::find(ids.begin(), ids.end(), id);
    const auto index = static_cast<std::size_t>(at - ids.begin());
    // Progress can be reported for an id that is no longer active or that lies beyond the last
    // cell; neither has a slider to move. The index is used only after this test.
    if (at == ids.end() || index >= dispatchCells.size())
        return;
    Find<Torvane::Ui::UiDataStorageNodeProgress>(*dispatchCells[index], data->dispatchCellSlider)
        .SetProgress(std::clamp(value, 0.0f, 1.0f));
}

void WarMenuPanel::OpenDispatchMission(const std::string& id) {
    // Set before the refresh, which looks everything up by this id. The pick is emptied as well,
    // so that aircraft chosen for another errand do not carry over.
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
    // The page can only be drawn while the current id names an errand the manager knows, as both
    // lookups hand back references.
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
        // Looked up with find, so that drawing the page does not add an entry for each type nobody
        // has picked.
        const auto chosen = planesOnDispatchMission.find(Game::Name(type));
        const int count = chosen == planesOnDispatchMission.end() ? 0 : chosen->second;
        Find<UiDataStorageNodeRawText>(*cell, d.dispatchPlaneCount)
            .text.SetValue(fmt::format("{}/{}", count, available));
        // The buttons follow the limits of ChangeDispatchPlanes: with 3 ready, plus goes off at 3
        // and minus at 0.
        Find<UiDataStorageNodeButton>(*cell, d.dispatchPlanePlus).pressEnabled.SetValue(count < available);
        Find<UiDataStorageNodeButton>(*cell, d.dispatchPlaneMinus).pressEnabled.SetValue(count > 0);
        if (game->IsHangarUnlocked(type))
            d.dispatchPlaneList->EnableNode(*cell);
        else
            d.dispatchPlaneList->DisableNode(*cell);
    }
    // Meeting the requirement exactly is enough: at 50 required, a power of 50 can be sent and 49
    // cannot.
    SetPressable(d.dispatchSendButton.Get(), row.powerRequired <= power);
}

void WarMenuPanel::ChangeDispatchPlanes(AircraftId type, int delta) {
    const int available = War().GetAircraftAmountByType(type);
    // Creates the entry at zero on the first change. A type taken back to zero stays in the map,
    // so the pick handed over by SendDispatch can hold zero counts.
    int& count = planesOnDispatchMission[Game::Name(type)];
    // Also brings down a pick that has outgrown the airfield: with 3 picked and only 1 still
    // ready, a press on minus gives 1, not 2.
    count = std::clamp(count + delta, 0, available);
    RefreshDispatchMission();
}

void WarMenuPanel::SendDispatch() {
    if (currentDispatchId.empty())
        return;
    War().DispatchSent(currentDispatchId, planesOnDispatchMission);
    // Cleared only after the manager has been given the pick.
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
    // The dialog is brought up last, when its texts and toggles already belong to this result.
    SetDialogState(WarMenuDialogState::DispatchRackup);
}

// The plain and the great-success reward, soft and hard, each doubled once the video was watched:
// what the collect control pays is on the screen.
void WarMenuPanel::ShowDispatchReward(const DispatchResult& result) {
    UiDataPanelWarMenu& d = *data;
    // For a soft reward of 100 the two lines read 100 and 200, and after the video 200 and 400.
    // Both are written in either case; the great-success toggle is set apart, in
    // OpenDispatchRackup.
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
    // Switched off before the video is requested, so a second press cannot ask for another. After
    // a video watched to its end it stays off, and the reward is doubled once.
    SetPressable(data->dispatchRackupDouble.Get(), false);
    // A video that did not play to its end doubles nothing, and the player may try again.
    const auto offerAgain = [this] {
        SetPressable(data->dispatchRackupDouble.Get(), game->CanShowVideoReward(""));
    };
    const bool shown = game->ShowVideoReward(
        Template::AdvertServedReason::Bonus,
        [this] {
            // The manager records the video first; the result is then read again, because the
            // amounts depend on its watched mark. If no result is open any more, nothing is
            // redrawn.
            War().DispatchVideoWatched();
            if (const auto& result = War().OpenDispatchResult())
                ShowDispatchReward(*result);
        },
        offerAgain, offerAgain, "");
    // A video that never came up is treated like one that was broken off: the button returns if a
    // video can be shown.
    if (!shown)
        offerAgain();
}

void WarMenuPanel::CollectDispatch(bool closing) {
    War().CollectDispatchResult(closing);
    game->DisplayEarnEffect();
    SetDialogState(WarMenuDialogState::None);
    // Announced after the state is back to None, so that listeners asking the panel find the
    // dialog closed.
    War().dialogClosed.Invoke();
    RefreshDispatchList();
}

} // namespace Game
