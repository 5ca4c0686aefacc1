#pragma once

#include "engine/routine/Routine.h"
#include "game/menus/GameMenu.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class Transform;
} // namespace Engine

namespace Template {
enum class AreaId;
}

namespace Game {

class Building;
class ManagementCell;

/// The menu that expands the base, in two pages flipped with arrows: Management unlocks the training
/// areas, Academy raises the aircrew capacity. Under the construction mode a bought area first goes
/// through its construction, and its cell then offers to finish it at once for gems.
class ManagementAcademyMenu : public GameMenu {
    VANTREL_TYPE(ManagementAcademyMenu, GameMenu)
public:
    enum class MenuType : std::int32_t { Management = 0, Academy = 1 };

    void Setup(Template::IdleTemplateGameManager& gameManager) override;
    void OnMenuEnabled() override;
    void OnMenuDisabled() override;
    void UpdateCell(UpgradeCell& cell, int index) override;
    bool BuyPressed(UpgradeCell& cell, glm::vec2 position, Template::IdleUpgrade upgrade) override;
    void UpdateCells() override;

    void ScrollLeft();
    void ScrollRight();
    /// Builds the page that `UserData` names.
    void SetupUI();
    bool BuyRushPressed(UpgradeCell& cell, glm::vec2 position);
    /// Finishes a hangar's construction at once for gems; false when the cell names no hangar being
    /// built or the gems do not cover it.
    bool BuyHangarRushPressed(UpgradeCell& cell, glm::vec2 position);
    /// True from an arrow press until the new page is built.
    [[nodiscard]] bool PageChanging() const { return pageChanging; }

    Engine::Ref<ThemeCollection> themes;
    Engine::Ref<Engine::Animator> infoPanelAnimator;
    Engine::Ref<Torvane::Ui::TorvaneImage> infoPanelIcon;
    Engine::Ref<Torvane::Ui::TorvaneImage> infoPanelIconBacking;
    Engine::Ref<Torvane::Ui::TorvaneImage> inforPanelBackgroundImage;
    Engine::Ref<Engine::TextLabel> changeBuildingText;
    Engine::Ref<Engine::Button> rightButton;
    Engine::Ref<Engine::Button> leftButton;

private:
    static void Describe(Engine::TypeBuilder<ManagementAcademyMenu>& type);
    void ApplyPageTheme(const std::string& name);
    void UpdateManagementCell(ManagementCell& cell);
    void UpdateAcademyCell(ManagementCell& cell, int index);
    void SortCells();
    void ChangePage(bool right);
    [[nodiscard]] static bool UnderConstruction(const Building* building);
    /// Pans the camera over 1 s to the area's building, then runs `completion`.
    void FocusOn(Template::AreaId area, std::function<void()> completion);
    Engine::Routine UpdatePanel();
    Engine::Routine Swipe(bool right, int nextType);
    Engine::Routine SlideCell(Engine::Ref<Engine::Transform> cell, float distance);

    std::vector<std::string> hangarIDs; // the academy's hangar types, in the hangar table's order
    std::string stringBuilder;
    Engine::RoutineHandle updatePanel;
    bool pageChanging = false;
};

} // namespace Game
