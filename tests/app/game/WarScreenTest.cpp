// The war screen inside the whole game: the settings slide over it and hide it until their close
// control, and opening it again always shows it.

#include "app/GameHost.h"
#include "data/device/HapticFeedback.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/ui/graphics/TextLabel.h"
#include "game/war/UiDataPanelWarMenu.h"
#include "game/war/WarManager.h"
#include "game/war/WarMenuPanel.h"
#include "game/world/manager/IdleGameManager.h"
#include "idle/hud/MainMenuPanel.h"
#include "idle/hud/UiDataPanelIdleMainMenu.h"
#include "platform/device/DataFolders.h"
#include "platform/device/Haptics.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class RecordingHaptics final : public Platform::IHaptics {
public:
    void Play(Platform::HapticKind kind) override { played.push_back(kind); }
    std::vector<Platform::HapticKind> played;
};

std::string FirstError(const Engine::Application& app) {
    return app.Errors().empty() ? std::string()
                                : app.Errors().front().where + ": " + app.Errors().front().message;
}

class WarScreenInGame : public ::testing::Test {
protected:
    WarScreenInGame() : host(Settings()) {
        auto owned = std::make_unique<Engine::ManualClock>();
        clock = owned.get();
        host.Launch(std::move(owned));
        for (int second = 0; second < 30 && !Ready(); ++second)
            Run(1);
    }
    ~WarScreenInGame() override { host.Quit(); }

    App::LaunchSettings Settings() {
        App::LaunchSettings settings;
        settings.contentRoot = std::filesystem::path(VANTREL_SOURCE_DIR) / "content";
        settings.folders = Platform::DataFolders::Resolve(Platform::ProcessEnvironment, data.Path());
        settings.locale = "en_US";
        return settings;
    }
    bool Ready() {
        const auto found = host.App().FindAll<Game::IdleGameManager>(true);
        game = found.empty() ? nullptr : found.front();
        war = game ? game->WarManager() : nullptr;
        return game && game->GetIsGameReady() && war && war->Panel() && game->MainMenu();
    }
    // The second tutorial war, with its town's battle dialog open before any launch.
    Game::WarMission& OpenTownDialog() {
        game->SkipTutorial();
        Run(1);
        war->StartWar("war_02_tutorial");
        Game::WarMission& town =
            war->CurrentWar()->GetMissionById(Game::MissionId::M_Cap_City_01_Tutorial_02, "area_north", 0);
        war->OpenBattleDialog(town.Id(), town.AreaId(), 0, 0);
        Run(1);
        return town;
    }
    // The count shown by a type's cell in the battle dialog's row of ready aircraft.
    std::string ShownReady(Game::AircraftId type) {
        for (Engine::TextLabel* label : host.App().FindAll<Engine::TextLabel>(true)) {
            const Engine::Transform* cell = label->GetSceneObject().GetTransform().Parent();
            if (label->GetSceneObject().Name() == "Count" && cell &&
                cell->GetSceneObject().Name() == "BattleInventory_" + Game::Name(type))
                return label->Text();
        }
        return "no cell";
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) {
            clock->Advance(1.0 / 30);
            host.App().RunFrame(1.0 / 30);
        }
    }

    TestSupport::TempFolder data;
    App::GameHost host;
    Engine::ManualClock* clock = nullptr;
    Game::IdleGameManager* game = nullptr;
    Game::WarManager* war = nullptr;
};

TEST_F(WarScreenInGame, TheSettingsHideTheOpenWarScreenUntilTheyAreClosed) {
    ASSERT_TRUE(Ready());
    game->SkipTutorial();
    Run(1);
    Game::WarMenuPanel& screen = *war->Panel();
    game->OpenWarMenu();
    Run(1);
    ASSERT_TRUE(war->WarMenuOpen());
    ASSERT_TRUE(screen.Enabled());

    Template::UiDataPanelIdleMainMenu& hud = *game->MainMenu()->PanelData;
    hud.settingsButton->OnPressed();
    Run(1);
    EXPECT_FALSE(screen.Enabled()) << "the settings have slid in over the war screen";
    hud.closeMenuButton->OnPressed();
    Run(0.5);
    EXPECT_TRUE(screen.Enabled());

    // Hidden while it was open, it shows again whenever it is opened.
    war->ToggleWarMenuEnabled(false);
    game->OpenWarMenu();
    Run(0.5);
    EXPECT_TRUE(screen.Enabled());
    EXPECT_TRUE(host.App().Errors().empty()) << FirstError(host.App());
}

