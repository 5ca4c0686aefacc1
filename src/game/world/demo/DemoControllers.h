#pragma once

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "game/world/manager/WorldExitController.h"

#include <vector>

namespace Game {
class Character;
class CharacterSpawner;
class ProgressMeter;
} // namespace Game

namespace Game::Demo {

/// Drops recruits into the world at the bus stop's interval, in place of the bus, showing the wait
/// on its meter. Its spawner, on the same object, gives the bus's load.
class CharachterDrop : public IdleController {
    VANTREL_TYPE(CharachterDrop, IdleController)
public:
    void OnCreated() override;
    void Setup(Template::IdleTemplateGameManager& manager) override;
    void Reset() override { time = 0; }
    void RefreshData() override;
    void OnUpgradeLevelChanged(Template::IdleUpgrade, int) override {}
    void OnAreaUpgradeLevelChanged(Template::IdleUpgrade upgrade, const std::string& areaId,
                                   int level) override;
    void OnHardCurrencyItemLevelChanged(const Template::MetaDataStorageIdleHardCurrencyItem&, int) override {
        RefreshData();
    }
    void OnEnabled() override { ShowMeter(true); }
    void OnDisabled() override { ShowMeter(false); }

    /// Seconds since the last drop, and between drops.
    [[nodiscard]] float Clock() const { return time; }
    [[nodiscard]] float WaitDelay() const { return waitDelay; }

private:
    static void Describe(Engine::TypeBuilder<CharachterDrop>& type);
    Engine::Routine DropRoutine();
    void ShowMeter(bool shown);

    Engine::Ref<ProgressMeter> progressMeter;
    Engine::Ref<CharacterSpawner> characterSpawner;
    float time = 0;
    float waitDelay = 30;
};

/// A way out that graduates every recruit reaching it, pays it and takes it out of the world.
class DemoExitController : public WorldExitController {
    VANTREL_TYPE(DemoExitController, WorldExitController)
public:
    /// Lets go of everyone walking to it.
    void Reset() override { tempCharacters.clear(); }
    void OnUpgradeLevelChanged(Template::IdleUpgrade, int) override {}
    void OnAreaUpgradeLevelChanged(Template::IdleUpgrade, const std::string&, int) override {}
    void OnHardCurrencyItemLevelChanged(const Template::MetaDataStorageIdleHardCurrencyItem&, int) override {}
    [[nodiscard]] int Priority() const override { return 1; }
    /// Takes everyone and sends them to its place.
    bool Add(Character& character) override;
    /// Stops a recruit it had taken where it stands.
    bool Remove(Character& character) override;
    void Update() override;

    static constexpr float ArrivalDistance = 2; // world units

    [[nodiscard]] std::size_t WalkingCount() const { return tempCharacters.size(); }

private:
    static void Describe(Engine::TypeBuilder<DemoExitController>&) {}
    void SendHere(Character& character) const;

    std::vector<Engine::Ref<Character>> tempCharacters;
};

} // namespace Game::Demo
