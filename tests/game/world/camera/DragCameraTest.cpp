#include "../WorldFixture.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/input/Input.h"
#include "engine/world/CameraRig.h"
#include "engine/world/Colliders.h"
#include "engine/world/ViewCamera.h"
#include "game/world/camera/DragCameraController.h"

#include <glm/gtc/quaternion.hpp>

namespace {

using GameTests::WorldFixture;

class DragCameraTest : public WorldFixture {
protected:
    DragCameraTest() {
        Engine::SceneObject& ground = Engine::SceneObject::Create("Floor");
        ground.SetActive(false);
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<Engine::BoxCollider>().size = {400, 1, 400};
        ground.SetActive(true);
        Engine::UiSystem::Of(app).SetScreenSize({540, 960});
        Engine::SceneObject& rigObject = Engine::SceneObject::Create("Camera");
        rigObject.GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(50, 45, 0))));
        rigObject.AddComponent<Engine::ViewCamera>();
        rigObject.AddComponent<Engine::CameraRig>();
        camera = &rigObject.AddComponent<Game::DragCameraController>();
        Frames(2);
    }

    Engine::InputState& Fingers() { return Engine::Input::Of(app).State(); }

    /// One finger drags from `from` in `steps` equal moves of `step` pixels, one a frame, and is
    /// held still for `heldFrames` before it lifts.
    void Drag(glm::vec2 from, glm::vec2 step, int steps, int heldFrames = 0) {
        Fingers().FingerDown(0, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            Fingers().FingerMove(0, from + step * static_cast<float>(i));
            Frames(1);
        }
        Frames(heldFrames);
        Fingers().FingerUp(0, from + step * static_cast<float>(steps));
        Frames(1);
    }

    /// The right button held at `from` and moved sideways `step` pixels a frame, `steps` times.
    void RightDrag(glm::vec2 from, float step, int steps) {
        Fingers().MouseButton(1, true, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            Fingers().MouseMove(from + glm::vec2(step * static_cast<float>(i), 0));
            Frames(1);
        }
        Fingers().MouseButton(1, false, from + glm::vec2(step * static_cast<float>(steps), 0));
        Frames(1);
    }

    Game::DragCameraController* camera = nullptr;
};

TEST_F(DragCameraTest, TheGroundUnderTheFingerStaysUnderItAndTheCameraCoastsAfterwards) {
    const glm::vec3 before = camera->FollowPosition();
    Drag({270, 480}, {0, 8}, 5);
    const glm::vec3 after = camera->FollowPosition();
    EXPECT_GT(glm::distance(before, after), 0.5f);
    const float speed = glm::length(camera->ReleaseVelocity());
    ASSERT_GT(speed, 0);
    Frames(1);
    EXPECT_NEAR(glm::length(camera->ReleaseVelocity()), speed * 0.8f, speed * 0.01f) << "80 % each frame";
    EXPECT_TRUE(app.Errors().empty());
}

TEST_F(DragCameraTest, AFingerHeldStillBeforeItLiftsDoesNotFlingTheView) {
    Drag({270, 480}, {0, 8}, 5, 30);
    const glm::vec3 released = camera->FollowPosition();
    Frames(30);
    EXPECT_LT(glm::distance(released, camera->FollowPosition()), 0.01f);
}

TEST_F(DragCameraTest, ADragAtTimeScaleZeroLeavesNoVelocity) {
    app.SetTimeScale(0);
    Drag({270, 480}, {0, 8}, 5);
    const glm::vec3 velocity = camera->ReleaseVelocity();
    EXPECT_TRUE(std::isfinite(velocity.x) && std::isfinite(velocity.z));
    EXPECT_EQ(velocity, glm::vec3(0));
    EXPECT_TRUE(std::isfinite(camera->FollowPosition().x));
}

TEST_F(DragCameraTest, AStepOfTenMetresOrMoreIsDropped) {
    const glm::vec3 before = camera->FollowPosition();
    Drag({270, 100}, {0, 700}, 1); // a ray that slips to far ground
    EXPECT_NEAR(glm::distance(before, camera->FollowPosition()), 0, 1e-3f);
}

TEST_F(DragCameraTest, PansIgnoreASecondPanArriveAtOnceWithZeroDurationAndRestoreInput) {
    Engine::SceneObject& goal = Engine::SceneObject::Create("Goal");
    goal.GetTransform().SetPosition({10, 0, 4});
    int done = 0;
    camera->PanToTarget(goal.GetTransform(), 0, [&] { ++done; });
    EXPECT_EQ(done, 1) << "a pan of no time arrives and calls back at once";
    EXPECT_EQ(camera->FollowPosition(), glm::vec3(10, 0, 4));
    EXPECT_TRUE(camera->InputEnabled());

    Engine::SceneObject& other = Engine::SceneObject::Create("Other");
    camera->PanToTarget(other.GetTransform(), 1, [&] { ++done; });
    camera->PanToTarget(goal.GetTransform(), 1, [&] { done += 10; });
    EXPECT_FALSE(camera->InputEnabled());
    camera->SetInputEnabled(false); // switched off by someone else during the pan
    Frames(45);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(camera->InputEnabled()) << "the last switch stands, not the value from before the pan";
}

