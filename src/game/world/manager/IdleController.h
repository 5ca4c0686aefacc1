#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <string>

namespace Template {
class IdleTemplateGameManager;
class MetaDataStorageIdleHardCurrencyItem;
enum class IdleUpgrade;
} // namespace Template

namespace Torvane {
class SaveGameManager;
}

namespace Game {

/// A long-lived part of the world that follows the economy: it is switched off at creation, and
/// comes alive when the game manager sets it up, from then on hearing of every level change.
class IdleController : public Engine::Component {
    VANTREL_TYPE(IdleController, Engine::Component)
public:
    [[nodiscard]] Template::IdleTemplateGameManager* GameManager() const { return gameManager; }
    void SetGameManager(Template::IdleTemplateGameManager* manager) { gameManager = manager; }
    /// The save store of the game manager; throws without one.
    [[nodiscard]] Torvane::SaveGameManager& GetSaveGameManager() const;

    void OnCreated() override;
    /// Remembers the manager, listens to its level changes and switches the component on. Overrides
    /// call this first.
    virtual void Setup(Template::IdleTemplateGameManager& manager);
    /// Back to the state of a fresh world.
    virtual void Reset() = 0;
    /// Reads levels and values from the economy again.
    virtual void RefreshData() = 0;
    virtual void OnUpgradeLevelChanged(Template::IdleUpgrade upgrade, int level) = 0;
    virtual void OnAreaUpgradeLevelChanged(Template::IdleUpgrade upgrade, const std::string& areaId,
                                           int level) = 0;
    virtual void OnHardCurrencyItemLevelChanged(const Template::MetaDataStorageIdleHardCurrencyItem& item,
                                                int level) = 0;

private:
    Template::IdleTemplateGameManager* gameManager = nullptr; // a manager outlives the scene's objects
    void SubscribeToEconomy(Template::IdleTemplateGameManager& manager);

    bool subscribed = false;
};

} // namespace Game
