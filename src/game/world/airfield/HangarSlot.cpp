/*
 * Moves one hangar slot through its delivery states and mirrors each move into the saved game. The
 * usual path runs from OrderAircraft through StartOrder and CollectAircraft to DeployAircraft, and
 * each of these throws when the slot is not in the state before it. The state changes all go
 * through Change, which updates the fields and saves them. Load restores the same two values from
 * keys built by GetKey.
 */
#include "game/world/airfield/HangarSlot.h"

#include "data/save/SaveGameManager.h"
#include "engine/base/Errors.h"
#include "engine/types/Register.h"

VANTREL_ENUM(Game::HangarSlot::State, Empty, Queued, Delivering, Ready, Deployed, Destroyed)

namespace Game {

HangarSlot::HangarSlot(Torvane::SaveGameManager& saveGame, AircraftId aircraft, int slot)
    : save(&saveGame), type(aircraft), index(slot) {}

std::string HangarSlot::GetKey(const std::string& prefix, AircraftId type, int index) {
    return prefix + "_" + Name(type) + "_" + std::to_string(index);
}

// The fields are set before Save because Save takes its values from them, not from arguments.
void HangarSlot::Change(State next, double time) {
    state = next;
    purchaseTime = time;
    Save();
}

void HangarSlot::OrderAircraft() {
    if (state != State::Empty)
        throw Engine::InvalidOperationError("Cannot order new aircrafts if the slot is not empty");
    Change(State::Queued, 0);
}

void HangarSlot::StartOrder(double time) {
    if (state != State::Queued)
        throw Engine::InvalidOperationError("The aircraft was not queued for delivery");
    Change(State::Delivering, time);
}

void HangarSlot::CollectAircraft() {
    if (state != State::Delivering)
        throw Engine::InvalidOperationError("No aircraft being delivered in the current slot");
    Change(State::Ready, 0);
}

// Works from whatever state the slot is in; passing 0 drops the start time of a delivery still
// running.
void HangarSlot::ForceAircraft() { Change(State::Ready, 0); }

void HangarSlot::DeployAircraft() {
    if (state != State::Ready)
        throw Engine::InvalidOperationError("Cannot deply aircraft if they are not ready");
    Change(State::Deployed, purchaseTime);
}

void HangarSlot::ReturnAircraft() { Change(State::Ready, purchaseTime); }
void HangarSlot::DestroyAircraft() { Change(State::Empty, purchaseTime); }

void HangarSlot::Load() {
    // A stored number that names no state (a damaged or foreign save) reads as an empty slot.
    const int stored = save->GetInt(GetKey(CurrentStateKey, type, index), 0);
    // The range test relies on the states being numbered without gaps from Empty to Destroyed, so
    // a state added after Destroyed must move the upper bound.
    const bool known =
        stored >= static_cast<int>(State::Empty) && stored <= static_cast<int>(State::Destroyed);
    state = known ? static_cast<State>(stored) : State::Empty;
    purchaseTime = save->GetDouble(GetKey(PurchaseTimeKey, type, index), 0);
}

void HangarSlot::Save() {
    save->SetInt(GetKey(CurrentStateKey, type, index), static_cast<int>(state));
    save->SetDouble(GetKey(PurchaseTimeKey, type, index), purchaseTime);
}

// Does not go through Change, whose Save would write the deleted keys again. The fields get the
// values Load gives for absent keys.
void HangarSlot::Reset() {
    save->DeleteKey(GetKey(CurrentStateKey, type, index));
    save->DeleteKey(GetKey(PurchaseTimeKey, type, index));
    state = State::Empty;
    purchaseTime = 0;
}

} // namespace Game
