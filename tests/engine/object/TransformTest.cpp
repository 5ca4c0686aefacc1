#include "engine/object/Transform.h"

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/core/RectTransform.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

// Placing by position and rotation at once ends where the two steps end, under a moved and turned
// parent, and the parts below follow.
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
    EXPECT_NE(part.GetTransform().Version(), before);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(both.GetTransform().Position()[i], steps.GetTransform().Position()[i], 1e-4f);
        EXPECT_NEAR(both.GetTransform().Forward()[i], steps.GetTransform().Forward()[i], 1e-4f);
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(part.GetTransform().Position()[i], at[i], 1e-4f);
}

void ExpectAt(const Engine::Transform& transform, const glm::vec3& at) {
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(transform.Position()[i], at[i], 1e-4f) << "axis " << i;
}

// Watchers of a part (colliders, walkers, screens) must see each move above it, whether or not they
// read the pose in between, through new parents and a transform put in another's place, and the pose
// must follow.
TEST(TransformTest, EveryMoveAboveReachesThePartsBelow) {
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    Engine::Transform& root = Engine::SceneObject::Create("Root").GetTransform();
    Engine::Transform& middle = Engine::SceneObject::Create("Middle").GetTransform();
    Engine::Transform& leaf = Engine::SceneObject::Create("Leaf").GetTransform();
    middle.SetParent(&root, false);
    leaf.SetParent(&middle, false);
    leaf.SetLocalPosition({0, 0, 1});
    ExpectAt(leaf, {0, 0, 1});

    std::uint64_t seen = leaf.Version();
    const auto expectMoved = [&](const char* what) {
        EXPECT_NE(leaf.Version(), seen) << what;
        seen = leaf.Version();
    };
    root.SetLocalPosition({1, 0, 0});
    expectMoved("the root moved");
    root.SetLocalPosition({2, 0, 0}); // the leaf is stale and nobody read its pose
    expectMoved("the root moved again");
    middle.SetLocalPosition({0, 1, 0});
    expectMoved("the middle moved");
    EXPECT_EQ(leaf.Version(), seen) << "nothing moved";
    ExpectAt(leaf, {2, 1, 1});

    // The middle read fresh, the leaf left stale: the next move above must still reach the leaf.
    root.SetLocalPosition({3, 0, 0});
    ExpectAt(middle, {3, 1, 0});
    root.SetLocalPosition({4, 0, 0});
    expectMoved("the root moved with the middle fresh and the leaf stale");
    ExpectAt(leaf, {4, 1, 1});
    root.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    expectMoved("the root turned");
    ExpectAt(leaf, {5, 1, 0});

    // A new parent, whether its own count is above or below the leaf's, moves the leaf on.
    Engine::Transform& busy = Engine::SceneObject::Create("Busy").GetTransform();
    for (int i = 0; i < 50; ++i)
        busy.SetLocalPosition({0, 0, static_cast<float>(i)});
    Engine::Transform& idle = Engine::SceneObject::Create("Idle").GetTransform();
    for (Engine::Transform* next : {&busy, &idle, &middle}) {
        leaf.SetParent(next, false);
        expectMoved("a new parent");
        next->SetLocalPosition(next->LocalPosition() + glm::vec3(0, 0, 1));
        expectMoved("the new parent moved");
    }
    root.SetLocalPosition({5, 0, 0});
    expectMoved("the old root moved again");

    // A more special transform put in the middle's place carries the leaf on and keeps it following.
    ExpectAt(leaf, {7, 1, 0});
    Engine::Transform& special = middle.GetSceneObject().AddComponent<Engine::RectTransform>();
    ASSERT_EQ(&leaf.Parent()->GetSceneObject(), &special.GetSceneObject());
    expectMoved("a new transform above");
    special.SetLocalPosition({0, 2, 0});
    expectMoved("the new transform moved");
    ExpectAt(leaf, {6, 2, 0});
}

} // namespace
