/*
 * Checks ray casts, capsule sweeps, bounds, closest points and trigger events of a CollisionWorld,
 * and the flight of a ThrownBody, against values worked out by hand. Each world is built afresh
 * from shapes with a layer and an owner number, and the handles that Add returns are compared with
 * those in the hits and events. Trigger events come out of Step and depend on the step before, so
 * the order of moves and steps in that test matters.
 */
#include "engine/space/CollisionWorld.h"

#include "engine/base/Errors.h"
#include "engine/space/ThrownBody.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// The tolerance bounds the length of the whole difference, not each component by itself.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance,
                const std::string& what = "") {
    EXPECT_LE(glm::distance(actual, expected), tolerance)
        << what << " got (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

const glm::quat Turned45 = glm::angleAxis(glm::quarter_pi<float>(), glm::vec3(0, 1, 0));
const glm::quat Lying = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 0, 1)); // capsule along x

} // namespace

// A ray along +x from the origin against each kind of shape, placed across its way.
TEST(CollisionWorldTest, RaycastHitsEachShapeAtItsSurface) {
    struct Case {
        const char* name;
        Shape shape;
        float distance;
        glm::vec3 normal;
    };
    const float diagonal = 10.0f - std::sqrt(2.0f); // the turned cube's edge points at the ray
    // A capsule's last number is its full length with the caps: 4 m lying at x = 10 ends at 8. Off
    // centre, the cap's sphere sits at (8.5, 0.3) with radius 0.5, so the ray meets it sqrt(0.25 -
    // 0.09) = 0.4 before 8.5, and the normal is (-0.4, -0.3) / 0.5.
    const Case cases[] = {
        {"sphere", Shape::Sphere({10, 0, 0}, 2.0f), 8.0f, {-1, 0, 0}},
        {"box", Shape::Box({10, 0, 0}, {1, 3, 3}), 9.0f, {-1, 0, 0}},
        {"turned box", Shape::Box({10, 0, 0}, {1, 1, 1}, Turned45), diagonal, {-0.7071f, 0, -0.7071f}},
        {"upright capsule side", Shape::Capsule({10, 0, 0}, 0.5f, 4.0f), 9.5f, {-1, 0, 0}},
        {"lying capsule end", Shape::Capsule({10, 0, 0}, 0.5f, 4.0f, Lying), 8.0f, {-1, 0, 0}},
        {"capsule end off centre",
         Shape::Capsule({10, 0.3f, 0}, 0.5f, 4.0f, Lying),
         8.5f - 0.4f,
         {-0.8f, -0.6f, 0}},
    };
    for (const Case& c : cases) {
        CollisionWorld world;
        ShapeHandle handle = world.Add(c.shape, 3, 42);
        std::optional<CastHit> hit = world.Raycast({0, 0, 0}, {2, 0, 0}); // direction need not be unit
        ASSERT_TRUE(hit.has_value()) << c.name;
        EXPECT_EQ(hit->shape, handle);
        EXPECT_EQ(hit->owner, 42u);
        // Distances are in world units: counted in multiples of the direction, which is 2 long,
        // they would come out half as large.
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f) << c.name;
        ExpectNear(hit->point, {c.distance, 0, 0}, 1e-3f, c.name);
        // The turned cube's edge has two faces; the ray meets it exactly on the edge.
        if (std::string(c.name) != "turned box") {
            ExpectNear(hit->normal, c.normal, 1e-3f, c.name);
        }
        EXPECT_FALSE(world.Raycast({0, 0, 0}, {1, 0, 0}, c.distance - 0.01f).has_value())
            << c.name << " too short";
        EXPECT_FALSE(world.Raycast({0, 0, 0}, {-1, 0, 0}).has_value()) << c.name << " behind";
        // A ray that starts inside a shape does not report it, unlike a capsule cast, which
        // reports it at distance 0.
        EXPECT_FALSE(world.Raycast(c.shape.position, {1, 0, 0}).has_value()) << c.name << " from inside";
    }
}

