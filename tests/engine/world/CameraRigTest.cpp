/*
 * Places a camera through its rig and checks the result in screen pixels, by projecting known
 * world points back through the camera. The fixture puts a camera and a rig on one tilted object,
 * and its tests run once in perspective and once in orthographic projection. Frames are run by
 * hand with a fixed step, so easing can be checked after one step and again after it has settled.
 * A last test without the fixture looks at the order in which live cameras are listed.
 */
#include "engine/world/CameraRig.h"

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/world/ModelRenderer.h"
#include "engine/world/ViewCamera.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

constexpr glm::vec2 Screen{1080, 1920};

class CameraRigs : public ::testing::TestWithParam<bool> {
protected:
    // The tilt of 50 and 45 degrees keeps the view off the world axes, so a rig that mixed up
    // world and camera directions would miss the expected pixels.
    CameraRigs() {
        Engine::UiSystem::Of(app).SetScreenSize(Screen);
        object.GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(50, 45, 0))));
        camera.orthographic = GetParam();
    }

    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    // These references are initialised in the order written: the object must exist before
    // components are added to it, and the application before the object.
    Engine::SceneObject& object = Engine::SceneObject::Create("Camera");
    Engine::ViewCamera& camera = object.AddComponent<Engine::ViewCamera>();
    Engine::CameraRig& rig = object.AddComponent<Engine::CameraRig>();
};

TEST_P(CameraRigs, KeepTheFocusInTheMiddleAndTheViewWidthAcrossTheScreen) {
    rig.SetFocus({10, 0, 5});
    rig.SetViewWidth(34);
    rig.Snap();
    const glm::vec3 middle = camera.WorldToScreenPoint({10, 0, 5}, Screen);
    EXPECT_NEAR(middle.x, 540, 0.5);
    EXPECT_NEAR(middle.y, 960, 0.5);
    const glm::vec3 right = object.GetTransform().Rotation() * glm::vec3(1, 0, 0);
    // Half of the width 34 is 17, so a point 17 units to the camera's right lands on the edge at
    // 1080, and its mirror image on 0.
    EXPECT_NEAR(camera.WorldToScreenPoint(glm::vec3(10, 0, 5) + right * 17.0f, Screen).x, 1080, 1);
    EXPECT_NEAR(camera.WorldToScreenPoint(glm::vec3(10, 0, 5) - right * 17.0f, Screen).x, 0, 1);

    const Engine::ScreenRay ray = camera.ScreenPointToRay({540, 960}, Screen);
    // Solves origin.y + along * direction.y = 0, the crossing with the ground plane. The focus
    // lies at height 0, so the ray through the middle must meet the ground there.
    const float along = -ray.origin.y / ray.direction.y;
    const glm::vec3 ground = ray.origin + ray.direction * along;
    EXPECT_NEAR(ground.x, 10, 0.01);
    EXPECT_NEAR(ground.z, 5, 0.01);
}

// A panel over the lower part of the screen: the focus shows in the part left free, as large as before.
TEST_P(CameraRigs, ShowTheFocusAtTheScreenPointAskedWithTheSameWidthAcross) {
    const glm::vec3 focus{10, 0, 5};
    rig.SetFocus(focus);
    rig.SetViewWidth(34);
    // The point is a fraction of the screen: 0.25 * 1080 = 270 and 0.8 * 1920 = 1536.
    rig.SetScreenPoint({0.25f, 0.8f});
    app.RunFrame(1.0 / 30);
    const glm::vec3 shown = camera.WorldToScreenPoint(focus, Screen);
    EXPECT_NEAR(shown.x, 270, 0.5);
    EXPECT_NEAR(shown.y, 1536, 0.5);
    const glm::vec3 right = object.GetTransform().Rotation() * glm::vec3(1, 0, 0);
    // Measured from where the focus shows, 17 units still span 540 pixels, so moving the screen
    // point has not changed the scale.
    EXPECT_NEAR(camera.WorldToScreenPoint(focus + right * 17.0f, Screen).x - shown.x, 540, 1);

    rig.SetScreenPoint({0.5f, 0.5f});
    app.RunFrame(1.0 / 30);
    EXPECT_GT(camera.WorldToScreenPoint(focus, Screen).y, 1000) << "it glides back, it does not jump";
    // 120 frames of 1/30 are four seconds, enough for the glide to end within half a pixel.
    for (int i = 0; i < 120; ++i)
        app.RunFrame(1.0 / 30);
    EXPECT_NEAR(camera.WorldToScreenPoint(focus, Screen).y, 960, 0.5);
}

TEST_P(CameraRigs, EaseTowardsAMovingTargetAndArriveInTheEnd) {
    auto& walker = Engine::SceneObject::Create("Walker");
    rig.SetTarget(&walker.GetTransform());
    // This frame lets the rig take up its target at the origin, so the move that follows is a
    // change to ease into and not a first placement.
    app.RunFrame(1.0 / 30);
    walker.GetTransform().SetPosition({20, 0, 0});
    app.RunFrame(1.0 / 30);
    const float firstStep = camera.WorldToScreenPoint({20, 0, 0}, Screen).x;
    EXPECT_GT(std::abs(firstStep - 540), 10) << "a damped rig does not jump";
    for (int i = 0; i < 120; ++i)
        app.RunFrame(1.0 / 30);
    EXPECT_NEAR(camera.WorldToScreenPoint({20, 0, 0}, Screen).x, 540, 0.5);
    Engine::Application::Current().Destroy(walker);
    app.RunFrame(1.0 / 30);
    // The rig must let go of a destroyed target within one frame, so that it does not follow a
    // transform that is gone.
    EXPECT_EQ(rig.Target(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(PerspectiveAndOrthographic, CameraRigs, ::testing::Values(false, true));

TEST(ViewCameras, TheMainCameraIsTheLiveOneOfTheHighestPriorityAndTheFirstAmongEquals) {
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    // The object is inactive while the camera is added and given its priority, so each camera
    // joins the list when the test activates it, with its priority already set.
    const auto camera = [](const char* name, int priority) -> Engine::ViewCamera& {
        Engine::SceneObject& object = Engine::SceneObject::Create(name);
        object.SetActive(false);
        auto& made = object.AddComponent<Engine::ViewCamera>();
        made.priority = priority;
        return made;
    };
    Engine::ViewCamera& base = camera("Base", 0);
    Engine::ViewCamera& second = camera("Second", 0);
    Engine::ViewCamera& shot = camera("Shot", 1);
    const auto& cameras = app.GetServices().FindOrCreate<Engine::WorldRenderables>().cameras;
    const auto main = [&] { return cameras.empty() ? nullptr : cameras.front(); };
    base.GetSceneObject().SetActive(true);
    second.GetSceneObject().SetActive(true);
    EXPECT_EQ(main(), &base);
    shot.GetSceneObject().SetActive(true);
    EXPECT_EQ(main(), &shot);
    shot.GetSceneObject().SetActive(false);
    EXPECT_EQ(main(), &base);
    // Switching off and on gives up the place in the list: with both priorities 0, the camera that
    // stayed live now comes first.
    base.GetSceneObject().SetActive(false);
    base.GetSceneObject().SetActive(true);
    EXPECT_EQ(main(), &second) << "an equal one enabled again goes behind";
}

} // namespace
