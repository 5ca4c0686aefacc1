/*
 * Checks ColliderHelper's box geometry and the LightmapMerger component. The box cases build
 * colliders on scene objects inside an Application and compare world corners, edge rays and
 * overlaps with numbers worked out by hand; the bounds case uses plain values and needs no
 * application. The merger cases put a recording receiver on a small hierarchy, let the merger act
 * and then run one frame, after which the component must be gone.
 */
#include "ui/widgets/colliders/ColliderHelper.h"

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/world/Colliders.h"
#include "ui/widgets/colliders/LightmapMerger.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

using Torvane::ColliderHelper;

/// Writes down the lightmap it was pointed at.
class Lit : public Engine::Component, public Torvane::ILightmapReceiver {
    VANTREL_TYPE(Lit, Engine::Component)
public:
    // An index of -1 and a call count of 0 mark a receiver that was not touched, which a test can
    // tell apart from one given lightmap 0.
    int index = -1;
    glm::vec4 scaleOffset{0};
    int calls = 0;
    void SetLightmap(int lightmapIndex, glm::vec4 value) override {
        index = lightmapIndex;
        scaleOffset = value;
        ++calls;
    }
};

} // namespace

VANTREL_REGISTER(Lit)

namespace {

// GoogleTest builds a new fixture for each test, so no objects carry over between them. Errors the
// application recorded fail the test in TearDown, which runs while app is still alive.
class Boxes : public ::testing::Test {
protected:
    void TearDown() override {
        for (const Engine::RecordedError& error : app.Errors())
            ADD_FAILURE() << error.where << ": " << error.message;
    }
    // The size is the full extent, not the half: a size of 2 reaches 1 to either side of the
    // position.
    Engine::BoxCollider& Box(glm::vec3 position, glm::vec3 size, float degreesAboutZ = 0) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Box");
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetRotation(glm::angleAxis(glm::radians(degreesAboutZ), glm::vec3(0, 0, 1)));
        Engine::BoxCollider& box = object.AddComponent<Engine::BoxCollider>();
        box.size = size;
        return box;
    }

    Engine::Application app{std::make_unique<Engine::ManualClock>()};
};

TEST_F(Boxes, CornersAndEdgesFollowTheTransform) {
    Engine::BoxCollider& box = Box({10, 0, 0}, {2, 4, 6});
    box.GetSceneObject().GetTransform().SetLocalScale({2, 1, 1});
    const ColliderHelper::Corners corners = ColliderHelper::GetBoxColliderWorldCorners(box);
    // Half of the size is (1, 2, 3), and the x scale of 2 makes it (2, 2, 3). Around (10, 0, 0),
    // corner 0 is then (12, 2, 3) and corner 6, diagonally opposite, is (8, -2, -3).
    EXPECT_EQ(corners[0], glm::vec3(12, 2, 3));
    EXPECT_EQ(corners[2], glm::vec3(8, -2, 3));
    EXPECT_EQ(corners[6], glm::vec3(8, -2, -3));
    const auto rays = ColliderHelper::GetBoxColliderRays(corners);
    const float lengths[] = {4, 6, 4, 6, 4, 4}; // 0→1 along x, 0→4 along z, 0→3 along y, 6→2 z, 6→7 x, 6→5 y
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(rays[i].Distance(), lengths[i]) << i;
    // Ray 3 runs from corner 6 at z = -3 to corner 2 at z = 3. Its direction is a unit vector, and
    // the length of 6 is kept apart in Distance().
    EXPECT_EQ(rays[3].GetRay().origin, corners[6]);
    EXPECT_EQ(rays[3].GetRay().direction, glm::vec3(0, 0, 1));
    const auto relative =
        ColliderHelper::GetBoxColliderRelativeCorners(box, box.GetSceneObject().GetTransform());
    EXPECT_EQ(relative[0], glm::vec3(1, 2, 3)); // back in its own space
}

