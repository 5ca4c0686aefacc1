/*
 * Drives the inbound and outbound runways with one hangar, two straight taxi paths and aircraft
 * taken from the pool. An inbound aircraft is told to land, is enqueued by priority, moves to the
 * current aircraft when the runway lets it down, and drops out of the count at the hangar. Tests
 * either run whole frames or move aircraft by hand and call Step, which shows the spacing rule on
 * its own. The hangar unlock and graduation tests use the fixture for little more than its
 * application.
 */
#include "game/world/airfield/Runway.h"

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/object/SceneObject.h"
#include "engine/world/SplinePath.h"
#include "game/world/airfield/AirCrew.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/airfield/MetaDataStorageIdleHangarsModifier.h"

#include <gtest/gtest.h>

namespace {

using Game::AircraftAnimator;
using Game::AircraftId;
using Priority = AircraftAnimator::Priority;

/// A hangar with straight taxi paths, an inbound runway and an aircraft template (without clips:
/// a landing then taxis from its touchdown at once, a take-off ends at the runway).
class RunwayTest : public ::testing::Test {
protected:
    // The landing path is 60 m long and the take-off path 40 m, both straight along z, so a
    // distance along a path can be read directly as a z position.
    RunwayTest() {
        Engine::SceneObject& paths = Engine::SceneObject::Create("Paths");
        landing = &paths.AddComponent<Engine::SplinePath>();
        landing->SetPoints({{0, 0, 0}, {0, 0, 60}});
        Engine::SceneObject& out = Engine::SceneObject::Create("Out");
        takeOff = &out.AddComponent<Engine::SplinePath>();
        takeOff->SetPoints({{0, 0, 0}, {0, 0, 40}});
        hangar = &Engine::SceneObject::Create("Hangar").AddComponent<Game::Hangar>();
        hangar->SetAircraftType(AircraftId::Invasion1_Para);
        // The take-off path goes first and the landing path second. Both have the same type, so a
        // swap would compile and quietly change the lengths the tests count on.
        hangar->SetPaths(takeOff, landing);
        inbound = &Engine::SceneObject::Create("Inbound").AddComponent<Game::RunwayInbound>();
        outbound = &Engine::SceneObject::Create("Outbound").AddComponent<Game::RunwayOutbound>();
        prefab = &Engine::SceneObject::Create("Aircraft");
        // The template stays switched off, so that it is only a pattern for the pool and never
        // acts as an aircraft itself.
        prefab->SetActive(false);
        prefab->AddComponent<AircraftAnimator>();
    }

    // Hands out an aircraft that is on no runway yet; the test enqueues it. The aircraft id has to
    // be set because the runways count their aircraft by it.
    AircraftAnimator& Aircraft(Priority priority, bool landingState = true) {
        auto& aircraft = Template::Pool::GetObject<AircraftAnimator>(*prefab, nullptr);
        aircraft.SetQueuePriority(priority);
        aircraft.SetAircraftId(AircraftId::Invasion1_Para);
        if (landingState)
            aircraft.Land(*hangar);
        else
            aircraft.TakeOff(*hangar);
        return aircraft;
    }
    // Thirty frames make one second of game time, which is why the loops below write their limits
    // as 30 times a number of seconds.
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            app.RunFrame(1.0 / 30);
    }

    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    Engine::SplinePath* landing = nullptr;
    Engine::SplinePath* takeOff = nullptr;
    Game::Hangar* hangar = nullptr;
    Game::RunwayInbound* inbound = nullptr;
    Game::RunwayOutbound* outbound = nullptr;
    Engine::SceneObject* prefab = nullptr;
};

