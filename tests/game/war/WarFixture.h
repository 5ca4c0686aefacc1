#pragma once

#include "data/DataTestApp.h"
#include "data/save/SaveGameManager.h"
#include "engine/object/SceneObject.h"
#include "game/war/WarManager.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace WarTests {

using namespace Game;

/// A stand-in for the game around the campaign: hangars as plain counts, a settable clock and
/// scripted dice.
class FakeServices : public WarServices {
public:
    explicit FakeServices(Torvane::SaveGameManager& save) : save(save) {}

    Torvane::SaveGameManager& SaveStore() override { return save; }
    double RealEpochSeconds() override { return now; }
    float RandomValue() override {
        // Without a script each roll is 0.5, which keeps a test repeatable. Scripted rolls are
        // used up in order, one for each call.
        if (rolls.empty())
            return 0.5f;
        const float roll = rolls.front();
        rolls.pop_front();
        return roll;
    }
    int RandomRange(int low, int high) override {
        if (ranges.empty())
            return low;
        const int value = ranges.front();
        ranges.pop_front();
        // The upper bound is exclusive: for a range of 0 to 100 a scripted 99 stays 99, while for
        // 0 to 10 it becomes 9. The range must hold at least one value, as std::clamp needs its
        // bounds in order.
        return std::clamp(value, low, high - 1);
    }
    void LogDesignEvent(const std::vector<std::string>& parts) override { events.push_back(parts); }
    double OfflineReward(int seconds) override { return seconds * earningPerSecond; }
    void AddCurrency(double amount) override { currency += amount; }
    void AddHardCurrency(double amount) override { hardCurrency += amount; }
    // Unlike AddCurrency this also notes the source, so a test can count soft currency awards. The
    // hard currency award below notes none.
    void AwardCurrency(double amount, const std::string& source, const std::string&) override {
        currency += amount;
        sources.push_back(source);
    }
    void AwardHardCurrency(double amount, const std::string&, const std::string&) override {
        hardCurrency += amount;
    }
    bool TutorialEnabled() override { return tutorial; }
    void AdvanceTutorial() override { ++tutorialSteps; }
    void SetWarMenuFirstOpen(bool value) override { warMenuFirstOpen = value; }
    void HideHangarMenuTutorial() override {}
    bool HasAirfield() override { return airfield; }
    bool HangarUnlockedOrEver(AircraftId type) override { return unlocked[static_cast<std::size_t>(type)]; }
    bool AnyHangarUnlocked() override {
        return std::any_of(unlocked.begin(), unlocked.end(), [](bool each) { return each; });
    }
    void Deploy(AircraftId type, int quantity) override {
        int& have = ready[static_cast<std::size_t>(type)];
        // Checked before anything changes, so a refused launch leaves the count as it was. On
        // success only the ready count drops, because aircraft in flight still occupy their slots.
        if (have < quantity)
            throw Engine::InvalidOperationError("Not enough aircrafts to deploy");
        have -= quantity;
    }
    // Survivors become ready again, and the destroyed give up their slots. With six owned, a
    // flight of two that is lost leaves 4 ready and 4 occupied; a flight of two that survives
    // brings both counts back to 6.
    void ReturnAircraft(AircraftId type, int destroyed, int returned) override {
        ready[static_cast<std::size_t>(type)] += returned;
        occupied[static_cast<std::size_t>(type)] -= destroyed;
        returns.push_back({destroyed, returned});
    }
    std::array<int, AircraftIdCount> ReadyAircraft() override { return ready; }
    std::array<int, AircraftIdCount> AllAircraft() override { return occupied; }
    void SaveInventoryState() override { savedReady = ready; }
    void LoadInventoryState() override {
        // Fills in only the types that have no ready aircraft. With 4 saved, a count of 0 becomes
        // 4, but a count of 1 stays 1.
        for (std::size_t i = 0; i < ready.size(); ++i)
            if (ready[i] == 0 && savedReady[i] != 0)
                ready[i] = savedReady[i];
    }

    /// Gives `count` ready aircraft of a type, in hangars of their own.
    void Give(AircraftId type, int count) {
        // Adds to what is there, so a second call with the same type raises the counts further.
        ready[static_cast<std::size_t>(type)] += count;
        occupied[static_cast<std::size_t>(type)] += count;
        unlocked[static_cast<std::size_t>(type)] = true;
    }
    [[nodiscard]] int Ready(AircraftId type) const { return ready[static_cast<std::size_t>(type)]; }
    [[nodiscard]] int Owned(AircraftId type) const { return occupied[static_cast<std::size_t>(type)]; }

    Torvane::SaveGameManager& save;
    double now = 1'000'000;
    std::deque<float> rolls;
    std::deque<int> ranges;
    std::vector<std::vector<std::string>> events;
    std::vector<std::string> sources;
    // One pair for each ReturnAircraft call: destroyed first, then returned.
    std::vector<std::pair<int, int>> returns;
    double earningPerSecond = 10;
    double currency = 0, hardCurrency = 0;
    bool tutorial = false;
    int tutorialSteps = 0;
    bool warMenuFirstOpen = false;
    bool airfield = true;
    // Set by Give and not cleared when the aircraft are lost. Like the counts below, it is indexed
    // by the numeric value of AircraftId.
    std::array<bool, AircraftIdCount> unlocked{};
    std::array<int, AircraftIdCount> ready{}, occupied{}, savedReady{};
};

