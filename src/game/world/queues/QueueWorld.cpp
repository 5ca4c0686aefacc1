/*
 * Ties a queue to its building, the entrance and a progress meter, and passes on what happens in
 * it. SetUp stores the references; the methods that report or show something look them up at each
 * call and do nothing when one is empty.
 */
#include "engine/content/Instantiate.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "game/offers/AdsController.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/characters/Character.h"
#include "game/world/entrance/Entrance.h"
#include "game/world/levels/ProgressMeter.h"
#include "game/world/queues/Queue.h"
#include "idle/manager/IdleTemplateGameManager.h"

namespace Game {

// What a queue tells the buildings and meters around it.

void Queue::SetUp(Building& owner, BuildingsController& buildingsController) {
    if (building)
        return;
    building = &owner;
    entrance = buildingsController.GetEntrance();
    // Decided once, here: only a queue whose building is the entrance itself can hold people for
    // express check-in.
    isEntranceQueue = entrance && entrance.Get() == &owner;
    // A queue without a wait gets no meter. SetWaitTime does not make one later, so the time has
    // to be known by now.
    if (waitTime <= 0)
        return;
    if (const ProgressMeter* prefab = buildingsController.ProgressMeterPrefab()) {
        ProgressMeter& meter = Engine::Instantiate(*prefab, &GetTransform());
        meter.SetExtraOffset(meter.ExtraOffset() + 3.5f);
        meter.SetPosition(GetTransform().Position());
        progressMeter = &meter;
    }
}

Building* Queue::GetBuilding() const { return building.Get(); }
ProgressMeter* Queue::GetProgressMeter() const { return progressMeter.Get(); }
void Queue::SetProgressMeter(ProgressMeter* meter) { progressMeter = meter; }

// A queue without a meter shows nothing.
void Queue::ShowProgress(float fraction) {
    if (ProgressMeter* meter = progressMeter.Get())
        meter->SetProgress(fraction);
}

void Queue::ReleaseHead(Character& head) {
    if (Building* owner = building.Get())
        head.FinishedWaiting(*owner);
}

bool Queue::ExpressCheckinHolds() const {
    const Entrance* gateOf = entrance.Get();
    return isEntranceQueue && gateOf && gateOf->GetExpressCheckinActive();
}

void Queue::ReportCrowd() const {
    const Building* owner = building.Get();
    const BuildingsController* controller = owner ? owner->GetBuildingsController() : nullptr;
    Template::IdleTemplateGameManager* economy = controller ? controller->GameManager() : nullptr;
    // A gap anywhere in the chain leaves `ads` null, so `owner` is known to exist inside the
    // branch. With 3 characters and 5 places it passes 3 and 2.
    if (AdsController* ads = economy ? economy->AdsController() : nullptr)
        ads->OnQueueBusy(owner->GetAreaId(), Count(), Spaces());
}

} // namespace Game
