// On the first boot the tutorial follows the first recruit off the bus. Spawners of other walkers, such
// as the aircrew barracks, must never hand it theirs.

#include "engine/world/Navigation.h"
#include "game/tutorial/TutorialFixture.h"
#include "game/world/airfield/AirCrew.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/manager/IdleGameManager.h"
#include "game/world/spawner/CharacterSpawner.h"

namespace {

class FirstCharacter : public TutorialTest::TutorialFixture {
protected:
    FirstCharacter() {
        Engine::SceneObject::Create("Ground").AddComponent<Engine::NavigationSurface>();
        economy = &Engine::SceneObject::Create("Economy").AddComponent<Game::IdleGameManager>();
        economy->SetTutorialController(controller);
        Engine::SceneObject::Create("Buildings")
            .AddComponent<Game::BuildingsController>()
            .SetGameManager(economy);
        Phase("Base", {&Step("base_01", {&Gate()})}); // held: the first phase goes on
        Start();
    }

    template <typename T>
    Engine::SceneObject& Prefab(const char* name) {
        Engine::SceneObject& object = Engine::SceneObject::Create(name);
        object.SetActive(false);
        object.AddComponent<Engine::NavigationAgent>();
        object.AddComponent<T>();
        return object;
    }

    /// Spawns `prefabs` in order, one each, from a single point; returns them as made.
    std::vector<Game::Character*> SpawnInOrder(std::vector<Engine::SceneObject*> prefabs) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Spawner");
        object.SetActive(false);
        auto& spawner = object.AddComponent<Game::CharacterSpawner>();
        auto field = [&](const char* name) {
            return spawner.Type().FindField(name)->address(static_cast<Engine::Object*>(&spawner));
        };
        static_cast<std::vector<Engine::Ref<Engine::SceneObject>>*>(field("spawnTransforms"))
            ->emplace_back(Engine::SceneObject::Create("Point"));
        for (Engine::SceneObject* prefab : prefabs)
            static_cast<std::vector<Engine::Ref<Engine::SceneObject>>*>(field("characterPrefabs"))
                ->emplace_back(prefab);
        *static_cast<bool*>(field("random")) = false;
        spawner.SetNumberToSpawn(static_cast<int>(prefabs.size()));
        object.SetActive(true);
        std::vector<Game::Character*> made;
        spawner.Spawn([&made](Game::Character& each) { made.push_back(&each); });
        for (int frame = 0; frame < 30 * 30 && spawner.Spawning(); ++frame)
            app.RunFrame(1.0 / 30);
        return made;
    }

    Game::IdleGameManager* economy = nullptr;
};

TEST_F(FirstCharacter, AnAircrewWalkerIsPassedOverAndTheNextRecruitIsFollowed) {
    ASSERT_TRUE(economy->TutorialIsInFirstPhase());
    const auto made = SpawnInOrder({&Prefab<Game::AirCrew>("Crew"), &Prefab<Game::Civilian>("Recruit"),
                                    &Prefab<Game::Civilian>("Later")});
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(economy->FirstCharacter(), made[1])
        << "the tutorial follows "
        << (economy->FirstCharacter() ? economy->FirstCharacter()->GetSceneObject().Name()
                                      : std::string("nobody"));
}

// The soldier a followed civilian becomes keeps the tutorial's quicker pace through a change of the
// common pace, and the recruits later made from its pooled object walk at the common pace again.
TEST_F(FirstCharacter, TheFollowedRecruitKeepsTheTutorialsPaceAndHandsItBackWhenRecycled) {
    Engine::SceneObject& soldierPrefab = Prefab<Game::Character>("Soldier");
    soldierPrefab.GetComponent<Engine::NavigationAgent>()->SetSpeed(2);
    Engine::SceneObject& civilianPrefab = Prefab<Game::Civilian>("Recruit");
    auto* prefabs = static_cast<std::vector<Engine::Ref<Engine::SceneObject>>*>(
        civilianPrefab.GetComponent<Game::Civilian>()
            ->Type()
            .FindField("characterPrefabs")
            ->address(static_cast<Engine::Object*>(civilianPrefab.GetComponent<Game::Civilian>())));
    prefabs->emplace_back(&soldierPrefab);
    const auto made = SpawnInOrder({&civilianPrefab});
    ASSERT_EQ(made.size(), 1u);
    ASSERT_EQ(economy->FirstCharacter(), made[0]);

    Game::Character& soldier = static_cast<Game::Civilian*>(made[0])->BecomeCharacter();
    for (int frame = 0; frame < 3; ++frame)
        app.RunFrame(1.0 / 30);
    ASSERT_EQ(economy->FirstCharacter(), &soldier);
    EXPECT_FLOAT_EQ(soldier.AgentSpeed(), 2 * Game::Character::TutorialPace);
    soldier.SetAgentSpeedMultiplier(1); // as a new common pace, from a daily buff, does
    EXPECT_FLOAT_EQ(soldier.AgentSpeed(), 2 * Game::Character::TutorialPace);

    soldier.Recycle();
    EXPECT_FLOAT_EQ(soldier.AgentSpeed(), 2);
    EXPECT_FLOAT_EQ(soldier.AgentSpeedMultiplier(), 1);
}

} // namespace
