// The tutorial against the real war: its conditions read the war's flags and current war, and its
// actions reset the war.

#include "game/tutorial/WarTutorialLink.h"

#include "game/tutorial/TutorialActions.h"
#include "game/tutorial/TutorialConditions.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialFixture.h"
#include "game/war/War.h"
#include "game/war/WarFixture.h"

namespace WarTests {

using namespace Game::Tutorial;

class WarTutorialLinkTest : public WarTest {
protected:
    // The manager comes back already inside the tutorial war; the id has to match the one
    // TwoWarsWithTheTutorialFirst gives its first row.
    WarManager& TutorialWarStarted() {
        WarManager& manager = Start(TwoWarsWithTheTutorialFirst());
        manager.StartWar("war_01_tutorial");
        return manager;
    }
    // Makes a new condition asset for each call, so the answer comes from the controller and the
    // war behind it, not from an asset used before.
    template <typename T>
    bool Verified(TutorialController& controller) {
        return Engine::DataAsset::Create<T>().GetIsVerified(controller);
    }
};

TEST_F(WarTutorialLinkTest, TheConditionsReadTheWarAndTheResetEndsIt) {
    WarManager& manager = TutorialWarStarted();
    TutorialTest::FakeGame game;
    WarTutorialLink link(manager, app);
    Engine::SceneObject& object = Engine::SceneObject::Create("Tutorial");
    auto& controller = object.AddComponent<TutorialController>();
    controller.SetWar(&link);
    controller.Setup(game);
    EXPECT_TRUE(Verified<TutorialConditionFirstWarStarted>(controller));
    EXPECT_FALSE(Verified<TutorialConditionAircraftLost>(controller));
    // The flags are set by hand, without a battle. The aircraft condition was false just before,
    // so it has to read the manager at the time of the call.
    manager.FirstPlaneLost = true;
    manager.FirstWarWon = true;
    EXPECT_TRUE(Verified<TutorialConditionAircraftLost>(controller));
    EXPECT_TRUE(Verified<TutorialConditionWarWon>(controller));
    EXPECT_FALSE(Verified<TutorialConditionWarRackupCollected>(controller));
    Engine::DataAsset::Create<TutorialActionResetCurrentWar>().Execute(controller);
    EXPECT_FALSE(manager.IsInWar());
    EXPECT_FALSE(Verified<TutorialConditionFirstWarStarted>(controller));
    // The controller was given a pointer to link, a local of this test, so its object is destroyed
    // at once, before link goes out of scope.
    app.DestroyImmediate(object);
}

} // namespace WarTests
