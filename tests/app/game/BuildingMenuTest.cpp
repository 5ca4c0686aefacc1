// Holding the buy button of a building's product buys level after level until the next milestone,
// where the purchase stops by itself, the info panel celebrates, and the income doubles at the very
// level the bar names.

#include "game/menus/BuildingMenu.h"

#include "app/game/GameSession.h"
#include "engine/animation/Animator.h"
#include "engine/ui/graphics/TextLabel.h"
#include "game/menus/GameMenuController.h"
#include "game/menus/GameMenuKeys.h"
#include "game/menus/UpgradeCell.h"
#include "game/world/buildings/Building.h"
#include "idle/rows/AreaId.h"
#include "idle/upgrades/IdleUpgrade.h"
#include "ui/widgets/buttons/TorvaneButton.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

using Template::IdleUpgrade;

TEST(BuildingMenu, AHeldProductBuyStopsAtEachMilestoneWhereTheIncomeDoubles) {
    GameTests::GameSession session;
    Game::IdleGameManager* game = session.LaunchPastTutorial();
    ASSERT_TRUE(game);
    Engine::Application& app = session.App();
    Game::Building* simulator = session.Building(Template::AreaId::Area_Simulator);
    ASSERT_TRUE(simulator);
    const std::string area = Template::Name(Template::AreaId::Area_Simulator);
    // So much money that a held purchase ends because of the milestone and not for want of funds.
    game->SetCurrency(1e15);
    while (game->GetUpgradeLevel(IdleUpgrade::Product, area) < 4) // below the first milestone
        game->Upgrade(IdleUpgrade::Product, area);

    // OpenMenu gets only the key and a page, so the building has to be chosen before the menu
    // opens.
    game->SetCurrentBuilding(simulator);
    auto* menu = dynamic_cast<Game::BuildingMenu*>(
        game->GameMenuController<Game::GameMenuController>()->OpenMenu(Game::GameMenuKeys::Building, 0));
    ASSERT_TRUE(menu);
    session.Frames(30);
    Game::UpgradeCell* row = nullptr;
    for (const auto& cell : menu->UpgradeCells())
        if (cell && cell->Upgrade() == IdleUpgrade::Product)
            row = cell.Get();
    ASSERT_TRUE(row && row->buyButton && menu->infoPanelAnimator);

    // A missing label reads as empty text, so the comparisons below fail with a message instead of
    // following a null reference.
    const auto text = [](const Engine::Ref<Engine::TextLabel>& label) {
        return label ? label->Text() : std::string();
    };
    // Holds the button for `seconds`, noting whether the panel played its milestone meanwhile and
    // what the product paid at each level bought.
    std::map<int, double> paid;
    const auto hold = [&](double seconds) {
        EXPECT_TRUE(session.PutFingerOn(row->buyButton->GetSceneObject()));
        bool celebrated = false;
        for (double t = 0; t < seconds; t += 1.0 / 30) {
            session.Frame();
            // Keyed by stored level and written every frame, so the last value seen at a level
            // stays.
            paid[game->GetUpgradeLevel(IdleUpgrade::Product, area)] = game->GetProductValue(area);
            // The state is looked at every frame and remembered, because the celebration may be
            // over before the finger lifts.
            celebrated = celebrated || menu->infoPanelAnimator->GetCurrentStateInfo(0).name == "Milestone";
        }
        session.LiftFinger();
        session.Frames(30);
        return celebrated;
    };
    // The starting level is noted before the first press, as `hold` records only what it finds
    // after a frame.
    paid[4] = game->GetProductValue(area);

    // The second hold starts on level 10, which also shows that a new press gets past a milestone.
    // Its 12 seconds, about 360 frames, must be enough for the fifteen levels up to 25.
    for (const int milestone : {10, 25}) {
        SCOPED_TRACE("milestone " + std::to_string(milestone));
        const bool celebrated = hold(12);
        const int level = game->GetUpgradeLevel(IdleUpgrade::Product, area);
        // The displayed level is compared with the milestone, while `paid` goes by the stored
        // level, which is read separately.
        EXPECT_EQ(game->GetUpgradeLevelDisplay(IdleUpgrade::Product, area), milestone)
            << "the held buy went on to stored level " << level;
        EXPECT_TRUE(celebrated) << "the milestone was not celebrated";
        EXPECT_EQ(text(menu->productMilestone), "Lv." + std::to_string(milestone));
        EXPECT_NE(text(row->levelText).find(std::to_string(milestone)), std::string::npos)
            << text(row->levelText);
        // Indexing a map adds a zero for a missing key, and any income would then pass as doubled,
        // so the level below must really have been seen.
        ASSERT_TRUE(paid.contains(level - 1));
        // If level 9 paid 100, level 10 must pay more than 190. A doubling one level early or late
        // would fall between another pair of levels and fail here.
        EXPECT_GT(paid[level], 1.9 * paid[level - 1])
            << "the income did not double at the level the bar names";
    }
    EXPECT_EQ(GameTests::FirstError(app), "");
}

} // namespace
