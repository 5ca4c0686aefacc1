#pragma once

#include "engine/base/Colour.h"
#include "engine/routine/Routine.h"
#include "game/menus/GameMenu.h"
#include "game/world/airfield/AircraftId.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
class Slider;
class Transform;
} // namespace Engine

namespace Game {

class Airfield;
class Hangar;
class IdleGameManager;
class StatCell;

/// The menu of one hangar: order an aircraft of its type for aircrew, and raise its capacity and
/// delivery speed for coins. The info panel shows the orders in progress, the delivery time and the
/// occupied slots, and a bar with a countdown while a delivery runs. Two arrows switch to the
/// previous or next built hangar; a button offers to finish the deliveries for gems.
class HangarMenu : public GameMenu {
    VANTREL_TYPE(HangarMenu, GameMenu)
public:
    struct UpgradeTheme {
        Template::IdleUpgrade upgrade{};
        Engine::Colour background;
        std::string icon;            // sprite name; empty takes the hangar's own icon
        std::string backgroundImage; // sprite name
        static void Describe(Engine::RecordBuilder<UpgradeTheme>& record);
    };

    /// The price tag of an order: aircrew, not coins.
    static constexpr const char* AircrewSprite = "<sprite name=\"aircrew\">";

    void Setup(Template::IdleTemplateGameManager& gameManager) override;
    void OnMenuEnabled() override;
    void UpdateCell(UpgradeCell& cell, int index) override;
    void Close(bool focusingOnBuilding) override;
    bool BuyPressed(UpgradeCell& cell, glm::vec2 position, Template::IdleUpgrade upgrade) override;
    void UpdateCells() override;
    [[nodiscard]] std::string FormatInfoText(Template::IdleUpgrade upgrade,
                                             const std::string& itemId) override;
    void Update() override;

    void OnAircraftDelivered(AircraftId type);
    void UpdateAllCells();
    void UpdateInfoPanel();
    void ScrollLeft();
    void ScrollRight();
    void OpenSpeedUpDeliveryPopup();
    void ToggleTutorial(bool toggle);
    void SetHangarTutorialProgress();
    [[nodiscard]] const ThemeCollection::Theme& GetHangarTheme(AircraftId type) const;
    /// The theme's icon, or the hangar's own when it has none; an InvalidOperationError
    /// "No Icon For Upgrade ..." when no theme matches.
    [[nodiscard]] std::string GetUpgradeIconSprite(Template::IdleUpgrade upgrade) const;
    [[nodiscard]] Engine::Colour GetUpgradeBackingColor(Template::IdleUpgrade upgrade) const;
    void SetUpgradeIcon(Torvane::Ui::TorvaneImage* image, Torvane::Ui::TorvaneImage* backing,
                        Template::IdleUpgrade upgrade) const;

    [[nodiscard]] Hangar* GetHangar() const { return hangar.Get(); }
    [[nodiscard]] const std::vector<Engine::Ref<StatCell>>& StatCells() const { return statCells; }

    Engine::Ref<ThemeCollection> hangarThemes;
    std::vector<UpgradeTheme> upgradeThemes;
    std::string prefabStatCell; // template of the statistic lines
    Engine::Ref<Torvane::Ui::TorvaneImage> infoPanelIcon;
    Engine::Ref<Torvane::Ui::TorvaneImage> infoPanelIconBacking;
    Engine::Ref<Engine::Transform> infoTextsParent;
    Engine::Ref<Torvane::Ui::TorvaneImage> inforPanelBackgroundImage;
    Engine::Ref<Engine::Animator> infoPanelAnimator;
    Engine::Ref<Engine::Slider> deliverySlider;
    Engine::Ref<Engine::TextLabel> nextDelivery;
    std::string popupPrefab;
    Engine::Ref<Engine::TextLabel> changeBuildingText;
    Engine::Ref<Engine::Button> rightButton;
    Engine::Ref<Engine::Button> leftButton;
    Engine::Ref<Engine::Button> speedUpDeliveryMenuButton;
    Engine::Ref<Engine::Transform> tutorialArrowTransform;

private:
    static void Describe(Engine::TypeBuilder<HangarMenu>& type);
    [[nodiscard]] IdleGameManager* Game() const;
    [[nodiscard]] Airfield* GetAirfield() const;
    [[nodiscard]] std::string TypeName() const;
    void MatchRows();
    void SetUpCell(UpgradeCell& cell, Template::IdleUpgrade upgrade);
    void UpdateDelivery();
    void MakeWayForPrompt();
    void Switch(bool right);
    Engine::Routine Swipe(bool right);

    Engine::Ref<Hangar> hangar;
    std::vector<Engine::Ref<StatCell>> statCells;
    std::string timeString;
    bool subscribed = false;
};

} // namespace Game
