// A tap on the aircrew barracks opens the academy only once every tutorial is done: between two
// phases no phase runs, yet the tutorial is not over.

#include "app/game/GameSession.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/world/Colliders.h"
#include "engine/world/ViewCamera.h"
#include "game/menus/GameMenu.h"
#include "game/menus/GameMenuController.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialPhase.h"
#include "game/world/airfield/AirCrew.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"

#include <gtest/gtest.h>

namespace {

TEST(BarracksTap, BetweenTutorialPhasesOpensNothingAndOnceAllAreDoneOpensTheAcademy) {
    GameTests::GameSession session;
    ASSERT_TRUE(session.Launch()) << GameTests::FirstError(session.App());
    Engine::Application& app = session.App();
    Game::IdleGameManager* game = session.Game();
    Game::Tutorial::TutorialController* tutorial = game->TutorialController();
    Game::GameMenuController* menus = game->GameMenuController<Game::GameMenuController>();
    const auto barracks = app.FindAll<Game::AircrewBarracks>();
    ASSERT_TRUE(tutorial && menus && !barracks.empty() && game->MainCam());
    ASSERT_GE(tutorial->Phases().size(), 2u);

    // The barracks where the main camera shows them, tapped.
    const auto tapBarracks = [&] {
        std::vector<Engine::Collider*> colliders;
        barracks.front()->GetSceneObject().GetComponentsInChildren(colliders);
        ASSERT_FALSE(colliders.empty());
        const glm::vec2 screen = Engine::UiSystem::Of(app).ScreenSize();
        const glm::vec3 point =
            game->MainCam()->WorldToScreenPoint(colliders.front()->WorldShape().position, screen);
        game->Tap(point.x, point.y);
        session.Frames(30);
    };

    // Every phase but the last is done and the last one waits for the second aircraft, on its way as
    // the airfield's phase leaves it: no phase runs, the tutorial goes on.
    game->HackHangarCapacity();
    game->GetAirfield()->OrderAircraft(Game::AircraftId::Invasion1_Para, 1);
    for (std::size_t i = 0; i + 1 < tutorial->Phases().size(); ++i)
        tutorial->Phases()[i]->SetComplete(true);
    tutorial->GetNextPhase();
    ASSERT_EQ(tutorial->CurrentPhase(), nullptr) << "a phase runs";
    ASSERT_FALSE(game->AllTutorialsDone());
    menus->ForceCloseMenu();
    session.Frame();
    tapBarracks();
    EXPECT_EQ(menus->CurrentMenu(), nullptr) << "opened " << menus->CurrentMenu()->Type().Name();

    tutorial->Phases().back()->SetComplete(true);
    ASSERT_TRUE(game->AllTutorialsDone());
    tapBarracks();
    ASSERT_NE(menus->CurrentMenu(), nullptr) << "the tap opened nothing";
    EXPECT_EQ(menus->CurrentMenu()->Type().Name(), "ManagementAcademyMenu");
    EXPECT_TRUE(app.Errors().empty()) << GameTests::FirstError(app);
}

} // namespace
