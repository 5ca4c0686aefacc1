// What the base's controller tells the build button and the rush popup, over the real base: areas
// unlock in order, each once the one before is built, and a rush is paid in gems.

#include "game/world/buildings/BuildingsController.h"

#include "app/game/GameSession.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingState.h"
#include "game/world/levels/Management.h"
#include "idle/rows/AreaId.h"

#include <gtest/gtest.h>

namespace {

using Game::BuildingState;
using Template::AreaId;

// Launches the real game past its tutorial for each test and drives the gym, the next area for
// sale, from Locked through Building to Built. Money and gems are set directly on the game
// manager, and the answers are read from the controller, the badge and the gym's own state. Each
// test relies on the gym still being locked at its start, which SetUp asserts.
class BuildingsControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = session.LaunchPastTutorial();
        ASSERT_TRUE(game);
        const auto controllers = session.App().FindAll<Game::BuildingsController>();
        const auto badges = session.App().FindAll<Game::Management>();
        ASSERT_FALSE(controllers.empty());
        ASSERT_FALSE(badges.empty());
        controller = controllers.front();
        management = badges.front();
        gym = controller->GetBuildingById(AreaId::Area_Gym);
        ASSERT_TRUE(gym);
        ASSERT_EQ(gym->BuildState(), BuildingState::Locked) << "the gym is the next area to buy";
    }

    /// The badge once its next once-a-second count has run.
    int Badge() {
        // The extra 0.1 s carries the run past one whole interval, so a count has run since the
        // caller's last change wherever the timer stood.
        session.Run(Game::Management::Interval + 0.1);
        return management->Badge();
    }

    GameTests::GameSession session;
    Game::IdleGameManager* game = nullptr;
    Game::BuildingsController* controller = nullptr;
    Game::Management* management = nullptr;
    Game::Building* gym = nullptr;
};

TEST_F(BuildingsControllerTest, OnlyTheNextAreaInOrderCountsAndNoneWhileItIsBuilt) {
    // The price is inclusive: one short of it offers nothing, the exact amount offers one area.
    game->SetCurrency(gym->UnlockCost() - 1);
    EXPECT_EQ(controller->GetNumberOfUnlockableAreas(), 0);
    EXPECT_FALSE(controller->CanUnlockSomething());

    game->SetCurrency(gym->UnlockCost());
    EXPECT_EQ(controller->GetNumberOfUnlockableAreas(), 1);
    EXPECT_TRUE(controller->CanUnlockSomething());

    // A fortune buys every later area's price many times over, yet they wait for the gym.
    game->SetCurrency(1e9);
    EXPECT_EQ(controller->GetNumberOfUnlockableAreas(), 1);
    EXPECT_EQ(Badge(), 1);

    game->UnlockArea(Template::Name(AreaId::Area_Gym));
    session.Frames(3);
    ASSERT_EQ(gym->BuildState(), BuildingState::Building);
    EXPECT_EQ(controller->GetNumberOfUnlockableAreas(), 0);
    EXPECT_FALSE(controller->CanUnlockSomething());
    EXPECT_EQ(Badge(), 0) << "the badge offers areas that cannot be bought while the gym is built";

    // No money is set again here: what is left of the 1e9 after the gym has to cover the next area
    // for the count to return to 1.
    ASSERT_TRUE(controller->RushBuildingCompletion(*gym));
    session.Frames(3);
    EXPECT_EQ(controller->GetNumberOfUnlockableAreas(), 1) << "the area after the gym";
    EXPECT_EQ(GameTests::FirstError(session.App()), "");
}

TEST_F(BuildingsControllerTest, ARushIsPaidWhenTheGemsCoverItExactly) {
    game->SetCurrency(1e9);
    game->UnlockArea(Template::Name(AreaId::Area_Gym));
    session.Frames(3);
    ASSERT_EQ(gym->BuildState(), BuildingState::Building);
    const int cost = gym->GetRushBuildCost();
    // A cost above zero keeps cost - 1 from going negative and makes the first rush below a real
    // shortfall.
    ASSERT_GT(cost, 0);

    game->SetHardCurrency(cost - 1);
    EXPECT_FALSE(controller->RushBuildingCompletion(*gym));
    EXPECT_EQ(gym->BuildState(), BuildingState::Building);
    // A refused rush must leave both the build and the gems as they were.
    EXPECT_EQ(game->HardCurrency(), cost - 1);

    game->SetHardCurrency(cost);
    EXPECT_TRUE(controller->RushBuildingCompletion(*gym));
    // No frame runs between the rush and this check, so the gym has to be Built by the time the
    // call returns.
    EXPECT_EQ(gym->BuildState(), BuildingState::Built);
    EXPECT_EQ(game->HardCurrency(), 0);
    EXPECT_FALSE(controller->RushBuildingCompletion(*gym)) << "a built area is not rushed twice";
    EXPECT_EQ(GameTests::FirstError(session.App()), "");
}

} // namespace
