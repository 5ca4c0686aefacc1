#pragma once

#include "game/world/airfield/HangarSlot.h"

#include <functional>
#include <vector>

namespace Game {

/// The delivery slots of one hangar and the chain of deliveries through them: one aircraft is
/// delivered at a time, and each queued order starts exactly when the previous one ended, so that a
/// backlog left while the game was closed is caught up one delivery per pass with its true dates.
/// Times are real epoch seconds.
class HangarInventory {
public:
    /// Slots beyond this are never made: a capacity without a table row reads as the largest integer.
    static constexpr int MaximumSlots = 100;
    /// What a speed-up dates deliveries back by beyond their length (the single-precision 0.1).
    static constexpr double SpeedupMargin = static_cast<double>(0.1f);

    /// What one pass of the delivery chain showed and did.
    struct Pass {
        int timerSeconds = -1; // the timer's figure, -1 when the pass showed none
        int delivered = 0;
        bool finished = false; // nothing queued or delivering any more
    };

    HangarInventory(Torvane::SaveGameManager& save, AircraftId type);

    /// Makes `capacity` slots afresh, each read from its keys.
    void Load(int capacity);
    /// Drops surplus slots from the end (their keys stay) and appends empty ones.
    void Resize(int capacity);
    [[nodiscard]] int SlotCount() const { return static_cast<int>(slots.size()); }
    [[nodiscard]] const std::vector<HangarSlot>& Slots() const { return slots; }
    [[nodiscard]] int Capacity() const { return capacity; }
    [[nodiscard]] double DeliveryTime() const { return deliveryTime; }
    void SetDeliveryTime(double seconds) { deliveryTime = seconds; }

    [[nodiscard]] int AvailableSpaces() const;
    [[nodiscard]] int AvailableAircrafts() const { return Count({HangarSlot::State::Ready}); }
    [[nodiscard]] int OccupiedSlots() const;
    [[nodiscard]] int ActiveOrders() const;
    [[nodiscard]] float NextDeliveryTime(double now) const;
    [[nodiscard]] float NextDeliveryProgress(double now) const;
    [[nodiscard]] float TotalDeliveryTimeLeft(double now) const;

    /// Queues `quantity` orders on the lowest empty slots; throws when there is not room for all.
    void Order(int quantity);
    /// Marks `quantity` ready aircraft deployed; throws when fewer are ready. Answers how many of them
    /// are shown taking off.
    int Deploy(int quantity);
    [[nodiscard]] static int PlanesToAnimate(int quantity);
    /// Deployed slots from the highest index down: `returned` become ready, then `destroyed` empty.
    void ReturnAircrafts(int destroyed, int returned);
    /// Starts every queued order and dates every running one back so that all fall due now.
    void DateAllBack(double now);
    /// Empties every slot and makes the first `ready` ones ready.
    void HackInventory(int ready);
    void Reset();

    /// One pass of the chain at `now`; `onDelivered` is called for each aircraft delivered.
    Pass UpdateNow(double now, const std::function<void()>& onDelivered);

private:
    [[nodiscard]] int Count(std::initializer_list<HangarSlot::State> states) const;
    [[nodiscard]] const HangarSlot* FirstDelivering() const;

    Torvane::SaveGameManager* save;
    AircraftId type;
    int capacity = 0;
    double deliveryTime = 0;
    std::vector<HangarSlot> slots;
};

} // namespace Game
