/*
 * Tests a layout group that fans its children around a centre, and a timer that shows progress on
 * an image. The fixture builds a ring with its spokes, runs one frame and hands back the group, so
 * tests read finished poses at once. Angles are read back from each child's rotation and not from
 * the group, which makes the checks independent of how the group stores them. The timer test wires
 * up its own camera, image and animator, because the timer drives all of these from one update
 * call.
 */
#include "../layout/WidgetScreen.h"
#include "engine/animation/AnimatorController.h"
#include "ui/widgets/radial/RadialLayoutGroup.h"
#include "ui/widgets/radial/RadialTimer.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace Torvane::Ui::Testing {

namespace {

using Engine::RectTransform;

class Radial : public WidgetScreen {
protected:
    /// A 400 x 400 group with `count` children, inactive at the indices in `hidden`.
    RadialLayoutGroup& Group(int count, float angle, float offset = 0, std::vector<int> hidden = {}) {
        RectTransform& area = AddRect("Ring", nullptr, {400, 400});
        // The ring stays off until children, angle and offset are in place, so the group never
        // comes alive half configured.
        area.GetSceneObject().SetActive(false);
        for (int i = 0; i < count; ++i) {
            RectTransform& spoke = AddRect("Spoke", &area, {0, 0});
            if (std::find(hidden.begin(), hidden.end(), i) != hidden.end())
                spoke.GetSceneObject().SetActive(false);
        }
        auto& group = area.GetSceneObject().AddComponent<RadialLayoutGroup>();
        group.angle = angle;
        group.angleOffset = offset;
        area.GetSceneObject().SetActive(true);
        // The layout is applied during a frame; without it the children would still have the poses
        // they were created with.
        Frame();
        return group;
    }
};

/// Degrees clockwise on the screen, 0 to 360.
float Clockwise(const RectTransform& rect) {
    const glm::vec3 up = rect.LocalRotation() * glm::vec3(0, 1, 0);
    // With x before y the angle starts at up and grows towards the right: up turned to (1, 0)
    // gives 90. An angle a hair below zero from rounding is left alone, as adding 360 would turn a
    // 0 into 360; rounding to whole degrees then allows exact comparison.
    const float degrees = glm::degrees(std::atan2(up.x, up.y));
    return std::round(degrees < -0.001f ? degrees + 360 : degrees);
}

} // namespace

TEST_F(Radial, SpokesShareTheArc) {
    struct Case {
        int count;
        float angle, offset;
        std::vector<float> expected;
    };
    // A full circle is divided by the number of spokes, 360 / 4 = 90, as its two ends coincide. A
    // smaller arc is divided by one less, 180 / 3 = 60, so that both ends are taken. A single
    // spoke stands at the offset, where that division would be by zero.
    for (const Case& c :
         {Case{4, 360, 0, {0, 90, 180, 270}}, Case{4, 360, 45, {45, 135, 225, 315}},
          Case{4, 180, 0, {0, 60, 120, 180}}, Case{1, 180, 30, {30}}, Case{1, 360, 10, {10}}}) {
        RadialLayoutGroup& group = Group(c.count, c.angle, c.offset);
        std::vector<float> turns;
        for (int i = 0; i < group.ChildCount(); ++i)
            turns.push_back(Clockwise(*group.GetChild(i)));
        EXPECT_EQ(turns, c.expected) << c.count << " over " << c.angle;
    }
}

TEST_F(Radial, ASpokeRunsFromTheCentreToTheTopEdgeTurnedClockwise) {
    RadialLayoutGroup& group = Group(4, 360);
    RectTransform& right = *group.GetChild(1);
    EXPECT_EQ(right.Pivot(), glm::vec2(0.5f, 0));
    EXPECT_EQ(right.AnchorMin(), glm::vec2(0.25f, 0.5f));
    EXPECT_EQ(right.AnchorMax(), glm::vec2(0.75f, 1));
    const auto corners = right.GetWorldCorners();
    const glm::vec3 centre = group.GetTransform().Position();
    EXPECT_NEAR(corners[0].x, centre.x, 0.01f) << "its foot at the centre";
    EXPECT_NEAR(corners[2].x - centre.x, 200, 0.01f) << "its tip at the right edge";
    // After a quarter turn the foot of the spoke is upright on the screen, so its width shows as a
    // difference in y.
    EXPECT_NEAR(std::abs(corners[0].y - corners[3].y), 200, 0.01f) << "half the group wide";

    group.segmentRatio = 2;
    // Assigning the field moves nothing; the recalculation does, and no frame is needed before
    // reading the anchors.
    group.Calculate();
    EXPECT_EQ(right.AnchorMin(), glm::vec2(0, 0.5f));
    EXPECT_EQ(right.AnchorMax(), glm::vec2(1, 1));
}

