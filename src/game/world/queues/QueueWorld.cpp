#include "game/world/buildings/Building.h"
#include "game/world/characters/Character.h"
#include "game/world/levels/ProgressMeter.h"
#include "game/world/queues/Queue.h"

namespace Game {

// What a queue tells the buildings, meters and offers around it.

void Queue::SetUp(Building& owner, BuildingsController&) {
    if (building)
        return;
    building = &owner;
}

Building* Queue::GetBuilding() const { return building.Get(); }
ProgressMeter* Queue::GetProgressMeter() const { return progressMeter.Get(); }
void Queue::SetProgressMeter(ProgressMeter* meter) { progressMeter = meter; }

void Queue::ShowProgress(float) {}

void Queue::ReleaseHead(Character& head) {
    if (Building* owner = building.Get())
        head.FinishedWaiting(*owner);
}

void Queue::ReportCrowd() {}

bool Queue::ExpressCheckinHolds() const { return false; }

} // namespace Game
