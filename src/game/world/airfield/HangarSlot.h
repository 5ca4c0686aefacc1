#pragma once

#include "game/world/airfield/AircraftId.h"

#include <string>

namespace Torvane {
class SaveGameManager;
}

namespace Game {

/// One delivery slot of a hangar. Every change of state writes both of its keys at once, so that a
/// delivery in progress goes on by the real clock while the game is closed.
class HangarSlot {
public:
    /// Persisted as the integer value. `Destroyed` is never given by the game, but a stored one is
    /// read back and counts as occupied.
    enum class State { Empty = 0, Queued = 1, Delivering = 2, Ready = 3, Deployed = 4, Destroyed = 5 };

    static constexpr const char* CurrentStateKey = "CurrentState";
    static constexpr const char* PurchaseTimeKey = "PurchaseTime";

    HangarSlot(Torvane::SaveGameManager& save, AircraftId type, int index);

    /// prefix + "_" + the type's name + "_" + the slot index: "CurrentState_Invasion1_Para_0".
    [[nodiscard]] static std::string GetKey(const std::string& prefix, AircraftId type, int index);

    [[nodiscard]] State CurrentState() const { return state; }
    /// Real epoch seconds at which the running delivery began; 0 when none runs.
    [[nodiscard]] double PurchaseTime() const { return purchaseTime; }

    void OrderAircraft();
    void StartOrder(double time);
    void CollectAircraft();
    void ForceAircraft();
    void DeployAircraft();
    void ReturnAircraft();
    void DestroyAircraft();
    /// Dates a running delivery back in memory; the slot's next change writes it.
    void OverridePurchaseTime(double time) { purchaseTime = time; }

    void Load();
    void Save();
    /// Deletes both keys and empties the slot.
    void Reset();

private:
    void Change(State next, double time);

    Torvane::SaveGameManager* save;
    AircraftId type;
    int index;
    State state = State::Empty;
    double purchaseTime = 0;
};

} // namespace Game
