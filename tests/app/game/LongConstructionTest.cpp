// A long construction resumed at launch, with notifications off, asks the player to switch them on only
// once the game is ready, and schedules its completion notice once the notifications are set up.

#include "app/GameHost.h"
#include "app/game/GameSession.h"
#include "core/logging/DebugManager.h"
#include "data/save/SaveGameManager.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/manager/IdleGameManager.h"
#include "platform/device/DataFolders.h"
#include "support/TempFolder.h"
#include "template/manager/LocalNotifications.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using GameTests::ContentWithLongConstructions;
using GameTests::FirstError;

class LongConstruction : public ::testing::Test {
protected:
    void Launch() {
        App::LaunchSettings settings;
        settings.contentRoot = content;
        settings.folders = Platform::DataFolders::Resolve(Platform::ProcessEnvironment, data.Path() / "data");
        settings.locale = "en_US";
        host = std::make_unique<App::GameHost>(std::move(settings));
        auto owned = std::make_unique<Engine::ManualClock>();
        clock = owned.get();
        host->Launch(std::move(owned));
    }

    void Frame() {
        clock->Advance(1.0 / 30);
        host->App().RunFrame(1.0 / 30);
    }

    Game::IdleGameManager* Game() {
        const auto found = host->App().FindAll<Game::IdleGameManager>(true);
        return found.empty() ? nullptr : found.front();
    }

    void Cheat(const std::string& option) {
        const auto debug = host->App().FindAll<Torvane::DebugManager>(true);
        ASSERT_FALSE(debug.empty());
        ASSERT_TRUE(debug.back()->SetOption(option, ""));
        Frame();
    }

    TestSupport::TempFolder data;
    std::filesystem::path content = ContentWithLongConstructions(data.Path());
    std::unique_ptr<App::GameHost> host;
    Engine::ManualClock* clock = nullptr;
};

TEST_F(LongConstruction, ResumedAtLaunchItAsksOnceTheGameIsReadyAndSchedulesItsNotice) {
    constexpr const char* Asked = Template::BaseTemplateGameManager::EnableNotificationsRequestCountKey;
    Launch();
    for (int frame = 0; frame < 30 * 30 && !(Game() && Game()->GetIsGameReady()); ++frame)
        Frame();
    ASSERT_TRUE(Game() && Game()->GetIsGameReady());
    Cheat("Skip Tutorial");
    Cheat("UnlockAllAreas"); // every area starts a construction of hours
    Game()->SetNotificationsEnabled(false);
    Game()->SaveGameManager().DeleteKey(Asked); // nobody has been asked yet
    for (int frame = 0; frame < 30; ++frame)
        Frame();
    host->Quit();
    host.reset();

    // The next launch resumes the constructions while the scene is set up, before the menus are.
    Launch();
    // The frame that sets the game up ends with nobody asked: the prompt waits for a ready game.
    for (int frame = 0; frame < 30 * 30 && !(Game() && Game()->GetIsGameReady()); ++frame) {
        Frame();
        ASSERT_FALSE(Game() && Game()->SaveGameManager().HasKey(Asked)) << "asked during the set-up";
    }
    ASSERT_TRUE(Game() && Game()->GetIsGameReady()) << FirstError(host->App());
    for (int frame = 0; frame < 30; ++frame)
        Frame();
    EXPECT_TRUE(host->App().Errors().empty()) << FirstError(host->App());
    EXPECT_TRUE(Game()->SaveGameManager().HasKey(Asked)) << "the player was asked to switch notifications on";

    const auto buildings = host->App().FindAll<Game::BuildingsController>();
    ASSERT_FALSE(buildings.empty());
    const auto building = buildings.front()->ConstructionBuildings();
    ASSERT_FALSE(building.empty());
    int notices = 0;
    for (const Template::LocalNotification& notice : Game()->LocalNotifications().Scheduled())
        notices += notice.Group == Game::BuildingsController::ConstructionNotificationChannel;
    EXPECT_EQ(notices, static_cast<int>(building.size())) << "one completion notice for each construction";
    host->Quit();
}

} // namespace
