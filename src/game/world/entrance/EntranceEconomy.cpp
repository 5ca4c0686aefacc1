#include "game/world/entrance/Entrance.h"

namespace Game {

// The gates' number, size and pace, from the economy.

void Entrance::Setup(BuildingsController& controller) { Building::Setup(controller); }

void Entrance::RefreshMetadata() { OpenGates(1); }

void Entrance::DebugUnlockAllGates() {}

void Entrance::DebugUpgradeAllGates(float) {}

void BusStop::Setup(BuildingsController& controller) { Building::Setup(controller); }

} // namespace Game