TEST_F(Radial, AnInactiveChildKeepsItsPoseAndTakesNoShare) {
    RadialLayoutGroup& group = Group(4, 360, 0, {1});
    EXPECT_EQ(group.ActiveChildCount(), 3);
    EXPECT_EQ(group.SegmentCount(), 3);
    EXPECT_EQ(Clockwise(*group.GetChild(0)), 0);
    // Three active spokes share the circle in steps of 360 / 3 = 120, and child 2 takes the second
    // place that the hidden child 1 gives up.
    EXPECT_EQ(Clockwise(*group.GetChild(2)), 120);
    EXPECT_EQ(Clockwise(*group.GetChild(3)), 240);
    EXPECT_EQ(group.GetChild(1)->Pivot(), glm::vec2(0.5f)) << "untouched";
    EXPECT_EQ(Clockwise(*group.GetChild(1)), 0);
}

TEST_F(Radial, TimerShowsProgressAndTellsItsAnimatorOnlyOfChanges) {
    Engine::SceneObject& camera = Engine::SceneObject::Create("Camera");
    camera.AddComponent<Engine::ViewCamera>();
    // The timer turns itself towards the main camera, so the camera gets a known place off the
    // ring's own axis.
    camera.GetTransform().SetPosition({0, 10, -10});
    RectTransform& ring = AddRect("Ring", nullptr, {100, 100});
    auto& image = ring.GetSceneObject().AddComponent<Engine::UiImage>();
    auto& controller = Engine::DataAsset::Create<Engine::AnimatorController>();
    // The name must match the one the timer sets, and the controller is prepared before the
    // animator receives it.
    controller.AddParameter({"Active", Engine::ParameterType::Bool, 0});
    controller.AddLayer({});
    controller.Prepare();
    auto& animator = ring.GetSceneObject().AddComponent<Engine::Animator>();
    animator.SetController(&controller);
    auto& timer = ring.GetSceneObject().AddComponent<RadialTimer>();
    timer.SetImage(&image);
    timer.SetAnimator(&animator);
    int changes = 0;
    bool last = false;
    timer.UpdateTimer(0.25f, true);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.25f);
    EXPECT_TRUE(animator.GetBool("Active"));
    EXPECT_NEAR(glm::dot(ring.Forward(), glm::normalize(glm::vec3(0, 10, -10) - ring.Position())), 1, 1e-4f)
        << "it faces the main camera";
    // Progress above 1 is passed through in the middle, and the last value lies within range, so
    // the fill must recover to exactly 0.75. The counter rises for each update after which the
    // flag no longer reads true.
    for (float progress : {0.5f, 2.0f, 0.75f}) {
        timer.UpdateTimer(progress, true);
        changes += animator.GetBool("Active") != true;
    }
    EXPECT_EQ(image.FillAmount(), 0.75f);
    EXPECT_EQ(changes, 0);
    timer.UpdateTimer(0.5f, false);
    EXPECT_FLOAT_EQ(timer.FillAmmount(), 0.5f) << "kept, though not shown";
    EXPECT_EQ(image.FillAmount(), 0);
    EXPECT_FALSE(animator.GetBool("Active"));
    EXPECT_FALSE(timer.ToggleShow());
    // An update with the same arguments must leave the answer as it was before.
    last = timer.ToggleShow();
    timer.UpdateTimer(0.5f, false);
    EXPECT_EQ(timer.ToggleShow(), last);
}

} // namespace Torvane::Ui::Testing