/// A war screen that records what it is asked to show; each duel's animation ends at once unless
/// `holdDuels` keeps it.
class FakeScreen : public WarScreen {
public:
    WarMenuState MenuState() const override { return menu; }
    WarMenuDialogState DialogState() const override { return dialog; }
    bool DispatchMissionOpen() const override { return dispatchMissionOpen; }
    void OpenWarList() override { menu = WarMenuState::WarList; }
    void OpenWarMap() override { menu = WarMenuState::Map; }
    void CloseMap() override { menu = WarMenuState::None; }
    void OpenDispatchMenu() override { menu = WarMenuState::Dispatch; }
    void OpenBattleDialog(MissionId id, const std::string& areaId, int, int attackers) override {
        dialog = WarMenuDialogState::Battle;
        // Packs the call into one string, such as "M_Cap_City_01@area_1 x3" for three attackers,
        // so that one comparison checks mission, area and flight size.
        battleDialogs.push_back(Name(id) + "@" + areaId + " x" + std::to_string(attackers));
    }
    void ShowReinforcements() override {}
    void OpenObjectives(const std::vector<WarObjective*>&) override {
        dialog = WarMenuDialogState::Objectives;
    }
    void UnitDestroyed(bool attackerFell, int, int, float speed, std::function<void()> completion) override {
        losses.push_back(attackerFell ? 'A' : 'D');
        speeds.push_back(speed);
        // When it is not held, the completion runs inside this call, so the battle can go on
        // before UnitDestroyed returns. The loss and its speed are therefore recorded first, which
        // keeps the lists in the order of the duels.
        if (holdDuels)
            held = std::move(completion);
        else
            completion();
    }
    void BattleOver(bool won) override { results.push_back(won); }
    void OpenRackup(int defendersDestroyed, int attackersDestroyed, int survivors, bool won,
                    const std::vector<WarMission*>&, WarMission&) override {
        // Leaves the dialog state alone: after a battle it stays Battle until the test calls
        // CloseDialog.
        rackups.push_back({defendersDestroyed, attackersDestroyed, survivors, won});
    }
    void RearmBattleDialog() override {}
    void OpenDispatchRackup(const DispatchResult& result) override {
        dialog = WarMenuDialogState::DispatchRackup;
        dispatchResults.push_back(result.dispatchId);
    }
    void RefreshDispatchList() override {}
    void UpdateDispatchProgressSlider(const std::string&, float) override {}
    void SetupInventory() override {}
    void SetEnabled(bool) override {}

    /// The player leaves the dialog.
    void CloseDialog() { dialog = WarMenuDialogState::None; }

    struct Rackup {
        int defendersDestroyed, attackersDestroyed, survivors;
        bool won;
    };
    WarMenuState menu = WarMenuState::None;
    WarMenuDialogState dialog = WarMenuDialogState::None;
    bool dispatchMissionOpen = false;
    bool holdDuels = false;
    // The completion of the duel being held. The test calls it to let the battle go on, and
    // another held duel would replace it.
    std::function<void()> held;
    std::vector<std::string> battleDialogs;
    std::vector<char> losses;
    std::vector<float> speeds;
    std::vector<bool> results;
    std::vector<Rackup> rackups;
    std::vector<std::string> dispatchResults;
};

/// A campaign on a hand-stepped clock: wall time and frames move together.
class WarTest : public DataTest::AppTest {
protected:
    // The manager goes before the stand-ins it uses.
    void TearDown() override {
        // Destroyed at once and not at a later frame, so the manager is gone while services and
        // screen still exist. The check covers a test that did not start a war.
        if (war)
            app.DestroyImmediate(war->GetSceneObject());
        war = nullptr;
        AppTest::TearDown();
    }

    // A mission that can be launched from the start: ten seconds of flight by default, 60 seconds
    // to replenish, and a reward worth 30 seconds of earnings, which is 300 at the fake's rate.
    static MissionArchetype Archetype(MissionId id, MissionType type, AircraftId attacker, int defenders,
                                      double flight = 10) {
        MissionArchetype row;
        row.missionId = id;
        row.missionType = type;
        row.attackerId = attacker;
        row.startingDefenders = defenders;
        row.deploymentDuration = flight;
        row.replenishmentDuration = 60;
        row.secondsWorthOfValue = 30;
        row.revealedAtStart = true;
        row.completeOnce = true;
        return row;
    }
    static WarAreaRow Area(const std::string& war, const std::string& area, std::vector<MissionId> ids) {
        WarAreaRow row;
        row.warId = war;
        row.areaId = area;
        for (std::size_t i = 0; i < ids.size(); ++i)
            row.missions[i] = ids[i];
        return row;
    }
    static ObjectiveRow Objective(const std::string& id, std::vector<MissionId> ids) {
        ObjectiveRow row;
        row.objectiveId = id;
        for (std::size_t i = 0; i < ids.size(); ++i)
            row.missions[i] = ids[i];
        return row;
    }
    static WarTuning EvenTuning() { return {0.0f, 1.0, 1.0f, 3600}; }

