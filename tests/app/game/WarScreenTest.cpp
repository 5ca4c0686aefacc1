// The war screen inside the whole game: the settings slide over it and hide it until their close
// control, and opening it again always shows it; missions kept over a relaunch in each state they
// can be left in; a dispatch's double-reward video closed early.

#include "app/game/GameSession.h"
#include "data/device/HapticFeedback.h"
#include "data/save/SaveGameManager.h"
#include "engine/ui/graphics/TextLabel.h"
#include "game/war/UiDataPanelWarMenu.h"
#include "game/war/WarManager.h"
#include "game/war/WarMapView.h"
#include "game/war/WarMenuPanel.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"
#include "idle/hud/MainMenuPanel.h"
#include "idle/hud/UiDataPanelIdleMainMenu.h"
#include "platform/adverts/LocalAdvertMediation.h"
#include "platform/device/Haptics.h"

#include <gtest/gtest.h>

namespace {

class RecordingHaptics final : public Platform::IHaptics {
public:
    void Play(Platform::HapticKind kind) override { played.push_back(kind); }
    std::vector<Platform::HapticKind> played;
};

class WarScreenInGame : public ::testing::Test {
protected:
    WarScreenInGame() { Launch(); }
    // Every test starts on the ready war screen, a second after the tutorial was put behind.
    void SetUp() override {
        ASSERT_TRUE(Ready());
        game->SkipTutorial();
        session.Run(1);
    }

