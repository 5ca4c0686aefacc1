/*
 * Carries upgrade levels from the economy over to the entrance's gate queues, and lists the
 * upgrades that entrance and bus stop offer. RefreshMetadata is where the queues are written; the
 * two debug methods change the economy first and then call it, so that the gates pick up the new
 * levels. Position in the queue list ties a gate to its area, counted from Gate_01.
 */
#include "game/world/buildings/BuildingsController.h"
#include "game/world/entrance/Entrance.h"
#include "game/world/queues/Queue.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/rows/AreaId.h"
#include "idle/upgrades/IdleUpgrade.h"

#include <algorithm>

namespace Game {

namespace {

// Relies on consecutive gate ids: index 2 gives the id two after Gate_01. There is no range check
// here; callers keep the index below 10.
Template::AreaId GateArea(std::size_t index) {
    return static_cast<Template::AreaId>(static_cast<int>(Template::AreaId::Gate_01) +
                                         static_cast<int>(index));
}

} // namespace

// The gates' number, size and pace, from the economy.

void Entrance::Setup(BuildingsController& controller) {
    Building::Setup(controller);
    idleUpgrades = {Template::IdleUpgrade::Input3Modifier, Template::IdleUpgrade::Input3Capacity1,
                    Template::IdleUpgrade::Input3Rate};
}

// Every gate, open or not, gets its size and wait; express check-in lets heads through at once.
void Entrance::RefreshMetadata() {
    Template::IdleTemplateGameManager* economy = Economy();
    // No economy counts as level 0, so one gate still opens; level 3 opens four.
    const int extra = economy ? economy->GetUpgradeLevel(Template::IdleUpgrade::Input3Modifier) : 0;
    OpenGates(extra + 1);
    CollectBooths();
    const std::size_t gates = std::min<std::size_t>(queues.size(), 10);
    for (std::size_t i = 0; i < gates; ++i) {
        Queue* gate = queues[i].Get();
        if (!gate)
            continue;
        const Template::AreaId area = GateArea(i);
        if (economy) {
            gate->SetSize(economy->GetAreaProcessingCapacity(Template::IdleUpgrade::Input3Capacity1, area));
            gate->SetWaitTime(expressCheckinActive
                                  ? 0.0f
                                  : static_cast<float>(economy->GetTime(Template::IdleUpgrade::Input3Rate,
                                                                        Template::Name(area))));
        } else if (expressCheckinActive) {
            // Without an economy there is no normal wait to read, so outside express check-in the
            // gate keeps the size and wait it had.
            gate->SetWaitTime(0);
        }
        ShowExpress(i);
    }
}

void Entrance::DebugUnlockAllGates() {
    if (Template::IdleTemplateGameManager* economy = Economy())
        economy->DebugUpgrade(Template::IdleUpgrade::Input3Modifier, economy->World(), economy->Zone(), 1.0f);
    RefreshMetadata();
}

void Entrance::DebugUpgradeAllGates(float fraction) {
    if (Template::IdleTemplateGameManager* economy = Economy())
        for (std::size_t i = 0; i < std::min<std::size_t>(queues.size(), 10); ++i) {
            // The rate is stored under each gate's own area name, the same name by which
            // RefreshMetadata reads the wait.
            economy->DebugUpgrade(Template::IdleUpgrade::Input3Rate, Template::Name(GateArea(i)),
                                  economy->World(), economy->Zone(), fraction);
        }
    RefreshMetadata();
}

void BusStop::Setup(BuildingsController& controller) {
    Building::Setup(controller);
    idleUpgrades = {Template::IdleUpgrade::InputRate, Template::IdleUpgrade::InputCapacity1};
}

} // namespace Game
