// A new world, as a prestige starts one: the base, its people and the hangars of the old world are
// gone, while a hangar ever unlocked stays known as such.

#include "app/game/GameSession.h"
#include "data/save/SaveGameManager.h"
#include "game/world/airfield/AircraftId.h"
#include "game/world/characters/Character.h"
#include "idle/rows/MetaDataStorageIdleModifier.h"

#include <gtest/gtest.h>

namespace {

TEST(WorldChange, TheBaseStartsAgainAndOnlyTheHangarsEverUnlockedAreRemembered) {
    GameTests::GameSession session;
    ASSERT_TRUE(session.Launch()) << GameTests::FirstError(session.App());
    Game::IdleGameManager* game = session.Game();
    session.Run(20); // the bus brings the first people
    ASSERT_FALSE(session.App().FindAll<Game::Character>().empty());

    Torvane::SaveGameManager& save = game->SaveGameManager();
    const std::string scout = Game::Name(Game::AircraftId::Recon1_Low);
    const std::string unlocked =
        game->GetWorldKey(Game::IdleGameManager::HangarUnlockedKey, scout, game->World());
    const std::string ever =
        game->GetWorldKey(Game::IdleGameManager::HangarBeenUnlockedKey, scout, game->World());
    save.SetBoolean(unlocked, true);
    save.SetBoolean(ever, true);
    game->SetCurrency(5000);

    game->SelectWorld(0);
    EXPECT_FALSE(save.HasKey(unlocked));
    EXPECT_TRUE(save.GetBoolean(ever, false));
    EXPECT_FALSE(game->IsHangarUnlocked(scout));
    EXPECT_TRUE(game->HasHangarBeenUnlocked(scout));
    EXPECT_DOUBLE_EQ(game->Currency(), game->GetWorld(0)->initialCurrency);
    session.Run(0.2);
    EXPECT_TRUE(session.App().FindAll<Game::Character>().empty()) << "everybody on the base is gone";
    EXPECT_TRUE(session.App().Errors().empty()) << GameTests::FirstError(session.App());
    session.Run(30);
    EXPECT_TRUE(session.App().Errors().empty()) << GameTests::FirstError(session.App());
}

} // namespace