TEST_F(RunwayTest, HigherPrioritiesGoFirstAndEqualOnesKeepTheirOrder) {
    AircraftAnimator& delivery = Aircraft(Priority::Delivery);
    AircraftAnimator& returning = Aircraft(Priority::Return);
    AircraftAnimator& deployA = Aircraft(Priority::Deploy);
    AircraftAnimator& deployB = Aircraft(Priority::Deploy);
    // They are enqueued in nearly the reverse of the expected order, so the queue has to sort
    // them. No frame runs, so none of them leaves the queue before it is read.
    for (AircraftAnimator* each : {&delivery, &returning, &deployA, &deployB})
        inbound->Enqueue(*each, 0);
    std::vector<AircraftAnimator*> order;
    for (const auto& waiting : inbound->Queue())
        order.push_back(waiting.Get());
    EXPECT_EQ(order, (std::vector<AircraftAnimator*>{&deployA, &deployB, &returning, &delivery}));
    EXPECT_EQ(inbound->GetAircraftCount(AircraftId::Invasion1_Para), 4);

    // Clearing takes out the one waiting aircraft of that priority and leaves the other three.
    inbound->ClearQueue(Priority::Return);
    EXPECT_EQ(inbound->Queue().size(), 3u);
    EXPECT_FALSE(returning.GetSceneObject().ActiveSelf()) << "a cleared aircraft goes back to the pool";
}

TEST_F(RunwayTest, ASecondLandingWaitsUntilTheFirstHasRolledThirtyMetresAndBothReachTheHangar) {
    AircraftAnimator& first = Aircraft(Priority::Delivery);
    AircraftAnimator& second = Aircraft(Priority::Delivery);
    inbound->Enqueue(first, 0);
    inbound->Enqueue(second, 0);
    Frames(2);
    ASSERT_EQ(inbound->CurrentAircrafts().size(), 1u);
    bool waitedForTheRoll = true;
    // The limit of 12 seconds turns a second landing that never comes into a failed assertion
    // instead of an endless loop.
    for (int i = 0; i < 30 * 12 && inbound->CurrentAircrafts().size() < 2; ++i) {
        Frames(1);
        // Looked at in the very frame the second aircraft joins, before the first can roll any
        // further and hide an early start.
        if (inbound->CurrentAircrafts().size() == 2 &&
            first.Distance() < AircraftAnimator::RunwayClearDistance)
            waitedForTheRoll = false;
    }
    EXPECT_TRUE(waitedForTheRoll);
    ASSERT_EQ(inbound->CurrentAircrafts().size(), 2u);
    for (int i = 0; i < 30 * 60 && inbound->GetAircraftCount(AircraftId::Invasion1_Para) > 0; ++i) {
        Frames(1);
        const auto& moving = inbound->CurrentAircrafts();
        // The gap only means something while both are on the path; once the first has reached the
        // hangar there is nobody left to follow.
        if (moving.size() == 2) {
            const float gap = std::abs(moving[0]->Distance() - moving[1]->Distance());
            EXPECT_GT(gap, 8.0f) << "a follower never closes in on the one ahead";
        }
    }
    EXPECT_EQ(inbound->GetAircraftCount(AircraftId::Invasion1_Para), 0) << "both completed at the hangar";
    EXPECT_TRUE(app.Errors().empty());
}

TEST_F(RunwayTest, AnInboundFollowerTooCloseHaltsAndGoesOnOnceTheGapOpens) {
    AircraftAnimator& ahead = Aircraft(Priority::Delivery);
    AircraftAnimator& behind = Aircraft(Priority::Delivery);
    inbound->Enqueue(ahead, 0);
    inbound->Enqueue(behind, 0);
    for (int i = 0; i < 30 * 20 && inbound->CurrentAircrafts().size() < 2; ++i)
        Frames(1);
    ASSERT_EQ(inbound->CurrentAircrafts().size(), 2u);
    // From here the aircraft are moved by hand: the one ahead stands while the follower closes to 8 m.
    for (int i = 0; i < 30 * 20 && ahead.Distance() - behind.Distance() > 8; ++i)
        behind.Move(1.0f / 30);
    inbound->Step();
    EXPECT_TRUE(behind.Pause());
    EXPECT_FALSE(ahead.Pause());
    // Sixty moves are two seconds, during which the follower brakes rather than stopping dead. It
    // rolls a little closer meanwhile, so the gap is still under 10 m afterwards.
    for (int i = 0; i < 60; ++i)
        behind.Move(1.0f / 30);
    EXPECT_FLOAT_EQ(behind.CurrentSpeed(), 0) << "held, it brakes to a halt";
    EXPECT_LT(ahead.Distance() - behind.Distance(), 10);
    // Three seconds of movement by the one ahead open the gap. The hold is lifted by the next
    // Step, not by the movement itself.
    for (int i = 0; i < 90; ++i)
        ahead.Move(1.0f / 30);
    inbound->Step();
    EXPECT_FALSE(behind.Pause()) << "the gap is 10 m or more again";
}