// Showing a building above a menu: the view glides there without taking the input, a finger put
// down on the way has the view from then on, and a pan asked meanwhile is not refused.
TEST_F(DragCameraTest, AGlideToAScreenPointLeavesTheFingerAndPansTheirWay) {
    Engine::SceneObject& building = Engine::SceneObject::Create("Building");
    building.GetTransform().SetPosition({12, 0, 6});
    camera->ShowOnScreen(building.GetTransform(), {0.5f, 0.75f}, 0.5f);
    EXPECT_TRUE(camera->InputEnabled());
    Frames(30);
    EXPECT_NEAR(glm::distance(camera->FollowPosition(), glm::vec3(12, 0, 6)), 0, 1e-3f);
    auto* rig = camera->GetComponent<Engine::CameraRig>();
    ASSERT_TRUE(rig);
    EXPECT_EQ(rig->ScreenPoint(), glm::vec2(0.5f, 0.75f));

    building.GetTransform().SetPosition({-12, 0, -6});
    camera->ShowOnScreen(building.GetTransform(), {0.5f, 0.75f}, 1.0f);
    Frames(5);
    Drag({270, 700}, {0, 8}, 5);
    Frames(40);
    EXPECT_GT(glm::distance(camera->FollowPosition(), glm::vec3(-12, 0, -6)), 15)
        << "it pulled against the finger";

    Engine::SceneObject& goal = Engine::SceneObject::Create("Goal");
    goal.GetTransform().SetPosition({3, 0, 3});
    camera->ShowInMiddle(0.5f);
    bool arrived = false;
    camera->PanToTarget(goal.GetTransform(), 0.2f, [&] { arrived = true; });
    Frames(30);
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(glm::distance(camera->FollowPosition(), glm::vec3(3, 0, 3)), 0, 1e-3f);
    EXPECT_EQ(rig->ScreenPoint(), glm::vec2(0.5f));
}

TEST_F(DragCameraTest, APanWhoseTargetGoesEndsWhereTheCameraStands) {
    Engine::SceneObject& goal = Engine::SceneObject::Create("Goal");
    goal.GetTransform().SetPosition({20, 0, 0});
    bool done = false;
    camera->FollowTransform(goal.GetTransform(), 1.0f, true);
    camera->PanToTarget(goal.GetTransform(), 1, [&] { done = true; });
    Frames(10);
    app.DestroyImmediate(goal);
    Frames(3);
    EXPECT_FALSE(camera->Tracking());
    EXPECT_TRUE(camera->InputEnabled());
    EXPECT_EQ(camera->FollowOverride(), nullptr);
    EXPECT_TRUE(app.Errors().empty());
}

TEST_F(DragCameraTest, PinchingInWidensTheViewToItsMaximumAndFlipsTheMetersOnce) {
    camera->SetZoomWidth(60);
    int flips = 0;
    camera->ZoomLevelChanged.Subscribe([&] { ++flips; });
    Fingers().FingerDown(0, {20, 480});
    Fingers().FingerDown(1, {520, 480});
    Frames(1);
    for (int i = 1; i <= 40; ++i) { // 490 pixels closer: 36 metres wider at 40 per screen width
        Fingers().FingerMove(0, {20.0f + 6.125f * static_cast<float>(i), 480});
        Fingers().FingerMove(1, {520.0f - 6.125f * static_cast<float>(i), 480});
        Frames(1);
    }
    EXPECT_FLOAT_EQ(camera->ZoomWidth(), camera->ZoomMaximum());
    EXPECT_FALSE(camera->ShowProgressMeters());
    EXPECT_EQ(flips, 1);
}

// The pointer's gestures bring fingers of their own numbers: the wheel's pinch still zooms, the
// right button's twist still turns.
TEST_F(DragCameraTest, ThePointersPinchAndTwistMoveTheViewLikeTwoFingers) {
    camera->SetZoomWidth(30);
    Fingers().Pinch({270, 480}, 0.5f); // the two fingers close to half their distance
    Frames(4);
    EXPECT_GT(camera->ZoomWidth(), 30.5f);
    const float wider = camera->ZoomWidth();
    Fingers().Pinch({270, 480}, 2.0f);
    Frames(4);
    EXPECT_LT(camera->ZoomWidth(), wider);

    // The right button held and moved sideways twists the two fingers it adds about the press.
    const glm::quat before = camera->MainTransform().Rotation();
    RightDrag({270, 480}, 10, 10);
    EXPECT_LT(std::abs(glm::dot(before, camera->MainTransform().Rotation())), 0.9999f) << "the view turned";
}

// A mouse player's steps: a wheel notch zooms by a few metres, whatever the window's size, and a
// right-button drag across half the window turns the base a quarter, not several times round.
TEST_F(DragCameraTest, AWheelStepAndARightDragMoveTheViewByComfortableAmounts) {
    camera->SetZoomWidth(30);
    Fingers().WheelPinch({270, 480}, -1);
    Frames(4);
    EXPECT_NEAR(camera->ZoomWidth(), 34, 0.1f) << "a tenth of the screen's width of pinch";
    Fingers().WheelPinch({270, 480}, 2);
    Frames(4);
    EXPECT_NEAR(camera->ZoomWidth(), 26, 0.1f);

    const glm::quat before = camera->MainTransform().Rotation();
    RightDrag({135, 480}, 30, 9); // half the 540-pixel screen
    const float turned = glm::degrees(glm::angle(glm::inverse(before) * camera->MainTransform().Rotation()));
    EXPECT_NEAR(turned, 90, 1.0f);
}

} // namespace
