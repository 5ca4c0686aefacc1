#pragma once

#include "game/achievements/AchievementsManager.h"
#include "game/world/manager/IdleController.h"

#include <functional>
#include <memory>

namespace Game {

class IdleGameManager;

/// Keeps the game's achievements: it builds the manager over the two tables once the base is ready,
/// binds it to the economy's, the base's and the airfield's events, pays claims through the economy
/// and shows the HUD's unclaimed-award dot.
class AchievementsController : public IdleController {
    VANTREL_TYPE(AchievementsController, IdleController)
public:
    /// Builds the manager over the tables and binds it; achievements live on through prestiges.
    void Setup(Template::IdleTemplateGameManager& manager) override;
    void Reset() override {}
    void RefreshData() override {}
    void OnUpgradeLevelChanged(Template::IdleUpgrade upgrade, int level) override;
    void OnAreaUpgradeLevelChanged(Template::IdleUpgrade upgrade, const std::string& areaId,
                                   int level) override;
    void OnHardCurrencyItemLevelChanged(const Template::MetaDataStorageIdleHardCurrencyItem&, int) override {}
    [[nodiscard]] AchievementsManager* Manager() const { return achievements.get(); }
    /// Whether a completed goal waits; the HUD's dot shows it.
    [[nodiscard]] bool Waiting() const { return waiting; }
    /// Whether a war has been won at least once, for war goals; the war answers it.
    std::function<bool(const std::string&)> warCompleted;

private:
    class World;
    std::unique_ptr<World> world;
    std::unique_ptr<AchievementsManager> achievements;
    bool waiting = false;
    friend class World;
};

/// The rows of both tables as goals, in table order.
[[nodiscard]] std::vector<AchievementRow> BaseAchievementRows(Template::IdleTemplateGameManager& manager);
[[nodiscard]] std::vector<AchievementRow> WarAchievementRows(Template::IdleTemplateGameManager& manager);

} // namespace Game
