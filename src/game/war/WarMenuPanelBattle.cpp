/*
 * Runs the battle dialog from the moment a mission is opened until its rackup is left. Opening
 * copies the mission's numbers into counters held by the panel, and ReadyStep later starts the
 * battle if the dialog stands at the arrived state. From then on the manager reports duels and the
 * result, while the panel plays each one and calls back when its animation ends. One pending
 * callback with a ticket carries all these waits, so a new wait replaces the one before it. The
 * counts on display are kept apart from the numbers behind the odds, because units fall while the
 * odds stay as chosen.
 */
#include "engine/app/Application.h"
#include "game/war/UiDataPanelWarMenu.h"
#include "game/war/WarManager.h"
#include "game/war/WarMapLayout.h"
#include "game/war/WarMenuNodes.h"
#include "game/war/WarMenuPanel.h"
#include "game/war/WarOdds.h"
#include "game/world/manager/IdleGameManager.h"
#include "template/analytics/AdvertAnalyticsTypes.h"

#include <algorithm>
#include <fmt/format.h>

namespace Game {

using namespace WarMenuNodes;

// The battle dialog.

void WarMenuPanel::OpenBattleDialog(MissionId id, const std::string& areaId, int number, int attackers) {
    UiDataPanelWarMenu& d = *data;
    Game::War* current = War().CurrentWar();
    if (!current)
        return;
    // The panel and the callback below keep only this mission's address, so the mission must stay
    // in place while the dialog shows it.
    WarMission& mission = current->GetMissionById(id, areaId, number);
    // Read before the state changes below; afterwards the dialog would look open every time.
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
    // A positive count from the caller wins; otherwise every ready aircraft of the type is
    // proposed. With 7 ready, a passed 4 shows 4 and a passed 0 shows 7.
    attackerChoice = attackers > 0 ? attackers : War().GetAircraftAmountByType(mission.AttackerType());
    shownAttackers = attackerChoice;
    SetToggle(d.reinforcementsToggle.Get(), false);
    SetToggle(d.dependenciesToggle.Get(), !mission.DependenciesMet());
    SetText(d.dependenciesText.Get(), Shown("loc_war_dependencies"));
    const MissionArchetype& archetype = War().GetMissionArchetypeById(mission.Id());
    const double soft = game->GetOfflineReward(archetype.secondsWorthOfValue);
    SetToggle(d.rewardToggle.Get(),
              mission.DependenciesMet() && (soft > 0 || archetype.hardCurrencyReward > 0));
    // The soft reward takes precedence: the hard one is named only when the soft one comes to
    // nothing, even if the archetype carries both.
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
        // Only a dialog that was already up goes straight into battle; a freshly opened one is
        // reset first and plays its opening, even for a sortie that has arrived.
        if (alreadyOpen && mission.State() == MissionState::AtMission)
            AnimatorBool(dialog, "Battle", true);
        else
            AnimatorTrigger(dialog, "Reset");
        AnimatorBool(dialog, "Travelling", false);
    }
    // Plus and speed-up stay off until ReadyStep decides on them, after the opening and any
    // reinforcements have played.
    SetPressable(d.plusButton.Get(), false);
    // The button goes no lower than one aircraft: at 2 it can still be pressed, at 1 it is off.
    SetPressable(d.minusButton.Get(), attackerChoice >= 2);
    SetPressable(d.speedupButton.Get(), false);
    SetPressable(d.launchButton.Get(), attackerChoice > 0 && mission.DependenciesMet());
    SetPressable(d.abortOpenButton.Get(), true);
    SetPressable(d.closeDialogButton.Get(), false);
    SetPressable(d.rackupContinueButton.Get(), false);
    SetToggle(d.warRackupToggle.Get(), false);
    // Once the opening has played, the dialog can be left and the battle may begin.
    AfterDialogAnimation(0, [this, target = &mission] {
        // The wait can end after the dialog was closed or given another mission, so the remembered
        // address is compared with the selection before anything is updated.
        if (missionSelected == target && states.Dialog() == WarMenuDialogState::Battle) {
            UpdateBattleDialog();
            SetPressable(data->closeDialogButton.Get(), true);
            SetPressable(data->rackupContinueButton.Get(), true);
        }
    });
    // The row of aircraft is set up through the manager on the first opening; later openings only
    // refresh it.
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
    // Taking a new number makes earlier waits void, and their callbacks are dropped without being
    // run. If wait 5 replaces wait 4, the timer of wait 4 still fires, finds 5 as the current
    // number and does nothing.
    const int ticket = ++animationTicket;
    pendingAnimation = std::move(then);
    // With no animator there is nothing to wait for, so the callback runs before this method
    // returns. Callers must have their own state in order before they call.
    if (!dialog) {
        FinishDialogAnimation(ticket);
        return;
    }
    dialog->layerToCheckValue.SetValue(layer);
    Later(AnimationPatience, [this, ticket] { FinishDialogAnimation(ticket); });
}

