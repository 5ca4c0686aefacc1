#pragma once

#include "engine/base/Colour.h"
#include "engine/routine/Routine.h"
#include "game/menus/GameMenu.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Animator;
class Slider;
class Transform;
} // namespace Engine

namespace Game {

class Building;
class StatCell;

/// The upgrade menu of a training building and of the bus stop: one buy row per upgrade the
/// building offers, a statistic line per upgrade, and a bar towards the next product milestone.
/// Two arrows switch to the previous or next built building without closing.
class BuildingMenu : public GameMenu {
    VANTREL_TYPE(BuildingMenu, GameMenu)
public:
    static constexpr const char* SeenWarBuildlingPopupKey = "BuildingMenu_SeenWarBuildingPopup";

    struct UpgradeTheme {
        Template::IdleUpgrade upgrade{};
        Engine::Colour background;
        std::string icon;            // sprite name
        std::string backgroundImage; // sprite name
        static void Describe(Engine::RecordBuilder<UpgradeTheme>& record);
    };

    void Setup(Template::IdleTemplateGameManager& gameManager) override;
    void OnMenuEnabled() override;
    void OnMenuDisabled() override;
    void Close(bool focusingOnBuilding) override;
    bool BuyPressed(UpgradeCell& cell, glm::vec2 position, Template::IdleUpgrade upgrade) override;
    void UpdateCells() override;
    /// Refreshes one row and its statistic line.
    void UpdateCell(UpgradeCell& cell, int index, bool canTriggerMilestone);
    using GameMenu::UpdateCell;

    void ScrollLeft();
    void ScrollRight();
    void UpdateInfoPanel();
    void UpdateSlider(bool canTriggerMilestone, bool updatesInstantly);
    void MileStoneReached();
    /// The theme's icon or colour; an InvalidOperationError "No Icon For Upgrade ..." without one.
    [[nodiscard]] std::string GetUpgradeIconSprite(Template::IdleUpgrade upgrade) const;
    [[nodiscard]] Engine::Colour GetUpgradeBackingColor(Template::IdleUpgrade upgrade) const;
    /// The first matching theme, else the first of all.
    void SetUpgradeIcon(Torvane::Ui::TorvaneImage* image, Torvane::Ui::TorvaneImage* backing,
                        Template::IdleUpgrade upgrade) const;

    [[nodiscard]] bool SeenWarBuildingPopup() const;
    void SetSeenWarBuildingPopup(bool value);

    [[nodiscard]] Building* GetBuilding() const;
    [[nodiscard]] const std::vector<Engine::Ref<StatCell>>& StatCells() const { return statCells; }
    [[nodiscard]] int VfxUnlockStartIndex() const { return vfxUnlockStartIndex; }
    [[nodiscard]] int VfxUnlockNum() const { return vfxUnlockNum; }

    std::vector<UpgradeTheme> upgradeThemes;
    std::string prefabStatCell; // template of the statistic lines
    Engine::Ref<Torvane::Ui::TorvaneImage> infoPanelIcon;
    Engine::Ref<Torvane::Ui::TorvaneImage> infoPanelIconBacking;
    Engine::Ref<Engine::Transform> infoTextsParent;
    Engine::Ref<Torvane::Ui::TorvaneImage> inforPanelBackgroundImage;
    Engine::Ref<Engine::Animator> infoPanelAnimator;
    Engine::Ref<Engine::Slider> productSlider;
    Engine::Ref<Engine::TextLabel> productMilestone;
    Engine::Ref<Engine::TextLabel> previousMilestone;
    Engine::Ref<Engine::TextLabel> multiplierText;
    std::string popupPrefab;
    Engine::Ref<Engine::TextLabel> changeBuildingText;
    Engine::Ref<Engine::Button> rightButton;
    Engine::Ref<Engine::Button> leftButton;

private:
    static void Describe(Engine::TypeBuilder<BuildingMenu>& type);
    [[nodiscard]] std::string AreaName() const;
    void MatchRows();
    void SetUpCell(UpgradeCell& cell, Template::IdleUpgrade upgrade);
    void WriteMilestoneTexts();
    [[nodiscard]] std::pair<int, int> Milestones(int level) const;
    void SetInfoPanelBool(bool value) const;
    void SwitchBuilding(bool right);
    Engine::Routine LerpSlider(float target, bool updatesInstantly);
    Engine::Routine Swipe(bool right);
    Engine::Routine FadeGradients(Engine::Colour right, Engine::Colour left);

    Engine::Ref<Building> building;
    int vfxUnlockStartIndex = 0;
    int vfxUnlockNum = 0;
    std::vector<Engine::Ref<StatCell>> statCells;
    std::pair<int, int> milestones{0, 0};
    Engine::RoutineHandle lerpSliderCoroutine;
};

} // namespace Game
