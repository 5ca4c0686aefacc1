/*
 * Walks agents over a small walled mesh in fixed steps and checks what they answer about path,
 * position, velocity and rest. The crowd owns its agents: AddAgent hands out a reference that
 * serves until RemoveAgent. A goal set on an agent starts a search, Step moves the agent along the
 * path, and StepUntil repeats that until a condition such as Arrived holds. Position is the
 * agent's pose and NextPosition the place the crowd keeps for it; the tests pull the two apart to
 * see which follows which.
 */
#include "engine/space/NavCrowd.h"

#include "engine/base/Errors.h"
#include "engine/space/NavMesh.h"

#include <functional>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <vector>

using namespace Engine;

namespace {

constexpr float Frame = 1.0f / 60.0f;
const glm::vec3 Zero{0.0f};

// Boxes are given as centre and half extents. The ground's top is at y = 0 and runs 20 m each way;
// the wall covers x from -8 to 8 at z = 0, so whoever crosses there must go round an end.
NavMeshSource WalledSquare() {
    NavMeshSource source;
    source.AddGroundBox({{0.0f, -0.5f, 0.0f}, {20.0f, 0.5f, 20.0f}});
    source.AddObstacle({{0.0f, 1.0f, 0.0f}, {8.0f, 1.0f, 0.5f}});
    return source;
}

class NavCrowdTest : public ::testing::Test {
protected:
    // The crowd is built from the mesh, so the mesh must be declared first: members are
    // constructed in this order and destroyed in reverse.
    NavMesh mesh{WalledSquare()};
    NavCrowd crowd{mesh, 128};

    // Steps until `done` holds; false when `seconds` run out first.
    bool StepUntil(const std::function<bool()>& done, float seconds = 20.0f) {
        // Time here is simulated, so 20 seconds are about 1200 steps however fast the test runs. A
        // step comes before the first question, so even a condition that already holds costs one.
        for (float t = 0.0f; t < seconds; t += Frame) {
            crowd.Step(Frame);
            if (done()) {
                return true;
            }
        }
        return false;
    }

    // Distance alone is not enough: an agent without a path also answers 0, and during a search
    // the distance is a straight line that ignores walls.
    static bool Arrived(const NavAgent& agent) {
        return !agent.PathPending() && agent.HasPath() &&
               agent.RemainingDistance() <= agent.StoppingDistance();
    }

    // Leaves height out, so the level at which the mesh carries an agent does not count.
    float Horizontal(const glm::vec3& a, const glm::vec3& b) {
        return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
    }
};

} // namespace

TEST_F(NavCrowdTest, AgentWalksAroundTheWallAndStopsDead) {
    struct Case {
        float stoppingDistance;
        float nearest, farthest;
    };
    // Without a stopping distance the agent must end within 3 cm of the goal; with 1.5 m it must
    // stop short, but no nearer than 1 m.
    for (const Case& c : {Case{0.0f, 0.0f, 0.03f}, Case{1.5f, 1.0f, 1.5f}}) {
        NavAgent& agent = crowd.AddAgent({0.0f, 0.0f, -5.0f});
        agent.SetStoppingDistance(c.stoppingDistance);
        const glm::vec3 goal{0.0f, 0.0f, 5.0f};
        ASSERT_TRUE(agent.SetDestination(goal));
        EXPECT_TRUE(agent.PathPending() || agent.HasPath());
        bool moved = false;
        ASSERT_TRUE(StepUntil([&] {
            // Noted during the walk, because the velocity is zero again by the time the agent has
            // arrived.
            moved = moved || glm::length(agent.Velocity()) > 1.0f;
            // Asked at each step, since the final position would not show a way cut through the
            // wall.
            EXPECT_FALSE(std::abs(agent.Position().x) < 8.0f && std::abs(agent.Position().z) < 0.5f)
                << "in the wall";
            return Arrived(agent);
        }));
        EXPECT_TRUE(moved);
        float left = Horizontal(agent.Position(), goal);
        EXPECT_GE(left, c.nearest);
        EXPECT_LE(left, c.farthest);
        EXPECT_EQ(agent.Velocity(), Zero) << "stopping distance " << c.stoppingDistance;
        const glm::vec3 rest = agent.Position();
        // Exact comparison on purpose: an agent at rest may not creep or tremble even by a
        // rounding error.
        for (int i = 0; i < 30; ++i) {
            crowd.Step(Frame);
            ASSERT_EQ(agent.Velocity(), Zero);
            ASSERT_EQ(agent.Position(), rest);
        }
        EXPECT_TRUE(agent.HasPath());
        // Zero even in the second case, where the goal is still at least 1 m away: an agent that
        // has stopped has nothing left to walk.
        EXPECT_FLOAT_EQ(agent.RemainingDistance(), 0.0f);
        // Clears the start and the goal for the next case; the reference must not be used after
        // this.
        crowd.RemoveAgent(agent);
    }
}

