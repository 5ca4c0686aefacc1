// A crowd at the gates brings the express check-in offer forward; queues elsewhere do not.

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/world/Navigation.h"
#include "game/offers/AdsController.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/characters/Character.h"
#include "game/world/queues/Queue.h"
#include "idle/support/IdleManagerFixture.h"

namespace {

using Kind = Game::AdsController::Kind;

// Builds the smallest base in which a queue can report to the offers: one building, one queue, one
// offers controller. Both tests call Launch and then Place; the sheets are added in the
// constructor, ahead of both.
class CrowdReportTest : public IdleTest::IdleManagerFixture {
protected:
    CrowdReportTest() {
        AddSheet("MetaDataStorageIdleRewardedVideo", "type,offerDuration,duration,lockout,multiplier\n"
                                                     "RecruitsCargo,30,0,120,20\n"
                                                     "ActivitySpeedup,30,120,180,2\n"
                                                     "ExpressCheckIn,30,120,180,1\n"
                                                     "Helicopter,30,0,240,300\n"
                                                     "CrateSoft,30,0,180,180\n");
        AddSheet("MetaDataStorageIdleAreasModifier", "areaId,cost,productCurve,productValueMultiplier\n"
                                                     "Area_Simulator,0,Product,1\n"
                                                     "Entrance,0,Product,1\n");
    }

    /// A base of one queue in front of a building of the area, with the world offers beside it.
    Game::Queue& Place(Template::AreaId area) {
        Engine::SceneObject::Create("Ground").AddComponent<Engine::NavigationSurface>();
        ads = &Engine::SceneObject::Create("Offers").AddComponent<Game::AdsController>();
        ads->Setup(*manager, nullptr, nullptr, nullptr);
        // Together with SetGameManager below this links the queue to the offers: the queue is
        // given the buildings controller, that one the manager, and the manager the offers.
        manager->SetAdsController(ads);
        auto& controller = Engine::SceneObject::Create("Buildings").AddComponent<Game::BuildingsController>();
        controller.SetGameManager(manager);
        Engine::SceneObject& site = Engine::SceneObject::Create("Site");
        // The site stays inactive until the area is set and the queue added, so neither component
        // becomes active while the other half is missing.
        site.SetActive(false);
        // The area is written through the reflected field. The name must match, as the result of
        // FindField is used unchecked, and the cast must match the field's real type, which the
        // compiler cannot verify.
        auto& building = site.AddComponent<Game::Building>();
        *static_cast<Template::AreaId*>(
            building.Type().FindField("areaId")->address(static_cast<Engine::Object*>(&building))) = area;
        auto& queue = site.AddComponent<Game::Queue>();
        site.SetActive(true);
        queue.SetUp(building, controller);
        building.Setup(controller);
        // Five places are enough for the largest crowd in these tests, four walkers.
        queue.SetSize(5);
        queue.SetOnWaitDone(
            {[](Game::Queue&, Engine::Ref<Game::Character>&) { return false; }}); // nobody leaves
        return queue;
    }

    // Sends walkers into the queue and runs frames until none is still on the way. They start side
    // by side, one unit apart, and each is inactive until its agent and character are in place.
    void Arrive(Game::Queue& queue, int count) {
        for (int i = 0; i < count; ++i) {
            Engine::SceneObject& object = Engine::SceneObject::Create("Walker");
            object.SetActive(false);
            object.GetTransform().SetPosition({static_cast<float>(i), 0, 9});
            object.AddComponent<Engine::NavigationAgent>().SetSpeed(4);
            auto& walker = object.AddComponent<Game::Character>();
            object.SetActive(true);
            walker.JoinQueue(queue);
        }
        // The condition amounts to "someone is still walking in". The limit of 1200 frames keeps a
        // stuck walker from hanging the test; the callers' checks of Count then show that it never
        // arrived.
        for (int frame = 0; frame < 60 * 20 && queue.Count() + queue.WalkingInCount() > queue.Count();
             ++frame)
            Frames(1);
    }

    // The time left until the next express check-in offer, on the controller's own clock; zero or
    // less means it is due. Place has to run first, as neither pointer is checked.
    [[nodiscard]] float DueIn() {
        const Game::AdsController::Offer* offer = ads->GetOffer(Kind::ExpressCheckIn);
        return offer->nextOfferTime - ads->TotalTime();
    }

    // Not owned here: it points to the component that Place creates and is null before that.
    Game::AdsController* ads = nullptr;
};

TEST_F(CrowdReportTest, TheThirdInLineAtTheGatesBringsTheExpressCheckInForward) {
    Launch();
    Game::Queue& queue = Place(Template::AreaId::Entrance);
    // Without a long wait at the start, the offer could fall due by itself and the test would
    // prove nothing.
    ASSERT_GE(DueIn(), 10) << "at first the offer is a while away";
    Arrive(queue, 2);
    ASSERT_EQ(queue.Count(), 2);
    // The bound is looser than the 10 above to leave room for time passing while the two walk in.
    EXPECT_GE(DueIn(), 5) << "two in line are no crowd";
    Arrive(queue, 1);
    ASSERT_EQ(queue.Count(), 3);
    // The third arrival moves the offer to the present instead of merely shortening the wait.
    EXPECT_LE(DueIn(), 0.1f);
    EXPECT_TRUE(ads->GetOffer(Kind::ExpressCheckIn)->CanShow());
}

TEST_F(CrowdReportTest, ACrowdAtATrainingAreaOffersNothing) {
    Launch();
    Game::Queue& queue = Place(Template::AreaId::Area_Simulator);
    // Taken before anyone arrives, so the check at the end compares with this wait and not with a
    // fixed number.
    const float before = DueIn();
    Arrive(queue, 4);
    ASSERT_EQ(queue.Count(), 4);
    // Four in line are one more than was enough at the entrance, yet the wait may shrink by no
    // more than 1.
    EXPECT_GE(DueIn(), before - 1);
}

} // namespace
