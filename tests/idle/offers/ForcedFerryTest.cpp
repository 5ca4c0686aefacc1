#include "engine/object/SceneObject.h"
#include "game/offers/AdsController.h"
#include "game/offers/RVVehicle.h"
#include "idle/hud/MainMenuPanel.h"
#include "idle/support/IdleManagerFixture.h"

namespace {

using Kind = Game::AdsController::Kind;

class ForcedFerryTest : public IdleTest::IdleManagerFixture {
protected:
    ForcedFerryTest() {
        AddSheet("MetaDataStorageIdleRewardedVideo", "type,offerDuration,duration,lockout,multiplier\n"
                                                     "RecruitsCargo,30,0,120,20\n"
                                                     "ActivitySpeedup,30,120,180,2\n"
                                                     "ExpressCheckIn,30,120,180,1\n"
                                                     "Helicopter,30,0,240,300\n"
                                                     "CrateSoft,30,0,180,180\n");
    }

    void Place() {
        ferry = &Engine::SceneObject::Create("Ferry").AddComponent<Game::RVFerry>();
        ads = &Engine::SceneObject::Create("Offers").AddComponent<Game::AdsController>();
        ads->Setup(*manager, nullptr, ferry, nullptr);
    }

    Game::RVFerry* ferry = nullptr;
    Game::AdsController* ads = nullptr;
};

// A grant while the ferry is still at the pier, as a wheel prize after a ferry offer, waits for it to
// leave and then sails with its own load instead of being lost.
TEST_F(ForcedFerryTest, AGrantWhileTheFerryIsInTheWorldWaitsForItToLeave) {
    Launch();
    Place();
    ferry->Go();
    ASSERT_TRUE(ferry->Busy());
    EXPECT_EQ(ferry->Amount(), 20) << "the offer's own load";
    ads->ForcePowerUp(Kind::RecruitsCargo, 5);
    Frames(3);
    EXPECT_TRUE(ads->ForcedFerryWaiting());
    ferry->OnLeave();
    EXPECT_FALSE(ferry->Busy());
    Frames(1);
    EXPECT_FALSE(ads->ForcedFerryWaiting());
    EXPECT_TRUE(ferry->Busy()) << "it comes back with the granted load";
    EXPECT_EQ(ferry->Amount(), 5);
}

TEST_F(ForcedFerryTest, TwoGrantsSailOneAfterTheOther) {
    Launch();
    Place();
    ads->ForcePowerUp(Kind::RecruitsCargo, 5);
    EXPECT_TRUE(ferry->Busy());
    ads->ForcePowerUp(Kind::RecruitsCargo, 7);
    EXPECT_TRUE(ads->ForcedFerryWaiting());
    ferry->OnLeave();
    Frames(1);
    EXPECT_EQ(ferry->Amount(), 7);
    EXPECT_FALSE(ads->ForcedFerryWaiting());
}

// A ferry still owed when the game closes comes once the game is back, with the load it was granted.
TEST_F(ForcedFerryTest, AGrantStillWaitingWhenTheGameClosesSailsAfterTheRelaunch) {
    Launch();
    Place();
    ferry->Go();
    ads->ForcePowerUp(Kind::RecruitsCargo, 5);
    ads->ForcePowerUp(Kind::RecruitsCargo, 7);
    ASSERT_TRUE(ads->ForcedFerryWaiting());
    Quit();
    Launch();
    Place();
    Frames(1);
    EXPECT_TRUE(ferry->Busy());
    EXPECT_EQ(ferry->Amount(), 5);
    ferry->OnLeave();
    Frames(1);
    EXPECT_EQ(ferry->Amount(), 7) << "the second one after it";
    EXPECT_FALSE(ads->ForcedFerryWaiting());
    Quit();
    Launch();
    Place();
    Frames(1);
    EXPECT_FALSE(ferry->Busy()) << "a ferry that has sailed is not owed again";
}

// A ferry owed for a watched offer is stored as "offer": it sails with the offer's own load. An entry
// that is not a load is passed over.
TEST_F(ForcedFerryTest, AStoredFerryOfTheOffersOwnLoadSailsWithIt) {
    Launch();
    manager->SaveGameManager().SetString("AdsController_PendingFerries", "offer;seven;7");
    Place();
    Frames(1);
    EXPECT_TRUE(ferry->Busy());
    EXPECT_EQ(ferry->Amount(), 20) << "the offer's own load";
    ferry->OnLeave();
    Frames(1);
    EXPECT_EQ(ferry->Amount(), 7);
    EXPECT_FALSE(ads->ForcedFerryWaiting());
}

// A restart of the base frees the ferry; a ferry still owed then sails to the restarted base.
TEST_F(ForcedFerryTest, AGrantStillWaitingAtARestartSailsToTheRestartedBase) {
    Launch();
    Place();
    ferry->Go();
    ads->ForcePowerUp(Kind::RecruitsCargo, 5);
    ads->Reset();
    Frames(1);
    EXPECT_TRUE(ferry->Busy());
    EXPECT_EQ(ferry->Amount(), 5);
    EXPECT_FALSE(ads->ForcedFerryWaiting());
}

// The offline-earnings button of the offers asks the HUD for the campaign boost.
TEST_F(ForcedFerryTest, TheOfflineButtonOpensTheCampaignBoostOffer) {
    Launch();
    Place();
    manager->MainMenu()->CloseAll();
    ads->OnOfflineCampaign();
    EXPECT_EQ(manager->MainMenu()->CurrentMenuState(),
              Template::IdleTemplateGameManager::MenuState::Campaign);
}

} // namespace
