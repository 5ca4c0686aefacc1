/*
 * These tests check when a walking character counts as arrived, when its activity may be
 * overridden, and what recycling clears. Each one places walkers through the shared world fixture,
 * gives them a destination or a state, and lets frames run, since arrival is noticed during frames
 * and not inside the call that sets the destination.
 */
#include "../WorldFixture.h"
#include "engine/types/Register.h"
#include "game/world/activities/Activity.h"

#include <glm/gtc/quaternion.hpp>

namespace {

using GameTests::WorldFixture;
using CharacterTest = WorldFixture;

TEST_F(CharacterTest, ADestinationItStandsOnIsReachedOnTheNextFrame) {
    Game::Character& character = Walker({3, 0, 3});
    Frames(1);
    character.SetDestination({3, 0, 3}, glm::quat(1, 0, 0, 0));
    // A new destination clears the arrival even when the walker already stands on it.
    EXPECT_FALSE(character.InPosition());
    Frames(2);
    EXPECT_TRUE(character.InPosition());
}

TEST_F(CharacterTest, ArrivalToleranceIsWiderWhileAnActivityIsTargeted) {
    Engine::SceneObject& station = Engine::SceneObject::Create("Station");
    Game::Activity& activity = station.AddComponent<Game::Activity>();
    struct Case {
        bool withActivity;
        float offset; // metres above the ground the target floats, where the walker cannot reach
        bool inPosition;
    };
    // The walker stays on the ground, so the offset is the distance left. Without an activity 0.25
    // m is near enough and 0.5 m is not; with one 0.5 m passes and 0.9 m fails.
    for (const Case& each : {Case{false, 0.25f, true}, Case{false, 0.5f, false}, Case{true, 0.5f, true},
                             Case{true, 0.9f, false}}) {
        Game::Character& character = Walker({0, 0, 0});
        Frames(1);
        character.SetTargetActivity(each.withActivity ? &activity : nullptr);
        character.SetDestination({0, each.offset, 0}, glm::quat(1, 0, 0, 0), true);
        Frames(10);
        EXPECT_EQ(character.InPosition(), each.inPosition) << each.withActivity << " " << each.offset;
        // The next case puts its walker on the same spot, so this one has to go first.
        app.DestroyImmediate(character.GetSceneObject());
    }
}

TEST_F(CharacterTest, OverridingTheActivityCountsOnlyInAQueue) {
    Engine::SceneObject& station = Engine::SceneObject::Create("Station");
    Game::Activity& activity = station.AddComponent<Game::Activity>();
    Game::Character& character = Walker({0, 0, 0});
    character.SetCurrentState(Game::Character::State::Idle);
    character.OverrideActivity(activity);
    // Outside a queue the call is ignored without an error and the target stays null.
    EXPECT_EQ(character.TargetActivity(), nullptr);
    character.SetCurrentState(Game::Character::State::Queueing);
    character.OverrideActivity(activity);
    EXPECT_EQ(character.TargetActivity(), &activity);
}

TEST_F(CharacterTest, TheWalkBoolFollowsTheAgentAndRecyclingLeavesTheSoldiers) {
    Game::Character& character = Walker({0, 0, 0});
    EXPECT_EQ(Game::Character::Soldiers().size(), 1u);
    Frames(1);
    character.SetDestination({6, 0, 0}, glm::quat(1, 0, 0, 0));
    // Waiting for speed first proves that the walker really set off before its arrival is checked.
    ASSERT_TRUE(RunUntil(
        [&] { return glm::length(character.GetComponent<Engine::NavigationAgent>()->Velocity()) > 0; }, 2));
    ASSERT_TRUE(RunUntil([&] { return character.InPosition(); }, 10));
    character.Recycle();
    // Recycling takes the character off the shared list and back to Idle, but the object itself
    // still exists and can be read.
    EXPECT_TRUE(Game::Character::Soldiers().empty());
    EXPECT_EQ(character.CurrentState(), Game::Character::State::Idle);
    EXPECT_TRUE(app.Errors().empty());
}

} // namespace