    /// Two small wars: "w1" with a recon and a city (the objective), "w2" with one fighter base.
    static WarData TwoWars() {
        WarData data;
        data.tuning = EvenTuning();
        // Tests change these rows by position, missions[0] being the recon and missions[1] the
        // city, so their order has to stay.
        data.missions = {
            Archetype(MissionId::M_Rec_Low_01, MissionType::Rec_LowAltitude, AircraftId::Recon1_Low, 2),
            Archetype(MissionId::M_Cap_City_01, MissionType::Cap_City, AircraftId::Invasion1_Para, 3),
            Archetype(MissionId::M_Atk_BasicFighterAirfield_01, MissionType::Atk_BasicFighterAirfield,
                      AircraftId::AirSup1_Strike, 2)};
        WarRow first;
        first.warId = "w1";
        first.mapId = "map_a";
        first.warUnlockDependency = AircraftId::Invasion1_Para;
        first.primaryObjectiveId = "take_city";
        // One completion of this war raises the domination multiplier from 1 to 1.5.
        first.rewardValue = 0.5;
        first.diminishValue = 0.1;
        first.diminishLowerCap = 0.2;
        first.warAreas = {Area("w1", "area_1", {MissionId::M_Rec_Low_01, MissionId::M_Cap_City_01})};
        WarRow second;
        second.warId = "w2";
        second.mapId = "map_b";
        second.warUnlockDependency = AircraftId::AirSup1_Strike;
        second.primaryObjectiveId = "take_base";
        second.rewardValue = 0.25;
        second.warAreas = {Area("w2", "area_1", {MissionId::M_Atk_BasicFighterAirfield_01})};
        data.wars = {first, second};
        data.objectives = {Objective("take_city", {MissionId::M_Cap_City_01}),
                           Objective("take_base", {MissionId::M_Atk_BasicFighterAirfield_01})};
        // Three groups with one row each, so the first draw can only give d1, d2 and d3. An errand
        // pays 60 seconds of earnings and is back after 120 seconds; only d1 adds hard currency.
        data.dispatches = {
            {"d1", 1, 60, 5, 100, 120}, {"d2", 2, 60, 0, 100, 120}, {"d3", 3, 60, 0, 100, 120}};
        data.powers = {{AircraftId::Recon1_Low, 10}, {AircraftId::Invasion1_Para, 50}};
        return data;
    }

    /// `TwoWars` with "w1" become the tutorial's first war.
    static WarData TwoWarsWithTheTutorialFirst() {
        WarData data = TwoWars();
        data.wars[0].warId = "war_01_tutorial";
        data.wars[0].isTutorial = true;
        // The area rows carry the war's id as well, so they have to change together with the war.
        for (WarAreaRow& area : data.wars[0].warAreas)
            area.warId = "war_01_tutorial";
        return data;
    }

    WarManager& Start(WarData data) {
        // A second call in the same test sets up the existing manager again instead of making
        // another, so tests can start over in a loop.
        if (!war) {
            war = &Engine::SceneObject::Create("War").AddComponent<WarManager>();
        }
        war->Setup(services, std::move(data));
        war->AttachScreen(&screen);
        return *war;
    }
    /// A fresh manager over the same saved game, as at the next launch.
    WarManager& Relaunch(WarData data) {
        // This Destroy is followed by a frame, so that the old manager is gone before Start makes
        // a new one over the same save.
        if (war)
            app.Destroy(war->GetSceneObject());
        war = nullptr;
        Frame();
        return Start(std::move(data));
    }
    /// Moves the clock on by `seconds`, three frames per second of it, and runs one more frame.
    void Pass(double seconds) {
        // Pass(11) moves the wall clock 11 seconds and runs 33 frames of a third of a second. The
        // clock moves first, so the frames see the new time. A part of a second counts as a whole
        // one: 2.5 makes three steps.
        for (double t = 0; t < seconds; t += 1) {
            services.now += 1;
            for (int i = 0; i < 3; ++i)
                app.RunFrame(1.0 / 3);
        }
        app.RunFrame(1.0 / 60);
    }
    // Moves frame time only; services.now stays where it is. Three frames are a twentieth of a
    // second.
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            app.RunFrame(1.0 / 60);
    }

    // Has to stand before services, which takes a reference to it: members are initialised in the
    // order they are declared.
    Torvane::SaveGameManager& save =
        Engine::SceneObject::Create("Save").AddComponent<Torvane::SaveGameManager>();
    FakeServices services{save};
    FakeScreen screen;
    // Not owned here: the manager is a component and goes with its scene object.
    WarManager* war = nullptr;
};

} // namespace WarTests
