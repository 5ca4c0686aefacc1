#pragma once

#include "engine/base/Colour.h"
#include "engine/routine/Routine.h"
#include "game/menus/UpgradeMenu.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Slider;
}

namespace Game {

class Building;

/// The upgrade menu of a training building and of the bus stop: one buy row per upgrade the
/// building offers, a statistic line per upgrade, and a bar towards the next product milestone.
/// Two arrows switch to the previous or next built building without closing.
class BuildingMenu : public UpgradeMenu {
    VANTREL_TYPE(BuildingMenu, UpgradeMenu)
public:
    static constexpr const char* SeenWarBuildlingPopupKey = "BuildingMenu_SeenWarBuildingPopup";

    void Setup(Template::IdleTemplateGameManager& gameManager) override;
    void OnMenuEnabled() override;
    void OnMenuDisabled() override;
    void Close(bool focusingOnBuilding) override;
    bool BuyPressed(UpgradeCell& cell, glm::vec2 position, Template::IdleUpgrade upgrade) override;
    void UpdateCells() override;
    [[nodiscard]] Engine::Transform* ShownInWorld() const override;
    /// Refreshes one row and its statistic line.
    void UpdateCell(UpgradeCell& cell, int index, bool canTriggerMilestone);
    using GameMenu::UpdateCell;

    void UpdateInfoPanel();
    void UpdateSlider(bool canTriggerMilestone, bool updatesInstantly);
    void MileStoneReached();
    [[nodiscard]] bool SeenWarBuildingPopup() const;
    void SetSeenWarBuildingPopup(bool value);

    [[nodiscard]] Building* GetBuilding() const;
    [[nodiscard]] int VfxUnlockStartIndex() const { return vfxUnlockStartIndex; }
    [[nodiscard]] int VfxUnlockNum() const { return vfxUnlockNum; }

    Engine::Ref<Engine::Slider> productSlider;
    Engine::Ref<Engine::TextLabel> productMilestone;
    Engine::Ref<Engine::TextLabel> previousMilestone;
    Engine::Ref<Engine::TextLabel> multiplierText;

protected:
    void Switch(bool right) override;

private:
    static void Describe(Engine::TypeBuilder<BuildingMenu>& type);
    [[nodiscard]] std::string AreaName() const;
    void SetUpCell(UpgradeCell& cell, Template::IdleUpgrade upgrade);
    void WriteMilestoneTexts();
    [[nodiscard]] std::pair<int, int> Milestones(int level) const;
    void SetInfoPanelBool(bool value) const;
    Engine::Routine LerpSlider(float target, bool updatesInstantly);
    Engine::Routine Swipe(bool right);

    Engine::Ref<Building> building;
    int vfxUnlockStartIndex = 0;
    int vfxUnlockNum = 0;
    std::pair<int, int> milestones{0, 0};
    Engine::RoutineHandle lerpSliderCoroutine;
};

} // namespace Game
