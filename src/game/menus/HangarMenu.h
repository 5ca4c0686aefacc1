#pragma once

#include "engine/base/Colour.h"
#include "engine/routine/Routine.h"
#include "game/menus/UpgradeMenu.h"
#include "game/world/airfield/AircraftId.h"

#include <string>
#include <vector>

namespace Engine {
class Slider;
class Transform;
} // namespace Engine

namespace Game {

class Airfield;
class Hangar;
class IdleGameManager;

/// The menu of one hangar: order an aircraft of its type for aircrew, and raise its capacity and
/// delivery speed for coins. The info panel shows the orders in progress, the delivery time and the
/// occupied slots, and a bar with a countdown while a delivery runs. Two arrows switch to the
/// previous or next built hangar; a button offers to finish the deliveries for gems.
class HangarMenu : public UpgradeMenu {
    VANTREL_TYPE(HangarMenu, UpgradeMenu)
public:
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
    [[nodiscard]] Engine::Transform* ShownInWorld() const override;

    void OnAircraftDelivered(AircraftId type);
    void UpdateAllCells();
    void UpdateInfoPanel();
    void OpenSpeedUpDeliveryPopup();
    void ToggleTutorial(bool toggle);
    void SetHangarTutorialProgress();
    [[nodiscard]] const ThemeCollection::Theme& GetHangarTheme(AircraftId type) const;

    [[nodiscard]] Hangar* GetHangar() const { return hangar.Get(); }

    Engine::Ref<ThemeCollection> hangarThemes;
    Engine::Ref<Engine::Slider> deliverySlider;
    Engine::Ref<Engine::TextLabel> nextDelivery;
    Engine::Ref<Engine::Button> speedUpDeliveryMenuButton;
    Engine::Ref<Engine::Transform> tutorialArrowTransform;

protected:
    void Switch(bool right) override;
    [[nodiscard]] std::string PlaceIcon() const override;

private:
    static void Describe(Engine::TypeBuilder<HangarMenu>& type);
    [[nodiscard]] IdleGameManager* Game() const;
    [[nodiscard]] Airfield* GetAirfield() const;
    [[nodiscard]] std::string TypeName() const;
    void SetUpCell(UpgradeCell& cell, Template::IdleUpgrade upgrade);
    void UpdateDelivery();
    void MakeWayForPrompt();
    Engine::Routine Swipe(bool right);

    Engine::Ref<Hangar> hangar;
    std::string timeString;
    bool subscribed = false;
};

} // namespace Game
