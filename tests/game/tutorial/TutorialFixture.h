/*
 * Surrounds a real TutorialController with a fake game, a fake war and a manually driven
 * application, so that a test decides every answer the tutorial gets and can read back every order
 * it gives. A test fills the fakes' fields, builds steps and phases from small assets, calls Start
 * to hand the fake game to the controller, and then moves time on with Frames. Results show up as
 * text in the fakes' `calls`, as names in the shared `log`, or as the id of the current step. The
 * fakes mostly record without reacting: an order to close a menu, for instance, does not change
 * the menu flags, so the test must set the consequence itself.
 */
#pragma once

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/input/Input.h"
#include "game/tutorial/TutorialConditions.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialGame.h"
#include "game/tutorial/TutorialPhase.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace TutorialTest {

/// The game as the tutorial sees it, with every answer in a public field and every order kept in
/// `calls` as "Name value".
class FakeGame : public Game::Tutorial::TutorialGame {
public:
    std::map<std::string, int> store;
    // Counts the calls of StoreInt, also those that write an unchanged value. Save is not counted
    // here but written into `calls`.
    int saves = 0;
    std::vector<std::vector<std::string>> events;
    std::vector<std::string> calls;
    std::map<std::string, std::string> texts; // "sheet/key" -> text
    double currency = 0, initialCurrency = 25, aircrew = 0;
    // This and the other maps read with [] answer false or 0 for a key nobody has set, so a test
    // fills in only what it needs.
    std::map<Template::AreaId, bool> unlocked;
    std::map<Template::AreaId, double> unlockCost;
    std::map<std::string, int> levels;                   // "Upgrade/area" -> level
    std::map<std::pair<std::string, int>, double> costs; // ("Upgrade/area", level) -> cost
    // The defaults here and below describe a quiet game: no recruit, no menu, but an airfield that
    // is set up already.
    bool warMenuFirstOpen = false, blockingMenus = false, busUnloading = false;
    Game::Tutorial::FirstCharacterKind firstCharacter = Game::Tutorial::FirstCharacterKind::None;
    bool firstExiting = false, soldierTraining = false, airfieldInitialised = true;
    Engine::Transform* firstTransform = nullptr;
    // Three separate counts by aircraft type. AircraftHeldOrDue adds them up: 2 ready, 1 away and
    // 1 ordered give 4.
    std::map<Game::AircraftId, int> ready, away, orders;
    // The three flags are independent, so a menu halfway through its slide can be shown as open
    // but neither fully opened nor fully closed.
    bool menuOpen = false, menuFullyOpened = false, menuFullyClosed = true;
    bool menusRefuse = false; // as while a menu slides
    // The element pointers are borrowed, and null stands for an element that is not there.
    Engine::RectTransform* upgradeButton = nullptr;
    Engine::RectTransform* closeButton = nullptr;
    Engine::RectTransform* areaButton = nullptr;
    std::map<std::string, Engine::RectTransform*> tagged;

    // Builds the key that both `levels` and `costs` use, for example
    // "ProcessingCapacity1/Area_Gym". A test that fills them by hand must write the same form.
    static std::string Key(Template::IdleUpgrade upgrade, const std::string& id) {
        return Template::Name(upgrade) + "/" + id;
    }
    void Call(const std::string& what) { calls.push_back(what); }
    void Call(const std::string& what, double value) {
        std::string text = std::to_string(value);
        // std::to_string gives six decimals, so 0.5 arrives as "0.500000" and is cut to "0.5". The
        // decimal point stops the trimming, which keeps the zero of 10: "10.000000" becomes "10.".
        text.erase(text.find_last_not_of('0') + 1);
        // A whole number is left with a bare point, which goes too: "1." becomes "1". Flags are
        // converted to double on the way in, so true is recorded as 1 and false as 0.
        if (text.back() == '.')
            text.pop_back();
        calls.push_back(what + " " + text);
    }
    // Matches the whole text, value included: "SetZoomLevel" does not find "SetZoomLevel 5". For
    // order or repetition, look into `calls` itself.
    [[nodiscard]] bool Called(const std::string& what) const {
        return std::find(calls.begin(), calls.end(), what) != calls.end();
    }