TEST_F(NavCrowdTest, SameDestinationAgainSearchesNothing) {
    NavAgent& agent = crowd.AddAgent({-10.0f, 0.0f, -10.0f});
    const glm::vec3 goal{10.0f, 0.0f, -10.0f};
    ASSERT_TRUE(agent.SetDestination(goal));
    ASSERT_TRUE(agent.SetDestination(goal));
    // The counter grows with each search, so it shows that the second call was answered without
    // one.
    EXPECT_EQ(agent.PathRequests(), 1u);
    for (int i = 0; i < 30; ++i) {
        crowd.Step(Frame);
        ASSERT_TRUE(agent.SetDestination(goal)); // as a game asks every frame
    }
    EXPECT_EQ(agent.PathRequests(), 1u);
    ASSERT_TRUE(StepUntil([&] { return Arrived(agent); }));
    const glm::vec3 rest = agent.Position();
    // Asking again after arrival must not set the agent moving either.
    ASSERT_TRUE(agent.SetDestination(goal));
    crowd.Step(Frame);
    EXPECT_EQ(agent.PathRequests(), 1u);
    EXPECT_EQ(agent.Position(), rest);
    EXPECT_EQ(agent.Velocity(), Zero);

    ASSERT_TRUE(agent.SetDestination({10.0f, 0.0f, -5.0f}));
    EXPECT_EQ(agent.PathRequests(), 2u);
}

TEST_F(NavCrowdTest, DestinationOffTheMeshIsRefusedAndHarmless) {
    NavAgent& agent = crowd.AddAgent({-10.0f, 0.0f, -10.0f});
    const glm::vec3 goal{-10.0f, 0.0f, 10.0f};
    ASSERT_TRUE(agent.SetDestination(goal));
    crowd.Step(Frame);
    // The ground ends at 20 m. A refused goal leaves the earlier one, its path and the search
    // count as they were.
    EXPECT_FALSE(agent.SetDestination({200.0f, 0.0f, 0.0f}));
    EXPECT_EQ(agent.Destination(), goal);
    EXPECT_EQ(agent.PathRequests(), 1u);
    ASSERT_TRUE(StepUntil([&] { return Arrived(agent); }));
    EXPECT_LT(Horizontal(agent.Position(), goal), 0.05f);

    // With no earlier goal to fall back on, a refusal must leave the agent without a path and
    // without a search.
    NavAgent& idle = crowd.AddAgent({5.0f, 0.0f, 5.0f});
    EXPECT_FALSE(idle.SetDestination({0.0f, 0.0f, 300.0f}));
    EXPECT_FALSE(idle.HasPath());
    EXPECT_FALSE(idle.PathPending());
    crowd.Step(Frame);
    EXPECT_EQ(idle.Velocity(), Zero);
}