TEST_F(RunwayTest, AShownTakeOffStartsNearTheEndOfItsPathAtTaxiSpeedAndIsGoneWithinMoments) {
    AircraftAnimator& aircraft = Aircraft(Priority::Deploy, false);
    outbound->Enqueue(aircraft, 0.95f);
    // Read before any frame runs: Enqueue itself puts the aircraft at 0.95 of 40 m, which is 38 m,
    // and gives it taxi speed. Only 2 m remain, so the thirty frames below are enough to finish.
    EXPECT_FLOAT_EQ(aircraft.Distance(), 0.95f * takeOff->Length());
    EXPECT_FLOAT_EQ(aircraft.CurrentSpeed(), aircraft.TaxiSpeed());
    EXPECT_NEAR(aircraft.GetTransform().Position().z, 38, 0.5);
    Frames(30);
    EXPECT_EQ(outbound->GetAircraftCount(AircraftId::Invasion1_Para), 0);
}

TEST_F(RunwayTest, HangarsUnlockOnceTheirAreaIsOpenAndTheOneBeforeIsBuilt) {
    using Game::HangarOrder::Answer;
    const std::vector<std::string> rows{"A", "B", "C"};
    std::map<std::string, bool> built{{"A", false}, {"B", false}};
    // The map is captured by reference, so marking B as built later changes the next answer. A
    // name missing from the map reads as not built.
    const auto isBuilt = [&built](const std::string& name) { return built[name]; };
    EXPECT_EQ(Game::HangarOrder::CanUnlockHangar(rows, "C", isBuilt, true, 100, 10), Answer::Locked);
    built["B"] = true;
    EXPECT_EQ(Game::HangarOrder::CanUnlockHangar(rows, "C", isBuilt, true, 100, 10), Answer::CanUnlock)
        << "an unbuilt A does not hold C back";
    // The last two numbers are the balance and the cost: 5 against 10 is too little, while 0
    // against 0 below is enough. A closed area locks even the first, free hangar, and a name
    // outside the rows throws.
    EXPECT_EQ(Game::HangarOrder::CanUnlockHangar(rows, "C", isBuilt, true, 5, 10), Answer::TooExpensive);
    EXPECT_EQ(Game::HangarOrder::CanUnlockHangar(rows, "A", isBuilt, false, 100, 0), Answer::Locked);
    EXPECT_EQ(Game::HangarOrder::CanUnlockHangar(rows, "A", isBuilt, true, 0, 0), Answer::CanUnlock);
    EXPECT_THROW((void)Game::HangarOrder::CanUnlockHangar(rows, "D", isBuilt, true, 0, 0),
                 Engine::KeyNotFoundError);
}

TEST_F(RunwayTest, ABurstOfGraduatesIsThinnedToAFewFlyBys) {
    Engine::SceneObject& flyBy = Engine::SceneObject::Create("FlyBy");
    flyBy.SetActive(false);
    flyBy.AddComponent<Game::GraduationAircraft>();
    auto& hall = Engine::SceneObject::Create("Graduation").AddComponent<Game::GraduationHangar>();
    for (int i = 0; i < 10; ++i)
        hall.SpawnAircraft();
    std::vector<int> left;
    // Of the thirteen checks only those that return true are recorded, each with the planes still
    // to come. Ten requests thus end after two such checks, with 2 left after the first and none
    // after the second.
    for (double t = 0.3; t < 4; t += 0.3)
        if (hall.Check(t))
            left.push_back(hall.PlanesToSpawn());
    EXPECT_EQ(left, (std::vector<int>{2, 0}));
}

} // namespace
