#pragma once

#include "engine/base/Event.h"
#include "engine/world/Colliders.h"
#include "game/world/manager/WorldExitController.h"

#include <string>
#include <vector>

namespace Engine {
class TextLabel;
}

namespace Game {

/// The last station of a recruit's career: graduates walk to it and, while there is room, join the
/// aircrew pool, which is kept in the saved game.
class Airfield : public WorldExitController, public Engine::ITriggerReceiver {
    VANTREL_TYPE(Airfield, WorldExitController)
public:
    static constexpr const char* AircrewKey = "Aircrew";
    static constexpr int CharacterLayer = 10;
    /// Seconds a graduate stays before it is removed.
    static constexpr float ArrivalLinger = 2;

    void Setup(Template::IdleTemplateGameManager& manager) override;
    void Reset() override;
    void RefreshData() override;
    void OnUpgradeLevelChanged(Template::IdleUpgrade upgrade, int level) override;
    void OnAreaUpgradeLevelChanged(Template::IdleUpgrade, const std::string&, int) override {}
    void OnHardCurrencyItemLevelChanged(const Template::MetaDataStorageIdleHardCurrencyItem&, int) override {}
    [[nodiscard]] int Priority() const override { return 3; }
    bool Add(Character& character) override;
    bool Remove(Character& character) override;

    /// The pool of aircrew; never below 0.
    [[nodiscard]] double Aircrew();
    void SetAircrew(double value);
    [[nodiscard]] double Capacity() const { return capacity; }
    void RefreshCapacity();
    [[nodiscard]] bool AircrewEnabled() const { return aircrewEnabled; }
    void SetAircrewEnabled(bool value) { aircrewEnabled = value; }
    /// A graduate reached the airfield.
    void Arrive(Character& character);
    [[nodiscard]] std::size_t Walking() const { return tmpCharacters.size(); }

    void OnTriggerEntered(Engine::Collider& other) override;
    void OnTriggerExited(Engine::Collider&) override {}

    Engine::Event<double, double> AirCrewHasChanged; // old, new

private:
    static void Describe(Engine::TypeBuilder<Airfield>& type);
    void WriteSign();

    bool aircrewEnabled = true;
    Engine::Ref<Engine::TextLabel> barracksSign;
    Engine::Ref<Engine::Transform> arrivalPoint; // where graduates walk; the airfield itself when unset
    double capacity = 0;
    double aircrew = 0;
    std::vector<Engine::Ref<Character>> tmpCharacters;
};

} // namespace Game