// Walkers standing in a tight line (closer than their width) are never pushed: not by each other,
// not by one who walks through them, avoiding or not. Then the line moves up one place.
TEST_F(NavCrowdTest, QueueOfFiftyNeitherPushesNorIsPushed) {
    for (bool avoiding : {false, true}) {
        std::vector<NavAgent*> line;
        std::vector<glm::vec3> slots;
        for (int i = 0; i < 50; ++i) {
            // The line runs from x = -15 to 14.4, with the place of i = 25 at x = 0, right across
            // the walker's straight way.
            slots.emplace_back(-15.0f + 0.6f * static_cast<float>(i), 0.0f, 8.0f);
            // The pointers are kept while more agents join, so the crowd must not move its agents
            // in memory.
            line.push_back(&crowd.AddAgent(slots.back()));
        }
        // Taken from the agents and not from the slots, because the comparison below is exact and
        // placing on the mesh may shift a point slightly.
        std::vector<glm::vec3> rest;
        for (NavAgent* a : line) {
            rest.push_back(a->Position());
        }
        NavAgentSettings walkerSettings;
        walkerSettings.avoidance = avoiding;
        NavAgent& walker = crowd.AddAgent({0.0f, 0.0f, 4.0f}, walkerSettings);
        ASSERT_TRUE(walker.SetDestination({0.0f, 0.0f, 12.0f}));
        // One who avoids cannot get through the packed line and presses against it instead.
        bool through = StepUntil(
            [&] {
                for (size_t i = 0; i < line.size(); ++i) {
                    EXPECT_EQ(line[i]->Position(), rest[i])
                        << "walker " << i << (avoiding ? " avoiding" : "");
                    EXPECT_EQ(line[i]->Velocity(), Zero);
                }
                return Arrived(walker);
            },
            10.0f);
        // For the avoiding walker the 10 seconds are meant to run out, so false is the expected
        // answer there.
        EXPECT_EQ(through, !avoiding);
        EXPECT_GT(walker.Position().z, avoiding ? 6.5f : 11.9f);

        // The head leaves; everyone steps up into the place in front, which the next one still fills.
        crowd.RemoveAgent(*line.front());
        // Starts at 1, since the pointer at 0 belongs to the agent just removed. The agent at
        // -14.4 goes to -15, the next to -13.8 + 0.6 * -1 = -14.4, and so on.
        for (size_t i = 1; i < line.size(); ++i) {
            ASSERT_TRUE(line[i]->SetDestination(slots[i - 1]));
        }
        ASSERT_TRUE(StepUntil(
            [&] {
                // The whole line has to be at rest in the same step, not one after another.
                for (size_t i = 1; i < line.size(); ++i) {
                    if (!Arrived(*line[i])) {
                        return false;
                    }
                }
                return true;
            },
            5.0f));
        for (size_t i = 1; i < line.size(); ++i) {
            EXPECT_LT(Horizontal(line[i]->Position(), slots[i - 1]), 0.03f) << "walker " << i;
            EXPECT_EQ(line[i]->Velocity(), Zero);
        }
        // Empties the crowd so that the second round starts from the same state as the first.
        for (size_t i = 1; i < line.size(); ++i) {
            crowd.RemoveAgent(*line[i]);
        }
        crowd.RemoveAgent(walker);
    }
    EXPECT_EQ(crowd.AgentCount(), 0);
}

TEST_F(NavCrowdTest, PositionWrittenFromOutsideIsAdopted) {
    NavAgent& agent = crowd.AddAgent({-10.0f, 0.0f, -10.0f});
    const glm::vec3 goal{10.0f, 0.0f, -10.0f};
    ASSERT_TRUE(agent.SetDestination(goal));
    ASSERT_TRUE(StepUntil([&] { return agent.Position().x > -8.0f; }));
    // Writes the pose only; the crowd takes it over in the next step, which is why NextPosition is
    // compared after it.
    agent.SetPosition({5.0f, 0.0f, 10.0f}); // across the wall
    crowd.Step(Frame);
    EXPECT_LT(Horizontal(agent.NextPosition(), {5.0f, 0.0f, 10.0f}), 0.1f);
    // Two searches although SetDestination was called once: the old path does not lead from the
    // new place, while the goal is kept.
    EXPECT_EQ(agent.PathRequests(), 2u) << "the path is searched anew from the new place";
    ASSERT_TRUE(StepUntil([&] { return Arrived(agent); }));
    EXPECT_LT(Horizontal(agent.Position(), goal), 0.05f);

    agent.SetPosition({5.0f, 0.0f, 5.0f}); // at rest: taken as the new resting place, then walks back
    crowd.Step(Frame);
    // The search may or may not be finished after one step, so either state will do.
    EXPECT_TRUE(agent.PathPending() || (agent.HasPath() && agent.RemainingDistance() > 1.0f));
    EXPECT_FALSE(agent.Warp({300.0f, 0.0f, 0.0f}));
    EXPECT_LT(Horizontal(agent.NextPosition(), {5.0f, 0.0f, 5.0f}), 0.1f) << "a failed warp leaves it be";
}

