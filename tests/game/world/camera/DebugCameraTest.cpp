/*
 * These tests drive a debug camera controller through area shots, a projection switch and a
 * tap-to-follow mode, and read the results back from scene objects. The fixture builds a view
 * camera and a controller, and each test then adds the rails, shot cameras or tappable spheres it
 * needs. Area shots are timed: the frames run in between carry a shot through its hold, its run
 * and its switch-off. The follow test instead goes from a screen tap through a collider to the
 * moving follow object.
 */
#include "../WorldFixture.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/input/Input.h"
#include "engine/world/Colliders.h"
#include "engine/world/SplinePath.h"
#include "engine/world/ViewCamera.h"
#include "game/world/camera/DebugUACameraController.h"

#include <glm/geometric.hpp>

namespace {

using Controller = Game::DebugUACameraController;
using Area = Controller::InternalAreaId;

class DebugCamera : public GameTests::WorldFixture {
protected:
    DebugCamera() {
        Engine::UiSystem::Of(app).SetScreenSize({540, 960});
        Engine::SceneObject& eye = Engine::SceneObject::Create("Main");
        eye.GetTransform().SetPosition({0, 30, -30});
        // The view points down and forward at 45 degrees, so from (0, 30, -30) its centre meets
        // the ground at the origin.
        eye.GetTransform().SetRotation(glm::quatLookAtLH(glm::normalize(glm::vec3(0, -1, 1)), {0, 1, 0}));
        camera = &eye.AddComponent<Engine::ViewCamera>();
        controller = &Engine::SceneObject::Create("DebugCamera").AddComponent<Controller>();
    }

    /// A shot over an area: a dolly on a straight 10 m path and its camera, switched off.
    Controller::CamDollyPair& Shot(Area area) {
        Engine::SceneObject& rail = Engine::SceneObject::Create("Rail");
        auto& path = rail.AddComponent<Engine::SplinePath>();
        path.SetPoints({{0, 5, 0}, {10, 5, 0}});
        auto& dolly = Engine::SceneObject::Create("Dolly").AddComponent<Game::DollyCart>();
        dolly.path = Engine::Ref<Engine::SplinePath>(&path);
        Engine::SceneObject& cam = Engine::SceneObject::Create("ShotCamera");
        // It starts switched off, so a shot camera found on later was put on by the controller,
        // unless the test did it by hand.
        cam.SetActive(false);
        controller->dollyPairs.push_back(
            {area, Engine::Ref<Game::DollyCart>(&dolly), Engine::Ref<Engine::SceneObject>(&cam)});
        return controller->dollyPairs.back();
    }

    Engine::ViewCamera* camera = nullptr;
    Controller* controller = nullptr;
};

TEST_F(DebugCamera, AnAreaShotHoldsStillThenRunsItsDollyToTheEndAndSwitchesOff) {
    // The pair is copied, because the next call adds to the same container and a reference from
    // this one might not survive that.
    const Controller::CamDollyPair sim = Shot(Area::Area_Sim);
    const Controller::CamDollyPair water = Shot(Area::Area_Water);
    // Switched on by hand, so that choosing the other area has a running shot to reset.
    water.cam->SetActive(true);
    controller->SetAreaId(Area::Area_Sim);
    EXPECT_TRUE(sim.cam->ActiveSelf());
    EXPECT_FALSE(water.cam->ActiveSelf()) << "other shots are reset";
    Frames(60); // 2 s of the 3 s hold
    EXPECT_EQ(sim.dolly->position, 0);
    // 1.5 s more makes 3.5 s in all, half a second past the hold, so the dolly is under way but
    // far from its 10 m end.
    Frames(45);
    EXPECT_FLOAT_EQ(sim.dolly->speed, controller->ScrollSpeed());
    EXPECT_GT(sim.dolly->position, 0);
    // 10 m at 5 m a second, then half a second before the shot ends.
    ASSERT_TRUE(RunUntil([&] { return sim.dolly->position >= sim.dolly->PathLength(); }, 3));
    EXPECT_TRUE(sim.cam->ActiveSelf());
    EXPECT_TRUE(RunUntil([&] { return !sim.cam->ActiveSelf(); }, 0.6));
    // Ending the shot also puts the dolly back at the start with no speed.
    EXPECT_EQ(sim.dolly->position, 0);
    EXPECT_EQ(sim.dolly->speed, 0);
    EXPECT_TRUE(app.Errors().empty());
}

TEST_F(DebugCamera, TheProjectionSwitchReadsTrueForThePerspectiveView) {
    controller->SetOrthographic(false);
    // The controller's flag is the opposite of the camera's: false turns the camera's orthographic
    // mode on, true turns it off.
    EXPECT_TRUE(camera->orthographic);
    EXPECT_FALSE(controller->Orthographic());
    controller->SetOrthographic(true);
    EXPECT_FALSE(camera->orthographic);
    EXPECT_TRUE(controller->Orthographic());
}

TEST_F(DebugCamera, AFollowShotPicksTheTappedSoldierAndCatchesUpAtItsSpeed) {
    Engine::SceneObject& follow = Engine::SceneObject::Create("Follow");
    controller->camFollow = Engine::Ref<Engine::Component>(&follow.GetTransform());
    Engine::SceneObject& soldier = Engine::SceneObject::Create("Soldier");
    soldier.SetLayer(10);
    soldier.GetTransform().SetPosition({20, 1, 0});
    soldier.AddComponent<Engine::SphereCollider>().radius = 1;
    Engine::SceneObject& bystander = Engine::SceneObject::Create("Bystander");
    bystander.SetLayer(11); // not a soldier's layer: a tap on it picks nothing
    bystander.GetTransform().SetPosition({-20, 1, 0});
    bystander.AddComponent<Engine::SphereCollider>().radius = 1;

    controller->SetFolllowActive(true);
    const auto tapOn = [&](const Engine::SceneObject& object) {
        // The size must match the screen size set in the fixture, or the tap would land on another
        // pixel than the object's.
        const glm::vec3 at = camera->WorldToScreenPoint(object.GetTransform().Position(), {540, 960});
        Engine::Input::Of(app).State().FingerDown(0, {at.x, at.y});
        // Press and lift each get a frame of their own, so that both are seen.
        Frames(1);
        Engine::Input::Of(app).State().FingerUp(0, {at.x, at.y});
        Frames(1);
    };
    // The bystander goes first, while nobody is picked, so a null afterwards means the tap picked
    // nothing.
    tapOn(bystander);
    EXPECT_EQ(controller->CurrentCharacter(), nullptr);
    tapOn(soldier);
    ASSERT_EQ(controller->CurrentCharacter(), &soldier.GetTransform());
    // Measured after the tap, whose own frames may already have moved the follow object.
    const glm::vec3 start = follow.GetTransform().Position();
    Frames(30); // 1 s at 5 m a second
    EXPECT_NEAR(glm::distance(follow.GetTransform().Position(), start), 5, 0.4);
    // Five more seconds are enough for the 20 m to the soldier at 5 m a second.
    Frames(150);
    EXPECT_LT(glm::distance(follow.GetTransform().Position(), glm::vec3(20, 0, 0)), 1e-3)
        << "on the ground below";

    controller->SetFolllowActive(false);
    // The soldier moves away after the switch-off; a follow still running would leave (20, 0, 0)
    // within this second.
    soldier.GetTransform().SetPosition({0, 1, 10});
    Frames(30);
    EXPECT_LT(glm::distance(follow.GetTransform().Position(), glm::vec3(20, 0, 0)), 1e-3);
    EXPECT_EQ(controller->CurrentCharacter(), nullptr);
}

} // namespace
