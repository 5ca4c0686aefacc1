/*
 * Runs a hangar's deliveries as a state machine over an ordered list of slots. Order fills empty
 * slots, UpdateNow turns due deliveries into ready aircraft and starts the next queued one, and
 * Deploy and ReturnAircrafts move aircraft out and back. No clock is read here: the caller passes
 * `now`, which must be on the same scale as the stored purchase times. The delivery length is 0
 * until it is set, and both timing queries and passes depend on it.
 */
#include "game/world/airfield/HangarInventory.h"

#include "engine/base/Errors.h"

#include <algorithm>
#include <cmath>

namespace Game {

using State = HangarSlot::State;

// The save manager is kept as an unowned pointer and handed to each slot, so it must outlive this
// object.
HangarInventory::HangarInventory(Torvane::SaveGameManager& saveGame, AircraftId aircraft)
    : save(&saveGame), type(aircraft) {}

void HangarInventory::Load(int count) {
    slots.clear();
    capacity = std::clamp(count, 0, MaximumSlots);
    for (int i = 0; i < capacity; ++i) {
        slots.emplace_back(*save, type, i);
        slots.back().Load();
    }
}

void HangarInventory::Resize(int count) {
    capacity = std::clamp(count, 0, MaximumSlots);
    if (SlotCount() > capacity)
        slots.erase(slots.begin() + capacity, slots.end());
    // Unlike in Load, appended slots are not read from the save. SlotCount() is taken before the
    // append, so each slot's index equals its position.
    while (SlotCount() < capacity)
        slots.emplace_back(*save, type, SlotCount());
}

int HangarInventory::Count(std::initializer_list<State> states) const {
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [&states](const HangarSlot& slot) {
        return std::find(states.begin(), states.end(), slot.CurrentState()) != states.end();
    }));
}

int HangarInventory::AvailableSpaces() const { return capacity - (SlotCount() - Count({State::Empty})); }

int HangarInventory::OccupiedSlots() const {
    return Count({State::Ready, State::Deployed, State::Destroyed});
}
int HangarInventory::ActiveOrders() const { return Count({State::Queued, State::Delivering}); }

const HangarSlot* HangarInventory::FirstDelivering() const {
    for (const HangarSlot& slot : slots)
        if (slot.CurrentState() == State::Delivering)
            return &slot;
    return nullptr;
}

float HangarInventory::NextDeliveryTime(double now) const {
    const HangarSlot* slot = FirstDelivering();
    if (!slot)
        return 0;
    return static_cast<float>(std::clamp(deliveryTime - (now - slot->PurchaseTime()), 0.0, deliveryTime));
}

float HangarInventory::NextDeliveryProgress(double now) const {
    const HangarSlot* slot = FirstDelivering();
    // A zero delivery length would divide by zero below, so a running delivery then reads as
    // complete.
    if (!slot || deliveryTime <= 0)
        return slot ? 1.0f : 0.0f;
    // The floor of 0.1 keeps a new delivery visibly begun: 3 of 60 seconds is 0.05 but shows 0.1.
    return static_cast<float>(std::clamp((now - slot->PurchaseTime()) / deliveryTime, 0.1, 1.0));
}

// Deliveries run one after another, so the times add up: 20 seconds left plus two queued orders of
// 60 gives 140.
float HangarInventory::TotalDeliveryTimeLeft(double now) const {
    double total = 0;
    for (const HangarSlot& slot : slots) {
        if (slot.CurrentState() == State::Queued)
            total += deliveryTime;
        else if (slot.CurrentState() == State::Delivering)
            total += std::clamp(deliveryTime - (now - slot.PurchaseTime()), 0.0, deliveryTime);
    }
    return static_cast<float>(total);
}

void HangarInventory::Order(int quantity) {
    // Checked before any slot changes, so a refused order leaves the slots untouched.
    if (AvailableSpaces() < quantity)
        throw Engine::InvalidOperationError("Not enough empty slots to order aircrafts");
    for (HangarSlot& slot : slots) {
        if (quantity <= 0)
            break;
        if (slot.CurrentState() == State::Empty) {
            slot.OrderAircraft();
            --quantity;
        }
    }
}