TEST_F(NavCrowdTest, StopHoldsThePathAndResetPathDropsIt) {
    NavAgent& agent = crowd.AddAgent({-10.0f, 0.0f, -10.0f});
    const glm::vec3 goal{10.0f, 0.0f, -10.0f};
    ASSERT_TRUE(agent.SetDestination(goal));
    ASSERT_TRUE(StepUntil([&] { return agent.Position().x > -5.0f; }));
    agent.SetStopped(true);
    // No step lies between, so stopping must clear the velocity by itself.
    EXPECT_EQ(agent.Velocity(), Zero);
    const glm::vec3 held = agent.Position();
    for (int i = 0; i < 20; ++i) {
        crowd.Step(Frame);
        ASSERT_EQ(agent.Position(), held);
    }
    EXPECT_TRUE(agent.IsStopped());
    EXPECT_TRUE(agent.HasPath());
    // The agent goes on to the old goal without being given it again.
    agent.SetStopped(false);
    ASSERT_TRUE(StepUntil([&] { return Arrived(agent); }));
    EXPECT_LT(Horizontal(agent.Position(), goal), 0.05f);

    ASSERT_TRUE(agent.SetDestination({-10.0f, 0.0f, -10.0f}));
    ASSERT_TRUE(StepUntil([&] { return agent.Position().x < 5.0f; }));
    agent.ResetPath();
    EXPECT_FALSE(agent.HasPath());
    EXPECT_FALSE(agent.PathPending());
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), 0.0f);
    // Unlike a stop, a reset leaves nothing to resume, so the agent has to stay here.
    const glm::vec3 dropped = agent.Position();
    crowd.Step(Frame);
    EXPECT_EQ(agent.Velocity(), Zero);
    EXPECT_EQ(agent.Position(), dropped);
}

// What a walker answers between steps follows each change at once, not only after the next step.
TEST_F(NavCrowdTest, AnswersFollowEachChangeBeforeTheNextStep) {
    NavAgent& agent = crowd.AddAgent({-10.0f, 0.0f, -10.0f});
    const glm::vec3 goal{10.0f, 0.0f, -10.0f};
    ASSERT_TRUE(agent.SetDestination(goal));
    EXPECT_TRUE(agent.PathPending());
    EXPECT_NEAR(agent.RemainingDistance(), 20.0f, 0.1f) << "straight to the goal while it searches";
    ASSERT_TRUE(StepUntil([&] { return glm::length(agent.Velocity()) > 1.0f; }));
    EXPECT_FALSE(agent.PathPending());
    // The way is clear of the wall, so the path's length equals the straight distance.
    EXPECT_NEAR(agent.RemainingDistance(), Horizontal(agent.Position(), goal), 0.1f);

    const glm::vec3 across{-10.0f, 0.0f, 10.0f}; // the other side of the wall
    ASSERT_TRUE(agent.Warp(across));
    EXPECT_EQ(agent.Velocity(), Zero);
    EXPECT_TRUE(agent.PathPending());
    // Measured at once from the new place: from (-10, 10) to (10, -10) is about 28.3 m in a
    // straight line, though the walk round the wall is longer.
    EXPECT_NEAR(agent.RemainingDistance(), Horizontal(across, goal), 0.1f);

    agent.SetStopped(true);
    // A stopped agent does not count as searching; the search is pending again once it is
    // released.
    EXPECT_FALSE(agent.PathPending());
    ASSERT_TRUE(agent.SetDestination({-10.0f, 0.0f, 5.0f}));
    EXPECT_NEAR(agent.RemainingDistance(), 5.0f, 0.1f) << "a new goal given while stopped";
    agent.SetStopped(false);
    EXPECT_TRUE(agent.PathPending());
}

TEST_F(NavCrowdTest, PoseSwitchesAndTurning) {
    NavAgentSettings settings;
    settings.angularSpeed = 90.0f;
    NavAgent& agent = crowd.AddAgent({-10.0f, 0.0f, -10.0f}, settings);
    // The crowd goes on walking the agent, but its pose is no longer written.
    agent.SetUpdatePosition(false);
    ASSERT_TRUE(agent.SetDestination({10.0f, 0.0f, -10.0f})); // along +x; the agent faces +z
    for (int i = 0; i < 30; ++i) {
        crowd.Step(Frame);
    }
    EXPECT_GT(agent.NextPosition().x, -9.0f);
    EXPECT_FLOAT_EQ(agent.Position().x, -10.0f) << "the pose stays where it was";
    // 90 degrees a second for half a second: halfway round to +x.
    glm::vec3 forward = agent.Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    // The angle is measured from +z towards +x, so 0 is the starting direction and 90 the goal's.
    EXPECT_NEAR(glm::degrees(std::atan2(forward.x, forward.z)), 45.0f, 3.0f);
    crowd.Step(Frame);
    forward = agent.Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    // One more frame adds 90 / 60 = 1.5 degrees.
    EXPECT_NEAR(glm::degrees(std::atan2(forward.x, forward.z)), 46.5f, 3.0f);

    agent.SetUpdateRotation(false);
    const glm::quat frozen = agent.Rotation();
    crowd.Step(Frame);
    EXPECT_EQ(agent.Rotation(), frozen);
    // Switched on again, the pose catches up with the place the crowd has kept meanwhile.
    agent.SetUpdatePosition(true);
    crowd.Step(Frame);
    EXPECT_EQ(agent.Position(), agent.NextPosition());
}

