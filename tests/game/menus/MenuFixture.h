#pragma once

#include "engine/animation/Animator.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/UiFixture.h"
#include "engine/world/ViewCamera.h"
#include "game/menus/GameMenu.h"
#include "game/menus/GameMenuController.h"
#include "game/menus/UpgradeCell.h"
#include "idle/manager/IdleTemplateGameManager.h"

#include <string>
#include <vector>

namespace MenuTest {

/// The economy, with the one answer that the game supplies.
class TestEconomy : public Template::IdleTemplateGameManager {
    VANTREL_TYPE(TestEconomy, Template::IdleTemplateGameManager)
public:
    [[nodiscard]] bool TutorialEnabled() const override { return false; }
};

/// A menu that records what happens to it and what its rows buy.
class ProbeMenu : public Game::GameMenu {
    VANTREL_TYPE(ProbeMenu, Game::GameMenu)
public:
    /// Counts, and shows the menu as the base does; the texts of the economy are not needed here.
    void Setup(Template::IdleTemplateGameManager&) override {
        ++setups;
        GetSceneObject().SetActive(true);
    }
    void OnMenuEnabled() override {
        Game::GameMenu::OnMenuEnabled();
        ++enabled;
    }
    void OnMenuDisabled() override {
        Game::GameMenu::OnMenuDisabled();
        ++disabled;
    }
    bool BuyPressed(Game::UpgradeCell& cell, glm::vec2, Template::IdleUpgrade) override {
        ++bought;
        if (bought == endPressAtPurchase)
            cell.OnPointerUp();
        return true;
    }
    void UpdateCell(Game::UpgradeCell&, int index) override { updatedIndices.push_back(index); }

    int setups = 0;
    int enabled = 0;
    int disabled = 0;
    int bought = 0;
    int endPressAtPurchase = 0; // the purchase after which the row's press is ended, as the tutorial does
    std::vector<int> updatedIndices;
};

/// A screen with a menu controller, a world camera and a scratch content folder holding two menus:
/// "Probe" (full screen) and "Popup" (not), and a row animator with the parameters rows use.
class MenuFixture : public Engine::Testing::UiFixture {
protected:
    MenuFixture() {
        folder.Write("panels/probe.yaml", PanelText(true));
        folder.Write("panels/popup.yaml", PanelText(false));
        folder.Write("animations/Row.yaml", R"(class: AnimatorController
parameters:
  - {name: Interactable, type: bool}
  - {name: Complete, type: bool}
  - {name: Locked, type: bool}
  - {name: Pressed, type: bool}
  - {name: Click, type: trigger}
  - {name: Bought, type: trigger}
layers:
  - name: Base
    states: [{name: Idle}]
)");
        app.UseContent(folder.root);
        camera = &Engine::SceneObject::Create("Camera").AddComponent<Engine::ViewCamera>();
        camera->layerMask = 0x5;
        Engine::RectTransform& menus = AddRect("Menus", nullptr, {0, 0});
        menus.SetAnchors({0, 0}, {1, 1});
        controller = &CanvasRect().GetSceneObject().AddComponent<Game::GameMenuController>();
        controller->root = Engine::Ref<Engine::RectTransform>(&menus);
        controller->menuPrefabs = {{"Probe", "probe"}, {"Popup", "popup"}};
        economy = &Engine::SceneObject::Create("Economy").AddComponent<TestEconomy>();
        controller->Setup(*economy);
        Frame();
    }

    static std::string PanelText(bool fullScreen) {
        return std::string(R"(objects:
  - name: Menu
    components:
      RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1] }
      ProbeMenu: { fullScreen: )") +
               (fullScreen ? "true" : "false") + R"(, closeButton: Close }
    children:
      - name: Close
        components:
          RectTransform: { sizeDelta: [120, 120] }
          UiImage: {}
          Button: {}
)";
    }

    ProbeMenu* Open(const std::string& key) { return static_cast<ProbeMenu*>(controller->OpenMenu(key, 0)); }
    /// Runs frames until the running slide has ended.
    void Settle() {
        for (int i = 0; i < 60 && controller->Animating(); ++i)
            Frame();
    }
    [[nodiscard]] static float Height(const Game::GameMenu& menu) {
        return static_cast<const Engine::RectTransform&>(menu.GetTransform()).AnchoredPosition().y;
    }

    ContentFolder folder{"vantrel-menus"};
    Engine::ViewCamera* camera = nullptr;
    Game::GameMenuController* controller = nullptr;
    Template::IdleTemplateGameManager* economy = nullptr;
};

} // namespace MenuTest
