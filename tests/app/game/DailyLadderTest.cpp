// The daily ladder left open in front while the day ends: the new day's ladder takes its place at
// midnight, as closing and opening the menu again would show it.

#include "app/game/GameSession.h"
#include "game/daily/DailyRVMenu.h"
#include "game/menus/GameMenuController.h"
#include "game/menus/GameMenuKeys.h"

#include <gtest/gtest.h>

namespace {

TEST(DailyLadder, AMenuLeftOpenPastMidnightShowsTheNewDaysLadder) {
    constexpr double Midnight = 1700006400; // 15 November 2023, 00:00 UTC
    GameTests::GameSession launched;
    launched.Clock().SetUtcSeconds(Midnight - 90);
    Game::IdleGameManager* game = launched.LaunchPastTutorial();
    ASSERT_TRUE(game);
    game->ResetDailyRewards(); // the day's ladder, two of its gifts claimed
    game->SetDailyVideosWatched(2);
    Game::GameMenuController* menus = game->GameMenuController<Game::GameMenuController>();
    ASSERT_TRUE(menus);
    auto* menu = dynamic_cast<Game::DailyRVMenu*>(menus->OpenMenu(Game::GameMenuKeys::DailyRV, 0));
    ASSERT_TRUE(menu);
    launched.Frames(30);
    ASSERT_LT(launched.Clock().UtcSeconds(), Midnight);
    ASSERT_EQ(menu->Progress(), 2);
    ASSERT_GE(menu->Cells().size(), 3u);
    ASSERT_TRUE(menu->Cells()[1]->Claimed());

    launched.Run(90);
    ASSERT_GT(launched.Clock().UtcSeconds(), Midnight);
    ASSERT_EQ(menus->CurrentMenu(), menu) << "the ladder stayed open in front";
    EXPECT_EQ(game->GetDailyDaySaved(), game->DayOfYear()) << "the new day's ladder is drawn";
    EXPECT_EQ(game->GetDailyVideosWatched(), 0);
    EXPECT_EQ(menu->Progress(), 0) << "a tap would claim yesterday's third gift";
    for (std::size_t rung = 0; rung < menu->Cells().size(); ++rung)
        EXPECT_FALSE(menu->Cells()[rung]->Claimed()) << "rung " << rung + 1;
    EXPECT_EQ(GameTests::FirstError(launched.App()), "");
}

} // namespace