int HangarInventory::Deploy(int quantity) {
    if (AvailableAircrafts() < quantity)
        throw Engine::InvalidOperationError("Not enough aircrafts to deploy");
    int left = quantity;
    for (HangarSlot& slot : slots) {
        if (left <= 0)
            break;
        if (slot.CurrentState() == State::Ready) {
            slot.DeployAircraft();
            --left;
        }
    }
    return PlanesToAnimate(quantity);
}

int HangarInventory::PlanesToAnimate(int quantity) {
    // Rounds to the nearest fifth, then limits to 1 through 5: 12 gives 2, 13 gives 3, 40 gives 5.
    const auto fifths = static_cast<int>(std::lround(static_cast<double>(quantity) / 5.0));
    return std::min(std::max(1, fifths), 5);
}

// Returns go first, and the second loop takes the deployed slots that remain. With slots 0 to 4
// deployed, 3 returned and 2 destroyed, slots 4, 3 and 2 return and 1 and 0 are destroyed. Surplus
// counts are ignored.
void HangarInventory::ReturnAircrafts(int destroyed, int returned) {
    for (auto slot = slots.rbegin(); slot != slots.rend() && returned > 0; ++slot)
        if (slot->CurrentState() == State::Deployed) {
            slot->ReturnAircraft();
            --returned;
        }
    for (auto slot = slots.rbegin(); slot != slots.rend() && destroyed > 0; ++slot)
        if (slot->CurrentState() == State::Deployed) {
            slot->DestroyAircraft();
            --destroyed;
        }
}

void HangarInventory::DateAllBack(double now) {
    // The margin keeps rounding from leaving a delivery just short of due: at 1000 with length 60
    // the start is 939.9, so 60.1 has elapsed.
    const double start = now - deliveryTime - SpeedupMargin;
    for (HangarSlot& slot : slots) {
        if (slot.CurrentState() == State::Queued)
            slot.StartOrder(start);
        else if (slot.CurrentState() == State::Delivering)
            slot.OverridePurchaseTime(start);
    }
}

void HangarInventory::HackInventory(int ready) {
    Reset();
    for (int i = 0; i < std::min(ready, SlotCount()); ++i)
        slots[static_cast<std::size_t>(i)].ForceAircraft();
}

void HangarInventory::Reset() {
    for (HangarSlot& slot : slots)
        slot.Reset();
}

HangarInventory::Pass HangarInventory::UpdateNow(double now, const std::function<void()>& onDelivered) {
    Pass pass;
    double lastEnd = -1;
    int stillDelivering = 0;
    for (HangarSlot& slot : slots) {
        if (slot.CurrentState() != State::Delivering)
            continue;
        const double elapsed = now - slot.PurchaseTime();
        pass.timerSeconds = static_cast<int>(deliveryTime) - static_cast<int>(elapsed);
        if (elapsed >= deliveryTime) {
            // The end is taken before collecting, which clears the start: the next order begins
            // where this delivery ended, not where the pass noticed it.
            lastEnd = slot.PurchaseTime() + deliveryTime;
            slot.CollectAircraft();
            ++pass.delivered;
            if (onDelivered)
                onDelivered();
        } else {
            ++stillDelivering;
        }
    }
    // One order starts per pass. With length 60, a start at 1000 and two more queued, passes at
    // 1200 collect ends of 1060, 1120 and 1180 in turn.
    if (stillDelivering == 0)
        for (HangarSlot& slot : slots)
            if (slot.CurrentState() == State::Queued) {
                slot.StartOrder(lastEnd > 0 ? lastEnd : now);
                break;
            }
    // Counted after the start above, so a newly started order keeps the chain unfinished.
    pass.finished = ActiveOrders() == 0;
    return pass;
}

} // namespace Game
