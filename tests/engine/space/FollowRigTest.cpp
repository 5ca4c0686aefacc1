#include "engine/space/FollowRig.h"

#include "engine/base/Errors.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

using namespace Engine;

TEST(FollowRigTest, CriticallyDampedSpringConvergesWithoutOvershoot) {
    for (float frame : {1.0f / 60.0f, 1.0f / 10.0f, 1.0f}) { // also huge steps stay stable
        float value = 0.0f, velocity = 0.0f;
        float previous = value;
        for (float t = 0.0f; t < 5.0f; t += frame) {
            CriticallyDamped(value, velocity, 10.0f, 0.5f, frame);
            ASSERT_LE(value, 10.0f) << "overshoot at " << t;
            ASSERT_GE(value, previous) << "turned back at " << t;
            previous = value;
        }
        EXPECT_NEAR(value, 10.0f, 1e-3f) << "frame " << frame;
    }
    // Exact for any step length: one step of a second equals sixty of a sixtieth.
    float a = 0.0f, va = 3.0f, b = 0.0f, vb = 3.0f;
    CriticallyDamped(a, va, 4.0f, 0.3f, 1.0f);
    for (int i = 0; i < 60; ++i) {
        CriticallyDamped(b, vb, 4.0f, 0.3f, 1.0f / 60.0f);
    }
    EXPECT_NEAR(a, b, 1e-4f);
    EXPECT_NEAR(va, vb, 1e-4f);
    // About 0.5 s in, a smooth time of 0.5 s has covered most of the way.
    float c = 0.0f, vc = 0.0f;
    CriticallyDamped(c, vc, 1.0f, 0.5f, 0.5f);
    EXPECT_NEAR(c, 1.0f - 3.0f * std::exp(-2.0f), 1e-5f);
    float snap = 0.0f, vs = 5.0f;
    CriticallyDamped(snap, vs, 2.0f, 0.0f, 0.01f);
    EXPECT_EQ(snap, 2.0f);
    EXPECT_EQ(vs, 0.0f);
}

TEST(FollowRigTest, FollowsWithOffsetAndConverges) {
    FollowRigSettings settings;
    settings.offset = {0, 10, -10};
    settings.damping = {0.5f, 0.0f, 0.5f}; // height snaps
    FollowRig rig(settings);
    rig.SetTarget({20, 2, 0});
    rig.Step(1.0f / 60.0f);
    EXPECT_GT(rig.Focus().x, 0.0f);
    EXPECT_LT(rig.Focus().x, 1.0f);
    EXPECT_FLOAT_EQ(rig.Focus().y, 2.0f);
    for (int i = 0; i < 300; ++i) {
        rig.Step(1.0f / 60.0f);
    }
    EXPECT_NEAR(rig.Focus().x, 20.0f, 1e-3f);
    EXPECT_LE(glm::distance(rig.Position(), glm::vec3(20, 12, -10)), 1e-3f);
    // Looks down at the focus along the offset.
    glm::vec3 forward = rig.Rotation() * glm::vec3(0, 0, 1);
    EXPECT_LE(glm::distance(forward, glm::normalize(glm::vec3(0, -1, 1))), 1e-4f);

    // The offset turns with the followed point's frame: a quarter turn puts the camera on -x.
    rig.SetTarget({20, 2, 0}, glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0)));
    EXPECT_LE(glm::distance(rig.Position(), glm::vec3(10, 12, 0)), 1e-3f);
}

TEST(FollowRigTest, KeepsTheWidthInViewAndStaysInBounds) {
    FollowRigSettings settings;
    settings.offset = {0, 0, -20};
    settings.zoomDamping = 0.0f;
    FollowRig rig(settings);
    rig.SetAspect(0.5f); // portrait: the view is twice as tall as wide
    rig.SetWidth(20.0f);
    rig.Step(0.1f);
    // 20 m across at 20 m distance and aspect 0.5: half height 20 m, so tan(fov / 2) = 1.
    EXPECT_NEAR(rig.FieldOfView(), 80.0f, 1e-3f) << "clamped to the widest";
    rig.SetWidth(10.0f);
    rig.Step(0.1f);
    EXPECT_NEAR(rig.FieldOfView(), glm::degrees(2.0f * std::atan(10.0f / 20.0f)), 1e-3f);
    EXPECT_FLOAT_EQ(rig.OrthographicSize(), 10.0f);
    rig.SetWidth(0.01f);
    rig.Step(0.1f);
    EXPECT_FLOAT_EQ(rig.FieldOfView(), 5.0f) << "clamped to the narrowest";

    settings.zoomDamping = 0.5f;
    rig.SetSettings(settings);
    rig.SetWidth(30.0f);
    rig.Step(1.0f / 60.0f);
    EXPECT_LT(rig.ShownWidth(), 1.0f) << "the zoom eases";
    for (int i = 0; i < 300; ++i) {
        rig.Step(1.0f / 60.0f);
    }
    EXPECT_NEAR(rig.ShownWidth(), 30.0f, 1e-2f);

    // A box turned by 45 degrees: the followed point is held inside it, in the box's frame.
    rig.SetBounds(
        OrientedBox{{0, 0, 0}, {10, 0, 5}, glm::angleAxis(glm::quarter_pi<float>(), glm::vec3(0, 1, 0))});
    rig.SetTarget({100, 3, 0});
    rig.Snap();
    glm::vec3 corner = glm::angleAxis(glm::quarter_pi<float>(), glm::vec3(0, 1, 0)) * glm::vec3(10, 0, 5);
    glm::vec3 edge = glm::angleAxis(glm::quarter_pi<float>(), glm::vec3(0, 1, 0)) * glm::vec3(10, 0, 0);
    EXPECT_GT(glm::dot(rig.Focus(), edge), 0.0f);
    EXPECT_LE(glm::distance(rig.Focus(), corner), 1e-3f) << rig.Focus().x << " " << rig.Focus().z;
    EXPECT_FLOAT_EQ(rig.Focus().y, 0.0f);
    EXPECT_THROW(rig.SetWidth(0.0f), ArgumentError);
    EXPECT_THROW(rig.SetAspect(-1.0f), ArgumentError);
}
