// Prestige: the player restarts the base from nothing for a lasting mark of progress. The world
// change that `SelectWorld` raises resets the base; here the count and the state move on and the
// base's looks follow them.

#include "data/save/SaveGameManager.h"
#include "engine/base/Errors.h"
#include "engine/world/SplinePath.h"
#include "game/prestige/MetaDataStorageIdlePrestigeModifier.h"
#include "game/prestige/PrestigeBaseController.h"
#include "game/war/WarManager.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/manager/IdleGameManager.h"

#include <algorithm>

namespace Game {

void IdleGameManager::Prestige() {
    SelectWorld(0);
    SetCountingDownPrestigeOpportunity(false);
    SetShownPrestigeOpportunityForCurrentState(false);
    Torvane::SaveGameManager& save = SaveGameManager();
    if (CurrentPrestigeState() == PrestigeState::on_1st)
        save.SetString(PrestigeStateKey, Game::Name(PrestigeState::after_1st));
    save.SetInt(NumberOfTimesPrestigedKey, NumberOfTimesPrestiged() + 1);
    RefreshPrestigeLevel();
    // A restart is the largest change a player makes: it is on disk before anything else happens.
    save.Save();
}

const MetaDataStorageIdlePrestigeModifier& IdleGameManager::GetPrestigeData(PrestigeState state) {
    if (prestigeModifiers.empty())
        for (MetaDataStorageIdlePrestigeModifier* row :
             MetaDataStorage().GetDataStorage<MetaDataStorageIdlePrestigeModifier>())
            prestigeModifiers.push_back(row);
    const std::string name = Game::Name(state);
    for (const MetaDataStorageIdlePrestigeModifier* row : prestigeModifiers)
        if (row->runId == name)
            return *row;
    throw Engine::InvalidOperationError("no prestige data for state " + name);
}

bool IdleGameManager::PrestigeCheck() {
    const MetaDataStorageIdlePrestigeModifier& row = GetPrestigeData(CurrentPrestigeState());
    Game::WarManager* war = WarManager();
    if (!war || !war->IsSetUp())
        return false;
    const WarRow& wanted = war->GetWarData(row.warId);
    const std::vector<const WarRow*>& won = war->CompletedWarList();
    return std::ranges::any_of(won, [&](const WarRow* each) { return each && each->warId == wanted.warId; });
}

// A state that no longer reads as one (a damaged save) is taken from the count, rather than stopping
// the launch: any prestige done means the state after the first.
PrestigeState IdleGameManager::CurrentPrestigeState() {
    const std::string stored =
        SaveGameManager().GetString(PrestigeStateKey, Game::Name(PrestigeState::on_1st));
    if (const std::optional<PrestigeState> state = ParsePrestigeState(stored))
        return *state;
    return NumberOfTimesPrestiged() > 0 ? PrestigeState::after_1st : PrestigeState::on_1st;
}

int IdleGameManager::NumberOfTimesPrestiged() {
    return SaveGameManager().GetInt(NumberOfTimesPrestigedKey, 0);
}

bool IdleGameManager::CountingDownPrestigeOpportunity() {
    return SaveGameManager().HasKey(CountingDownPrestigeKey);
}

void IdleGameManager::SetCountingDownPrestigeOpportunity(bool value) {
    if (value)
        SaveGameManager().SetInt(CountingDownPrestigeKey, 1);
    else
        SaveGameManager().DeleteKey(CountingDownPrestigeKey);
}

bool IdleGameManager::ShownPrestigeOpportunityForCurrentState() {
    return SaveGameManager().HasKey(ShownPrestigeOpportunityKey);
}

void IdleGameManager::SetShownPrestigeOpportunityForCurrentState(bool value) {
    if (value)
        SaveGameManager().SetInt(ShownPrestigeOpportunityKey, 1);
    else
        SaveGameManager().DeleteKey(ShownPrestigeOpportunityKey);
}

PrestigeBaseController* IdleGameManager::GetPrestigeBaseController() const {
    return prestigeBaseController.Get();
}

void IdleGameManager::RefreshPrestigeLevel() {
    PrestigeBaseController* looks = prestigeBaseController.Get();
    if (!looks)
        return;
    const Airfield* field = GetAirfield();
    looks->SetPrestigeLevel(NumberOfTimesPrestiged(), field && field->GetNumHangarsBuilt() > 4);
}

// The check runs again whenever a war is won or an area opens; its failure is that of a missing row
// or war, which the start-up reports.
void IdleGameManager::HookPrestige() {
    AreaHasUnlocked.Subscribe(Token(), [this](const std::string&) { PrestigeCheck(); });
    if (Game::WarManager* war = WarManager(); war && war->IsSetUp())
        war->warComplete.Subscribe(Token(), [this](const std::string&) { PrestigeCheck(); });
}

} // namespace Game