TEST_F(Boxes, OverlapCases) {
    struct Case {
        const char* name;
        glm::vec3 aPosition, aSize;
        float aDegrees;
        glm::vec3 bPosition, bSize;
        bool expected;
    };
    // In the plus case neither box has a corner inside the other, so the overlap shows only where
    // edges pass through. The box turned by 45 degrees reaches 1.41 along x and y, so its bounds
    // hold the small box at 1.2; along the diagonal, though, the nearest corner (1.1, 1.1) is 1.56
    // from the centre, and the side is at 1.
    const Case cases[] = {
        {"side by side with a gap", {0, 0, 0}, {1, 1, 1}, 0, {3, 0, 0}, {1, 1, 1}, false},
        {"small inside large", {0, 0, 0}, {4, 4, 4}, 0, {0.5f, 0, 0}, {0.2f, 0.2f, 0.2f}, true},
        {"large around small", {0.5f, 0, 0}, {0.2f, 0.2f, 0.2f}, 0, {0, 0, 0}, {4, 4, 4}, true},
        {"crossing like a plus", {0, 0, 0}, {10, 1, 1}, 0, {0, 0, 0}, {1, 2, 10}, true},
        {"in the turned box's bounds, off its sides",
         {0, 0, 0},
         {2, 2, 2},
         45,
         {1.2f, 1.2f, 0},
         {0.2f, 0.2f, 0.2f},
         false},
        {"inside the turned box", {0, 0, 0}, {2, 2, 2}, 45, {0.9f, 0, 0}, {0.2f, 0.2f, 0.2f}, true},
    };
    for (const Case& c : cases) {
        Engine::BoxCollider& a = Box(c.aPosition, c.aSize, c.aDegrees);
        Engine::BoxCollider& b = Box(c.bPosition, c.bSize);
        EXPECT_EQ(ColliderHelper::BoxCollidersIntersect(a, b), c.expected) << c.name;
        EXPECT_EQ(ColliderHelper::BoxCollidersIntersect(b, a), c.expected) << c.name << ", swapped";
        // Both boxes go before the next case, which places its own pair around the same origin.
        app.DestroyImmediate(a.GetSceneObject());
        app.DestroyImmediate(b.GetSceneObject());
    }
}

TEST(ColliderHelperBounds, CornersInsideOrEdgesEnteringWithinTheirLength) {
    const Engine::Bounds unit{{-1, -1, -1}, {1, 1, 1}};
    // All eight points lie at y = 5, above the top of the bounds at 1, so no corner is inside and
    // no edge between them can enter. Moving corner 3 to the origin is then enough for a hit.
    ColliderHelper::Corners far{};
    for (std::size_t i = 0; i < 8; ++i)
        far[i] = glm::vec3(5 + static_cast<float>(i % 2), 5, static_cast<float>(i));
    EXPECT_FALSE(ColliderHelper::CheckBoundsIntersection(unit, far));
    far[3] = {0, 0, 0};
    EXPECT_TRUE(ColliderHelper::CheckBoundsIntersection(unit, far));

    const ColliderHelper::Ray towards{{-5, 0, 0}, {1, 0, 0}};
    // From x = -5 to the face at x = -1 is 4. The next two rays miss, one pointing away and one
    // passing above at y = 2. A ray starting inside gives 0, not the distance to its way out.
    EXPECT_FLOAT_EQ(ColliderHelper::IntersectRay(unit, towards).value(), 4.0f);
    EXPECT_FALSE(ColliderHelper::IntersectRay(unit, {{-5, 0, 0}, {-1, 0, 0}}).has_value());
    EXPECT_FALSE(ColliderHelper::IntersectRay(unit, {{-5, 2, 0}, {1, 0, 0}}).has_value());
    EXPECT_FLOAT_EQ(ColliderHelper::IntersectRay(unit, {{0, 0, 0}, {0, 1, 0}}).value(), 0.0f);
}

TEST_F(Boxes, LightmapMergerPointsActiveRenderersAtItsLightmapThenLeaves) {
    Engine::SceneObject& root = Engine::SceneObject::Create("Baked");
    Lit& own = root.AddComponent<Lit>();
    Engine::SceneObject& child = Engine::SceneObject::Create("Child");
    child.GetTransform().SetParent(&root.GetTransform(), false);
    Lit& below = child.AddComponent<Lit>();
    Engine::SceneObject& hidden = Engine::SceneObject::Create("Hidden");
    hidden.GetTransform().SetParent(&root.GetTransform(), false);
    hidden.SetActive(false);
    Lit& inactive = hidden.AddComponent<Lit>();

    // The merger is added while the root is off, so its fields are filled in before it acts. The
    // receivers have their values straight after SetActive(true), before any frame has run.
    root.SetActive(false);
    auto& merger = root.AddComponent<Torvane::Utilities::LightmapMerger>();
    merger.lightMapIndex = 2;
    merger.lightmapScaleOffset = {0.5f, 0.5f, 0.25f, 0};
    root.SetActive(true);
    EXPECT_EQ(own.index, 2);
    EXPECT_EQ(below.scaleOffset, glm::vec4(0.5f, 0.5f, 0.25f, 0));
    EXPECT_EQ(inactive.calls, 0);
    app.RunFrame(1.0 / 60);
    EXPECT_EQ(root.GetComponent<Torvane::Utilities::LightmapMerger>(), nullptr);
    EXPECT_EQ(own.index, 2); // kept
}

TEST_F(Boxes, LightmapMergerWithoutAnIndexChangesNothingAndStillLeaves) {
    Engine::SceneObject& root = Engine::SceneObject::Create("Unbaked");
    Lit& own = root.AddComponent<Lit>();
    // The root is active and no index is set, so the receiver must not be called, yet the
    // component must still be gone after one frame.
    root.AddComponent<Torvane::Utilities::LightmapMerger>();
    app.RunFrame(1.0 / 60);
    EXPECT_EQ(own.calls, 0);
    EXPECT_EQ(root.GetComponent<Torvane::Utilities::LightmapMerger>(), nullptr);
}

} // namespace
