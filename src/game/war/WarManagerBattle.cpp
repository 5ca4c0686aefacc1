// Battles, their odds and the rewards of winning.

#include "data/save/SaveGameManager.h"
#include "engine/base/Errors.h"
#include "game/war/WarManager.h"
#include "game/war/WarOdds.h"

#include <algorithm>
#include <memory>

namespace Game {

float WarManager::GetNewWeight(int attackers, int defenders) const {
    return WarOdds::GetNewWeight(attackers, defenders, data.tuning);
}

int WarManager::BattlesWon() const { return Save().GetInt(BattlesWonKey, 0); }
int WarManager::BattlesLost() const { return Save().GetInt(BattlesLostKey, 0); }

// The battle is fought by the aircraft that flew to it, whichever way its dialog was opened.
void WarManager::StartBattle() {
    // One battle runs at a time, and front() below needs a mission that has arrived. A second call
    // while a battle runs is ignored.
    if (battleRunning || missionsAtDestination.empty())
        return;
    WarMission& mission = *missionsAtDestination.front();
    // The number sent is kept in a field because BattleOver gets only the survivors and subtracts
    // them from it to find the losses.
    attackersOnMission = mission.QuantityOnMission();
    battleRunning = true;
    battleRoutine = StartRoutine(Battle(attackersOnMission, mission.DefenderAmount(),
                                        mission.GetReinforcementNumbers(), mission.GetReinforcingMissions()));
}

// Fights one unit at a time until either side reaches zero, waiting for the screen after each
// loss. The vector is taken by value because the routine is suspended between frames and needs its
// own copy.
Engine::Routine WarManager::Battle(int attackers, int defenders, int reinforcements,
                                   std::vector<WarMission*> reinforcing) {
    int a = attackers;
    int d = defenders;
    int r = reinforcements;
    int destroyed = 0;
    // Settled once from the starting numbers, with reinforcements counted as defenders. It acts
    // only when one attacker is left, where it raises p to 1, so a heavy favourite does not lose
    // its last aircraft to a bad roll.
    const bool willDefinitelyWin = WarOdds::CalculateWinPercentage(attackers, defenders + reinforcements) >
                                   static_cast<double>(DefiniteWinChance);
    co_await Engine::Seconds(1);
    while (a > 0 && d > 0) {
        while (battlePaused)
            co_await Engine::NextFrame();
        // The animation quickens by a tenth for each unit lost: 5 losses give 1.5, and from 15 on
        // it stays at 2.5. When either side is below three it drops back to 1.
        const float speed =
            a < 3 || d < 3 ? 1.0f : std::min(1.0f + static_cast<float>(destroyed) / 10.0f, 2.5f);
        // Each round has its own flag, shared with the screen's callback, so the flag stays alive
        // for as long as either side holds it.
        auto done = std::make_shared<bool>(false);
        float p = GetNewWeight(a, d);
        if (willDefinitelyWin && a == 1)
            p = 1;
        if (currentWar && currentWar->TutorialWar()) {
            const bool firstWar = currentWar->WarId() == FirstTutorialWarId;
            if (firstWar && services->TutorialEnabled()) {
                // Neither count has changed yet, so this is the first exchange and p is 0 to cost
                // the player a plane. That lowers a, so every later exchange takes the other
                // branch with p at 1.
                if (a == attackers && d == defenders) {
                    FirstPlaneLost = true;
                    services->AdvanceTutorial();
                    p = 0;
                } else {
                    FirstPlaneBeat = true;
                    services->AdvanceTutorial();
                    p = 1;
                }
            } else {
                // Without the guided tutorial the first war still gets p of 1, while other
                // tutorial wars get a fixed 0.75 in place of the computed odds.
                p = firstWar ? 1.0f : 0.75f;
            }
        }
        const float roll = services->RandomValue();
        // p is the attackers' chance in this exchange: a roll above it costs them a unit, any
        // other roll costs the defenders one.
        if (roll > p) {
            --a;
            ++destroyed;
            // The last loss is not animated here, since zero ends the loop and the result screen
            // follows. With no screen the fight runs through without waiting.
            if (a >= 1 && screen) {
                screen->UnitDestroyed(true, a, r, speed, [done] { *done = true; });
                while (!*done)
                    co_await Engine::NextFrame();
            }
        } else {
            // Reinforcements fall before the defenders do, and d alone ends the loop: with 2
            // defenders and 1 reinforcement the attackers must win three exchanges.
            if (r >= 1)
                --r;
            else
                --d;
            ++destroyed;
            if (d >= 1 && screen) {
                screen->UnitDestroyed(false, d, r, speed, [done] { *done = true; });
                while (!*done)
                    co_await Engine::NextFrame();
            }
        }
    }
    if (currentWar && currentWar->WarId() == FirstTutorialWarId)
        FirstWarWon = true;
    // The war may end inside, and what stops the flights must not stop this routine while it runs.
    battleRoutine = {};
    // battleRunning stays true until BattleOver returns, so neither StartBattle nor a dispatch
    // result can get in while the outcome is booked.
    BattleOver(a, d, std::move(reinforcing));
    battleRunning = false;
}

void WarManager::BattleOver(int attackersLeft, int defendersLeft, std::vector<WarMission*> reinforcing) {
    WarMission& mission = *missionsAtDestination.at(0);
    // The list holds pointers, so the mission reference taken above stays good after its entry is
    // removed.
    missionsAtDestination.erase(missionsAtDestination.begin());
    const int attackersDestroyed = attackersOnMission - attackersLeft;
    const int defendersDestroyed =
        mission.DefenderAmount() + mission.GetReinforcementNumbers() - defendersLeft;
    // With 10 aircraft sent and 4 left, this reports 6 destroyed and 4 coming home.
    services->ReturnAircraft(mission.AttackerType(), attackersDestroyed, attackersLeft);
    const std::string where = Game::Name(mission.Id()) + "_" + mission.AreaId();
    const std::string warId = mission.WarId();
    // Each exchange removes one unit from one side, so both sides cannot reach zero together. The
    // survivors passed on are the winner's: defenders here, attackers in the other branch.
    if (attackersLeft < 1) {
        services->LogDesignEvent(
            {"Mission Failed", where, "planes lost " + std::to_string(attackersDestroyed), warId});
        mission.MissionFailed();
        StartRoutine(HandleBattleComplete(false, defendersDestroyed, attackersDestroyed, defendersLeft,
                                          reinforcing, &mission));
        Save().SetInt(BattlesLostKey, BattlesLost() + 1);
    } else {
        services->LogDesignEvent(
            {"Mission Complete", where, "planes lost " + std::to_string(attackersDestroyed), warId});
        MissionComplete(mission);
        StartRoutine(HandleBattleComplete(true, defendersDestroyed, attackersDestroyed, attackersLeft,
                                          reinforcing, &mission));
        Save().SetInt(BattlesWonKey, BattlesWon() + 1);
    }
    // Checked again because completing the mission may have ended the war.
    if (currentWar)
        CheckForMissingPlanes();
}

Engine::Routine WarManager::HandleBattleComplete(bool won, int defendersDestroyed, int attackersDestroyed,
                                                 int survivors, std::vector<WarMission*> reinforcing,
                                                 WarMission* mission) {
    if (screen)
        screen->BattleOver(won);
    co_await Engine::NextFrame();
    // The screen is tested a second time because it may have gone during the frame's wait.
    if (screen)
        screen->OpenRackup(defendersDestroyed, attackersDestroyed, survivors, won, reinforcing, *mission);
}

void WarManager::ReplayLastBattle() {
    // Takes back the defeat that BattleOver counted, so this is meant to be called only after a
    // lost battle.
    Save().SetInt(BattlesLostKey, BattlesLost() - 1);
    if (screen)
        screen->RearmBattleDialog();
    services->LoadInventoryState();
    StartMission(savedMissionId, savedAreaId, savedAircraftId, savedMissionNumber, savedQuantity);
    // Sets the arrival time to now, so the repeated sortie has no flight left to wait for.
    if (WarMission* mission = CurrentMission())
        mission->SetTimeDeploymentFinishes(Now());
}

// Rewards.

void WarManager::CheckForMissionReward(const WarMission& mission) {
    const MissionArchetype& archetype = GetMissionArchetypeById(mission.Id());
    const double soft = services->OfflineReward(archetype.secondsWorthOfValue);
    // The hard currency is paid only when the offline reward comes to nothing; a mission never
    // pays both.
    if (soft > 0)
        services->AddCurrency(soft);
    else
        services->AddHardCurrency(archetype.hardCurrencyReward);
}

float WarManager::Multiplier(const std::vector<const WarRow*>& list, bool thisRun) const {
    float total = 0;
    for (const WarRow* row : list) {
        const War& war = GetWarById(row->warId);
        const auto n = static_cast<float>(war.NumberOfTimesComplete());
        const auto reward = static_cast<float>(row->rewardValue);
        const auto diminish = static_cast<float>(row->diminishValue);
        const auto floor = static_cast<float>(row->diminishLowerCap);
        const float repeats = std::max(n - 1.0f, 0.0f);
        // With n 3, reward 10, diminish 2 and floor 5, the lifetime sum adds 10 * 3 - 2 * 2 = 26
        // and this run adds 10 - 4 = 6. At n 5 this run would give 2, so the floor of 5 applies.
        total += std::max((thisRun ? reward : reward * n) - repeats * diminish, floor);
    }
    return total;
}

float WarManager::DominationRewardMultiplier() {
    // A cached value of about 1 means not worked out yet, so it is recomputed until some war adds
    // to it. After that it is kept, and must be set back to 1 when the completed wars change.
    if (cachedDominationRewardMultiplier - 1.0f >= epsilon)
        return cachedDominationRewardMultiplier;
    cachedDominationRewardMultiplier = 1.0f + Multiplier(CompletedWarList(), false);
    return cachedDominationRewardMultiplier;
}

float WarManager::CurrentRunRewardMultiplier() {
    if (cachedDominationRewardMultiplierThisRun - 1.0f >= epsilon)
        return cachedDominationRewardMultiplierThisRun;
    cachedDominationRewardMultiplierThisRun = 1.0f + Multiplier(CompletedWarListThisRun(), true);
    return cachedDominationRewardMultiplierThisRun;
}

float WarManager::DominationMultiplierMinusCurrentRunToDisplay() {
    // Multipliers of 1.5 overall and 1.2 for this run show as 30, the percentage earned before
    // this run.
    return (DominationRewardMultiplier() - CurrentRunRewardMultiplier()) * 100.0f;
}

const std::vector<const WarRow*>& WarManager::CompletedWarList() {
    // Here an empty list counts as built, unlike the multipliers, so it is not gathered again
    // until the cache is cleared.
    if (!cachedCompletedWarList)
        cachedCompletedWarList = GetListOfWarsThatHaveBeenCompleted();
    return *cachedCompletedWarList;
}

const std::vector<const WarRow*>& WarManager::CompletedWarListThisRun() {
    if (!cachedCompletedWarListThisRun)
        cachedCompletedWarListThisRun = GetListOfWarsCompleteThisRun();
    return *cachedCompletedWarListThisRun;
}

std::vector<const WarRow*> WarManager::GetListOfWarsThatHaveBeenCompleted() const {
    std::vector<const WarRow*> list;
    // The list points at the data rows and does not copy them, so those rows must outlive the
    // cached list.
    for (const auto& war : wars)
        if (war->NumberOfTimesComplete() > 0)
            list.push_back(&GetWarData(war->WarId()));
    return list;
}

std::vector<const WarRow*> WarManager::GetListOfWarsCompleteThisRun() const {
    std::vector<const WarRow*> list;
    for (const auto& war : wars)
        if (war->CompleteInThisRun())
            list.push_back(&GetWarData(war->WarId()));
    return list;
}

} // namespace Game
