// An award waiting to be claimed sends the jet past the view when the next menu closes, once.

#include "game/achievements/AchievementsFlyby.h"

#include "../WorldFixture.h"
#include "engine/animation/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/world/CameraRig.h"
#include "engine/world/ViewCamera.h"
#include "game/world/camera/DragCameraController.h"
#include "game/world/manager/IdleGameManager.h"

#include <filesystem>

namespace {

// Sets up a small scene in which the sweep can run: a camera rig, an economy that knows the
// camera, and the flyby object made from its template. The camera ends up at (12, 0, 30), so the
// tests can tell where the jet starts.
class AchievementsFlybyTest : public GameTests::WorldFixture {
protected:
    AchievementsFlybyTest() {
        app.UseContent(std::filesystem::path(VANTREL_SOURCE_DIR) / "content");
        Engine::UiSystem::Of(app).SetScreenSize({540, 960});
        Engine::SceneObject& rig = Engine::SceneObject::Create("Camera");
        rig.AddComponent<Engine::ViewCamera>();
        rig.AddComponent<Engine::CameraRig>();
        camera = &rig.AddComponent<Game::DragCameraController>();
        economy = &Engine::SceneObject::Create("Economy").AddComponent<Game::IdleGameManager>();
        economy->SetCameraController(camera);
        const Engine::SceneObject* made =
            app.GetResources().LoadTemplate("game/achievements/AchievementsFlyby");
        Engine::SceneObject& object = Engine::Instantiate(*made);
        flyby = object.GetComponent<Game::AchievementsFlyby>();
        // The new object is handed over as the scene's only root, and the economy has to find the
        // flyby in it by itself.
        economy->LoadObjectsFromScene({&object});
        Frames(2);
        // Away from the origin, so a jet left at (0, 0, 0) would fail the position check.
        camera->MainTransform().SetPosition({12, 0, 30});
    }

    // Without an animator the text matches no expected state, so a test fails with a readable
    // message instead of following a null pointer.
    [[nodiscard]] std::string State() const {
        Engine::Animator* animator = flyby->FlybyAnimator();
        return animator ? animator->GetCurrentStateInfo(0).name : std::string("no animator");
    }

    Game::DragCameraController* camera = nullptr;
    Game::IdleGameManager* economy = nullptr;
    Game::AchievementsFlyby* flyby = nullptr;
};

TEST_F(AchievementsFlybyTest, TheNextMenuToCloseSendsTheJetFromWhereTheCameraLooksOnce) {
    ASSERT_NE(flyby, nullptr);
    ASSERT_EQ(economy->GetAchievementsFlyby(), flyby) << "found among the scene's roots";
    economy->GameMenuHasClosed();
    Frames(2);
    EXPECT_EQ(State(), "Waiting") << "nothing waits to be claimed";

    economy->UpdateAchievementSelector(true);
    EXPECT_TRUE(economy->AwaitingFlyby());
    // The close clears the flag and moves the jet within the call, so both are checked before a
    // frame runs; the animator's state is read two frames later.
    economy->GameMenuHasClosed();
    EXPECT_FALSE(economy->AwaitingFlyby());
    EXPECT_NEAR(glm::distance(flyby->GetTransform().Position(), glm::vec3(12, 0, 30)), 0, 1e-3f);
    Frames(2);
    EXPECT_EQ(State(), "Sweep");
    ASSERT_TRUE(RunUntil([&] { return State() == "Waiting"; }, 8)) << "one sweep, then it waits again";

    economy->GameMenuHasClosed();
    Frames(2);
    EXPECT_EQ(State(), "Waiting") << "a second close sends nothing";
    EXPECT_TRUE(app.Errors().empty());
}

TEST_F(AchievementsFlybyTest, AClaimedAwardCancelsTheWaitingSweep) {
    economy->UpdateAchievementSelector(true);
    // Withdraws the flag raised just before, so the close finds nothing pending.
    economy->UpdateAchievementSelector(false);
    economy->GameMenuHasClosed();
    Frames(2);
    EXPECT_EQ(State(), "Waiting");
}

} // namespace
