#pragma once

#include "game/menus/GameMenu.h"

#include <string>

namespace Engine {
class Animator;
}

namespace Torvane::Ui {
class TorvaneButton;
}

namespace Game {

class Building;
class Hangar;
class ThemeCollection;

/// Offers to finish a building or a hangar under construction at once for gems; it counts the
/// remaining time and the falling price down every frame and closes itself when the construction ends.
class RushConstructionPopup : public GameMenu {
    VANTREL_TYPE(RushConstructionPopup, GameMenu)
public:
    void Setup(Template::IdleTemplateGameManager& gameManager) override;
    void Show(Building& building);
    void Show(Hangar& hangar);
    void OnRushClicked();
    void Hide() {}
    void Update() override;

    [[nodiscard]] Building* CurrentBuilding() const;
    [[nodiscard]] Hangar* CurrentHangar() const;
    [[nodiscard]] int RushBuildCost() const { return rushBuildCost; }

    Engine::Ref<Torvane::Ui::TorvaneImage> icon;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::TextLabel> buyText;
    Engine::Ref<Torvane::Ui::TorvaneButton> buyButton;
    Engine::Ref<ThemeCollection> hangarThemes;

private:
    static void Describe(Engine::TypeBuilder<RushConstructionPopup>& type);
    void WriteDescription(double remainingSeconds);

    bool isSetup = false;
    Engine::Ref<Building> currentBuilding;
    Engine::Ref<Hangar> currentHangar;
    std::string stringBuilder;
    int rushBuildCost = 0; // gems
};

} // namespace Game