    bool Ready() {
        game = session.Launched() ? session.Game() : nullptr;
        war = game ? game->WarManager() : nullptr;
        return game && game->GetIsGameReady() && war && war->Panel() && game->MainMenu();
    }
    // The second tutorial war, with its town's battle dialog open before any launch.
    Game::WarMission& OpenTownDialog() {
        war->StartWar("war_02_tutorial");
        Game::WarMission& town =
            war->CurrentWar()->GetMissionById(Game::MissionId::M_Cap_City_01_Tutorial_02, "area_north", 0);
        war->OpenBattleDialog(town.Id(), town.AreaId(), 0, 0);
        session.Run(1);
        return town;
    }
    // The count shown by a type's cell in the battle dialog's row of ready aircraft.
    std::string ShownReady(Game::AircraftId type) {
        for (Engine::TextLabel* label : session.App().FindAll<Engine::TextLabel>(true)) {
            const Engine::Transform* cell = label->GetSceneObject().GetTransform().Parent();
            if (label->GetSceneObject().Name() == "Count" && cell &&
                cell->GetSceneObject().Name() == "BattleInventory_" + Game::Name(type))
                return label->Text();
        }
        return "no cell";
    }
    // The battles below are played on seeds: the war screen is waited for in whole seconds, so
    // that every run meets them at the same moments.
    void Launch() {
        session.Start();
        for (int second = 0; second < 30 && !Ready(); ++second)
            session.Run(1);
    }
    /// The player quits, comes back `seconds` later and finds the war screen ready.
    void Relaunch(double seconds) {
        session.Quit();
        session.Clock().Advance(seconds);
        Launch();
        session.Run(1);
    }
    /// `count` aircraft of a type ready in its hangar, with room for them.
    void GiveAircraft(Game::AircraftId type, int count) {
        const std::string name = Game::Name(type);
        game->DebugUnlockHangar(name);
        game->SaveGameManager().SetInt(game->GetUpgradeLevelKey(Template::IdleUpgrade::HangarCapacity, name,
                                                                game->World(), game->Zone()),
                                       count - 1);
        Game::Hangar* hangar = game->GetAirfield()->GetHangarByType(type);
        ASSERT_TRUE(hangar);
        hangar->Setup(*game);
        hangar->HackInventory(count);
        game->GetAirfield()->RefreshData();
        session.Run(1);
        ASSERT_EQ(Ready(type), count);
    }
    int Ready(Game::AircraftId type) {
        return war->Services().ReadyAircraft()[static_cast<std::size_t>(type)];
    }
    int Owned(Game::AircraftId type) { return war->Services().AllAircraft()[static_cast<std::size_t>(type)]; }
    /// Adds to `credits` every credit of exactly `amount` to the wallet in this run of the game.
    void CountCredits(double amount) {
        game->CurrencyHasChanged.Subscribe(creditWatch.Token(), [this, amount](double from, double to) {
            credits += std::abs(to - from - amount) < 0.01;
        });
    }
    /// Flies `count` aircraft against a mission of the current war and plays its battle to the
    /// rackup on a seed where it is won.
    void WinBattle(Game::WarMission& mission, int count) {
        war->StartMission(mission.Id(), mission.AreaId(), mission.AttackerType(), mission.MissionNumber(),
                          count);
        session.Run(mission.DeploymentDuration() + 1);
        ASSERT_EQ(mission.State(), Game::MissionState::AtMission);
        session.App().SetSeed(1);
        for (int second = 0; second < 60 && war->MissionsAtDestination().size() > 0; ++second)
            session.Run(1);
        ASSERT_TRUE(war->MissionsAtDestination().empty()) << "the battle is over";
        session.Run(1);
        war->Panel()->GetPanelData<Game::UiDataPanelWarMenu>()->rackupContinueButton->OnPressed();
        session.Run(1);
    }
    GameTests::GameSession session;
    Engine::Lifetime creditWatch;
    int credits = 0;
    Game::IdleGameManager* game = nullptr;
    Game::WarManager* war = nullptr;
};

TEST_F(WarScreenInGame, TheSettingsHideTheOpenWarScreenUntilTheyAreClosed) {
    Game::WarMenuPanel& screen = *war->Panel();
    game->OpenWarMenu();
    session.Run(1);
    ASSERT_TRUE(war->WarMenuOpen());
    ASSERT_TRUE(screen.Enabled());

    Template::UiDataPanelIdleMainMenu& hud = *game->MainMenu()->PanelData;
    hud.settingsButton->OnPressed();
    session.Run(1);
    EXPECT_FALSE(screen.Enabled()) << "the settings have slid in over the war screen";
    hud.closeMenuButton->OnPressed();
    session.Run(0.5);
    EXPECT_TRUE(screen.Enabled());

    // Hidden while it was open, it shows again whenever it is opened.
    war->ToggleWarMenuEnabled(false);
    game->OpenWarMenu();
    session.Run(0.5);
    EXPECT_TRUE(screen.Enabled());
    EXPECT_TRUE(session.App().Errors().empty()) << GameTests::FirstError(session.App());
}

// A video that loads or goes while a sortie flies changes at once whether it can be sped up; an
// arrived sortie cannot be.
TEST_F(WarScreenInGame, TheSpeedUpOfASortieFollowsTheVideosAvailability) {
    war->StartWar("war_02_tutorial");
    Game::WarMission& town =
        war->CurrentWar()->GetMissionById(Game::MissionId::M_Cap_City_01_Tutorial_02, "area_north", 0);
    war->StartMission(town.Id(), town.AreaId(), town.AttackerType(), 0, 1);
    war->OpenBattleDialog(town.Id(), town.AreaId(), 0, 1);
    session.Run(0.5);
    const auto* data = war->Panel()->GetPanelData<Game::UiDataPanelWarMenu>();
    ASSERT_TRUE(data);
    const auto& speedUp = data->speedupButton->pressEnabled;
    for (const bool available : {false, true, false, true}) {
        game->VideoRewardAvailabilityHasChanged.Invoke(available);
        EXPECT_EQ(speedUp.Value(), available);
    }
    session.Run(town.DeploymentDuration() + 1);
    ASSERT_EQ(town.State(), Game::MissionState::AtMission);
    game->VideoRewardAvailabilityHasChanged.Invoke(true);
    EXPECT_FALSE(speedUp.Value());
    EXPECT_TRUE(session.App().Errors().empty()) << GameTests::FirstError(session.App());
}

// A double-reward video closed before its end doubles nothing, and the control may be pressed again.
TEST_F(WarScreenInGame, ADispatchVideoClosedEarlyDoublesNothingAndMayBeTriedAgain) {
    auto& data = *war->Panel()->GetPanelData<Game::UiDataPanelWarMenu>();
    ASSERT_TRUE(game->CanShowVideoReward(""));
    war->Panel()->OpenDispatchRackup({"dispatch_supply_drop", 120, 1, false, false});
    const auto& doubleEnabled = data.dispatchRackupDouble->pressEnabled;
    ASSERT_TRUE(doubleEnabled.Value());
    const std::string reward = data.dispatchRackupReward->AssignedText();

    data.dispatchRackupDouble->OnPressed();
    EXPECT_FALSE(doubleEnabled.Value()) << "not pressed twice while the video plays";
    auto mediation = session.App().GetServices().Find<Platform::LocalAdvertMediation>();
    ASSERT_NE(mediation, nullptr);
    session.Run(0.5);
    ASSERT_TRUE(mediation->PressClose());
    // Offered again as soon as the next video has loaded.
    for (int second = 0; second < 15 && !doubleEnabled.Value(); ++second)
        session.Run(1);
    EXPECT_TRUE(doubleEnabled.Value());
    EXPECT_TRUE(game->CanShowVideoReward(""));
    EXPECT_EQ(data.dispatchRackupReward->AssignedText(), reward);
    EXPECT_TRUE(session.App().Errors().empty()) << GameTests::FirstError(session.App());
}

// Closing the battle dialog hides it, sends the reinforcements away, answers the touch and brings
// back the map's row of ready aircraft, put away while the dialog showed its own.
TEST_F(WarScreenInGame, ClosingTheBattleDialogHidesItAndAnswersTheTouch) {
    OpenTownDialog();
    auto& data = *war->Panel()->GetPanelData<Game::UiDataPanelWarMenu>();
    ASSERT_EQ(war->Panel()->DialogState(), Game::WarMenuDialogState::Battle);
    EXPECT_FLOAT_EQ(data.battleDialogCanvasGroup->alpha.Value(), 1.0f);
    const auto maps = session.App().FindAll<Game::WarMapView>(true);
    ASSERT_EQ(maps.size(), 1u);
    Game::WarMapView* map = maps.front();
    EXPECT_FALSE(map->InventoryShown());
    data.battleDialogAnimator->stringBoolValue.SetValue({"Reinforcements", true});
    auto haptics = std::make_shared<RecordingHaptics>();
    session.App().GetServices().Set<Platform::IHaptics>(haptics);
    Torvane::HapticFeedback::SetEnabled(true);

    data.closeDialogButton->OnPressed();
    EXPECT_EQ(war->Panel()->DialogState(), Game::WarMenuDialogState::None);
    EXPECT_FLOAT_EQ(data.battleDialogCanvasGroup->alpha.Value(), 0.0f);
    const auto reinforcements = data.battleDialogAnimator->stringBoolValue.Value();
    EXPECT_EQ(reinforcements.Key, "Reinforcements");
    EXPECT_FALSE(reinforcements.Value);
    EXPECT_EQ(haptics->played, std::vector<Platform::HapticKind>{Platform::HapticKind::Light});
    EXPECT_TRUE(map->InventoryShown());
    EXPECT_TRUE(session.App().Errors().empty()) << GameTests::FirstError(session.App());
}

// The battle dialog's row shows the aircraft ready at home, when it opens and as they leave and
// come back.
TEST_F(WarScreenInGame, TheBattleDialogsInventoryRowFollowsTheReadyAircraft) {
    Game::WarMission& town = OpenTownDialog();
    const Game::AircraftId type = town.AttackerType();
    const int ready = war->Services().ReadyAircraft()[static_cast<std::size_t>(type)];
    ASSERT_GE(ready, 1);
    EXPECT_EQ(ShownReady(type), std::to_string(ready));

    war->StartMission(town.Id(), town.AreaId(), type, 0, 1);
    war->OpenBattleDialog(town.Id(), town.AreaId(), 0, 1);
    session.Run(0.5);
    EXPECT_EQ(ShownReady(type), std::to_string(ready - 1)) << "refreshed as the dialog opens again";
    ASSERT_TRUE(war->AbortMission(town));
    session.Run(0.5);
    EXPECT_EQ(ShownReady(type), std::to_string(ready)) << "refreshed as the aircraft come home";
    EXPECT_TRUE(session.App().Errors().empty()) << GameTests::FirstError(session.App());
}

// The last battle of a war ends it: the map, which follows every won mission, has no war to show
// and the war's rackup follows.
TEST_F(WarScreenInGame, TheWinThatEndsAWarLeavesTheMapWithoutAWarToShow) {
    war->StartWar("war_02_tutorial");
    game->OpenWarMenu();
    session.Run(1);
    Game::War& second = *war->CurrentWar();
    for (const auto& [id, area] : {std::pair{Game::MissionId::M_Cap_City_01_Tutorial_02, "area_north"},
                                   std::pair{Game::MissionId::M_Cap_City_01_Tutorial_02, "area_south"},
                                   std::pair{Game::MissionId::M_Cap_CapitalCity_Tutorial_02, "area_harbour"}})
        war->MissionComplete(second.GetMissionById(id, area, 0));
    session.Run(1);
    EXPECT_FALSE(war->IsInWar());
    EXPECT_TRUE(second.IsComplete());
    EXPECT_TRUE(session.App().Errors().empty()) << GameTests::FirstError(session.App());
}

// Missions not yet flown, scouted or not, wait as they were over a relaunch, with the aircraft home.
TEST_F(WarScreenInGame, MissionsNotYetFlownWaitHiddenOrRevealedOverARelaunch) {
    constexpr Game::AircraftId Recon = Game::AircraftId::Recon1_Low;
    GiveAircraft(Recon, 2);
    war->StartWar("war_03_delta");
    const auto mission = [this](Game::MissionId id) -> Game::WarMission& {
        return war->CurrentWar()->GetMissionById(id, "area_west", 0);
    };
    ASSERT_EQ(mission(Game::MissionId::M_Rec_Low_01).State(), Game::MissionState::Revealed);
    ASSERT_EQ(mission(Game::MissionId::M_Cap_City_01_PreRecon).State(), Game::MissionState::Hidden);
    const double reward = game->GetOfflineReward(40);
    Relaunch(600);
    CountCredits(reward);
    session.Run(2);
    EXPECT_EQ(war->CurrentWar()->WarId(), "war_03_delta");
    EXPECT_EQ(mission(Game::MissionId::M_Rec_Low_01).State(), Game::MissionState::Revealed);
    EXPECT_EQ(mission(Game::MissionId::M_Cap_City_01_PreRecon).State(), Game::MissionState::Hidden);
    EXPECT_EQ(Ready(Recon), 2);
    EXPECT_EQ(Owned(Recon), 2);
    EXPECT_EQ(credits, 0);
    EXPECT_EQ(war->BattlesWon(), 0);
    EXPECT_TRUE(session.App().Errors().empty()) << GameTests::FirstError(session.App());
}

// A unit beaten back while its camp stands is sent again after a while. Quit while it is away, the
// game brings it back after its time, and neither the won battle's reward nor any aircraft changes
// on the way.
TEST_F(WarScreenInGame, AMissionReplenishingOverARelaunchKeepsItsAircraftAndPaysOnce) {
    constexpr Game::AircraftId Strike = Game::AircraftId::AirSup1_Strike;
    GiveAircraft(Strike, 8);
    war->StartWar("war_05_delta");
    const auto fighters = [this]() -> Game::WarMission& {
        return war->CurrentWar()->GetMissionById(Game::MissionId::M_Atk_BasicFighters_01, "area_west", 0);
    };
    ASSERT_EQ(fighters().State(), Game::MissionState::Revealed);
    const double reward = game->GetOfflineReward(60);
    ASSERT_GT(reward, 0);
    CountCredits(reward);
    WinBattle(fighters(), 8);
    ASSERT_EQ(fighters().State(), Game::MissionState::Replenishing);
    EXPECT_EQ(credits, 1);
    EXPECT_EQ(war->BattlesWon(), 1);
    const int survivors = Ready(Strike);
    EXPECT_GE(survivors, 1);
    EXPECT_EQ(Owned(Strike), survivors) << "every survivor is home, the others' places are empty";

    Relaunch(1);
    CountCredits(reward);
    EXPECT_EQ(war->CurrentWar()->WarId(), "war_05_delta");
    EXPECT_EQ(fighters().State(), Game::MissionState::Replenishing);
    EXPECT_EQ(Ready(Strike), survivors);
    EXPECT_EQ(Owned(Strike), survivors);

    Relaunch(fighters().TimeReplenishmentFinishes() - session.Clock().UtcSeconds() + 1);
    CountCredits(reward);
    session.Run(2);
    EXPECT_EQ(fighters().State(), Game::MissionState::Revealed) << "sent again after its time";
    EXPECT_EQ(Ready(Strike), survivors);
    EXPECT_EQ(Owned(Strike), survivors);
    EXPECT_EQ(credits, 1) << "the battle paid once";
    EXPECT_EQ(war->BattlesWon(), 1);
    EXPECT_TRUE(session.App().Errors().empty()) << GameTests::FirstError(session.App());
}

// A unit with no camp to send it again is gone once beaten, and stays gone over a relaunch.
TEST_F(WarScreenInGame, AMissionRemovedStaysRemovedOverARelaunchAndPaysOnce) {
    constexpr Game::AircraftId Para = Game::AircraftId::Invasion1_Para;
    GiveAircraft(Para, 4);
    war->StartWar("war_02_tutorial");
    const auto fighters = [this]() -> Game::WarMission& {
        return war->CurrentWar()->GetMissionById(Game::MissionId::M_Atk_BasicFighters_01_Tutorial_02,
                                                 "area_north", 0);
    };
    const double reward = game->GetOfflineReward(30);
    ASSERT_GT(reward, 0);
    CountCredits(reward);
    WinBattle(fighters(), 4);
    ASSERT_EQ(fighters().State(), Game::MissionState::Removed);
    EXPECT_EQ(credits, 1);
    const int survivors = Ready(Para);
    EXPECT_EQ(Owned(Para), survivors);

    Relaunch(600);
    CountCredits(reward);
    session.Run(2);
    EXPECT_EQ(fighters().State(), Game::MissionState::Removed);
    EXPECT_EQ(Ready(Para), survivors);
    EXPECT_EQ(Owned(Para), survivors);
    EXPECT_EQ(credits, 1);
    EXPECT_EQ(war->BattlesWon(), 1);
    EXPECT_TRUE(session.App().Errors().empty()) << GameTests::FirstError(session.App());
}

} // namespace
