// A tap on the aircrew barracks opens the academy only once every tutorial is done: between two
// phases no phase runs, yet the tutorial is not over.

#include "app/GameHost.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/world/Colliders.h"
#include "engine/world/ViewCamera.h"
#include "game/menus/GameMenu.h"
#include "game/menus/GameMenuController.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialPhase.h"
#include "game/world/airfield/AirCrew.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/manager/IdleGameManager.h"
#include "platform/device/DataFolders.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(BarracksTap, BetweenTutorialPhasesOpensNothingAndOnceAllAreDoneOpensTheAcademy) {
    TestSupport::TempFolder data;
    App::LaunchSettings settings;
    settings.contentRoot = std::filesystem::path(VANTREL_SOURCE_DIR) / "content";
    settings.folders = Platform::DataFolders::Resolve(Platform::ProcessEnvironment, data.Path());
    settings.locale = "en_US";
    App::GameHost host(std::move(settings));
    auto owned = std::make_unique<Engine::ManualClock>();
    Engine::ManualClock* clock = owned.get();
    host.Launch(std::move(owned));
    Engine::Application& app = host.App();
    const auto frame = [&] {
        clock->Advance(1.0 / 30);
        app.RunFrame(1.0 / 30);
    };
    Game::IdleGameManager* game = nullptr;
    for (int i = 0; i < 30 * 30 && !(game && game->GetIsGameReady()); ++i) {
        frame();
        const auto found = app.FindAll<Game::IdleGameManager>(true);
        game = found.empty() ? nullptr : found.front();
    }
    ASSERT_TRUE(game && game->GetIsGameReady());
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
        for (int i = 0; i < 30; ++i)
            frame();
    };

    // Every phase but the last is done and the last one waits: no phase runs, the tutorial goes on.
    for (std::size_t i = 0; i + 1 < tutorial->Phases().size(); ++i)
        tutorial->Phases()[i]->SetComplete(true);
    tutorial->GetNextPhase();
    ASSERT_EQ(tutorial->CurrentPhase(), nullptr) << "a phase runs";
    ASSERT_FALSE(game->AllTutorialsDone());
    menus->ForceCloseMenu();
    frame();
    tapBarracks();
    EXPECT_EQ(menus->CurrentMenu(), nullptr) << "opened " << menus->CurrentMenu()->Type().Name();

    tutorial->Phases().back()->SetComplete(true);
    ASSERT_TRUE(game->AllTutorialsDone());
    tapBarracks();
    ASSERT_NE(menus->CurrentMenu(), nullptr) << "the tap opened nothing";
    EXPECT_EQ(menus->CurrentMenu()->Type().Name(), "ManagementAcademyMenu");
    EXPECT_TRUE(app.Errors().empty()) << app.Errors().front().message;
    host.Quit();
}

} // namespace
