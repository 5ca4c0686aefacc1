/*
 * Holds the parts of the controller that need the full economy type: access to the save store, and
 * the forwarding of three level events to the virtual handlers.
 */
#include "game/world/manager/IdleController.h"
#include "idle/manager/IdleTemplateGameManager.h"

namespace Game {

Torvane::SaveGameManager& IdleController::GetSaveGameManager() const {
    // A controller used before Setup or SetGameManager has no manager to ask, so it fails here
    // with a clear error.
    if (!gameManager)
        throw Engine::InvalidOperationError("The controller has not been set up");
    return gameManager->SaveGameManager();
}

// The economy's level events reach the controller once, however often it is set up.
void IdleController::SubscribeToEconomy(Template::IdleTemplateGameManager& manager) {
    if (subscribed)
        return;
    // Nothing clears this flag, so a repeated Setup adds no second set of handlers.
    subscribed = true;
    manager.UpgradeHasChangedLevel.Subscribe(
        Token(), [this](Template::IdleUpgrade upgrade, int level) { OnUpgradeLevelChanged(upgrade, level); });
    manager.AreaUpgradeHasChangedLevel.Subscribe(
        Token(), [this](Template::IdleUpgrade upgrade, const std::string& area, int level) {
            OnAreaUpgradeLevelChanged(upgrade, area, level);
        });
    manager.HardCurrencyItemHasChangedLevel.Subscribe(
        Token(), [this](const Template::MetaDataStorageIdleHardCurrencyItem& item, int level) {
            OnHardCurrencyItemLevelChanged(item, level);
        });
}

} // namespace Game
