/*
 * These tests cover a progress meter's place in the scene, its handling of small steps, the
 * conditions that hide its bar, and its link to the camera, and then a building level's switching
 * of objects. The background object stands for the bar: it is on only when there is progress, the
 * meter is on screen and the view is not zoomed out. Most effects show inside the calls, so no
 * frames are run.
 */
#include "game/world/levels/ProgressMeter.h"

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/object/Scene.h"
#include "game/world/camera/DragCameraController.h"
#include "game/world/levels/BuildingLevel.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

class ProgressMeterTest : public ::testing::Test {
protected:
    ProgressMeterTest() {
        station = &Engine::SceneObject::Create("Station");
        station->GetTransform().SetPosition({4, 0, 2});
        Engine::SceneObject& object = Engine::SceneObject::Create("Meter");
        // The meter must hang under its station before the component is added, since that parent
        // becomes its anchor.
        object.GetTransform().SetParent(&station->GetTransform(), false);
        background = &Engine::SceneObject::Create("Background");
        background->GetTransform().SetParent(&object.GetTransform(), false);
        meter = &object.AddComponent<Game::ProgressMeter>();
    }

    // As a member with an initialiser, the application exists before the constructor's body
    // creates the scene objects.
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    Engine::SceneObject* station = nullptr;
    Engine::SceneObject* background = nullptr;
    Game::ProgressMeter* meter = nullptr;
};

TEST_F(ProgressMeterTest, LivesUnderTheCommonRootAndHangsOverItsAnchor) {
    // The meter has moved from the station to a common root, so it must keep the station as its
    // anchor to know where to stand.
    Engine::Transform* parent = meter->GetTransform().Parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->GetSceneObject().Name(), Game::ProgressMeter::RootName);
    EXPECT_EQ(meter->Anchor(), &station->GetTransform());
    meter->SetExtraOffset(3.5f);
    // The station's (4, 0, 2) plus 3.5 m upwards.
    EXPECT_EQ(meter->GetTransform().Position(), glm::vec3(4, 3.5f, 2));
    EXPECT_FALSE(background->ActiveSelf()); // hidden until there is progress
}

TEST_F(ProgressMeterTest, SmallStepsBelowNinetyPercentAreSkipped) {
    struct Case {
        float first, second, expected;
    };
    // From 0.50 a step of 0.01 is skipped and one of 0.03 is taken; at 0.95 even 0.01 counts; a
    // small step back from 0.30 to 0.29 is skipped as well.
    for (const Case& c : {Case{0.50f, 0.51f, 0.50f}, Case{0.50f, 0.53f, 0.53f}, Case{0.95f, 0.96f, 0.96f},
                          Case{0.30f, 0.29f, 0.30f}}) {
        // Zero is taken from whatever value the last case left, so 0.30 can follow 0.96 as a fresh
        // start.
        meter->SetProgress(0.0f);
        meter->SetProgress(c.first);
        meter->SetProgress(c.second);
        EXPECT_FLOAT_EQ(meter->Progress(), c.expected) << c.first << " then " << c.second;
    }
}

TEST_F(ProgressMeterTest, TheBarShowsOnlyWithProgressAndWhileOnScreen) {
    meter->SetProgress(0.4f);
    EXPECT_TRUE(background->ActiveSelf());
    meter->SetProgress(0.0f);
    EXPECT_FALSE(background->ActiveSelf());

    meter->OffScreen();
    // The value is passed on while off screen, yet the bar stays hidden in spite of it.
    meter->SetProgress(0.6f);
    EXPECT_FALSE(background->ActiveSelf());
    meter->OnScreen();
    meter->SetProgress(0.7f);
    EXPECT_TRUE(background->ActiveSelf());
}

TEST_F(ProgressMeterTest, ToggleHidesEveryMeterAtOnce) {
    meter->ToggleProgressHolder(false);
    // Read through the hierarchy, so a switch on a parent counts as well as one on the meter
    // itself.
    EXPECT_FALSE(meter->GetSceneObject().ActiveInHierarchy());
    meter->ToggleProgressHolder(true);
    EXPECT_TRUE(meter->GetSceneObject().ActiveInHierarchy());
}

// A meter faces the way the camera looks, turns when the view turns, and hides when the view zooms out.
TEST(ProgressMeterCameraTest, TurnsWithTheViewAndHidesWhenZoomedOut) {
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    Engine::SceneObject& view = Engine::SceneObject::Create("Camera");
    view.GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(50, 45, 0))));
    auto& camera = view.AddComponent<Game::DragCameraController>();
    Engine::SceneObject& object = Engine::SceneObject::Create("Meter");
    Engine::SceneObject& background = Engine::SceneObject::Create("Background");
    background.GetTransform().SetParent(&object.GetTransform(), false);
    auto& meter = object.AddComponent<Game::ProgressMeter>();
    const auto facesCamera = [&] {
        const glm::vec3 looks = meter.GetTransform().Forward(), views = view.GetTransform().Forward();
        // A dot product above 0.9999 allows less than one degree between the two directions.
        return glm::dot(looks, views) > 0.9999f;
    };
    EXPECT_TRUE(facesCamera());

    // A quarter turn about the vertical; with the 50 degree tilt the dot product drops to about
    // 0.59, well below the limit.
    view.GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(50, 135, 0))));
    EXPECT_FALSE(facesCamera()) << "a meter does no work of its own until told";
    camera.RefreshProgressTimers.Invoke();
    EXPECT_TRUE(facesCamera());

    meter.SetProgress(0.5f);
    EXPECT_TRUE(background.ActiveSelf());
    // Zooming right out hides the bar at once, without a new progress value.
    camera.SetZoomWidth(camera.ZoomMaximum());
    EXPECT_FALSE(background.ActiveSelf());
    // Going through zero starts a new run, which must not bring the bar back while the view is
    // wide.
    meter.SetProgress(0.0f);
    meter.SetProgress(0.8f);
    EXPECT_FALSE(background.ActiveSelf()) << "zoomed out, a new run shows no bar";
    camera.SetZoomWidth(camera.ZoomMinimum());
    meter.SetProgress(0.9f);
    EXPECT_TRUE(background.ActiveSelf());
}

TEST(BuildingLevelTest, ActivatingHidesTheUnlockEffectWhichPlaysOnDemand) {
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    Engine::SceneObject& pod = Engine::SceneObject::Create("Pod");
    Engine::SceneObject& effect = Engine::SceneObject::Create("unlock_vfx");
    effect.GetTransform().SetParent(&pod.GetTransform(), false);
    Engine::SceneObject& site = Engine::SceneObject::Create("Stake");
    // The first list is on while the level is active, the second while it is not.
    Game::BuildingLevel level{{&pod}, {&site}};

    level.Activate();
    EXPECT_TRUE(pod.ActiveSelf());
    // The effect is off although its parent has just been switched on, so unlocking has to be
    // played on purpose.
    EXPECT_FALSE(effect.ActiveSelf());
    EXPECT_FALSE(site.ActiveSelf());
    level.PlayUnlockVFX();
    EXPECT_TRUE(effect.ActiveSelf());
    // Deactivating swaps the two lists back: the pod goes off and the site returns.
    level.Deactivate();
    EXPECT_FALSE(pod.ActiveSelf());
    EXPECT_TRUE(site.ActiveSelf());
}

} // namespace
