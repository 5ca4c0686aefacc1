#include "engine/object/Transform.h"

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/object/SceneObject.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

// Placing by position and rotation at once ends where the two steps end, under a moved and turned
// parent, and tells the parts below of the move once.
TEST(TransformTest, PositionAndRotationAtOnceMatchTheTwoStepsAndMoveOnce) {
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    Engine::SceneObject& parent = Engine::SceneObject::Create("Parent");
    parent.GetTransform().SetPosition({3, 1, -2});
    parent.GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(0, 70, 10))));
    Engine::SceneObject& both = Engine::SceneObject::Create("Both");
    Engine::SceneObject& steps = Engine::SceneObject::Create("Steps");
    Engine::SceneObject& part = Engine::SceneObject::Create("Part");
    both.GetTransform().SetParent(&parent.GetTransform(), false);
    steps.GetTransform().SetParent(&parent.GetTransform(), false);
    part.GetTransform().SetParent(&both.GetTransform(), false);

    const glm::vec3 at(5, 0, 4);
    const glm::quat facing = glm::quat(glm::radians(glm::vec3(0, -30, 0)));
    const std::uint64_t before = part.GetTransform().Version();
    both.GetTransform().SetPositionAndRotation(at, facing);
    steps.GetTransform().SetPosition(at);
    steps.GetTransform().SetRotation(facing);
    EXPECT_EQ(part.GetTransform().Version(), before + 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(both.GetTransform().Position()[i], steps.GetTransform().Position()[i], 1e-4f);
        EXPECT_NEAR(both.GetTransform().Forward()[i], steps.GetTransform().Forward()[i], 1e-4f);
    }
    both.GetTransform().SetPositionAndRotation(both.GetTransform().Position(),
                                               both.GetTransform().Rotation());
    EXPECT_LE(part.GetTransform().Version(), before + 2) << "at most a rounding step";
}

} // namespace
