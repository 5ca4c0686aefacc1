// A long construction resumed at launch, with notifications off, asks the player to switch them on only
// once the game is ready, and schedules its completion notice once the notifications are set up.

#include "app/game/GameSession.h"
#include "data/save/SaveGameManager.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/manager/IdleGameManager.h"
#include "support/TempFolder.h"
#include "template/manager/LocalNotifications.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using GameTests::ContentWithLongConstructions;
using GameTests::FirstError;

class LongConstruction : public ::testing::Test {
protected:
    TestSupport::TempFolder folder;
    std::filesystem::path content = ContentWithLongConstructions(folder.Path());
    std::filesystem::path data = folder.Path() / "data";
};

TEST_F(LongConstruction, ResumedAtLaunchItAsksOnceTheGameIsReadyAndSchedulesItsNotice) {
    constexpr const char* Asked = Template::BaseTemplateGameManager::EnableNotificationsRequestCountKey;
    {
        GameTests::GameSession first(content, data);
        ASSERT_TRUE(first.Launch());
        first.Cheat("Skip Tutorial");
        first.Cheat("UnlockAllAreas"); // every area starts a construction of hours
        first.Game()->SetNotificationsEnabled(false);
        first.Game()->SaveGameManager().DeleteKey(Asked); // nobody has been asked yet
        first.Frames(30);
    }

    // The next launch resumes the constructions while the scene is set up, before the menus are.
    GameTests::GameSession next(content, data);
    next.Start();
    // The frame that sets the game up ends with nobody asked: the prompt waits for a ready game.
    for (int frame = 0; frame < 30 * 30 && !next.Ready(); ++frame) {
        next.Frame();
        ASSERT_FALSE(next.Game() && next.Game()->SaveGameManager().HasKey(Asked))
            << "asked during the set-up";
    }
    ASSERT_TRUE(next.Ready()) << FirstError(next.App());
    next.Frames(30);
    EXPECT_TRUE(next.App().Errors().empty()) << FirstError(next.App());
    EXPECT_TRUE(next.Game()->SaveGameManager().HasKey(Asked))
        << "the player was asked to switch notifications on";

    const auto buildings = next.App().FindAll<Game::BuildingsController>();
    ASSERT_FALSE(buildings.empty());
    const auto building = buildings.front()->ConstructionBuildings();
    ASSERT_FALSE(building.empty());
    int notices = 0;
    for (const Template::LocalNotification& notice : next.Game()->LocalNotifications().Scheduled())
        notices += notice.Group == Game::BuildingsController::ConstructionNotificationChannel;
    EXPECT_EQ(notices, static_cast<int>(building.size())) << "one completion notice for each construction";
}

} // namespace
