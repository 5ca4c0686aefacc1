// The academy and management share one menu and its rows. While the menu swipes to its other page
// the rows still name the old page's items, so a press ending then buys nothing and breaks nothing.

#include "app/game/GameSession.h"
#include "game/menus/GameMenuController.h"
#include "game/menus/GameMenuKeys.h"
#include "game/menus/ManagementAcademyMenu.h"
#include "game/menus/ManagementCell.h"

#include <gtest/gtest.h>

namespace {

/// A launched game past its tutorial, with the shared menu opened on one of its pages.
class AcademyMenu : public testing::Test {
protected:
    void SetUp() override {
        game = launched.LaunchPastTutorial();
        ASSERT_TRUE(game);
    }

    /// Opens the menu on `page` (0 the areas, 1 the hangars); fails the test when it does not open.
    void Open(int page) {
        Game::GameMenuController* menus = game->GameMenuController<Game::GameMenuController>();
        ASSERT_TRUE(menus);
        menu = dynamic_cast<Game::ManagementAcademyMenu*>(
            menus->OpenMenu(Game::GameMenuKeys::ManagementAcademy, page));
        ASSERT_TRUE(menu);
    }

    /// Nothing went wrong, and the menu came to rest on the hangars' page.
    void ExpectRestingOnTheHangars() {
        EXPECT_EQ(GameTests::FirstError(launched.App()), "");
        EXPECT_EQ(menu->UserData() % 2, 1);
    }

    GameTests::GameSession launched;
    Game::IdleGameManager* game = nullptr;
    Game::ManagementAcademyMenu* menu = nullptr;
};

TEST_F(AcademyMenu, ARowPressedAsThePageSwipesToTheHangarsBuysNothing) {
    game->SetCurrency(1e12);
    ASSERT_NO_FATAL_FAILURE(Open(0));
    launched.Frames(30);
    Game::ManagementCell* row = nullptr;
    for (const auto& cell : menu->UpgradeCells())
        if (auto* each = dynamic_cast<Game::ManagementCell*>(cell.Get());
            each && !row && each->id.starts_with("Area_"))
            row = each;
    ASSERT_TRUE(row);
    const std::string area = row->id;

    menu->ScrollRight(); // to the hangars' page
    ASSERT_TRUE(menu->PageChanging());
    ASSERT_EQ(row->id, area);
    row->TriggerBuy();
    launched.Frames(60);
    EXPECT_EQ(game->Currency(), 1e12) << "money was spent";
    EXPECT_FALSE(game->GetAreaUnlocked(area));
    EXPECT_EQ(GameTests::FirstError(launched.App()), "");
}

TEST_F(AcademyMenu, ASwipeBegunWhileTheLastOneStillRefreshesItsRowsBreaksNothing) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    launched.Frames(30);
    // To the areas' page; once its rows are named, while they are still refreshed one by one, back.
    menu->ScrollRight();
    for (int frame = 0; frame < 60 && menu->PageChanging(); ++frame)
        launched.Frame();
    ASSERT_FALSE(menu->PageChanging());
    launched.Frames(3);
    menu->ScrollRight();
    launched.Frames(120);
    ExpectRestingOnTheHangars();
}

// Both refreshes of the rows, the one that a rise of the money brings and the one of every second,
// may come while the page swipes, when the rows still name the other page's items.
TEST_F(AcademyMenu, RefreshesDuringTheSwipeToTheHangarsBreakNothing) {
    ASSERT_NO_FATAL_FAILURE(Open(0));
    launched.Frames(27); // the next once-a-second refresh is due a few frames into the swipe

    menu->ScrollRight(); // to the hangars' page
    ASSERT_TRUE(menu->PageChanging());
    game->SetCurrency(game->Currency() + 1e6);
    launched.Frames(5);
    ASSERT_TRUE(menu->PageChanging()) << "the swipe ended before the refresh was due";
    launched.Frames(60);
    EXPECT_FALSE(menu->PageChanging());
    ExpectRestingOnTheHangars();
}

} // namespace
