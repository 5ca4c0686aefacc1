// The rules the menus rely on in their content: the close button comes first, every row can be
// bought through its animator, and every upgrade a building offers has a look in its menu.

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/content/Resources.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/controls/Selectable.h"
#include "game/menus/BuildingMenu.h"
#include "game/menus/EntranceMenu.h"
#include "game/menus/GameMenuController.h"
#include "game/menus/UpgradeCell.h"
#include "game/world/buildings/Building.h"
#include "ui/binding/manager/UiManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace Game {

namespace {

// Loads the project's own content and hands its menus to the tests. Errors that the application
// recorded on the way become failures at the end, so a test can fail although each of its own
// checks held.
class MenuContent : public ::testing::Test {
protected:
    MenuContent() { app.UseContent(std::filesystem::path(VANTREL_SOURCE_DIR) / "content"); }
    // The errors are read in the destructor's body, while the application, a member, is still
    // alive.
    ~MenuContent() override {
        for (const auto& error : app.Errors())
            ADD_FAILURE() << error.where << ": " << error.message;
    }

    /// The menu table of the controller's template.
    std::vector<GameMenuController::MenuEntry> Table() {
        Engine::SceneObject* menus = app.GetResources().LoadTemplate("templates/menus/GameMenus");
        // A fatal assertion needs a function returning void, so these checks only record the
        // failure. The null tests below then carry on to an empty table, over which the callers'
        // loops do nothing.
        EXPECT_NE(menus, nullptr);
        auto* controller = menus ? menus->GetComponent<GameMenuController>() : nullptr;
        EXPECT_NE(controller, nullptr);
        return controller ? controller->menuPrefabs : std::vector<GameMenuController::MenuEntry>{};
    }

    /// Runs `check` on the menu of each panel of the table.
    template <typename Check>
    void ForEachMenu(Check check) {
        for (const GameMenuController::MenuEntry& entry : Table()) {
            SCOPED_TRACE(entry.key);
            Engine::Scene& scene =
                app.GetResources().LoadScene(Torvane::Ui::UiManager::PanelSceneName(entry.menuPrefab));
            // The first root with a menu in it wins, and inactive objects are searched too.
            GameMenu* menu = nullptr;
            for (Engine::SceneObject* root : scene.Roots())
                if (!menu)
                    menu = root->GetComponentInChildren<GameMenu>(true);
            EXPECT_NE(menu, nullptr);
            if (menu)
                check(*menu);
            // The menu dies with its scene, so a check must not keep pointers into it. A fatal
            // assertion inside a check returns from the check alone, so the scene is still
            // unloaded and the next panel still gets its turn.
            app.UnloadScene(scene);
        }
    }

    Engine::Application app{std::make_unique<Engine::ManualClock>()};
};

// A row buys only while its animator's Interactable is true, so a row without that parameter could
// never sell anything. The parameter's index may be 0, and only a negative one means that it was
// not found.
bool HasInteractable(const Engine::SceneObject& row) {
    const auto* animator = row.GetComponentInChildren<Engine::Animator>(true);
    const Engine::AnimatorController* controller = animator ? animator->Controller() : nullptr;
    return controller && controller->FindParameter("Interactable", Engine::ParameterType::Bool) >= 0;
}

} // namespace

TEST_F(MenuContent, EveryKeyOfTheTableIsAKnownMenuKey) {
    const std::set<std::string> keys = {"Building",
                                        "Entrance",
                                        "Hangar",
                                        "ManagementAcademy",
                                        "Academy",
                                        "Management",
                                        "DailyRV",
                                        "Prestige",
                                        "Customization",
                                        "Upgrades",
                                        "Achievements",
                                        "PrestigeToast",
                                        "NotificationRequest",
                                        "Video Reward",
                                        "Rush Construction"};
    const std::vector<GameMenuController::MenuEntry> table = Table();
    // The table may leave out some of the known keys, but without a lower bound an empty one would
    // pass the loop unchecked.
    EXPECT_GE(table.size(), 6u);
    for (const GameMenuController::MenuEntry& entry : table)
        EXPECT_TRUE(keys.count(entry.key)) << entry.key;
}

