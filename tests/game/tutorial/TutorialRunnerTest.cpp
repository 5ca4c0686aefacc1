#include "engine/types/Register.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/TextLabel.h"
#include "game/tutorial/TutorialActions.h"
#include "game/tutorial/TutorialFixture.h"
#include "game/tutorial/UIBlocker.h"

VANTREL_REGISTER(TutorialTest::Switch)
VANTREL_REGISTER(TutorialTest::Note)

namespace TutorialTest {

using Game::Tutorial::TutorialController;

class TutorialRunner : public TutorialFixture {};

TEST_F(TutorialRunner, StepsWithoutConditionsRunTheirActionsInOrderAndTheNextStepStartsInTheSameFrame) {
    auto& gate = Gate();
    Phase("Base", {&Step("", {}, {&Log("a"), &Log("b")}), &Step("base_02", {}, {&Log("c")}),
                   &Step("base_03", {&gate})});
    Start();
    EXPECT_TRUE(TutorialController::active);
    EXPECT_TRUE(controller->Enabled());
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(CurrentStep(), "base_02");
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(CurrentStep(), "base_03");
    ASSERT_EQ(game.events.size(), 2u);
    EXPECT_EQ(game.events[1], (std::vector<std::string>{"Tutorial Step Complete", "base_02"}));
    Frames(10);
    EXPECT_EQ(CurrentStep(), "base_03"); // still waiting
    EXPECT_EQ(game.StoredInt("tutorial_phase_Base", 0), 0);
}

TEST_F(TutorialRunner, AFinishedPhaseIsSavedAndTheNextOneStartsTwoSecondsLater) {
    Phase("Base", {&Step("base_01")});
    Phase("Airfield", {&Step("airfield_01", {&Gate()})});
    Start();
    Frames(1);
    EXPECT_EQ(game.store["tutorial_phase_Base"], 1);
    EXPECT_GE(game.saves, 1);
    Frames(1);
    EXPECT_FALSE(TutorialController::active);
    EXPECT_TRUE(game.Called("SetInputEnabled 1"));
    Frames(55); // under two seconds
    EXPECT_FALSE(TutorialController::active);
    Frames(10);
    EXPECT_TRUE(TutorialController::active);
    EXPECT_EQ(controller->CurrentPhase()->name, "Airfield");
    EXPECT_FALSE(controller->IsFirstPhase());
}

TEST_F(TutorialRunner, AllPhasesSavedAsCompleteStartNothing) {
    game.store["tutorial_phase_Base"] = 1;
    game.store["tutorial_phase_Airfield"] = 1;
    Phase("Base", {&Step("base_01")});
    Phase("Airfield", {&Step("airfield_01")});
    Start();
    EXPECT_FALSE(controller->Enabled());
    EXPECT_FALSE(TutorialController::active);
    EXPECT_TRUE(controller->AllTutorialsDone());
    EXPECT_FALSE(game.Called("SetSettingsButtonEnabled 0"));
}

TEST_F(TutorialRunner, APhaseWhoseConditionsFailIsPassedOverAndEveryConditionIsAsked) {
    auto& closed = Gate(false);
    auto& open = Gate(true);
    Phase("War", {&Step("war_01")}, {&closed, &open});
    Phase("Airfield", {&Step("airfield_01", {&Gate()})});
    Start();
    EXPECT_EQ(controller->CurrentPhase()->name, "Airfield");
    EXPECT_EQ(closed.asked, 1);
    EXPECT_EQ(open.asked, 1);
    EXPECT_FALSE(controller->IsFirstPhase());
}

TEST_F(TutorialRunner, AHudMenuHoldsTheStepAndItsTextUntilItCloses) {
    auto& gate = Gate(true);
    Phase("Base", {&Step("", {&Gate()}), &Step("base_02", {&gate})});
    game.blockingMenus = true;
    Start();
    gate.asked = 0;
    Frames(5);
    EXPECT_EQ(gate.asked, 0);
    game.blockingMenus = false;
}

// The step that opens the upgrade's menu may end while a menu the player opened is still sliding in
// or out, when the menus refuse to open another. The menu is asked for until it opens, and the step
// waiting for it is not fooled by the player's menu standing open first.
TEST_F(TutorialRunner, AMenuRefusedWhileAnotherSlidesIsOpenedOnceTheMenusTakeIt) {
    auto& graduated = Gate();
    auto& open = Asset<Game::Tutorial::TutorialActionOpenBuildingMenu>();
    open.openMenu = Template::AreaId::Area_Simulator;
    auto& opened = Asset<Game::Tutorial::TutorialConditionWaitForMenuOpen>();
    Phase("Base", {&Step("base_07", {&graduated}, {&open}), &Step("base_08", {&opened}),
                   &Step("base_09", {&Gate()})});
    Start();
    const auto asked = [&] {
        return std::count(game.calls.begin(), game.calls.end(), "OpenPanel Area_Simulator");
    };
    game.menusRefuse = true;
    graduated.on = true;
    Frames(1);
    EXPECT_EQ(CurrentStep(), "base_08");
    game.menuFullyOpened = true; // the player's menu has slid in, and the menus still refuse
    Frames(3);
    EXPECT_EQ(CurrentStep(), "base_08");
    EXPECT_EQ(asked(), 4);
    game.menusRefuse = false;
    Frames(3);
    EXPECT_EQ(asked(), 5);
    EXPECT_EQ(CurrentStep(), "base_09");
}

TEST_F(TutorialRunner, TheSettingsButtonIsOffWhileAPhaseRunsAndOnAfter) {
    auto& gate = Gate();
    Phase("Base", {&Step("base_01", {&gate})});
    Start();
    EXPECT_TRUE(game.Called("SetSettingsButtonEnabled 0"));
    gate.on = true;
    Frames(2);
    EXPECT_TRUE(game.Called("SetSettingsButtonEnabled 1"));
    EXPECT_TRUE(controller->AllTutorialsDone());
}

// Prestige would start the base again under the tutorial: its button stays away while any phase is
// left, also while none runs between two phases, and comes once the last is complete.
TEST_F(TutorialRunner, ThePrestigeButtonWaitsForEveryPhase) {
    auto& base = Gate();
    auto& secondAircraft = Gate(false);
    Phase("Base", {&Step("base_01", {&base})});
    Phase("War_Onboarding", {&Step("war_01")}, {&secondAircraft});
    const auto lastShown = [&] {
        for (auto call = game.calls.rbegin(); call != game.calls.rend(); ++call)
            if (call->rfind("ShowPrestigeButton ", 0) == 0)
                return *call;
        return std::string("never");
    };
    Start();
    EXPECT_EQ(lastShown(), "ShowPrestigeButton 0");
    base.on = true;
    Frames(70); // the first phase ends and the runner finds nothing to start
    EXPECT_FALSE(TutorialController::active);
    EXPECT_EQ(lastShown(), "ShowPrestigeButton 0");
    secondAircraft.on = true;
    controller->GetNextPhase(); // as the aircraft's delivery asks
    EXPECT_EQ(lastShown(), "ShowPrestigeButton 0") << "the last phase runs";
    Frames(70);
    EXPECT_TRUE(controller->AllTutorialsDone());
    EXPECT_EQ(lastShown(), "ShowPrestigeButton 1");
}

// Only completed phases are kept: a new launch (a new controller on the same save) starts an
// unfinished phase from its first step and never repeats a finished one.
TEST_F(TutorialRunner, AfterAQuitOrAKillAnUnfinishedPhaseStartsAgainFromItsFirstStep) {
    auto& held = Gate();
    Phase("Base", {&Step("base_01")});
    Phase("Airfield", {&Step("airfield_01"), &Step("airfield_02", {&held}), &Step("airfield_03")});
    Start();
    Frames(90);
    EXPECT_EQ(CurrentStep(), "airfield_02");

    app.Destroy(object);
    Frames(1);
    Engine::SceneObject& relaunched = Engine::SceneObject::Create("Tutorial");
    auto& again = relaunched.AddComponent<TutorialController>();
    auto& phase = relaunched.AddComponent<Game::Tutorial::TutorialPhase>();
    phase.name = "Base";
    phase.states.emplace_back(&Step("base_01", {}, {&Log("base again")}));
    auto& airfield = relaunched.AddComponent<Game::Tutorial::TutorialPhase>();
    airfield.name = "Airfield";
    airfield.states.emplace_back(&Step("airfield_01", {}, {&Log("airfield from the start")}));
    airfield.states.emplace_back(&Step("airfield_02", {&held}));
    again.Setup(game);
    EXPECT_EQ(again.CurrentPhase(), &airfield);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"airfield from the start"}));
    held.on = true;
    Frames(1);
    EXPECT_EQ(game.store["tutorial_phase_Airfield"], 1);
}

