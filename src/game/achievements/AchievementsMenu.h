#pragma once

#include "engine/object/Ref.h"
#include "game/menus/GameMenu.h"
#include "game/menus/UpgradeCell.h"

#include <vector>

namespace Engine {
class Animator;
class SceneObject;
class TextLabel;
} // namespace Engine

namespace Game {

class AchievementsController;
class AchievementsManager;

/// One achievement's card: title, description, progress bar, reward and claim button.
class AchievementsCell : public UpgradeCell {
    VANTREL_TYPE(AchievementsCell, UpgradeCell)
public:
    void OnInstantiate() override;
    /// Claims through the menu, then plays its way out and goes.
    void TriggerBuy() override;
    void AchievementComplete();
    /// The claim button's state.
    void SetClaimable(bool claimable);

    Engine::Ref<Engine::TextLabel> progressText;
    Engine::Ref<Engine::TextLabel> claimText;
    Engine::Ref<Engine::TextLabel> rewardText;
    Engine::Ref<Torvane::Ui::TorvaneImage> progressSliderImage;
    bool achievementFinished = false;
    bool claimed = false;

private:
    static void Describe(Engine::TypeBuilder<AchievementsCell>& type);
};

/// The current achievements as cards; a completed one is claimed from its card, which leaves, and the
/// next achievement's card slides in after a moment.
class AchievementsMenu : public GameMenu {
    VANTREL_TYPE(AchievementsMenu, GameMenu)
public:
    void Setup(Template::IdleTemplateGameManager& gameManager) override;
    void OnMenuEnabled() override;
    void UpdateCells() override;
    void UpdateCell(UpgradeCell& cell, int index) override;
    bool BuyPressed(UpgradeCell& cell, glm::vec2 position, Template::IdleUpgrade upgrade) override;
    void Close(bool focusingOnBuilding) override;

    /// Adds cards until every slot that holds an achievement has one.
    void AddMissingCells();
    [[nodiscard]] AchievementsManager* Achievements() const;
    [[nodiscard]] std::size_t CardCount() const { return upgradeCells.size(); }

    Engine::Ref<Engine::TextLabel> achievementsCompleteText;
    Engine::Ref<Engine::SceneObject> achievementsCompleteTransform;
    float achievementSpawnRate = 0.5f; // seconds before a claimed card's replacement slides in

private:
    static void Describe(Engine::TypeBuilder<AchievementsMenu>& type);
    [[nodiscard]] int FilledSlots() const;

    std::vector<Engine::Ref<UpgradeCell>> upgradeCellsToDestroy;
    Engine::Ref<AchievementsController> controller;
};

} // namespace Game