void WarMenuPanel::FinishDialogAnimation(int ticket) {
    // A wait can be finished more than once under the same ticket, for instance by its timer after
    // it has already ended. The emptied callback turns the second call into a no-op.
    if (ticket != animationTicket || !pendingAnimation)
        return;
    // The callback is taken out and the slot cleared before it runs, because it may start the next
    // wait itself. Clearing the slot afterwards would wipe out that new wait.
    std::function<void()> then = std::move(pendingAnimation);
    pendingAnimation = nullptr;
    then();
}

void WarMenuPanel::ShowChoice() {
    UiDataPanelWarMenu& d = *data;
    SetText(d.defenderCount.Get(), std::to_string(shownDefenders));
    SetText(d.attackerCount.Get(), std::to_string(shownAttackers));
    SetText(d.reinforcementCount.Get(), std::to_string(shownReinforcements));
    // The odds come from the chosen attackers against the full defence with its reinforcements,
    // not from the shown counts, so the percentage holds still while units fall. The cast cuts off
    // the fraction: 0.679 shows as 67%. No attackers means 0 without asking the formula.
    const int chance = attackerChoice <= 0
                           ? 0
                           : static_cast<int>(WarOdds::CalculateWinPercentage(
                                                  attackerChoice, defenderAmount + reinforcementAmount) *
                                              100);
    SetText(d.winChance.Get(), fmt::format("{}%", chance));
    // The full flight time is written only before launch; once the sortie is flying, this text
    // must not be overwritten by a duel or a changed choice.
    if (missionSelected && missionSelected->State() == MissionState::Revealed)
        SetText(d.countdownText.Get(), WarOdds::FormatTimer(missionSelected->DeploymentDuration()));
}