TEST_F(TutorialRunner, QuittingInTheFirstWarGivesBackItsAircraftAndResetsTheWar) {
    controller->SetWar(&war);
    Phase("War_Onboarding", {&Step("war_01", {&Gate()})});
    Start();
    controller->OnQuit();
    EXPECT_TRUE(game.Called("HackHangarCapacity"));
    EXPECT_TRUE(game.Called("HackInventory Invasion1_Para 2"));
    EXPECT_EQ(war.calls, (std::vector<std::string>{"ResetCurrentWar"}));
    EXPECT_EQ(game.calls.back(), "Save");
}

// The finished first war stays the current phase for two seconds; a quit then keeps what was won.
TEST_F(TutorialRunner, QuittingJustAfterTheFirstWarIsWonKeepsTheWar) {
    controller->SetWar(&war);
    Phase("War_Onboarding", {&Step("war_01")});
    Start();
    Frames(1);
    ASSERT_EQ(game.store["tutorial_phase_War_Onboarding"], 1);
    ASSERT_NE(controller->CurrentPhase(), nullptr);
    controller->OnQuit();
    EXPECT_FALSE(game.Called("HackHangarCapacity"));
    EXPECT_FALSE(game.Called("HackInventory Invasion1_Para 2"));
    EXPECT_TRUE(war.calls.empty());
}

