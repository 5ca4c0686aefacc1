/*
 * Feeds the economy's numbers to the bus. Setup takes the driving times and starts the cycle;
 * RefreshData reads the interval and load again on a reset, a bus stop upgrade or a hard-currency
 * item. The load goes straight to the spawner, while the interval stays in `waitDelay`, against
 * which the running clock is compared.
 */
#include "game/world/entrance/Bus.h"
#include "game/world/levels/ProgressMeter.h"
#include "game/world/spawner/CharacterSpawner.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/rows/AreaId.h"
#include "idle/rows/MetaDataStorageIdleGlobals.h"
#include "idle/upgrades/IdleUpgrade.h"

namespace Game {

// The bus's interval and load, from the economy.

BusStopRates ReadBusStopRates(Template::IdleTemplateGameManager& economy) {
    return {
        static_cast<float>(economy.GetTime(Template::IdleUpgrade::InputRate, std::string("BusStop"))),
        economy.GetAreaProcessingCapacity(Template::IdleUpgrade::InputCapacity1, Template::AreaId::BusStop)};
}

void Bus::Setup(Template::IdleTemplateGameManager& manager) {
    IdleController::Setup(manager);
    enterTime = manager.Globals().busArrivalTime;
    exitTime = manager.Globals().busExitTime;
    RefreshData();
    // Comes after RefreshData because it needs the new interval. The first drive-in starts 3
    // seconds later whatever that is: 20 sets the clock to 17, and 2 sets it to -1, which the
    // meter shows as 0.
    time = waitDelay - 3;
    if (ProgressMeter* meter = progressMeter.Get())
        meter->RefreshRotation();
    currentState = State::Waiting;
}

void Bus::Reset() {
    RefreshData();
    ShowMeter(true);
    currentState = State::Waiting;
    time = waitDelay - 3;
    ShowModel(false);
    // A reset can come in the middle of unloading. The Waiting state does not watch the spawner,
    // so it is told to stop here.
    if (CharacterSpawner* spawner = characterSpawner.Get())
        spawner->Abort();
}

void Bus::RefreshData() {
    Template::IdleTemplateGameManager* economy = GameManager();
    if (!economy)
        return;
    const BusStopRates rates = ReadBusStopRates(*economy);
    waitDelay = rates.interval;
    if (CharacterSpawner* spawner = characterSpawner.Get())
        spawner->SetNumberToSpawn(rates.load);
}

void Bus::OnUpgradeLevelChanged(Template::IdleUpgrade, int) {}

void Bus::OnAreaUpgradeLevelChanged(Template::IdleUpgrade upgrade, const std::string& areaId, int) {
    if (areaId == "BusStop" &&
        (upgrade == Template::IdleUpgrade::InputRate || upgrade == Template::IdleUpgrade::InputCapacity1))
        RefreshData();
}

void Bus::OnHardCurrencyItemLevelChanged(const Template::MetaDataStorageIdleHardCurrencyItem&, int) {
    RefreshData();
}

} // namespace Game