TEST_F(MenuContent, TheCloseButtonIsEachMenusFirstButton) {
    // First means first in the order in which the component search walks the menu's objects, so
    // moving a button ahead of the close button in a panel breaks this. A menu whose closeButton
    // is unset fails as well, since the first button found is never null.
    ForEachMenu([](GameMenu& menu) {
        std::vector<Engine::Button*> buttons;
        menu.GetSceneObject().GetComponentsInChildren(buttons, true);
        ASSERT_FALSE(buttons.empty());
        EXPECT_EQ(buttons.front(), menu.closeButton.Get()) << buttons.front()->GetSceneObject().Name();
    });
}

TEST_F(MenuContent, EveryRowCanBeBoughtThroughItsAnimator) {
    ForEachMenu([this](GameMenu& menu) {
        // Rows come from a template, from the panel itself or from both, so each source is
        // checked. A menu without a template skips this part.
        if (!menu.prefabUpgradeCell.empty()) {
            const Engine::SceneObject* row = app.GetResources().LoadTemplate(menu.prefabUpgradeCell);
            ASSERT_NE(row, nullptr) << menu.prefabUpgradeCell;
            // The cell must sit on the template's root object, while the animator may sit on a
            // child.
            EXPECT_NE(row->GetComponent<UpgradeCell>(), nullptr);
            EXPECT_TRUE(HasInteractable(*row)) << menu.prefabUpgradeCell;
        }
        std::vector<UpgradeCell*> fixedRows;
        menu.GetSceneObject().GetComponentsInChildren(fixedRows, true);
        for (const UpgradeCell* row : fixedRows)
            EXPECT_TRUE(HasInteractable(row->GetSceneObject())) << row->GetSceneObject().Name();
    });
}

TEST_F(MenuContent, EveryUpgradeOnOfferHasATheme) {
    // The themes of all building menus are gathered into one set before the templates are read, so
    // an upgrade passes if at least one building menu has a look for it. The entrance's themes
    // stay apart, as they must not cover for a building's.
    std::set<int> themed;
    std::set<int> gateThemed;
    ForEachMenu([&](GameMenu& menu) {
        if (auto* building = dynamic_cast<BuildingMenu*>(&menu))
            for (const BuildingMenu::UpgradeTheme& theme : building->upgradeThemes)
                themed.insert(static_cast<int>(theme.upgrade));
        if (auto* entrance = dynamic_cast<EntranceMenu*>(&menu))
            for (const EntranceMenu::UpgradeTheme& theme : entrance->upgradeThemes)
                gateThemed.insert(static_cast<int>(theme.upgrade));
    });
    EXPECT_FALSE(themed.empty());
    // The sets must be equal, so an additional theme fails just as a missing one does.
    EXPECT_EQ(gateThemed, (std::set<int>{2, 4})) << "the gates' speed and a new gate";
    for (const Engine::Content::Resource* file : app.GetResources().Index().List("templates")) {
        const Engine::SceneObject* original = app.GetResources().LoadTemplate(file->name);
        // A file that gives no template leaves this list empty and is passed over.
        std::vector<Building*> buildings;
        if (original)
            original->GetComponentsInChildren(buildings, true);
        for (const Building* building : buildings) {
            if (static_cast<int>(building->GetAreaId()) == 1) // the entrance has a menu of its own
                continue;
            for (Template::IdleUpgrade upgrade : building->IdleUpgrades())
                EXPECT_TRUE(themed.count(static_cast<int>(upgrade)))
                    << file->name << " offers upgrade " << static_cast<int>(upgrade) << " without a theme";
        }
    }
}

} // namespace Game