// Closed or killed after the first war was won and saved, but before the phase's last step: the war
// is kept (a quit resets nothing) and the next launch finishes the phase instead of playing the war,
// and paying for it, again.
TEST_F(TutorialRunner, AFirstWarWonInAnEarlierRunIsNeitherResetNorPlayedAgain) {
    controller->SetWar(&war);
    auto& collected = Gate();
    Phase("War_Onboarding", {&Step("war_01", {}, {&Log("reset the war")}), &Step("war_12", {&collected})});
    Start();
    Frames(1);
    war.complete = true;
    controller->OnQuit();
    EXPECT_FALSE(game.Called("HackInventory Invasion1_Para 2"));
    EXPECT_TRUE(war.calls.empty());

    app.Destroy(object);
    Frames(1);
    Engine::SceneObject& relaunched = Engine::SceneObject::Create("Tutorial");
    auto& again = relaunched.AddComponent<TutorialController>();
    auto& phase = relaunched.AddComponent<Game::Tutorial::TutorialPhase>();
    phase.name = "War_Onboarding";
    phase.states.emplace_back(&Step("war_01", {}, {&Log("reset the war")}));
    again.SetWar(&war);
    again.Setup(game);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"reset the war"}));
    EXPECT_EQ(game.store["tutorial_phase_War_Onboarding"], 1);
    EXPECT_FALSE(TutorialController::active);
    EXPECT_TRUE(again.AllTutorialsDone());
}

// The first war waits for two ready paratrooper aircraft. A save in which one of them was lost before
// it began would wait for good; the phase in which the player orders is played again instead, unless
// the second aircraft is still to come (on order or away in a fight) or the war is already over.
TEST_F(TutorialRunner, TheOrderPhaseIsPlayedAgainWhenTheFirstWarsSecondAircraftIsGone) {
    using Game::AircraftId;
    struct Case {
        const char* name;
        int ready, away, orders;
        bool warWon, orderPlayedAgain;
    };
    for (const Case& c :
         {Case{"one ready, none due", 1, 0, 0, false, true}, Case{"none left at all", 0, 0, 0, false, true},
          Case{"the second on order", 1, 0, 1, false, false},
          Case{"the second away in a fight", 1, 1, 0, false, false},
          Case{"the first war already won", 1, 0, 0, true, false}}) {
        SCOPED_TRACE(c.name);
        FakeGame save;
        FakeWar won;
        won.complete = c.warWon;
        save.store["tutorial_phase_Airfield"] = 1;
        save.ready[AircraftId::Invasion1_Para] = c.ready;
        save.away[AircraftId::Invasion1_Para] = c.away;
        save.orders[AircraftId::Invasion1_Para] = c.orders;
        Engine::SceneObject& relaunched = Engine::SceneObject::Create("Tutorial");
        auto& tutorial = relaunched.AddComponent<TutorialController>();
        auto& order = relaunched.AddComponent<Game::Tutorial::TutorialPhase>();
        order.name = "Airfield";
        order.states.emplace_back(&Step("airfield_01", {}, {&Log("hangar reset")}));
        order.states.emplace_back(
            &Step("airfield_04", {&Asset<Game::Tutorial::TutorialConditionWaitForAircraftOrder>()}));
        auto& war = relaunched.AddComponent<Game::Tutorial::TutorialPhase>();
        war.name = "War_Onboarding";
        war.phaseConditions.emplace_back(&Asset<Game::Tutorial::TutorialConditionSecondPlaneUnlocked>());
        war.states.emplace_back(&Step("war_01", {&Gate()}));
        tutorial.SetWar(&won);
        tutorial.Setup(save);
        EXPECT_EQ(tutorial.CurrentPhase() == &order, c.orderPlayedAgain);
        EXPECT_EQ(save.store["tutorial_phase_Airfield"], c.orderPlayedAgain ? 0 : 1);
        if (c.orderPlayedAgain) {
            log.clear();
            Frames(1);
            EXPECT_EQ(log, (std::vector<std::string>{"hangar reset"}));
            EXPECT_EQ(tutorial.CurrentPhase()->CurrentState()->id, "airfield_04");
        }
        app.Destroy(relaunched);
        Frames(1);
        TutorialController::active = false;
    }
}

