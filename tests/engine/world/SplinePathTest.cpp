/*
 * Checks that a path given in local points is measured and sampled by distance in world space, and
 * what happens beyond its end, for an open path and a closed one.
 */
#include "engine/world/SplinePath.h"

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

TEST(SplinePath, MeasuresInWorldSpaceAndWrapsWhenClosed) {
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    Engine::SceneObject& object = Engine::SceneObject::Create("Road");
    object.GetTransform().SetPosition({10, 0, 0});
    // A quarter turn about y carries local (0, 0, 2) to (2, 0, 0), and the object's position then
    // makes it (12, 0, 0).
    object.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    auto& path = object.AddComponent<Engine::SplinePath>();
    path.SetPoints({{0, 0, 0}, {0, 0, 4}});
    EXPECT_FLOAT_EQ(path.Length(), 4);
    const Engine::Pose half = path.PoseAt(2);
    EXPECT_NEAR(glm::distance(half.position, glm::vec3(12, 0, 0)), 0, 1e-4f) << "local +z is world +x here";
    EXPECT_NEAR((half.rotation * glm::vec3(0, 0, 1)).x, 1, 1e-4f);
    EXPECT_NEAR(glm::distance(path.PositionAt(9), glm::vec3(14, 0, 0)), 0, 1e-4f) << "an open path clamps";

    path.SetPoints({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}, true);
    const float loop = path.Length();
    // Compares two samples of the same path, so the check holds whatever length the curve through
    // the four corners has.
    EXPECT_NEAR(glm::distance(path.PositionAt(loop + 1), path.PositionAt(1)), 0, 1e-3f)
        << "a closed one wraps";
}
