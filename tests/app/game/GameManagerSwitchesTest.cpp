// The game manager's own switches in the running game: closing every menu, the debug switches that
// fill a base, the tutorial's first recruit leaving a station, and what a finished station tells.

#include "app/game/GameSession.h"
#include "engine/object/DataAsset.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/world/SplinePath.h"
#include "game/tutorial/TutorialActions.h"
#include "game/tutorial/TutorialController.h"
#include "game/world/activities/AnimatorActivity.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/buildings/Building.h"
#include "game/world/characters/Character.h"
#include "idle/hud/MainMenuPanel.h"

#include <gtest/gtest.h>

namespace {

class GameManagerSwitches : public GameTests::SessionTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.Launch()) << GameTests::FirstError(session.App());
        game = session.Game();
    }

    Game::IdleGameManager* game = nullptr;
};

TEST_F(GameManagerSwitches, ClosingAllMenusAlsoClosesAMenuOfTheHud) {
    session.Cheat("Skip Tutorial");
    Template::IdleTemplateGameManager::MainMenuPanel* hud = game->MainMenu();
    ASSERT_NE(hud, nullptr);
    hud->OpenLanguage();
    session.Frame();
    ASSERT_NE(hud->CurrentMenuState(), Template::IdleTemplateGameManager::MenuState::None);
    game->CloseAllMenus();
    EXPECT_EQ(hud->CurrentMenuState(), Template::IdleTemplateGameManager::MenuState::None);
}

TEST_F(GameManagerSwitches, OpeningAndRaisingAllAreasTakesEveryHangarToItsTop) {
    session.Cheat("Skip Tutorial");
    session.Cheat("Game/UnlockAllAreas");
    session.Cheat("Game/UpgradeAllAreas", "1");
    Game::Airfield* airfield = game->GetAirfield();
    ASSERT_TRUE(airfield && !airfield->ActiveHangars().empty());
    for (const auto& hangar : airfield->ActiveHangars()) {
        const std::string type = Game::Name(hangar->AircraftType());
        EXPECT_TRUE(game->IsHangarUnlocked(type)) << type;
    }
}

// The recruit stays still only until the tutorial sets the soldiers walking: money that came before
// the recruit reached its station lets them go early, and a recruit held after that would never leave.
TEST_F(GameManagerSwitches, TheTutorialsFirstRecruitStaysStillAfterAStationUntilTheTutorialLetsItGo) {
    ASSERT_TRUE(game->TutorialRunning() && game->TutorialIsInFirstPhase());
    Game::Tutorial::TutorialController* tutorial = game->TutorialController();
    ASSERT_NE(tutorial, nullptr);
    for (const bool letGoBefore : {false, true}) {
        SCOPED_TRACE(letGoBefore ? "soldiers already let go" : "soldiers not yet let go");
        if (letGoBefore) {
            auto& release = Engine::DataAsset::Create<Game::Tutorial::TutorialActionPauseAgents>();
            release.pauseAgents = false;
            release.Execute(*tutorial);
        }
        Engine::SceneObject& object = Engine::SceneObject::Create("Station");
        object.SetActive(false);
        auto& station = object.AddComponent<Game::AnimatorActivity>();
        station.SetNumberOfCharactersRequired(2);
        object.SetActive(true);
        Game::Character& led = GameTests::NewCivilian("Recruit");
        Game::Character& other = GameTests::NewCivilian("Recruit");
        Game::Character* first = game->FirstCharacter();
        game->SetFirstCharacter(&led);
        station.CharacterEngaged(led);
        station.CharacterEngaged(other);
        station.StartActivity();
        station.EndActivity();
        EXPECT_EQ(led.AgentActive(), letGoBefore);
        EXPECT_TRUE(other.AgentActive());
        game->SetFirstCharacter(first);
    }
}

// Each recruit that finishes a station is trained in that station's area and then counted as a
// graduate, which is what the awards keep track of.
TEST_F(GameManagerSwitches, AFinishedStationTellsTheAreaItTrainedInAndCountsAGraduate) {
    Game::Activity* station = nullptr;
    for (Game::Activity* each : session.App().FindAll<Game::Activity>())
        if (each->GetBuilding() && each->GetBuilding()->Initialised() && !each->Busy()) {
            station = each;
            break;
        }
    ASSERT_NE(station, nullptr) << "no built station is free";
    std::vector<std::string> told;
    const Engine::SubscriptionId trained =
        game->SoldierTrained.Subscribe([&](const std::string& area) { told.push_back(area + " trained"); });
    const Engine::SubscriptionId graduated = game->SoldierGraduated.Subscribe(
        [&](int count) { told.push_back(std::to_string(count) + " graduated"); });
    Game::Character& recruit = GameTests::NewCivilian("Recruit");
    recruit.SetTargetActivity(station);
    station->CharacterEngaged(recruit);
    station->StartActivity();
    station->EndActivity();
    game->SoldierTrained.Unsubscribe(trained);
    game->SoldierGraduated.Unsubscribe(graduated);
    EXPECT_EQ(told, (std::vector<std::string>{
                        Template::Name(station->GetBuilding()->GetAreaId()) + " trained", "1 graduated"}));
}

// While the tutorial shows the base the HUD's buttons are put away; prestige, which would start the
// base again under the tutorial, is one of them.
TEST_F(GameManagerSwitches, ThePrestigeButtonIsPutAwayWithTheOtherHudButtonsDuringTheTutorial) {
    const auto prestigeShown = [this] {
        for (const Engine::Button* button : session.App().FindAll<Engine::Button>(true))
            if (button->GetSceneObject().Name() == "Prestige")
                return button->GetSceneObject().ActiveInHierarchy();
        ADD_FAILURE() << "the HUD has no prestige button";
        return false;
    };
    session.Run(1);
    ASSERT_TRUE(game->TutorialIsInFirstPhase());
    EXPECT_FALSE(prestigeShown());
    session.Cheat("Skip Tutorial");
    EXPECT_TRUE(prestigeShown());
}

} // namespace