TEST(CollisionWorldTest, RaycastFiltersByLayerTriggerAndActivity) {
    CollisionWorld world;
    ShapeHandle near = world.Add(Shape::Sphere({5, 0, 0}, 1), 2, 1);
    ShapeHandle trigger = world.Add(Shape::Box({10, 0, 0}, {1, 1, 1}), 14, 2, ShapeRole::Trigger);
    ShapeHandle far = world.Add(Shape::Sphere({20, 0, 0}, 1), 14, 3);

    EXPECT_EQ(world.Raycast({0, 0, 0}, {1, 0, 0})->shape, near);
    // The filter is a mask with one bit per layer. Layer 14 holds both the trigger and the far
    // sphere, so the flag that leaves triggers out decides which of them is met.
    EXPECT_EQ(world.Raycast({0, 0, 0}, {1, 0, 0}, CollisionWorld::Unlimited, {1u << 14})->shape, trigger);
    EXPECT_EQ(world.Raycast({0, 0, 0}, {1, 0, 0}, CollisionWorld::Unlimited, {1u << 14, false})->shape, far);
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {1, 0, 0}, CollisionWorld::Unlimited, {1u << 5}).has_value());

    std::vector<CastHit> all = world.RaycastAll({0, 0, 0}, {1, 0, 0});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].shape, near);
    EXPECT_EQ(all[1].shape, trigger);
    EXPECT_EQ(all[2].shape, far);
    // The surfaces lie at 4, 9 and 19 m, so a reach of 12 m takes in two.
    EXPECT_EQ(world.RaycastAll({0, 0, 0}, {1, 0, 0}, 12.0f).size(), 2u);

    world.SetActive(near, false);
    EXPECT_EQ(world.Raycast({0, 0, 0}, {1, 0, 0})->shape, trigger);
    world.Remove(trigger);
    world.Remove(trigger); // again: harmless
    EXPECT_EQ(world.Raycast({0, 0, 0}, {1, 0, 0})->shape, far);
    // Off the ray's way now; with the first sphere inactive and the trigger removed, nothing is
    // left to hit.
    world.SetPose(far, {0, 0, 20}, {1, 0, 0, 0});
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {1, 0, 0}).has_value());

    EXPECT_THROW(world.Raycast({0, 0, 0}, {0, 0, 0}), ArgumentError);
    // A layer is a bit of a 32-bit mask, so 31 is the highest that fits.
    EXPECT_THROW(world.Add(Shape::Sphere({0, 0, 0}, 1), 32, 0), ArgumentError);
    EXPECT_THROW(world.GetShape(trigger), KeyNotFoundError);
    // The freed slot is taken again, so a handle must carry more than its index to tell the old
    // shape from the new one.
    ShapeHandle reused = world.Add(Shape::Sphere({0, 0, 0}, 1), 0, 9);
    EXPECT_EQ(reused.index, trigger.index);
    EXPECT_FALSE(world.Contains(trigger)) << "an old handle does not name the new shape in its slot";
}

