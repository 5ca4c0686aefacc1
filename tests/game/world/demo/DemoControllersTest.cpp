/*
 * These tests run a recruit drop and an exit against a stand-alone economy. The drop test records
 * when the spawner starts and stops, frame by frame, to show that the waiting time counts from the
 * end of the previous spawning. The exit test sends two walkers off, releases one on the way, and
 * follows the other until it is destroyed. Both controllers are handed their economy through Setup
 * before they are used.
 */
#include "game/world/demo/DemoControllers.h"

#include "../WorldFixture.h"
#include "engine/types/Register.h"
#include "game/world/spawner/CharacterSpawner.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "support/StoredField.h"

#include <glm/geometric.hpp>

namespace {

/// An economy without tables.
class DemoEconomy final : public Template::IdleTemplateGameManager {
    VANTREL_TYPE(DemoEconomy, Template::IdleTemplateGameManager)
public:
    [[nodiscard]] bool TutorialEnabled() const override { return false; }
};

/// A drop that keeps its authored interval and load instead of reading the economy's tables.
class AuthoredDrop final : public Game::Demo::CharachterDrop {
    VANTREL_TYPE(AuthoredDrop, Game::Demo::CharachterDrop)
public:
    // Left empty so that the interval written straight into the field is not replaced.
    void RefreshData() override {}
};

using GameTests::WorldFixture;
using TestSupport::StoredField;

class DemoTest : public WorldFixture {
protected:
    /// A drop with one spawn point and one recruit template, set up by an economy, that drops two
    /// recruits every `interval` seconds.
    Game::Demo::CharachterDrop& Drop(float interval) {
        Engine::SceneObject& prefab = Engine::SceneObject::Create("Recruit");
        // The template stays switched off, so only its spawned copies walk about and are counted.
        prefab.SetActive(false);
        prefab.AddComponent<Engine::NavigationAgent>();
        prefab.AddComponent<Game::Character>();
        Engine::SceneObject& object = Engine::SceneObject::Create("Drop");
        // The object is off while its parts are added and their stored fields filled, so nothing
        // starts with half the values; it is switched on just before Setup.
        object.SetActive(false);
        spawner = &object.AddComponent<Game::CharacterSpawner>();
        StoredField<std::vector<Engine::Ref<Engine::SceneObject>>>(*spawner, "spawnTransforms")
            .emplace_back(&Engine::SceneObject::Create("Point"));
        StoredField<std::vector<Engine::Ref<Engine::SceneObject>>>(*spawner, "characterPrefabs")
            .emplace_back(&prefab);
        spawner->SetNumberToSpawn(2);
        auto& drop = object.AddComponent<AuthoredDrop>();
        StoredField<float>(drop, "waitDelay") = interval;
        object.SetActive(true);
        drop.Setup(Engine::SceneObject::Create("Economy").AddComponent<DemoEconomy>());
        return drop;
    }

    Game::CharacterSpawner* spawner = nullptr;
};

TEST_F(DemoTest, ADropComesOneIntervalAfterSetUpAndTheNextOneIntervalAfterItsSpawningEnds) {
    Game::Demo::CharachterDrop& drop = Drop(20);
    EXPECT_TRUE(drop.Enabled());
    std::vector<double> starts, ends;
    bool was = false;
    for (double t = 0; t < 60; t += 1.0 / 30) {
        app.RunFrame(1.0 / 30);
        // A change since the last frame is an edge: from idle to spawning goes into starts, from
        // spawning to idle into ends.
        if (spawner->Spawning() != was)
            (was ? ends : starts).push_back(app.GetTime().time);
        was = spawner->Spawning();
    }
    // The checks below index these lists, so too few entries must stop the test here.
    ASSERT_GE(starts.size(), 2u);
    ASSERT_GE(ends.size(), 1u);
    EXPECT_NEAR(starts[0], 20, 0.1);
    EXPECT_GT(ends[0] - starts[0], 1) << "the recruits take their time to come";
    // Counted from the end: if spawning ran from 20 s to 23 s, the next start would be due at 43
    // s, not 40 s.
    EXPECT_NEAR(starts[1] - ends[0], 20, 0.1);
    // Two drops of two recruits each fit into the 60 seconds.
    EXPECT_EQ(app.FindAll<Game::Character>().size(), 4u);
    EXPECT_TRUE(app.Errors().empty());
}

TEST_F(DemoTest, TheExitGraduatesWhoeverReachesItAndStopsWhoeverItReleases) {
    Game::Demo::DemoExitController& exit =
        Engine::SceneObject::Create("Exit").AddComponent<Game::Demo::DemoExitController>();
    exit.GetTransform().SetPosition({10, 0, 0});
    exit.Setup(Engine::SceneObject::Create("Economy").AddComponent<DemoEconomy>());
    EXPECT_EQ(exit.Priority(), 1);

    Game::Character& arriving = Walker({0, 0, 0});
    Game::Character& released = Walker({0, 0, 8});
    EXPECT_TRUE(exit.Add(arriving));
    EXPECT_TRUE(exit.Add(released));
    // A third of a second gets both walkers moving, so that the release has something to stop.
    Frames(10);
    EXPECT_TRUE(exit.Remove(released));
    EXPECT_FALSE(exit.Remove(released)) << "only once";
    const glm::vec3 stopped = released.GetTransform().Position();

    // The reference reads as null once the character is destroyed, where a plain pointer would
    // dangle.
    const Engine::Ref<Game::Character> walker(&arriving);
    ASSERT_TRUE(RunUntil([&] { return !walker.Get(); }, 10)) << "it leaves the world at the exit";
    // One was removed by hand and the other left on arrival, so nobody remains on the list.
    EXPECT_EQ(exit.WalkingCount(), 0u);
    EXPECT_LT(glm::distance(released.GetTransform().Position(), stopped), 0.5f)
        << "it stopped where it stood";
    EXPECT_TRUE(app.Errors().empty());
}

} // namespace

VANTREL_REGISTER(DemoEconomy)
VANTREL_REGISTER(AuthoredDrop)