    int StoredInt(const std::string& key, int fallback) override {
        // A lookup that inserts nothing, so that a stored 0 stays different from a missing key,
        // which gives the fallback.
        const auto found = store.find(key);
        return found == store.end() ? fallback : found->second;
    }
    void StoreInt(const std::string& key, int value) override {
        store[key] = value;
        ++saves;
    }
    void LogDesignEvent(const std::vector<std::string>& parts) override { events.push_back(parts); }
    void Save() override { Call("Save"); }
    double Currency() override { return currency; }
    // Changes the balance instead of recording an order, so a test checks `currency` and finds
    // nothing in `calls`. SetAircrew works the same way.
    void SetCurrency(double value) override { currency = value; }
    double InitialCurrency() override { return initialCurrency; }
    bool AreaUnlocked(Template::AreaId area) override { return unlocked[area]; }
    double AreaUnlockCost(Template::AreaId area) override { return unlockCost[area]; }
    int UpgradeLevel(Template::IdleUpgrade upgrade, const std::string& id) override {
        return levels[Key(upgrade, id)];
    }
    double UpgradeCost(Template::IdleUpgrade upgrade, const std::string& id, int level) override {
        // The level is part of the key, so each level needs its own cost; one left out costs 0.
        return costs[{Key(upgrade, id), level}];
    }
    bool OpenPanel(Template::AreaId area) override {
        Call("OpenPanel " + Template::Name(area));
        // The attempt is recorded even when it is refused, which lets a test count the retries.
        return !menusRefuse;
    }
    bool OpenPanel(const std::string& panel) override {
        Call("OpenPanel " + panel);
        return !menusRefuse;
    }
    void RefreshData() override { Call("RefreshData"); }
    bool WarMenuFirstOpen() override { return warMenuFirstOpen; }
    std::string Localise(const std::string& key, const std::string& sheet) override {
        const auto found = texts.find(sheet + "/" + key);
        // A missing text yields a visible marker: key "hello" in sheet "Ftue" gives
        // "loc_Ftue_hello", while the text itself would be stored under "Ftue/hello".
        return found == texts.end() ? "loc_" + sheet + "_" + key : found->second;
    }
    std::string CurrentWorldId() override { return "world_01"; }
    void SetInputEnabled(bool enabled) override { Call("SetInputEnabled", enabled); }
    void SetSettingsButtonEnabled(bool enabled) override { Call("SetSettingsButtonEnabled", enabled); }
    void ShowUIButtons(bool show) override { Call("ShowUIButtons", show); }
    void SetUIButtonsEnabled(bool enabled) override { Call("SetUIButtonsEnabled", enabled); }
    void ShowPrestigeButton(bool shown) override { Call("ShowPrestigeButton", shown); }
    void ActivateWarButton() override { Call("ActivateWarButton"); }
    bool BlockingMenusOpen() override { return blockingMenus; }
    bool BusUnloading() override { return busUnloading; }
    void SetBusEnabled(bool enabled) override { Call("SetBusEnabled", enabled); }
    void BusTutorialArrive() override { Call("BusTutorialArrive"); }
    Game::Tutorial::FirstCharacterKind FirstCharacter() override { return firstCharacter; }
    bool FirstCharacterExitingWorld() override { return firstExiting; }
    Engine::Transform* FirstCharacterTransform() override { return firstTransform; }
    bool AnySoldierTraining() override { return soldierTraining; }
    void SetSoldierAgentsActive(bool active) override { Call("SetSoldierAgentsActive", active); }
    void SetAllAgentsPaused(bool paused) override { Call("SetAllAgentsPaused", paused); }
    void PauseTraining(bool pause) override { Call("PauseTraining", pause); }
    void PauseEntrance(bool pause) override { Call("PauseEntrance", pause); }
    void HackHangarCapacity() override { Call("HackHangarCapacity"); }
    void HackResetUpgrades() override { Call("HackResetUpgrades"); }
    bool AirfieldInitialised() override { return airfieldInitialised; }
    double Aircrew() override { return aircrew; }
    void SetAircrew(double value) override { aircrew = value; }
    void SetAircrewEnabled(bool enabled) override { Call("SetAircrewEnabled", enabled); }
    int ReadyAircraft(Game::AircraftId type) override { return ready[type]; }
    int ActiveOrders(Game::AircraftId type) override { return orders[type]; }
    int AircraftHeldOrDue(Game::AircraftId type) override { return ready[type] + away[type] + orders[type]; }
    void SpeedupOrders(Game::AircraftId type) override { Call("SpeedupOrders " + Game::Name(type)); }
    void HackInventory(Game::AircraftId type, int count) override {
        // Only recorded: `ready` keeps its value, so a test that needs the planes to exist sets
        // them there.
        Call("HackInventory " + Game::Name(type), count);
    }
    void PanCamera(Engine::Transform& target, float duration) override {
        Call("PanCamera " + target.GetSceneObject().Name(), duration);
    }
    void FollowCamera(Engine::Transform& target, float duration, bool overwrite) override {
        // The word comes before the duration, as in "FollowCamera Bus overwrite 1"; without it the
        // text is "FollowCamera Bus 1".
        Call("FollowCamera " + target.GetSceneObject().Name() + (overwrite ? " overwrite" : ""), duration);
    }
    void StopFollowing() override { Call("StopFollowing"); }
    void SetZoomLevel(float width) override { Call("SetZoomLevel", width); }
    void ResetZoomLevel() override { Call("ResetZoomLevel"); }
    void ResetZoomDamping() override { Call("ResetZoomDamping"); }
    bool MenuOpen() override { return menuOpen; }
    bool MenuFullyOpened() override { return menuFullyOpened; }
    bool MenuFullyClosed() override { return menuFullyClosed; }
    // Leaves menuOpen as it is. A step that waits for the menu to close goes on only after the
    // test clears that flag.
    void CloseMenu() override { Call("CloseMenu"); }
    void CloseAllMenus() override { Call("CloseAllMenus"); }
    // The same button is returned whichever upgrade is asked for, and AreaButton does likewise for
    // areas.
    Engine::RectTransform* UpgradeButton(Template::IdleUpgrade) override { return upgradeButton; }
    Engine::RectTransform* CloseButton() override { return closeButton; }
    Engine::RectTransform* AreaButton(Template::AreaId) override { return areaButton; }
    Engine::RectTransform* TaggedElement(const std::string& tag) override {
        const auto found = tagged.find(tag);
        return found == tagged.end() ? nullptr : found->second;
    }
    // The application's clock is not touched, so frames go on counting at their usual rate after a
    // recorded pause.
    void SetTimeScale(double scale) override { Call("SetTimeScale", scale); }
};

