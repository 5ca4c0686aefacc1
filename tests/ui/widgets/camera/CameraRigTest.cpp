/*
 * Builds camera rigs and small scene movers in code and checks their poses, coordinate conversions
 * and animator values. A rig is aimed by pivot, viewing direction and distance, after which its
 * camera is read directly or points are mapped out and back. The animator tests share one
 * controller set-up. The rotator and the walker are run over many frames, since their results
 * depend on elapsed time.
 */
#include "../layout/WidgetScreen.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/Errors.h"
#include "engine/world/Navigation.h"
#include "ui/widgets/camera/AnimatorParameters.h"
#include "ui/widgets/camera/SceneMovers.h"
#include "ui/widgets/camera/SphericalCameraControl.h"

#include <glm/gtc/quaternion.hpp>

namespace Torvane::CameraManagement::Testing {

namespace {

using Engine::SceneObject;
using Maths::Angle;
using Maths::Normal;

class CameraRig : public Ui::Testing::WidgetScreen {
protected:
    SphericalCameraControl& Rig() {
        // Each call makes a new object with no camera beneath it, so the rig has to supply its
        // own.
        return SceneObject::Create("Rig").AddComponent<SphericalCameraControl>();
    }

    /// A controller with the parameters that the rig and the pan drive.
    static Engine::AnimatorController& Controller() {
        auto& controller = Engine::DataAsset::Create<Engine::AnimatorController>();
        controller.AddParameter({"Duration", Engine::ParameterType::Float, 1});
        controller.AddParameter({"Play", Engine::ParameterType::Trigger, 0});
        controller.AddParameter({"Active", Engine::ParameterType::Bool, 0});
        controller.AddLayer({});
        // Comes after the parameters and the layer, so that the controller is complete when it is
        // prepared.
        controller.Prepare();
        return controller;
    }
};

// Rounds to three decimals so that vectors can be compared with EXPECT_EQ despite float error:
// 0.70711 becomes 0.707.
glm::vec3 Near(glm::vec3 value) { return glm::round(value * 1000.0f) / 1000.0f; }

} // namespace

TEST_F(CameraRig, MakesItsOwnCameraAndPlacesItOnASphere) {
    SphericalCameraControl& rig = Rig();
    ASSERT_NE(rig.cameraComponent(), nullptr);
    EXPECT_EQ(rig.cameraComponent()->GetSceneObject().Name(), "main_camera");
    EXPECT_EQ(rig.GetAnimator(), nullptr);
    // The direction is the way the camera looks, so it stands at pivot - direction x distance: 0 -
    // (0, 0, 1) x 10 = (0, 0, -10).
    rig.UpdateCamera(glm::vec3(0), Normal::forward, 10, Angle::FromDegrees(30));
    EXPECT_EQ(Near(rig.cameraPosition()), glm::vec3(0, 0, -10));
    EXPECT_EQ(Near(rig.cameraComponent()->GetTransform().Forward()), glm::vec3(0, 0, 1));
    EXPECT_FLOAT_EQ(rig.cameraFieldOfView().ToDegrees(), 30);

    // Normalised, this is about (0, -0.707, 0.707). At distance 20 from (5, 0, 5) the camera
    // stands near (5, 14.142, -9.142), above and behind the pivot.
    const Normal down = Normal::FromNonNormalisedVector(0, -1, 1);
    rig.UpdateCamera({5, 0, 5}, down, 20);
    EXPECT_EQ(Near(rig.cameraPosition()), Near(glm::vec3(5, 0, 5) - down.ToVector3() * 20.0f));
    EXPECT_NEAR(glm::dot(rig.cameraComponent()->GetTransform().Forward(), down.ToVector3()), 1, 1e-5f);
}

TEST_F(CameraRig, FindsACameraAmongItsChildren) {
    SceneObject& rigObject = SceneObject::Create("Rig");
    // The tree is put together while inactive, and the rig is asked for its camera after
    // activation, when the child is in place.
    rigObject.SetActive(false);
    SceneObject& lens = SceneObject::Create("Lens");
    lens.GetTransform().SetParent(&rigObject.GetTransform());
    auto& camera = lens.AddComponent<Engine::ViewCamera>();
    auto& animator = lens.AddComponent<Engine::Animator>();
    auto& rig = rigObject.AddComponent<SphericalCameraControl>();
    rigObject.SetActive(true);
    EXPECT_EQ(rig.cameraComponent(), &camera);
    EXPECT_EQ(rig.GetAnimator(), &animator);
    // Set through the rig but meant for the child's animator, which is where the values are read
    // below.
    rig.SetruntimeAnimatorController(&Controller());
    rig.SetAnimationValue(AnimatorParameterId("Active"), true);
    rig.SetAnimationValue(AnimatorParameterId("Duration"), 0.25f);
    // The controller has no such parameter. The call must pass quietly and leave the other values
    // as they are.
    rig.SetAnimationValue(AnimatorParameterId("Unknown"), 3);
    EXPECT_TRUE(animator.GetBool("Active"));
    EXPECT_FLOAT_EQ(animator.GetFloat("Duration"), 0.25f);
    rig.MarkAsMain();
    // The tag goes on the object that holds the camera, not on the rig's object.
    EXPECT_TRUE(lens.CompareTag("MainCamera"));
    rig.SetHDREnabled(true);
    rig.SetMSAAEnabled(true);
    EXPECT_FALSE(rig.HDREnabled()) << "switched off whatever the flag";
    EXPECT_FALSE(rig.MSAAEnabled());
}

TEST_F(CameraRig, ConversionsBetweenWorldScreenAndViewportGoBothWays) {
    for (glm::vec2 screen : {Tall, Phone, Tablet}) {
        SetScreen(screen);
        SphericalCameraControl& rig = Rig();
        // A slanting view, so that all three axes take part in the conversions below.
        rig.UpdateCamera({3, 0, 4}, Normal::FromNonNormalisedVector(1, -1, 1), 40, Angle::FromDegrees(20));
        const glm::vec3 centre = rig.WorldSpaceToScreenSpace({3, 0, 4});
        EXPECT_NEAR(centre.x, screen.x / 2, 0.01f) << "the pivot is in the middle of the screen";
        EXPECT_NEAR(centre.y, screen.y / 2, 0.01f);
        EXPECT_NEAR(centre.z, 40, 1e-3f) << "metres in front";
        const glm::vec3 point{7, 2, -1};
        // The way back works because the screen point's z carries the depth in metres; x and y
        // alone would describe a whole ray.
        EXPECT_EQ(Near(rig.ScreenSpaceToWorldSpace(rig.WorldSpaceToScreenSpace(point))), Near(point));
        EXPECT_EQ(Near(rig.ViewportToWorldPoint(rig.WorldToViewportPoint(point))), Near(point));
        const CameraRay ray = rig.ScreenPointToRay(centre.x, centre.y);
        // The ray starts on the near plane, 1 m in front of the camera, so the pivot 40 m away is
        // 39 m along it.
        EXPECT_NEAR(glm::distance(ray.origin + ray.direction * (40 - 1.0f), glm::vec3(3, 0, 4)), 0, 0.01f)
            << "from the near plane through the pivot";
        EXPECT_EQ(Near(rig.LocalSpaceToWorldSpace(rig.WorldSpaceToLocalSpace(point))), Near(point));
        const Normal ahead = Normal::FromNormalisedVector(rig.cameraComponent()->GetTransform().Forward());
        // A direction is turned but not shifted, so the camera's own forward becomes the local z
        // axis wherever the camera stands.
        EXPECT_NEAR(rig.WorldSpaceToLocalSpace(ahead).z(), 1, 1e-5f);
    }
}

TEST_F(CameraRig, PanDurationIsTheReciprocalOfTheAnimatorsSpeed) {
    SceneObject& object = SceneObject::Create("Pan");
    auto& animator = object.AddComponent<Engine::Animator>();
    animator.SetController(&Controller());
    auto& pan = object.AddComponent<PanCamera>();
    // The animator's "Duration" parameter is a speed: 2 s is stored as 1 / 2 = 0.5, and Duration()
    // turns it back into 2. Setting it also fires the "Play" trigger.
    pan.SetDuration(2);
    EXPECT_FLOAT_EQ(animator.GetFloat("Duration"), 0.5f);
    EXPECT_TRUE(animator.GetTrigger("Play"));
    EXPECT_FLOAT_EQ(pan.Duration(), 2);
}

TEST_F(CameraRig, RotatorTurnsAtItsSpeedInScaledTime) {
    SceneObject& object = SceneObject::Create("Radar");
    auto& rotator = object.AddComponent<RotateSceneObject>();
    rotator.ySpeed = 90;
    // 60 frames make one second, so 90 degrees a second turns forward from +z to +x.
    Frames(60);
    EXPECT_EQ(Near(object.GetTransform().Forward()), glm::vec3(1, 0, 0)) << "a quarter turn in a second";
    // At time scale 0 frames still run but no scaled time passes, so the heading must stay as it
    // was.
    app.SetTimeScale(0);
    Frames(30);
    EXPECT_EQ(Near(object.GetTransform().Forward()), glm::vec3(1, 0, 0));
}

TEST_F(CameraRig, WalkerGoesRoundItsGoalsInALoop) {
    SceneObject::Create("Ground").AddComponent<Engine::NavigationSurface>();
    std::vector<SceneObject*> goals;
    // With the walker's start at the origin these are the corners of a square with 4 m sides, so
    // successive goals are well apart.
    for (glm::vec3 at : {glm::vec3(4, 0, 0), glm::vec3(4, 0, 4), glm::vec3(0, 0, 4)}) {
        goals.push_back(&SceneObject::Create("Goal"));
        goals.back()->GetTransform().SetPosition(at);
    }
    SceneObject& walker = SceneObject::Create("Walker");
    walker.AddComponent<Engine::NavigationAgent>();
    auto& mover = walker.AddComponent<MoveToMultiple>();
    mover.distanceThing = 0.3f;
    for (SceneObject* goal : goals)
        mover.goals.emplace_back(&goal->GetTransform());
    // Starts with goal 0, the one the walker is expected to head for first; after that an entry is
    // added when the goal changes.
    std::vector<int> visited{0};
    // Stops at five entries or after 2400 frames, 40 s, so a walker that gets stuck fails the
    // comparison instead of looping for ever.
    for (int i = 0; i < 60 * 40 && visited.size() < 5; ++i) {
        Frame();
        if (mover.currentGoal != visited.back())
            visited.push_back(mover.currentGoal);
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0, 1})) << "after goal 2 comes goal 0";
}

} // namespace Torvane::CameraManagement::Testing
