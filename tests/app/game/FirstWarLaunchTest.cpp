// The tutorial's first war as a launch finds it: the HUD's war and dispatch buttons, and the second
// aircraft the war's phase waits for.

#include "app/game/GameSession.h"
#include "data/save/SaveGameManager.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialPhase.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"
#include "idle/hud/MainMenuPanel.h"
#include "idle/hud/UiDataPanelIdleMainMenu.h"

#include <gtest/gtest.h>

namespace {

struct Buttons {
    bool war = false, dispatch = false;
    bool operator==(const Buttons&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Buttons& shown) {
    return out << "war " << shown.war << ", dispatch " << shown.dispatch;
}

Buttons Shown(Game::IdleGameManager& game) {
    const Template::UiDataPanelIdleMainMenu* data = game.MainMenu() ? game.MainMenu()->PanelData : nullptr;
    if (!data || !data->worldMapButtonActiveSelector || !data->dispatchButtonActiveSelector)
        return {};
    return {data->worldMapButtonActiveSelector->CurrentBooleanState(),
            data->dispatchButtonActiveSelector->CurrentBooleanState()};
}

// With phases left neither shows: the first war's phase brings the war button when it comes, and a
// war begun before could lose the aircraft that phase waits for. The reveal that follows the first
// upgrade keeps to the same rule.
TEST(FirstWarLaunch, TheWarButtonsShowOnlyOnceTheTutorialIsDoneOrOff) {
    enum class Tutorial { Left, Done, Off };
    struct Case {
        const char* name;
        Tutorial tutorial;
        Buttons expected;
    };
    for (const Case& c : {Case{"phases left", Tutorial::Left, {false, false}},
                          Case{"every phase done", Tutorial::Done, {true, true}},
                          Case{"tutorial off", Tutorial::Off, {true, false}}}) {
        SCOPED_TRACE(c.name);
        GameTests::GameSession session;
        ASSERT_TRUE(session.Launch()) << GameTests::FirstError(session.App());
        if (c.tutorial == Tutorial::Done)
            session.Cheat("Skip Tutorial");
        if (c.tutorial == Tutorial::Off)
            session.Game()->SetPlayTutorial(false);
        session.Run(1);
        session.Quit();
        Game::Tutorial::TutorialController::active = false;

        ASSERT_TRUE(session.Launch()) << GameTests::FirstError(session.App());
        Game::IdleGameManager& game = *session.Game();
        EXPECT_EQ(Shown(game), c.expected);
        game.ShowWarButtonAndTutorial();
        EXPECT_EQ(Shown(game), c.expected);
        EXPECT_TRUE(session.App().Errors().empty()) << GameTests::FirstError(session.App());
        session.Quit();
        Game::Tutorial::TutorialController::active = false;
    }
}

// A save from before the war button waited for the tutorial: the player lost the first aircraft in a
// war begun between phases, then ordered as the airfield's phase asked, and has one aircraft where
// the first war's phase waits for two. The airfield's phase is played again.
TEST(FirstWarLaunch, ASaveWithTheSecondAircraftLostOrdersItAgain) {
    GameTests::GameSession session;
    ASSERT_TRUE(session.Launch()) << GameTests::FirstError(session.App());
    Game::IdleGameManager& game = *session.Game();
    Game::Hangar* hangar = game.GetAirfield()->GetHangarByType(Game::AircraftId::Invasion1_Para);
    ASSERT_NE(hangar, nullptr);
    hangar->HackInventory(1);
    game.SaveGameManager().SetInt("tutorial_phase_Base", 1);
    game.SaveGameManager().SetInt("tutorial_phase_Airfield", 1);
    game.SaveGameManager().Save();
    session.Run(1);
    session.Quit();
    Game::Tutorial::TutorialController::active = false;

    ASSERT_TRUE(session.Launch()) << GameTests::FirstError(session.App());
    session.Run(3);
    const Game::Tutorial::TutorialController* tutorial = session.Game()->TutorialController();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_NE(tutorial->CurrentPhase(), nullptr);
    EXPECT_EQ(tutorial->CurrentPhase()->name, "Airfield");
    EXPECT_TRUE(session.App().Errors().empty()) << GameTests::FirstError(session.App());
    session.Quit();
    Game::Tutorial::TutorialController::active = false;
}

} // namespace
