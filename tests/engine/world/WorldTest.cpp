/*
 * Puts colliders, triggers and a walking agent into a small world and checks ray casts, trigger
 * calls and path finding. The fixture builds boxes with a given role and layer, then steps the
 * application by frames of 1/30 second. Overlaps are found while a frame runs, so a test moves an
 * object, runs a frame and then reads the counts kept by a receiver on the gate. Deactivating a
 * collider is the exception, as it ends the overlap immediately.
 */
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/types/Register.h"
#include "engine/world/Colliders.h"
#include "engine/world/Navigation.h"

#include <gtest/gtest.h>

namespace {

/// Counts what enters and leaves the triggers its object is part of.
class Doorman : public Engine::Component, public Engine::ITriggerReceiver {
    VANTREL_TYPE(Doorman, Engine::Component)
public:
    int entered = 0, exited = 0;
    void OnTriggerEntered(Engine::Collider&) override { ++entered; }
    void OnTriggerExited(Engine::Collider&) override { ++exited; }
};

class World : public ::testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            app.RunFrame(1.0 / 30);
    }

    // The object stays inactive until size, role and obstacle flag are set, so the collider goes
    // live with its final values and not with its defaults.
    Engine::SceneObject& Box(const char* name, glm::vec3 position, glm::vec3 size, Engine::ColliderRole role,
                             bool obstacle = false, int layer = 0) {
        Engine::SceneObject& object = Engine::SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.SetLayer(layer);
        object.SetActive(false);
        auto& box = object.AddComponent<Engine::BoxCollider>();
        box.size = size;
        SetRole(box, role, obstacle);
        object.SetActive(true);
        return object;
    }

    // Writes the two fields through the type's field table. The collider is cast to Object first
    // because the field's address is worked out from that base, and the type of each outer cast
    // must match the type of the field.
    static void SetRole(Engine::Collider& collider, Engine::ColliderRole role, bool obstacle) {
        const auto& type = collider.Type();
        *static_cast<Engine::ColliderRole*>(
            type.FindField("role")->address(static_cast<Engine::Object*>(&collider))) = role;
        *static_cast<bool*>(type.FindField("obstacle")->address(static_cast<Engine::Object*>(&collider))) =
            obstacle;
    }

    Engine::Application app{std::make_unique<Engine::ManualClock>()};
};

} // namespace

VANTREL_REGISTER(Doorman)

TEST_F(World, RaysHitCollidersOnTheirLayersOnly) {
    Engine::SceneObject& wall = Box("wall", {0, 1, 5}, {4, 2, 1}, Engine::ColliderRole::Solid, false, 14);
    const auto hit = Engine::Physics::Of(app).Raycast({0, 1, 0}, {0, 0, 1}, 100, 1u << 14);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->GetSceneObject(), &wall);
    // The wall is centred at z = 5 and is 1 deep, so its near face is at 4.5.
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
    // The same ray with a mask holding layer 3 alone passes through the wall on layer 14.
    EXPECT_FALSE(Engine::Physics::Of(app).Raycast({0, 1, 0}, {0, 0, 1}, 100, 1u << 3));
}

TEST_F(World, TriggersTellBothSidesAndExitWhenAColliderGoes) {
    Engine::SceneObject& gate = Box("gate", {0, 0, 0}, {2, 2, 2}, Engine::ColliderRole::Trigger);
    Doorman& doorman = gate.AddComponent<Doorman>();
    Engine::SceneObject& walker = Box("walker", {10, 0, 0}, {0.5f, 1, 0.5f}, Engine::ColliderRole::Mover);
    Frames(1);
    EXPECT_EQ(doorman.entered, 0);
    // The gate reaches from -1 to 1 on x, and the walker, 0.5 wide, now covers 0.25 to 0.75.
    walker.GetTransform().SetPosition({0.5f, 0, 0});
    Frames(1);
    EXPECT_EQ(doorman.entered, 1);
    walker.SetActive(false);
    EXPECT_EQ(doorman.exited, 1) << "deactivating the walker ends its pair at once";
    // Later frames must not report the ended pair a second time.
    Frames(2);
    EXPECT_EQ(doorman.exited, 1);
}

TEST_F(World, WalkersGoRoundObstaclesAndStopDead) {
    // The block covers x from -3 to 3 and z from -1 to 1, right across the straight line from the
    // start at z = -5 to the goal at z = 5.
    Box("block", {0, 1, 0}, {6, 2, 2}, Engine::ColliderRole::Solid, true);
    Engine::SceneObject& ground = Engine::SceneObject::Create("ground");
    ground.AddComponent<Engine::NavigationSurface>();
    Engine::SceneObject& person = Engine::SceneObject::Create("person");
    person.GetTransform().SetPosition({0, 0, -5});
    auto& agent = person.AddComponent<Engine::NavigationAgent>();
    Frames(1);
    ASSERT_TRUE(agent.IsOnSurface());
    ASSERT_TRUE(agent.SetDestination({0, 0, 5}));
    float closestToBlock = 100;
    // Gives up after 600 frames, or 20 seconds. The pending path is tested first, so the remaining
    // distance is not consulted until there is a path to measure.
    for (int i = 0; i < 30 * 20 && (agent.PathPending() || agent.RemainingDistance() > 0.35f); ++i) {
        Frames(1);
        const glm::vec3 at = person.GetTransform().Position();
        // Samples the sideways distance while the walker is level with the block, whose side is at
        // 3.
        if (std::abs(at.z) < 1)
            closestToBlock = std::min(closestToBlock, std::abs(at.x));
    }
    // One more second lets the agent come to rest, since its velocity is compared with exactly
    // zero.
    Frames(30);
    const auto flat = [](glm::vec3 at) { return glm::vec2(at.x, at.z); };
    EXPECT_NEAR(glm::distance(flat(person.GetTransform().Position()), glm::vec2(0, 5)), 0, 0.4f);
    EXPECT_GT(closestToBlock, 3.0f) << "the walker went round the block, not through it";
    EXPECT_EQ(agent.Velocity(), glm::vec3(0));
    // Moves the walker behind the agent's back. The agent must take over the new place and not
    // pull the walker back to its own.
    person.GetTransform().SetPosition({10, 0, 10});
    Frames(1);
    EXPECT_NEAR(glm::distance(flat(person.GetTransform().Position()), glm::vec2(10, 10)), 0, 0.05f)
        << "a position written from outside is adopted";
    EXPECT_TRUE(app.Errors().empty());
}

TEST_F(World, AVolumeMadeAMoverWhileLiveSetsOffTriggers) {
    Engine::SceneObject& gate = Box("gate", {0, 0, 0}, {2, 2, 2}, Engine::ColliderRole::Trigger);
    Doorman& doorman = gate.AddComponent<Doorman>();
    Engine::SceneObject& walker = Engine::SceneObject::Create("walker");
    walker.GetTransform().SetPosition({0.5f, 0, 0});
    auto& body = walker.AddComponent<Engine::SphereCollider>();
    Frames(1);
    EXPECT_EQ(doorman.entered, 0) << "a solid volume sets off nothing";
    // The sphere already overlaps the gate, so the change of role alone must bring about the
    // entry, with no movement.
    body.SetRole(Engine::ColliderRole::Mover);
    EXPECT_EQ(body.Role(), Engine::ColliderRole::Mover);
    Frames(1);
    EXPECT_EQ(doorman.entered, 1);
}