TEST(CollisionWorldTest, CapsuleCastSweepsTheWholeCapsule) {
    CollisionWorld world;
    // An upright capsule, 2 m long, 0.5 m thick, swept along +x from the origin.
    const glm::vec3 bottom{0, -0.5f, 0}, top{0, 0.5f, 0};
    ShapeHandle box =
        world.Add(Shape::Box({10, 1.3f, 0}, {1, 0.5f, 1}), 17, 1); // only the capsule's top meets it
    ShapeHandle ball =
        world.Add(Shape::Sphere({20, -1.2f, 0}, 0.5f), 17, 2); // below the ray through its centre
    // Its near side is at z = 1.5 while the sweep reaches z = 0.5, so it must not be among the
    // hits.
    ShapeHandle beside = world.Add(Shape::Capsule({15, 0, 2}, 0.5f, 2.0f), 17, 3);

    EXPECT_FALSE(world.Raycast({0, 0, 0}, {1, 0, 0}).has_value()) << "a thin ray passes all of them";
    std::vector<CastHit> hits = world.CapsuleCastAll(bottom, top, 0.5f, {1, 0, 0});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].shape, box);
    // The top end, centred 0.5 m up, meets the box's lower edge at (9, 0.8): 0.4 m short of it in x.
    EXPECT_NEAR(hits[0].distance, 8.6f, 0.01f);
    ExpectNear(hits[0].point, {9, 0.8f, 0}, 0.01f, "box point");
    // The normal points from the contact to the centre of the capsule's end: (8.6 - 9, 0.5 - 0.8)
    // / 0.5.
    ExpectNear(hits[0].normal, {-0.8f, -0.6f, 0}, 0.02f, "box normal");
    EXPECT_EQ(hits[1].shape, ball);
    // Bottom end centre at y -0.5 and the ball at y -1.2: they touch when 1 m apart, 0.7 m of it vertical.
    EXPECT_NEAR(hits[1].distance, 20.0f - std::sqrt(1.0f - 0.49f), 0.02f);
    // Both radii are 0.5, so the contact lies midway between the two centres: half of 0.714 across
    // and half of 0.7 down.
    ExpectNear(hits[1].point, {hits[1].distance + std::sqrt(0.51f) * 0.5f, -0.5f - 0.35f, 0}, 0.03f,
               "ball point");
    EXPECT_NE(hits[0].shape, beside);

    EXPECT_EQ(world.CapsuleCast(bottom, top, 0.5f, {1, 0, 0}, 8.0f), std::nullopt);
    EXPECT_EQ(world.CapsuleCast(bottom, top, 0.5f, {1, 0, 0}, 15.0f, {1u << 3}), std::nullopt);
    // At this radius the capsule at z = 2 is in the way as well, since 1.6 + 0.5 exceeds 2, but it
    // is met near 14.4 m and the box near 7.4 m. The nearest must win.
    std::optional<CastHit> wide = world.CapsuleCast(bottom, top, 1.6f, {1, 0, 0});
    ASSERT_TRUE(wide.has_value());
    EXPECT_EQ(wide->shape, box);

    // A cast that starts inside a shape meets it at once.
    std::optional<CastHit> inside = world.CapsuleCast({10, 1.5f, 0}, {10, 1.9f, 0}, 0.1f, {0, 0, 1});
    ASSERT_TRUE(inside.has_value());
    EXPECT_EQ(inside->shape, box);
    EXPECT_FLOAT_EQ(inside->distance, 0.0f);
    // With no surface crossed, the normal is the cast direction reversed.
    ExpectNear(inside->normal, {0, 0, -1}, 1e-5f);
}

TEST(CollisionWorldTest, BoundsAndClosestPoint) {
    CollisionWorld world;
    ShapeHandle box = world.Add(Shape::Box({0, 0, 0}, {1, 2, 3}, Turned45), 0, 0);
    ShapeHandle capsule = world.Add(Shape::Capsule({5, 0, 0}, 0.5f, 3.0f, Lying), 0, 0);
    ShapeHandle sphere = world.Add(Shape::Sphere({0, 10, 0}, 2), 0, 0);

    // Turned by 45 degrees, the half extents 1 and 3 each add their share along x and z: 4 * 0.707
    // = 2.83.
    const float reach = (1.0f + 3.0f) * std::sqrt(0.5f);
    ExpectNear(world.Bounds(box).min, {-reach, -2, -reach}, 1e-4f);
    ExpectNear(world.Bounds(box).max, {reach, 2, reach}, 1e-4f);
    ExpectNear(world.Bounds(capsule).min, {3.5f, -0.5f, -0.5f}, 1e-4f);
    ExpectNear(world.Bounds(capsule).max, {6.5f, 0.5f, 0.5f}, 1e-4f);
    ExpectNear(world.Bounds(sphere).max, {2, 12, 2}, 1e-5f);

    ExpectNear(world.ClosestPoint(box, {0, 5, 0}), {0, 2, 0}, 1e-5f);
    ExpectNear(world.ClosestPoint(box, {0.1f, 0, 0.1f}), {0.1f, 0, 0.1f}, 1e-6f); // inside
    ExpectNear(world.ClosestPoint(capsule, {10, 0, 0}), {6.5f, 0, 0}, 1e-5f);
    // The capsule's core runs from x = 4 to 6, so a point above 5.5 maps straight down onto its
    // side, not onto a cap.
    ExpectNear(world.ClosestPoint(capsule, {5.5f, 3, 0}), {5.5f, 0.5f, 0}, 1e-5f);
    ExpectNear(world.ClosestPoint(sphere, {0, 0, 0}), {0, 8, 0}, 1e-5f);
}

