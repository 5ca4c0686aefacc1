#include "game/world/entrance/Entrance.h"

#include "engine/animation/Animator.h"
#include "engine/types/Register.h"
#include "game/world/entrance/WalkOffPoint.h"
#include "game/world/queues/Queue.h"

VANTREL_REGISTER(Game::Entrance)
VANTREL_REGISTER(Game::BusStop)
VANTREL_REGISTER(Game::WalkOffPoint)

namespace Game {

void Entrance::Describe(Engine::TypeBuilder<Entrance>&) {}

void Entrance::Setup(BuildingsController& controller) { Building::Setup(controller); }
void Entrance::RefreshMetadata() {}
Queue* Entrance::GetAvaliableQueue() { return Building::GetAvaliableQueue(); }
void Entrance::OnStarted() {}
void Entrance::SetExpressCheckinEnabled(bool value) { expressCheckinActive = value; }
bool Entrance::OnQueueDone(Queue&, Engine::Ref<Character>&) { return true; }
Engine::Transform* Entrance::GetWalkOffPoint() { return nullptr; }
void Entrance::Pause(bool) {}
void Entrance::DebugUnlockAllGates() {}
void Entrance::DebugUpgradeAllGates(float) {}
void Entrance::CollectBooths() {}

void BusStop::Setup(BuildingsController& controller) { Building::Setup(controller); }

} // namespace Game
