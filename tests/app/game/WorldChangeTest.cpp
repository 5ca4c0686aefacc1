// A new world, as a prestige starts one: the base, its people and the hangars of the old world are
// gone, while a hangar ever unlocked stays known as such.

#include "app/GameHost.h"
#include "data/save/SaveGameManager.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "game/world/airfield/AircraftId.h"
#include "game/world/characters/Character.h"
#include "game/world/manager/IdleGameManager.h"
#include "idle/rows/MetaDataStorageIdleModifier.h"
#include "platform/device/DataFolders.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

std::string FirstError(const Engine::Application& app) {
    return app.Errors().empty() ? std::string()
                                : app.Errors().front().where + ": " + app.Errors().front().message;
}

TEST(WorldChange, TheBaseStartsAgainAndOnlyTheHangarsEverUnlockedAreRemembered) {
    TestSupport::TempFolder data;
    App::LaunchSettings settings;
    settings.contentRoot = std::filesystem::path(VANTREL_SOURCE_DIR) / "content";
    settings.folders = Platform::DataFolders::Resolve(Platform::ProcessEnvironment, data.Path());
    settings.locale = "en_US";
    App::GameHost host(std::move(settings));
    auto owned = std::make_unique<Engine::ManualClock>();
    Engine::ManualClock* clock = owned.get();
    host.Launch(std::move(owned));
    const auto run = [&](double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) {
            clock->Advance(1.0 / 30);
            host.App().RunFrame(1.0 / 30);
        }
    };
    Game::IdleGameManager* game = nullptr;
    for (int second = 0; second < 30 && !(game && game->GetIsGameReady()); ++second) {
        run(1);
        const auto found = host.App().FindAll<Game::IdleGameManager>(true);
        game = found.empty() ? nullptr : found.front();
    }
    ASSERT_TRUE(game && game->GetIsGameReady());
    run(20); // the bus brings the first people
    ASSERT_FALSE(host.App().FindAll<Game::Character>().empty());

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
    run(0.2);
    EXPECT_TRUE(host.App().FindAll<Game::Character>().empty()) << "everybody on the base is gone";
    EXPECT_TRUE(host.App().Errors().empty()) << FirstError(host.App());
    run(30);
    EXPECT_TRUE(host.App().Errors().empty()) << FirstError(host.App());
    host.Quit();
}

} // namespace