TEST(CollisionWorldTest, TriggersReportEnterStayAndExitIncludingRemoval) {
    CollisionWorld world;
    ShapeHandle door = world.Add(Shape::Box({0, 0, 0}, {1, 1, 1}), 0, 100, ShapeRole::Trigger);
    ShapeHandle walker = world.Add(Shape::Sphere({-3, 0, 0}, 0.5f), 0, 1, ShapeRole::Mover);
    ShapeHandle plane = world.Add(Shape::Capsule({0, 0, 0}, 0.3f, 2.0f, Lying), 0, 2, ShapeRole::Mover);
    world.Add(Shape::Sphere({0, 0, 0}, 0.5f), 0, 3); // a solid: never in a trigger pair

    // Writes each event as owner and letter, so one string checks both content and order. The
    // letter is picked by the phase's number, which ties the enum to the order enter, stay, exit.
    auto phases = [&](const std::vector<TriggerEvent>& events) {
        std::string text;
        for (const TriggerEvent& e : events) {
            text += std::to_string(e.moverOwner) + "ESX"[static_cast<int>(e.phase)] + " ";
            EXPECT_EQ(e.trigger, door);
            EXPECT_EQ(e.triggerOwner, 100u);
        }
        return text;
    };
    // The lying capsule overlaps the box from the start, and still its first report is an enter.
    EXPECT_EQ(phases(world.Step()), "2E ");
    world.SetPose(walker, {-1.4f, 0, 0}, {1, 0, 0, 0}); // 0.1 m into the box
    EXPECT_EQ(phases(world.Step()), "1E 2S ");
    EXPECT_EQ(phases(world.Step()), "1S 2S ");
    world.SetPose(walker, {-1.6f, 0, 0}, {1, 0, 0, 0}); // 0.1 m out
    EXPECT_EQ(phases(world.Step()), "1X 2S ");
    EXPECT_EQ(phases(world.Step()), "2S ");

    world.SetPose(walker, {0.5f, 0, 0}, {1, 0, 0, 0});
    EXPECT_EQ(phases(world.Step()), "1E 2S ");
    world.SetActive(walker, false); // deactivated inside: it exits
    EXPECT_EQ(phases(world.Step()), "1X 2S ");
    world.SetActive(walker, true);
    EXPECT_EQ(phases(world.Step()), "1E 2S ");
    world.Remove(plane); // removed inside: it exits, once
    EXPECT_FALSE(world.Contains(plane));
    std::vector<TriggerEvent> afterRemoval = world.Step();
    // The removed mover's exit comes ahead of the other's stay, and it still carries the old
    // handle, which the world no longer contains.
    EXPECT_EQ(phases(afterRemoval), "2X 1S ");
    EXPECT_EQ(afterRemoval[0].mover, plane);
    EXPECT_EQ(phases(world.Step()), "1S ");

    world.Remove(door); // the trigger itself goes: its movers exit
    EXPECT_EQ(phases(world.Step()), "1X ");
    EXPECT_TRUE(world.Step().empty());
}

