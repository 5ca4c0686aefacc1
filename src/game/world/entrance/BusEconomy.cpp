#include "game/world/entrance/Bus.h"
#include "game/world/levels/ProgressMeter.h"
#include "game/world/spawner/CharacterSpawner.h"

namespace Game {

// The bus's interval and load, from the economy.

void Bus::Setup(Template::IdleTemplateGameManager& manager) {
    IdleController::Setup(manager);
    RefreshData();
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
    if (CharacterSpawner* spawner = characterSpawner.Get())
        spawner->Abort();
}

void Bus::RefreshData() {}
void Bus::OnUpgradeLevelChanged(Template::IdleUpgrade, int) {}
void Bus::OnAreaUpgradeLevelChanged(Template::IdleUpgrade, const std::string&, int) {}
void Bus::OnHardCurrencyItemLevelChanged(const Template::MetaDataStorageIdleHardCurrencyItem&, int) {
    RefreshData();
}

} // namespace Game