// A video that loads or goes while a sortie flies changes at once whether it can be sped up; an
// arrived sortie cannot be.
TEST_F(WarScreenInGame, TheSpeedUpOfASortieFollowsTheVideosAvailability) {
    ASSERT_TRUE(Ready());
    game->SkipTutorial();
    Run(1);
    war->StartWar("war_02_tutorial");
    Game::WarMission& town =
        war->CurrentWar()->GetMissionById(Game::MissionId::M_Cap_City_01_Tutorial_02, "area_north", 0);
    war->StartMission(town.Id(), town.AreaId(), town.AttackerType(), 0, 1);
    war->OpenBattleDialog(town.Id(), town.AreaId(), 0, 1);
    Run(0.5);
    const auto* data = war->Panel()->GetPanelData<Game::UiDataPanelWarMenu>();
    ASSERT_TRUE(data);
    const auto& speedUp = data->speedupButton->pressEnabled;
    for (const bool available : {false, true, false, true}) {
        game->VideoRewardAvailabilityHasChanged.Invoke(available);
        EXPECT_EQ(speedUp.Value(), available);
    }
    Run(town.DeploymentDuration() + 1);
    ASSERT_EQ(town.State(), Game::MissionState::AtMission);
    game->VideoRewardAvailabilityHasChanged.Invoke(true);
    EXPECT_FALSE(speedUp.Value());
    EXPECT_TRUE(host.App().Errors().empty()) << FirstError(host.App());
}

// Closing the battle dialog hides it, sends the reinforcements away and answers the touch.
TEST_F(WarScreenInGame, ClosingTheBattleDialogHidesItAndAnswersTheTouch) {
    ASSERT_TRUE(Ready());
    OpenTownDialog();
    auto& data = *war->Panel()->GetPanelData<Game::UiDataPanelWarMenu>();
    ASSERT_EQ(war->Panel()->DialogState(), Game::WarMenuDialogState::Battle);
    EXPECT_FLOAT_EQ(data.battleDialogCanvasGroup->alpha.Value(), 1.0f);
    data.battleDialogAnimator->stringBoolValue.SetValue({"Reinforcements", true});
    auto haptics = std::make_shared<RecordingHaptics>();
    host.App().GetServices().Set<Platform::IHaptics>(haptics);
    Torvane::HapticFeedback::SetEnabled(true);

    data.closeDialogButton->OnPressed();
    EXPECT_EQ(war->Panel()->DialogState(), Game::WarMenuDialogState::None);
    EXPECT_FLOAT_EQ(data.battleDialogCanvasGroup->alpha.Value(), 0.0f);
    const auto reinforcements = data.battleDialogAnimator->stringBoolValue.Value();
    EXPECT_EQ(reinforcements.Key, "Reinforcements");
    EXPECT_FALSE(reinforcements.Value);
    EXPECT_EQ(haptics->played, std::vector<Platform::HapticKind>{Platform::HapticKind::Light});
    EXPECT_TRUE(host.App().Errors().empty()) << FirstError(host.App());
}

// The battle dialog's row shows the aircraft ready at home, when it opens and as they leave and
// come back.
TEST_F(WarScreenInGame, TheBattleDialogsInventoryRowFollowsTheReadyAircraft) {
    ASSERT_TRUE(Ready());
    Game::WarMission& town = OpenTownDialog();
    const Game::AircraftId type = town.AttackerType();
    const int ready = war->Services().ReadyAircraft()[static_cast<std::size_t>(type)];
    ASSERT_GE(ready, 1);
    EXPECT_EQ(ShownReady(type), std::to_string(ready));

    war->StartMission(town.Id(), town.AreaId(), type, 0, 1);
    war->OpenBattleDialog(town.Id(), town.AreaId(), 0, 1);
    Run(0.5);
    EXPECT_EQ(ShownReady(type), std::to_string(ready - 1)) << "refreshed as the dialog opens again";
    ASSERT_TRUE(war->AbortMission(town));
    Run(0.5);
    EXPECT_EQ(ShownReady(type), std::to_string(ready)) << "refreshed as the aircraft come home";
    EXPECT_TRUE(host.App().Errors().empty()) << FirstError(host.App());
}

} // namespace