/// The war's flags and orders, as the tutorial reads and gives them.
class FakeWar : public Game::Tutorial::TutorialWar {
public:
    // No flag implies another: setting `won` leaves `complete` false, so a test sets each one it
    // needs.
    bool beat = false, lost = false, attack = false, battle = false, menuClosed = false, rackup = false,
         reward = false, won = false, complete = false;
    std::string warId;
    Engine::RectTransform* battleButton = nullptr;
    // A separate list from the game's, so the order between a war call and a game call cannot be
    // read from the two.
    std::vector<std::string> calls;
    bool FirstPlaneBeat() override { return beat; }
    bool FirstPlaneLost() override { return lost; }
    bool AttackButtonPressed() override { return attack; }
    bool BattleButtonPressed() override { return battle; }
    bool WarMenuClosed() override { return menuClosed; }
    bool FirstWarRackupCollected() override { return rackup; }
    bool FirstWarRewardCollected() override { return reward; }
    bool FirstWarWon() override { return won; }
    bool FirstWarComplete() override { return complete; }
    std::string CurrentWarId() override { return warId; }
    Engine::RectTransform* BattleButton() override { return battleButton; }
    Engine::RectTransform* FirstWarButton() override { return nullptr; }
    Engine::RectTransform* SecondWarButton() override { return nullptr; }
    void PauseBattle() override { calls.push_back("PauseBattle"); }
    void UnPauseBattle() override { calls.push_back("UnPauseBattle"); }
    void ResetCurrentWar() override { calls.push_back("ResetCurrentWar"); }
};

/// A condition that holds while its flag is set, and counts how often it was asked.
class Switch : public Game::Tutorial::TutorialCondition {
    VANTREL_TYPE(Switch, Game::Tutorial::TutorialCondition)
public:
    bool on = false;
    // Goes up with every question, whatever the answer, so a test can tell a condition that was
    // not asked from one that said no.
    int asked = 0;
    bool GetIsVerified(Game::Tutorial::TutorialController&) override {
        ++asked;
        return on;
    }
};