TEST_F(TutorialRunner, QuittingInAnyOtherPhaseChangesNothing) {
    Phase("Airfield", {&Step("airfield_01", {&Gate()})});
    Start();
    controller->OnQuit();
    EXPECT_TRUE(game.calls.end() ==
                std::find_if(game.calls.begin(), game.calls.end(),
                             [](const std::string& call) { return call.starts_with("Hack"); }));
}

TEST_F(TutorialRunner, TheStepBase11ShowsAndReportsItsExperimentText) {
    game.texts["ftue/base_11_experiment"] = "Tap the button";
    Phase("Base", {&Step("base_11")});
    Start();
    EXPECT_EQ(CurrentStep(), "base_11_experiment");
    Frames(1);
    EXPECT_EQ(game.events[0][1], "base_11_experiment");
}

TEST_F(TutorialRunner, SkippingCompletesEveryPhaseAndReleasesTheBase) {
    controller->SetWar(&war);
    Phase("Base", {&Step("base_01", {&Gate()})});
    Phase("Airfield", {&Step("airfield_01")});
    Start();
    controller->SkipAll();
    EXPECT_TRUE(controller->AllTutorialsDone());
    EXPECT_FALSE(TutorialController::active);
    // Aircrew too: a skip after the first phase switched them off must not leave graduates uncounted.
    for (const char* call :
         {"SetInputEnabled 1", "ShowUIButtons 1", "SetBusEnabled 1", "SetAircrewEnabled 1", "PauseTraining 0",
          "PauseEntrance 0", "SetUIButtonsEnabled 1", "ShowPrestigeButton 1", "SetSoldierAgentsActive 1",
          "SetAllAgentsPaused 0", "StopFollowing", "ResetZoomDamping"})
        EXPECT_TRUE(game.Called(call)) << call;
    EXPECT_EQ(war.calls, (std::vector<std::string>{"UnPauseBattle"}));
}

TEST_F(TutorialRunner, NothingRunsBeforeSetUp) {
    Phase("Base", {&Step("base_01")});
    controller->GetNextPhase();
    controller->SkipAll();
    EXPECT_FALSE(TutorialController::active);
    EXPECT_TRUE(controller->AllTutorialsDone());
}

TEST_F(TutorialRunner, AStepWithoutTextHidesThePanelAndATextFillsInTheWorldName) {
    Engine::SceneObject& node = Engine::SceneObject::Create("Node");
    auto& listener = node.AddComponent<Game::Tutorial::TutorialCanvasListener>();
    node.AddComponent<Engine::RectTransform>();
    auto& label = node.AddComponent<Engine::TextLabel>();
    controller->tutorialNode = &node;
    controller->canvasListener = &listener;
    controller->tutorialText = &label;
    game.texts["ftue/base_02"] = "Welcome to {0}!";
    game.texts["worlds/world_01"] = "Camp Vale";
    auto& gate = Gate();
    Phase("Base", {&Step("", {&gate}), &Step("base_02", {&Gate()})});
    Start();
    EXPECT_FALSE(listener.Showing());
    gate.on = true;
    Frames(1);
    EXPECT_TRUE(listener.Showing());
    EXPECT_TRUE(node.ActiveSelf());
    EXPECT_EQ(label.Text(), "Welcome to Camp Vale!");
}

// A purchase in a menu tries the step at once, and tells whether it moved on, so that the row can let go
// of a held press; nothing is tried while no phase runs.
TEST_F(TutorialRunner, APurchaseTriesTheStepAtOnceAndTellsWhetherItMovedOn) {
    auto& bought = Gate();
    Phase("Base", {&Step("base_09", {&bought}, {&Log("focus close")}), &Step("base_10", {&Gate()})});
    EXPECT_FALSE(controller->UpdateAfterPurchase());
    Start();
    EXPECT_FALSE(controller->UpdateAfterPurchase());
    EXPECT_EQ(CurrentStep(), "base_09");
    bought.on = true;
    EXPECT_TRUE(controller->UpdateAfterPurchase());
    EXPECT_EQ(log, (std::vector<std::string>{"focus close"}));
    EXPECT_EQ(CurrentStep(), "base_10");
}

} // namespace TutorialTest