TEST(CollisionWorldTest, TriggerOverlapOfEveryShapePair) {
    struct Case {
        const char* name;
        Shape trigger, mover;
        bool overlap;
    };
    // The turned box reaches sqrt(2) = 1.41 towards the other, so they touch up to 2.41 apart: 2.3
    // overlaps, 2.5 does not. The sphere is 0.71 from the corner, more than its 0.6. The crossing
    // capsules touch up to 0.4 apart.
    const Case cases[] = {
        {"box and turned box corner", Shape::Box({0, 0, 0}, {1, 1, 1}),
         Shape::Box({2.3f, 0, 0}, {1, 1, 1}, Turned45), true},
        {"box and turned box apart", Shape::Box({0, 0, 0}, {1, 1, 1}),
         Shape::Box({2.5f, 0, 0}, {1, 1, 1}, Turned45), false},
        // Aligned bounds overlap at the corner, the shapes do not.
        {"box corner and sphere", Shape::Box({0, 0, 0}, {1, 1, 1}), Shape::Sphere({1.5f, 1.5f, 0}, 0.6f),
         false},
        {"box and capsule side", Shape::Box({0, 0, 0}, {1, 1, 1}), Shape::Capsule({1.4f, 0, 0}, 0.5f, 4.0f),
         true},
        {"capsule and capsule crossing", Shape::Capsule({0, 0, 0}, 0.2f, 4.0f),
         Shape::Capsule({0, 0, 0.35f}, 0.2f, 4.0f, Lying), true},
        {"capsule and capsule skew apart", Shape::Capsule({0, 0, 0}, 0.2f, 4.0f),
         Shape::Capsule({0, 0, 0.45f}, 0.2f, 4.0f, Lying), false},
        {"sphere and sphere", Shape::Sphere({0, 0, 0}, 1), Shape::Sphere({1.9f, 0, 0}, 1), true},
    };
    for (const Case& c : cases) {
        CollisionWorld world;
        world.Add(c.trigger, 0, 0, ShapeRole::Trigger);
        world.Add(c.mover, 0, 1, ShapeRole::Mover);
        // In a new world the first step can report only an enter, so one event means overlap.
        EXPECT_EQ(world.Step().size(), c.overlap ? 1u : 0u) << c.name;
    }
}

TEST(ThrownBodyTest, FliesAParabolaAndLandsOnTheGround) {
    // Thrown up at 10 m/s and across at 3 m/s from 1 m high, with g = 10: lands after
    // t = (10 + sqrt(100 + 20 * (1 - 0.25))) / 10 with a radius of 0.25.
    ThrownBody body({0, 1, 0}, {3, 10, 0}, 0.25f, 0.0f, {0, -10, 0});
    const float flight = (10.0f + std::sqrt(100.0f + 20.0f * 0.75f)) / 10.0f;
    float t = 0.0f;
    // The margin keeps rounding in the summed t from adding a sixth step.
    for (; t < 0.5f - 1e-4f; t += 0.1f) {
        body.Step(0.1f);
    }
    // Height is 1 + 10 * 0.5 - 5 * 0.25 = 4.75. Adding velocity times step alone would miss it by
    // 0.25 at this step length, so the step must include the half acceleration term.
    ExpectNear(body.Position(), {1.5f, 1.0f + 5.0f - 1.25f, 0}, 1e-3f, "after half a second");
    ExpectNear(body.Velocity(), {3, 5, 0}, 1e-3f);
    EXPECT_FALSE(body.Landed());
    // The time limit lets a body that never lands fail below instead of looping forever.
    while (!body.Landed() && t < 5.0f) {
        body.Step(1.0f / 30.0f);
        t += 1.0f / 30.0f;
    }
    ASSERT_TRUE(body.Landed());
    // Landing falls inside a step, not at its end. The body crosses 0.1 m in a step, so the
    // tolerance holds only if the moment of contact is found within it.
    ExpectNear(body.Position(), {3.0f * flight, 0.25f, 0}, 1e-3f, "landing place");
    EXPECT_EQ(body.Velocity(), glm::vec3(0.0f));
    const glm::vec3 landed = body.Position();
    body.Step(1.0f);
    EXPECT_EQ(body.Position(), landed);

    // Starting below the ground counts as landed without a step, and the body is lifted to the
    // ground.
    ThrownBody dropped({0, -1, 0}, {0, -1, 0});
    EXPECT_TRUE(dropped.Landed());
    EXPECT_FLOAT_EQ(dropped.Position().y, 0.0f);
}