/// An action that writes its name into a shared log.
class Note : public Game::Tutorial::TutorialAction {
    VANTREL_TYPE(Note, Game::Tutorial::TutorialAction)
public:
    // Borrowed, and dereferenced by Execute without a check, so it must be set before the action
    // runs. The fixture's Log does that.
    std::vector<std::string>* log = nullptr;
    std::string text;
    void Execute(Game::Tutorial::TutorialController&) override { log->push_back(text); }
};

/// A tutorial object with phases built in code, on a manual clock.
class TutorialFixture : public ::testing::Test {
protected:
    // The flag is static and outlives a test, so a value left by the previous one would leak into
    // this one. The member initialisers have already added the controller by now, but Setup has
    // not been called yet.
    TutorialFixture() { Game::Tutorial::TutorialController::active = false; }

    // Conditions and actions keep the order in which they are passed. The same asset may be given
    // to several steps, which then share whatever it remembers.
    Game::Tutorial::TutorialState& Step(const std::string& id,
                                        std::vector<Game::Tutorial::TutorialCondition*> conditions = {},
                                        std::vector<Game::Tutorial::TutorialAction*> actions = {}) {
        auto& step = Engine::DataAsset::Create<Game::Tutorial::TutorialState>();
        step.id = id;
        for (auto* each : conditions)
            step.conditions.emplace_back(each);
        for (auto* each : actions)
            step.actions.emplace_back(each);
        return step;
    }

    Game::Tutorial::TutorialPhase& Phase(const std::string& name,
                                         std::vector<Game::Tutorial::TutorialState*> steps,
                                         std::vector<Game::Tutorial::TutorialCondition*> conditions = {}) {
        // Phases become components of the object that also carries the controller, added in the
        // order of the calls.
        auto& phase = object.AddComponent<Game::Tutorial::TutorialPhase>();
        phase.name = name;
        for (auto* each : steps)
            phase.states.emplace_back(each);
        for (auto* each : conditions)
            phase.phaseConditions.emplace_back(each);
        return phase;
    }

    template <typename T>
    T& Asset() {
        // Each call makes a new asset, so nothing remembered by a condition carries over from an
        // earlier one. The caller gets a reference and has nothing to delete.
        return Engine::DataAsset::Create<T>();
    }
    // Closed unless told otherwise; the test opens it later by setting `on` through the returned
    // reference.
    Switch& Gate(bool on = false) {
        auto& gate = Asset<Switch>();
        gate.on = on;
        return gate;
    }
    Note& Log(const std::string& text) {
        auto& note = Asset<Note>();
        note.log = &log;
        note.text = text;
        return note;
    }

    // Kept out of the constructor so that a test can first prepare the stored values, the phases
    // and the war that the controller should find.
    void Start() { controller->Setup(game); }
    // The length applies to each frame, not to the whole run: Frames(4, 0.25) passes one second.
    void Frames(int count, double seconds = 1.0 / 30) {
        for (int i = 0; i < count; ++i)
            app.RunFrame(seconds);
    }
    [[nodiscard]] std::string CurrentStep() const {
        auto* phase = controller->CurrentPhase();
        auto* step = phase ? phase->CurrentState() : nullptr;
        // Empty when no phase runs, when the phase has no current step, and also when the current
        // step has an empty id, so an empty result alone does not prove that the tutorial has
        // ended.
        return step ? step->id : std::string();
    }
    void Touch(bool down) {
        // Changes the input state only and runs no frame. The finger stays down over later frames
        // until Touch(false), which lifts the same finger at the same point.
        auto& input = Engine::Input::Of(app).State();
        if (down)
            input.FingerDown(0, {10, 10});
        else
            input.FingerUp(0, {10, 10});
    }

    // The game and the war outlive the application, whose end still reaches the controller.
    FakeGame game;
    FakeWar war;
    // Members are built from top to bottom and destroyed in reverse, so the order of these
    // declarations matters: the controller below is added to `object`, which must come before it.
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    Engine::SceneObject& object = Engine::SceneObject::Create("Tutorial");
    Game::Tutorial::TutorialController* controller =
        &object.AddComponent<Game::Tutorial::TutorialController>();
    // Receives the text of each Note made by Log, in the order in which the actions were executed.
    std::vector<std::string> log;
};

} // namespace TutorialTest
