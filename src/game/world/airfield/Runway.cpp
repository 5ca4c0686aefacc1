#include "game/world/airfield/Runway.h"

#include "engine/types/Register.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"

#include <algorithm>

VANTREL_ENUM(Game::Runway::RunwayType, Inbound, Outbound)
VANTREL_REGISTER(Game::Runway)
VANTREL_REGISTER(Game::RunwayInbound)
VANTREL_REGISTER(Game::RunwayOutbound)

namespace Game {

using QueuePriority = AircraftAnimator::Priority;

void Runway::Describe(Engine::TypeBuilder<Runway>& type) {
    type.Field("takeoffPoint", &Runway::takeoffPoint).Field("followingGap", &Runway::followingGap);
}

void Runway::Enqueue(AircraftAnimator& aircraft, float p) {
    if (p > 0 && p < 1) {
        queue.insert(queue.begin(), Engine::Ref<AircraftAnimator>(&aircraft));
        SpawnAircraft(p);
        return;
    }
    const auto lower = std::find_if(queue.begin(), queue.end(), [&aircraft](const auto& waiting) {
        return waiting && waiting->QueuePriority() < aircraft.QueuePriority();
    });
    queue.insert(lower, Engine::Ref<AircraftAnimator>(&aircraft));
}

void Runway::SpawnAircraft(float p) {
    Prune();
    if (queue.empty())
        return;
    AircraftAnimator& head = *queue.front();
    if (head.CurrentState() == AircraftAnimator::State::TakingOff && DoorBusy(head))
        return;
    queue.erase(queue.begin());
    currentAircrafts.emplace_back(&head);
    Engine::Ref<Runway> self(this);
    head.Play(
        takeoffPoint.Get(),
        [self](AircraftAnimator& done) {
            if (Runway* runway = self.Get())
                runway->OnAnimationComplete(done);
        },
        p);
}

// The hangar's door is busy while an aircraft of its own taxis out through it; the trigger tells it
// a frame late, so an aircraft that left the door by less than the following gap counts as well.
bool Runway::DoorBusy(const AircraftAnimator& head) const {
    const Hangar* hangar = head.TargetHangar();
    if (!hangar)
        return false;
    if (hangar->Busy())
        return true;
    return std::any_of(currentAircrafts.begin(), currentAircrafts.end(), [&](const auto& moving) {
        return moving && moving->TargetHangar() == hangar &&
               moving->CurrentState() == AircraftAnimator::State::TakingOff && !moving->IsUsingRunway() &&
               moving->Distance() < followingGap;
    });
}

void Runway::OnAnimationComplete(AircraftAnimator& aircraft) {
    const AircraftId type = aircraft.AircraftId();
    Template::Pool::Recycle(aircraft);
    std::erase_if(currentAircrafts, [&aircraft](const auto& moving) { return moving.Get() == &aircraft; });
    if (Airfield* owner = airfield.Get())
        if (Hangar* hangar = owner->GetHangarByType(type))
            hangar->RefreshData();
}

int Runway::GetAircraftCount(AircraftId type) const {
    const auto count = [type](const std::vector<Engine::Ref<AircraftAnimator>>& list) {
        return std::count_if(list.begin(), list.end(), [type](const auto& aircraft) {
            return aircraft && aircraft->AircraftId() == type;
        });
    };
    return static_cast<int>(count(queue) + count(currentAircrafts));
}

void Runway::ClearQueue(QueuePriority priority) {
    for (auto* list : {&currentAircrafts, &queue})
        for (std::size_t i = list->size(); i-- > 0;) {
            AircraftAnimator* aircraft = (*list)[i].Get();
            if (aircraft && aircraft->QueuePriority() != priority)
                continue;
            list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
            if (aircraft)
                aircraft->Abort();
        }
}

void Runway::ClearQueue() {
    ClearQueue(QueuePriority::Deploy);
    ClearQueue(QueuePriority::Return);
    ClearQueue(QueuePriority::Delivery);
}

void Runway::Reset() {
    for (auto* list : {&queue, &currentAircrafts}) {
        for (const auto& aircraft : *list)
            if (aircraft)
                aircraft->Abort();
        list->clear();
    }
}

void Runway::Prune() {
    std::erase_if(queue, [](const auto& aircraft) { return !aircraft; });
    std::erase_if(currentAircrafts, [](const auto& aircraft) { return !aircraft; });
}

void Runway::Step() {
    Prune();
    int taxiing = 0;
    bool runwayInUse = false;
    for (const auto& aircraft : currentAircrafts) {
        if (aircraft->IsUsingRunway())
            runwayInUse = true;
        else
            ++taxiing;
    }
    // Taxiing out crosses the inbound runway and shares its taxiway, so nothing lands while a
    // take-off is under way; the take-offs start only once the inbound runways are clear.
    const bool yield = GetRunawayType() == RunwayType::Inbound && airfield && airfield->OutboundTraffic();
    if (!runwayInUse && !queue.empty() && !yield)
        SpawnAircraft(0);
    if (GetRunawayType() == RunwayType::Inbound)
        HoldInbound();
    else
        HoldOutbound(taxiing);
}

// An inbound aircraft closing within the gap behind another waits until the gap opens again.
void Runway::HoldInbound() {
    for (const auto& a : currentAircrafts) {
        bool hold = false;
        for (const auto& b : currentAircrafts)
            if (b != a && b->Distance() > a->Distance() && b->Distance() - a->Distance() < followingGap)
                hold = true;
        a->SetPause(hold);
    }
}

// Take-offs taxi together: the one nearest its take-off is never held, one inside its hangar waits
// while another hangar's aircraft passes the door, and any other waits for what is just ahead.
void Runway::HoldOutbound(int taxiing) {
    if (taxiing < 2) {
        for (const auto& a : currentAircrafts)
            if (!a->IsUsingRunway())
                a->SetPause(false);
        return;
    }
    AircraftAnimator* leader = nullptr;
    for (const auto& a : currentAircrafts)
        if (!a->IsUsingRunway() &&
            (!leader || a->RemainingDistanceToDestination() < leader->RemainingDistanceToDestination()))
            leader = a.Get();
    for (const auto& a : currentAircrafts) {
        if (a->IsUsingRunway() || a.Get() == leader) {
            a->SetPause(false);
            continue;
        }
        if (a->InsideHangar() && a->TargetHangar() && a->TargetHangar()->HangarAreaBusy()) {
            a->SetPause(true);
            continue;
        }
        bool hold = false;
        for (const auto& b : currentAircrafts)
            if (b != a && a->Intersects(*b) && (a->InsideHangar() || !b->InsideHangar()))
                hold = true;
        a->SetPause(hold);
    }
}

} // namespace Game
