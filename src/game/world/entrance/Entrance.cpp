#include "game/world/entrance/Entrance.h"

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/Register.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/characters/CharacterRoster.h"
#include "game/world/entrance/WalkOffPoint.h"
#include "game/world/queues/Queue.h"
#include "idle/rows/AreaId.h"

#include <algorithm>

VANTREL_REGISTER(Game::Entrance)
VANTREL_REGISTER(Game::BusStop)
VANTREL_REGISTER(Game::WalkOffPoint)

namespace Game {

void Entrance::Describe(Engine::TypeBuilder<Entrance>&) {}

// The entrance takes the building's start: its gates get the booth hook instead of the free-activity
// test. The building hands its queues over at set-up, so the hook goes on whichever comes first.
void Entrance::OnStarted() {
    HookGates();
    CollectBooths();
}

void Entrance::HookGates() {
    if (gatesHooked || queues.empty())
        return;
    gatesHooked = true;
    for (const auto& gate : queues)
        if (Queue* queue = gate.Get())
            queue->AddWaitDone(
                [this](Queue& at, Engine::Ref<Character>& head) { return OnQueueDone(at, head); });
}

void Entrance::CollectBooths() {
    std::vector<Engine::Animator*> animators;
    GetSceneObject().GetComponentsInChildren(animators, true);
    booths.assign(animators.begin(), animators.end());
    std::vector<WalkOffPoint*> points;
    GetSceneObject().GetComponentsInChildren(points, false);
    walkOffPoints.assign(points.begin(), points.end());
}

int Entrance::GateIndex(const Queue& queue) const {
    for (std::size_t i = 0; i < queues.size(); ++i)
        if (queues[i] == &queue)
            return static_cast<int>(i);
    return -1;
}

bool Entrance::OnQueueDone(Queue& queue, Engine::Ref<Character>&) {
    const int index = GateIndex(queue);
    if (index >= 0 && index < static_cast<int>(booths.size()))
        if (Engine::Animator* booth = booths[static_cast<std::size_t>(index)].Get())
            booth->SetTrigger(PTOpen);
    auto& served = CharacterRoster::Of(App()).served;
    if (const auto area =
            static_cast<std::size_t>(Template::AreaId::Gate_01) + static_cast<std::size_t>(index);
        index >= 0 && area <= static_cast<std::size_t>(Template::AreaId::Gate_10))
        ++served[area];
    return true;
}

// The open gate with most room, counting those already on their way; from -100 so that an open gate
// is always found. During express check-in newcomers spread over the open gates at random.
Queue* Entrance::GetAvaliableQueue() {
    std::vector<Queue*> open;
    for (const auto& gate : queues)
        if (Queue* queue = gate.Get(); queue && queue->GetSceneObject().ActiveInHierarchy())
            open.push_back(queue);
    if (open.empty())
        return nullptr;
    Queue* best = nullptr;
    int most = -100;
    for (Queue* queue : open)
        if (queue->PotentialSpaces() > most)
            most = queue->PotentialSpaces(), best = queue;
    const BuildingsController* controller = GetBuildingsController();
    const bool spread = expressCheckinActive && controller && controller->GetEntrance() == this;
    if (!best || spread)
        best = open[static_cast<std::size_t>(App().GetRandom().Range(0, static_cast<int>(open.size())))];
    return best;
}

Engine::Transform* Entrance::GetWalkOffPoint() {
    std::erase_if(walkOffPoints, [](const Engine::Ref<WalkOffPoint>& each) { return !each; });
    if (walkOffPoints.empty())
        return nullptr;
    const int pick = App().GetRandom().Range(0, static_cast<int>(walkOffPoints.size()));
    return &walkOffPoints[static_cast<std::size_t>(pick)]->GetTransform();
}

void Entrance::SetExpressCheckinEnabled(bool value) {
    expressCheckinActive = value;
    RefreshMetadata();
}

void Entrance::Pause(bool value) {
    if (!queues.empty() && queues.front())
        queues.front()->Pause(value);
}

// Shows the gates of levels 0 to `gates` - 1; the gate list keeps every gate, open or not. A gate that
// stays open is left alone, so a refresh does not restart its booth.
void Entrance::OpenGates(int gates) {
    if (!levels.empty())
        ApplyLevels(gates - 1);
    GetComponents();
    if (queues.empty())
        GatherGates();
    HookGates();
}

// Each gate's express look: its first child shows, its booth's "RV" is on.
void Entrance::ShowExpress(std::size_t gate) {
    Queue* queue = queues[gate].Get();
    Engine::Transform& transform = queue->GetTransform();
    if (transform.ChildCount() > 0)
        transform.Child(0).GetSceneObject().SetActive(expressCheckinActive);
    if (gate < booths.size() && booths[gate])
        booths[gate]->SetBool(PBRewardedVideo, expressCheckinActive);
}

// Without the building's gathering, the gates are every queue below the entrance.
void Entrance::GatherGates() {
    std::vector<Queue*> found;
    GetSceneObject().GetComponentsInChildren(found, true);
    queues.assign(found.begin(), found.end());
}

} // namespace Game
