/*
 * Checks a queue of walking characters: where its places lie, who gets one and how the head is let
 * go. A character joins through JoinQueue and walks to its place; once the head stands there and
 * the wait is over, the wait-done hooks are asked whether it may leave. A refusal holds the head,
 * and a hook may also put another character in its place. Walking takes many frames, so tests that
 * depend on arrivals run until a condition holds before they check the counts.
 */
#include "game/world/queues/Queue.h"

#include "../WorldFixture.h"
#include "engine/world/SplinePath.h"

namespace {

using GameTests::WorldFixture;

class QueueTest : public WorldFixture {
protected:
    // Place 0, the head, lies at `at`, and the later places follow along the object's forward
    // axis.
    Game::Queue& MakeQueue(int spaces, float wait, glm::vec3 at = {0, 0, 0}) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Queue");
        object.GetTransform().SetPosition(at);
        Game::Queue& queue = object.AddComponent<Game::Queue>();
        queue.SetSize(spaces);
        queue.SetWaitTime(wait);
        return queue;
    }
};

TEST_F(QueueTest, SlotsRunAlongTheForwardAxisAndFaceTheHead) {
    Game::Queue& queue = MakeQueue(3, 0, {2, 0, 1});
    EXPECT_NEAR(glm::distance(queue.GetPosition(0), glm::vec3(2, 0, 1)), 0, 1e-4f);
    // Places are 1.5 apart, so place 2 lies 2 * 1.5 = 3 further along z than the head: 1 + 3 = 4.
    EXPECT_NEAR(glm::distance(queue.GetPosition(2), glm::vec3(2, 0, 4)), 0, 1e-4f);
    EXPECT_NEAR((queue.GetRotation(1) * glm::vec3(0, 0, 1)).z, -1, 1e-4f)
        << "people look back towards the head";
    EXPECT_EQ(queue.GetEntryPosition({50, 0, 50}), queue.GetLastSlot().position);
}

TEST_F(QueueTest, SlotsPastTheEndOfAShortPathGoOnInAStraightLine) {
    Game::Queue& queue = MakeQueue(1, 0);
    auto& path = queue.GetSceneObject().AddComponent<Engine::SplinePath>();
    path.SetPoints({{0, 0, 0}, {2, 0, 0}});
    Engine::SceneObject& holder = queue.GetSceneObject();
    // The object is off while the field is written, so that it becomes active again with the path
    // already set.
    holder.SetActive(false);
    auto* field = queue.Type().FindField("path");
    *static_cast<Engine::Ref<Engine::SplinePath>*>(field->address(static_cast<Engine::Object*>(&queue))) =
        &path;
    holder.SetActive(true);
    queue.SetSize(4); // places at 0, 1.5, 3, 4.5 metres along
    EXPECT_NEAR(glm::distance(queue.GetPosition(1), glm::vec3(1.5f, 0, 0)), 0, 0.05f);
    // The path is 2 long: place 1 at 1.5 still lies on it, while place 3 at 4.5 is 2.5 past its
    // end and continues in the direction of x.
    EXPECT_NEAR(glm::distance(queue.GetPosition(3), glm::vec3(4.5f, 0, 0)), 0, 0.05f);
    EXPECT_NEAR((queue.GetRotation(3) * glm::vec3(0, 0, 1)).x, -1, 0.05f);
}

TEST_F(QueueTest, AFullQueueTurnsTheNextComerAwayAndAWaitOfZeroReleasesAtOnce) {
    Game::Queue& queue = MakeQueue(2, 0, {0, 0, 0});
    int released = 0;
    queue.AddWaitDone([&](Game::Queue&, Engine::Ref<Game::Character>&) {
        ++released;
        return false; // hold the head so the queue stays full
    });
    std::vector<Game::Character*> walkers;
    for (int i = 0; i < 3; ++i) {
        // Starts at x = -3, 0 and 3, all with z = 8: three walkers for two places.
        walkers.push_back(&Walker({-3.0f + 3.0f * static_cast<float>(i), 0, 8}));
        walkers.back()->JoinQueue(queue);
    }
    ASSERT_TRUE(RunUntil([&] { return queue.Count() == 2 && queue.WalkingInCount() == 0; }));
    int refused = 0;
    // Counts the walkers that have neither a target queue nor the Queueing state, without fixing
    // which of the three is turned away.
    for (Game::Character* walker : walkers)
        refused +=
            walker->TargetQueue() == nullptr && walker->CurrentState() != Game::Character::State::Queueing;
    EXPECT_EQ(refused, 1);
    ASSERT_TRUE(RunUntil([&] { return released > 0; }, 10))
        << "the head is asked as soon as it stands in place";
    EXPECT_EQ(queue.Count(), 2) << "a hook that answers false holds the head";
    EXPECT_TRUE(app.Errors().empty());
}

TEST_F(QueueTest, EveryHookIsAskedAndOneCanPutAnotherCharacterInTheHeadsPlace) {
    Game::Queue& queue = MakeQueue(3, 0.5f);
    Game::Character& first = Walker({0, 0, 3});
    Game::Character& stand = Walker({6, 0, 0});
    int asked = 0;
    bool agree = false;
    // This hook refuses until `agree` is set, while the next one answers true from the start, so
    // one refusal is enough to hold the head.
    queue.AddWaitDone([&](Game::Queue&, Engine::Ref<Game::Character>&) {
        ++asked;
        return agree;
    });
    queue.AddWaitDone([&](Game::Queue&, Engine::Ref<Game::Character>& head) {
        ++asked;
        // The head comes by reference, so the assignment replaces the character that the queue is
        // about to release.
        if (agree)
            head = &stand;
        return true;
    });
    first.JoinQueue(queue);
    // Four calls are two rounds of two hooks: a refused head is asked again later.
    ASSERT_TRUE(RunUntil([&] { return asked >= 4; }));
    EXPECT_EQ(asked % 2, 0) << "both hooks run even after a refusal";
    EXPECT_EQ(queue.Count(), 1);
    agree = true;
    ASSERT_TRUE(RunUntil([&] { return queue.IsEmpty(); }, 2));
    EXPECT_FALSE(queue.Enabled()) << "an empty queue costs nothing";
}

TEST_F(QueueTest, APausedHeadStaysWhileNewcomersStillTakeFreePlaces) {
    Game::Queue& queue = MakeQueue(3, 0);
    queue.Pause(true);
    Walker({0, 0, 5}).JoinQueue(queue);
    Walker({1, 0, 6}).JoinQueue(queue);
    ASSERT_TRUE(RunUntil([&] { return queue.Count() == 2; }));
    // With a wait of 0 the head would leave during these frames if the pause did not hold it.
    Frames(60);
    EXPECT_EQ(queue.Count(), 2);
    queue.Pause(false);
    EXPECT_TRUE(RunUntil([&] { return queue.Count() < 2; }, 5));
}

TEST_F(QueueTest, CountsOfSpaces) {
    Game::Queue& queue = MakeQueue(5, 2);
    // The walker is still far off, so it fills no place and Spaces stays at 5, but being on its
    // way lowers PotentialSpaces to 4.
    Walker({0, 0, 30}).JoinQueue(queue);
    EXPECT_EQ(queue.Spaces(), 5);
    EXPECT_EQ(queue.PotentialSpaces(), 4);
    EXPECT_FLOAT_EQ(queue.OfflineInterval(), 2.5f);
    // Gives up the claim of the walker still on its way and switches the queue off.
    queue.Reset();
    EXPECT_EQ(queue.PotentialSpaces(), 5);
    EXPECT_FALSE(queue.Enabled());
}

} // namespace
