/*
 * Checks the waves in which a spawner makes characters from templates. In random mode it runs up
 * to a set number, otherwise it makes one of each template in list order, and a VIP template can
 * come before the rest. Each test builds the spawner through the fixture, calls Spawn with a
 * callback that notes the characters made, and runs frames until Spawning turns false or the
 * wanted number is reached.
 */
#include "game/world/spawner/CharacterSpawner.h"

#include "../WorldFixture.h"
#include "engine/content/Instantiate.h"
#include "support/StoredField.h"

namespace {

using GameTests::WorldFixture;
using TestSupport::StoredField;

class SpawnerTest : public WorldFixture {
protected:
    /// A character template kept inactive, as a loaded template is.
    Engine::SceneObject& Prefab(const char* name) {
        Engine::SceneObject& object = Engine::SceneObject::Create(name);
        // Switched off before the components are added, so the template itself does not become a
        // walker in the world.
        object.SetActive(false);
        object.AddComponent<Engine::NavigationAgent>();
        object.AddComponent<Game::Character>();
        return object;
    }

    // Makes a spawner with `points` spawn points at x = 0, 1, 2 and so on. The number of points is
    // also the size of a full wave; `number` is the total, which counts only in random mode.
    Game::CharacterSpawner& Spawner(int points, std::vector<Engine::SceneObject*> prefabs, bool random,
                                    int number) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Spawner");
        object.SetActive(false);
        auto& spawner = object.AddComponent<Game::CharacterSpawner>();
        // A reference into the spawner's own vector, found by field name; the type argument has to
        // match the field's type.
        auto& spawnPoints =
            StoredField<std::vector<Engine::Ref<Engine::SceneObject>>>(spawner, "spawnTransforms");
        for (int i = 0; i < points; ++i) {
            Engine::SceneObject& point = Engine::SceneObject::Create("Point");
            point.GetTransform().SetPosition({static_cast<float>(i), 0, 0});
            spawnPoints.emplace_back(point);
        }
        auto& templates =
            StoredField<std::vector<Engine::Ref<Engine::SceneObject>>>(spawner, "characterPrefabs");
        for (Engine::SceneObject* prefab : prefabs)
            templates.emplace_back(prefab);
        StoredField<bool>(spawner, "random") = random;
        spawner.SetNumberToSpawn(number);
        // Activated last, so the spawner wakes with its points, templates and total already in
        // place.
        object.SetActive(true);
        return spawner;
    }
};

TEST_F(SpawnerTest, WavesOfOnePerPointSpawnDelayApartAfterTheInitialDelay) {
    Engine::SceneObject& prefab = Prefab("A");
    // Seven characters from three points come in waves of 3, 3 and 1, so indices 0, 3 and 6 each
    // begin a wave.
    Game::CharacterSpawner& spawner = Spawner(3, {&prefab}, true, 7);
    std::vector<double> times;
    spawner.Spawn([&](Game::Character&) { times.push_back(app.GetTime().time); });
    Frames(1);
    ASSERT_TRUE(RunUntil([&] { return !spawner.Spawning(); }, 20));
    ASSERT_EQ(times.size(), 7u);
    // the defaults: first wave after 1 s, then every 2 s
    EXPECT_NEAR(times[0], 1.0, 0.1);
    // Exact equality holds because a wave is made within one frame and its characters share that
    // frame's time.
    EXPECT_DOUBLE_EQ(times[2], times[0]);
    EXPECT_NEAR(times[3] - times[0], 2.0, 0.1);
    EXPECT_NEAR(times[6] - times[3], 2.0, 0.1);
    EXPECT_TRUE(app.Errors().empty());
}

TEST_F(SpawnerTest, InOrderItSpawnsEachTemplateOnceWhateverTheNumber) {
    Engine::SceneObject& a = Prefab("A");
    Engine::SceneObject& b = Prefab("B");
    Engine::SceneObject& c = Prefab("C");
    // With random off the length of the list ends the run, not the 99.
    Game::CharacterSpawner& spawner = Spawner(2, {&a, &b, &c}, false, 99);
    std::vector<std::string> names;
    spawner.Spawn([&](Game::Character& made) { names.push_back(made.GetSceneObject().Name()); });
    ASSERT_TRUE(RunUntil([&] { return !spawner.Spawning(); }, 20));
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(SpawnerTest, TheVipComesFirstOnceAndCountsTowardsTheTotal) {
    Engine::SceneObject& common = Prefab("Common");
    Engine::SceneObject& vip = Prefab("Vip");
    Game::CharacterSpawner& spawner = Spawner(2, {&common}, true, 3);
    // The VIP is set apart from the list of prefabs. The total stays 3, which leaves room for two
    // common characters.
    StoredField<Engine::Ref<Engine::SceneObject>>(spawner, "VIPCharacter") = &vip;
    std::vector<std::string> names;
    spawner.Spawn([&](Game::Character& made) { names.push_back(made.GetSceneObject().Name()); });
    ASSERT_TRUE(RunUntil([&] { return !spawner.Spawning(); }, 20));
    EXPECT_EQ(names, (std::vector<std::string>{"Vip", "Common", "Common"}));
}

TEST_F(SpawnerTest, AbortStopsTheWavesAtOnce) {
    Engine::SceneObject& prefab = Prefab("A");
    Game::CharacterSpawner& spawner = Spawner(2, {&prefab}, true, 10);
    int made = 0;
    spawner.Spawn([&](Game::Character&) { ++made; });
    // Two points make the first wave two characters, well short of the ten asked for.
    ASSERT_TRUE(RunUntil([&] { return made == 2; }, 5));
    spawner.Abort();
    EXPECT_FALSE(spawner.Spawning());
    // Gives a wave that was still pending the chance to appear; the count must not move.
    Frames(200);
    EXPECT_EQ(made, 2);
}

} // namespace