void WarMenuPanel::UpdateBattleDialog() {
    if (!missionSelected)
        return;
    if (missionSelected->State() != MissionState::Deployed)
        AnimatorBool(data->battleDialogAnimator.Get(), "Travelling", false);
    // The early return leaves ReadyStep to ShowReinforcements, so the battle cannot start from
    // here before the helpers have flown in.
    if (reinforcementAmount > 0) {
        // The reinforcements fly in on their own layer; then they are counted in.
        SetToggle(data->reinforcementsToggle.Get(), true);
        AnimatorBool(data->battleDialogAnimator.Get(), "Reinforcements", true);
        AfterDialogAnimation(1, [this] {
            if (states.Dialog() == WarMenuDialogState::Battle)
                Later(0.5, [this] {
                    // The dialog is checked again after the half second, since it can be left
                    // during the animation as well as during this pause.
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
    // Counted afresh from the airfield, because the number of ready aircraft can have changed
    // since the dialog opened.
    SetPressable(d.plusButton.Get(), attackerChoice < War().GetAircraftAmountByType(mission.AttackerType()));
    // The state is read from the dialog's selector, not from the mission. Whoever sets the
    // selector therefore decides whether this step starts the battle: Deployed or Complete keeps
    // it from starting.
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
    // The choice is held between 0 and what is ready. With 4 ready, 3 plus 10 gives 4; if none are
    // ready it falls to 0, and the launch button goes off below.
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
    // Read back after StartMission, so that the selector shows the state the manager has given the
    // mission.
    data->battleState->SetCurrentState(mission->State());
    AnimatorBool(data->battleDialogAnimator.Get(), "Travelling", true);
    // A new flight starts from an empty bar; the ratio left by an earlier sortie must not carry
    // over.
    previousRatio = 0;
    SetProgress(data->countdownFill.Get(), 0);
    RefreshMap();
    Tap();
}

float WarMenuPanel::FlightRatio(const WarMission& mission) const {
    const float duration = static_cast<float>(mission.DeploymentDuration());
    // A flight without duration counts as complete, which also avoids dividing by zero.
    if (duration <= 0)
        return 1;
    const auto now = static_cast<std::int32_t>(War().Services().RealEpochSeconds());
    // Elapsed time over duration: with a finish at 1000, a duration of 60 and the clock at 970,
    // this is 30 / 60 = 0.5. The subtraction is done in whole numbers first, since a float cannot
    // hold present epoch seconds exactly. The result is not limited and passes 1 once the finish
    // time is behind.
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
    // Set before the video is requested, so that a callback clears a flag that is already up.
    // While it is up, SpeedUpOffered refuses a second request.
    War().displayingSpeedUpRv = true;
    Engine::Application& app = game->App();
    const bool shown = game->ShowVideoReward(
        Template::AdvertServedReason::Skip,
        [this, mission, &app] {
            // The reward moves the finish time to the present, which makes FlightRatio return 1.
            // It goes to the mission captured at the press, whatever is selected by the time the
            // video ends.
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
    // Game time stands still during the video. All three callbacks set the scale back to 1 and
    // lower the flag; one that left either out would keep the game frozen or the speed-up refused.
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
    // The speed stays on the animator after this duel; BattleOver puts it back to 1.
    if (Torvane::Ui::UiDataStorageNodeAnimator* dialog = d.battleDialogAnimator.Get())
        dialog->animatorSpeedValue.SetValue(speed);
    if (Torvane::Ui::UiDataStorageNodeAnimator* duel = d.battleAnimator.Get())
        duel->stringIntValue.SetValue({"Number", game->App().GetRandom().Range(0, 6)});
    AnimatorBool(d.battleAnimator.Get(), "Plane", true);
    // The number left belongs to the side that lost the unit: 3 with a fallen attacker means 3
    // attackers remain, and the defenders' count is untouched.
    if (attackerFell)
        shownAttackers = unitsLeft;
    else
        shownDefenders = unitsLeft;
    shownReinforcements = reinforcementsLeft;
    SetText(d.battleLog.Get(), attackerFell ? Text("duel_lost") : Text("duel_won"));
    ShowChoice();
    AnimatorTrigger(d.battleDialogAnimator.Get(), attackerFell ? "Lose" : "Win");
    // The next duel must not be reported before this completion has run, because its wait would
    // replace this one and the completion would be lost.
    AfterDialogAnimation(0, std::move(completion));
}

void WarMenuPanel::BattleOver(bool won) {
    UiDataPanelWarMenu& d = *data;
    if (Torvane::Ui::UiDataStorageNodeAnimator* dialog = d.battleDialogAnimator.Get())
        dialog->animatorSpeedValue.SetValue(1.0f);
    AnimatorBool(d.battleAnimator.Get(), "Plane", true);
    AnimatorTrigger(d.battleDialogAnimator.Get(), won ? "BattleWon" : "BattleLost");
    // The beaten side is shown at zero whatever the last duel left on display; the winner keeps
    // its count.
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
        // Survivors are the winner's, so the total is built from the winner's own losses. Here 5
        // left after 3 lost reads "5/8"; in the losing branch the same sum is made with the
        // defenders.
        SetText(d.rackupSurvivors.Get(), fmt::format("{}/{}", survivors, attackersDestroyed + survivors));
        SetText(d.rackupTip.Get(), "");
    } else {
        SetText(d.rackupContinueText.Get(), Shown("loc_war_continue"));
        SetText(d.rackupTitle.Get(), Shown("loc_war_rackup_loss"));
        SetText(d.rackupSurvivors.Get(), fmt::format("{}/{}", survivors, defendersDestroyed + survivors));
        SetText(d.rackupTip.Get(),
                Shown(fmt::format("loc_war_rackup_tip_{}", game->App().GetRandom().Range(0, 5))));
        // A lost attack still wears the mission down for the next try: 8 defenders with 6
        // destroyed leave 2. At least one remains, even when as many or more were destroyed as the
        // mission itself held.
        mission.SetNewDefenderAmount(std::max(mission.DefenderAmount() - defendersDestroyed, 1));
    }
    RefreshMap();
}

void WarMenuPanel::ContinueRackup() {
    game->ShowDispatch();
    if (War().IsInWar()) {
        // Closed before the check for arrivals: a battle dialog opened by that check would
        // otherwise count as already open, and closing afterwards would take it away again.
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
        // The row holds the bonus as a fraction, so 0.25 reads "+25%".
        SetText(data->warRackupReward.Get(),
                fmt::format("+{:.0f}% {}", row.rewardValue * 100, Text("income")));
    }
    SetToggle(data->warRackupToggle.Get(), true);
    AnimatorTrigger(data->battleDialogAnimator.Get(), "WarWon");
}

// The war list comes up before the dialog goes, so that the screen does not pass through closed.
void WarMenuPanel::ContinueWarRackup() {
    SetToggle(data->warRackupToggle.Get(), false);
    OpenWarList();
    CloseDialog();
    War().FirstWarRackupCollected = true;
}

// Puts the open dialog back into flight without opening it anew, so the selection, the choice and
// the counts stay as they are. With the selector at Deployed, ReadyStep does not start a battle.
void WarMenuPanel::RearmBattleDialog() {
    data->battleState->SetCurrentState(MissionState::Deployed);
    AnimatorBool(data->battleDialogAnimator.Get(), "Battle", false);
    AnimatorTrigger(data->battleDialogAnimator.Get(), "Reset");
    AnimatorBool(data->battleDialogAnimator.Get(), "Travelling", true);
}

} // namespace Game