TEST(NavCrowdLimitsTest, FullCrowdAndStrangersAreRefused) {
    NavMesh mesh(WalledSquare());
    NavCrowd crowd(mesh, 2);
    crowd.AddAgent({1.0f, 0.0f, 5.0f});
    crowd.AddAgent({2.0f, 0.0f, 5.0f});
    EXPECT_THROW(crowd.AddAgent({3.0f, 0.0f, 5.0f}), InvalidOperationError);
    NavCrowd other(mesh, 2);
    NavAgent& stranger = other.AddAgent({1.0f, 0.0f, 5.0f});
    // An agent can be removed only by the crowd that made it, even if both share a mesh.
    EXPECT_THROW(crowd.RemoveAgent(stranger), ArgumentError);
    // Starting off the mesh is no error: the agent is made, keeps the place it was given and
    // reports that it is not on the mesh.
    NavAgent& lost = other.AddAgent({100.0f, 0.0f, 5.0f});
    EXPECT_FALSE(lost.IsOnMesh());
    EXPECT_EQ(lost.Position(), glm::vec3(100.0f, 0.0f, 5.0f));
}

// Walkers with nowhere to go leave the crowd's step until they are sent off, moved, or someone who
// steers round others joins; resting changes nothing they do.
TEST_F(NavCrowdTest, StandingWalkersRestUntilSentOffMovedOrAvoided) {
    NavAgent& standing = crowd.AddAgent({-4.0f, 0.0f, 5.0f});
    NavAgent& walker = crowd.AddAgent({4.0f, 0.0f, 5.0f});
    // True straight after joining, before any step.
    EXPECT_TRUE(standing.Resting());
    ASSERT_TRUE(walker.SetDestination({4.0f, 0.0f, 10.0f}));
    EXPECT_FALSE(walker.Resting());
    ASSERT_TRUE(StepUntil([&] { return Arrived(walker); }));
    // Rest is asked for one step after arrival, not in the step that arrives.
    crowd.Step(Frame);
    EXPECT_TRUE(walker.Resting());
    EXPECT_LT(Horizontal(standing.Position(), {-4.0f, 0.0f, 5.0f}), 0.05f);

    // Sent back, the rested walker walks as before; one moved by hand is placed at the next step.
    ASSERT_TRUE(walker.SetDestination({4.0f, 0.0f, 5.0f}));
    EXPECT_FALSE(walker.Resting());
    // Writing the pose of a resting agent must bring it back into the step, or the new place would
    // never be adopted.
    standing.SetPosition({-6.0f, 0.0f, 5.0f});
    ASSERT_TRUE(StepUntil([&] { return Arrived(walker); }));
    EXPECT_LT(Horizontal(walker.Position(), {4.0f, 0.0f, 5.0f}), 0.05f);
    EXPECT_LT(Horizontal(standing.Position(), {-6.0f, 0.0f, 5.0f}), 0.05f);

    NavAgentSettings avoiding;
    avoiding.avoidance = true;
    NavAgent& avoider = crowd.AddAgent({0.0f, 0.0f, 5.0f}, avoiding);
    // Joining alone wakes the others, without a step, so that the avoider can take them into
    // account.
    EXPECT_FALSE(standing.Resting());
    EXPECT_FALSE(walker.Resting());
    crowd.RemoveAgent(avoider);
    ASSERT_TRUE(walker.SetDestination({4.0f, 0.0f, 8.0f}));
    ASSERT_TRUE(StepUntil([&] { return Arrived(walker); }));
    crowd.Step(Frame);
    // With the avoider gone, an agent that arrives can rest again.
    EXPECT_TRUE(walker.Resting());
}
