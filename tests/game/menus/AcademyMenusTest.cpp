// The academy's and the training areas' single-page menus over a small economy: when their rows are
// refreshed while open, and what a press on the barracks' row does (the camera's flight there needs
// the game's world, and is left to it).

#include "game/menus/AcademyMenus.h"

#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UiSystem.h"
#include "game/menus/GameMenuController.h"
#include "game/menus/ManagementCell.h"
#include "game/world/buildings/BuildingsController.h"
#include "idle/IdleEconomyTest.h"
#include "idle/rows/AreaId.h"
#include "idle/upgrades/IdleUpgrade.h"

#include <cmath>
#include <vector>

namespace MenuTest {

/// Writes down the time of every refresh of its rows.
template <typename Menu>
class RefreshLog : public Menu {
public:
    void UpdateCells() override { refreshes.push_back(this->App().GetTime().unscaledTime); }
    std::vector<double> refreshes;
};

class LoggedAcademyMenu final : public RefreshLog<Game::AcademyMenu> {
    VANTREL_TYPE(LoggedAcademyMenu, Game::AcademyMenu)
};

class LoggedManagementMenu final : public RefreshLog<Game::ManagementMenu> {
    VANTREL_TYPE(LoggedManagementMenu, Game::ManagementMenu)
};

/// Buildings that only lend the menus their looks.
class ThemedBuildings final : public Game::BuildingsController {
    VANTREL_TYPE(ThemedBuildings, Game::BuildingsController)
public:
    void SetThemes(std::vector<Game::BuildingTheme> themes) { buildingThemes = std::move(themes); }
};

} // namespace MenuTest

VANTREL_REGISTER(MenuTest::LoggedAcademyMenu)
VANTREL_REGISTER(MenuTest::LoggedManagementMenu)
VANTREL_REGISTER(MenuTest::ThemedBuildings)

namespace MenuTest {
namespace {

using Template::AreaId;

// The barracks stand in the area table after the gym, as a game may list them.
constexpr const char* AreasWithBarracks =
    "areaId,cost,productValueMultiplier,productCostMultiplier,processingRateMultiplier,"
    "processingCapacity1Max,processingCapacity2Max\n"
    "Area_Simulator,0,1,1,1,3,2\nArea_Gym,500,5,8,2,3,2\nArea_AircrewBarracks,100,1,1,1,3,2\n";

class AcademyMenus : public IdleTest::Economy {
protected:
    AcademyMenus() {
        WriteContent("templates/Row.yaml",
                     "name: Row\ncomponents:\n  RectTransform: {}\n  ManagementCell: {}\n");
        Start({{"Areas", AreasWithBarracks}});
    }

    template <typename Menu>
    Menu& Make() {
        auto& menu = Engine::SceneObject::Create("Menu").AddComponent<Menu>();
        menu.prefabUpgradeCell = "templates/Row";
        menu.Setup(*economy);
        return menu;
    }
    /// Opens the menu, runs `seconds` of frames and answers the times of its refreshes since, in
    /// tenths of a second.
    template <typename Menu>
    std::vector<double> RefreshesOver(Menu& menu, double seconds) {
        const double start = app->GetTime().unscaledTime;
        menu.OnMenuEnabled();
        Frames(static_cast<int>(seconds * 60) + 1);
        std::vector<double> after;
        for (double at : menu.refreshes)
            after.push_back(std::round((at - start) * 10) / 10);
        return after;
    }
    Game::ManagementCell& Row(const std::string& id) {
        auto& cell = Engine::SceneObject::Create("Row").AddComponent<Game::ManagementCell>();
        cell.id = id;
        return cell;
    }
};

TEST_F(AcademyMenus, TheAcademyRefreshesFirstTwoSecondsAfterOpeningTheManagementOneSecond) {
    auto& academy = Make<LoggedAcademyMenu>();
    EXPECT_EQ(RefreshesOver(academy, 4.5), (std::vector<double>{0, 2, 3, 4}));
    academy.Close(false);
    Frames(120);
    EXPECT_EQ(academy.refreshes.size(), 4u) << "closing ends the refresh";

    auto& management = Make<LoggedManagementMenu>();
    EXPECT_EQ(RefreshesOver(management, 3.5), (std::vector<double>{1, 2, 3}));
    management.OnMenuDisabled();
    Frames(120);
    EXPECT_EQ(management.refreshes.size(), 3u) << "switching off ends the refresh";
}

TEST_F(AcademyMenus, APressOnTheBarracksRowBuysNothingAndLeavesTheMenuOpen) {
    // The menu opened by a menu controller on a screen, as the game opens it.
    WriteContent("panels/management.yaml", R"(objects:
  - name: Menu
    components:
      RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1] }
      ManagementMenu: { prefabUpgradeCell: templates/Row }
)");
    Engine::UiSystem::Of(*app).SetScreenSize({1080, 1920});
    Engine::SceneObject& screen = Engine::SceneObject::Create("Screen");
    auto& root = screen.AddComponent<Engine::RectTransform>();
    screen.AddComponent<Engine::Canvas>();
    auto& controller = screen.AddComponent<Game::GameMenuController>();
    controller.root = Engine::Ref<Engine::RectTransform>(&root);
    controller.menuPrefabs = {{"Management", "management"}};
    controller.Setup(*economy);
    // The rows take their look from the buildings' themes.
    auto& buildings = Engine::SceneObject::Create("Buildings").AddComponent<ThemedBuildings>();
    buildings.SetThemes(
        {{.name = "Areas",
          .buildingIDs = {AreaId::Area_Simulator, AreaId::Area_Gym, AreaId::Area_AircrewBarracks}}});
    economy->SetBuildingsController<Game::BuildingsController>(&buildings);
    auto* management = dynamic_cast<Game::ManagementMenu*>(controller.OpenMenu("Management"));
    ASSERT_NE(management, nullptr);
    Frames(60);
    ASSERT_TRUE(controller.MenuFullyOpened());

    economy->SetCurrency(1000);
    EXPECT_FALSE(management->BuyPressed(Row("Area_AircrewBarracks"), {0, 0}, Template::IdleUpgrade::Product));
    EXPECT_EQ(economy->Currency(), 1000);
    EXPECT_FALSE(economy->GetAreaUnlocked("Area_AircrewBarracks"));
    EXPECT_EQ(controller.CurrentMenu(), management);
    EXPECT_TRUE(controller.MenuOpen());

    // Another area's row buys it and closes the menu.
    EXPECT_TRUE(management->BuyPressed(Row("Area_Gym"), {0, 0}, Template::IdleUpgrade::Product));
    EXPECT_EQ(economy->Currency(), 500);
    EXPECT_TRUE(economy->GetAreaUnlocked("Area_Gym"));
    EXPECT_FALSE(controller.MenuOpen());
}

TEST_F(AcademyMenus, TheAreaAtEachIndexComesFromTheAreaTableAndNoneLiesPastItsEnds) {
    auto& management = Make<Game::ManagementMenu>();
    const std::vector<std::pair<int, AreaId>> cases = {
        {0, AreaId::Area_Simulator}, {1, AreaId::Area_Gym},    {2, AreaId::Area_AircrewBarracks},
        {3, AreaId::Area_Null},      {100, AreaId::Area_Null}, {-1, AreaId::Area_Null}};
    for (const auto& [index, area] : cases)
        EXPECT_EQ(management.GetAreaIdByIndex(index), area) << index;
}

} // namespace
} // namespace MenuTest
