// The airfield as authored: its eight hangars, their taxi paths, the two runways and the aircraft
// with their clips. Aircraft are put on the runways as the airfield does and the frames run; no two
// aircraft may come close enough to touch, and every runway must empty again.

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/world/Colliders.h"
#include "engine/world/Navigation.h"
#include "engine/world/SplinePath.h"
#include "game/world/airfield/AirCrew.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/airfield/Runway.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

namespace Game {

namespace {

using Priority = AircraftAnimator::Priority;

// Where the outbound runway lies across the airfield, as the airfield's ground is laid out.
constexpr float OutboundRunwayZ = 292;

class AirfieldTraffic : public ::testing::Test {
protected:
    AirfieldTraffic() {
        app.UseContent(std::filesystem::path(VANTREL_SOURCE_DIR) / "content");
        const Engine::SceneObject* prefab = app.GetResources().LoadTemplate("game/airfield/Airfield");
        EXPECT_NE(prefab, nullptr);
        if (!prefab)
            return;
        airfield = Engine::Instantiate(*prefab, nullptr).GetComponent<Airfield>();
        airfield->CollectRunways();
        inbound = airfield->GetSceneObject().GetComponentInChildren<RunwayInbound>(true);
        outbound = airfield->GetSceneObject().GetComponentInChildren<RunwayOutbound>(true);
        std::vector<Hangar*> found;
        airfield->GetSceneObject().GetComponentsInChildren(found, true);
        hangars = found;
    }
    ~AirfieldTraffic() override {
        for (const auto& error : app.Errors())
            ADD_FAILURE() << error.where << ": " << error.message;
    }

    AircraftAnimator& Aircraft(Hangar& hangar, Priority priority, bool landing) {
        const Engine::SceneObject* prefab =
            app.GetResources().LoadTemplate("game/airfield/Aircraft_" + Name(hangar.AircraftType()));
        EXPECT_NE(prefab, nullptr);
        auto& aircraft = Template::Pool::GetObject<AircraftAnimator>(*prefab, &airfield->GetTransform());
        aircraft.SetQueuePriority(priority);
        aircraft.SetAircraftId(hangar.AircraftType());
        if (landing)
            aircraft.Land(hangar);
        else
            aircraft.TakeOff(hangar);
        return aircraft;
    }

    /// A take-off show of `count` aircraft as the airfield puts it on when the war screen closes:
    /// spread back along the way out from near the line-up, the ones that fall short of the path
    /// waiting at the hangar door.
    void TakeOffShow(Hangar& hangar, int count) {
        for (int i = 0; i < count; ++i)
            outbound->Enqueue(Aircraft(hangar, Priority::Deploy, false),
                              Airfield::FirstTakeOffPosition -
                                  Airfield::TakeOffSpacing * static_cast<float>(i));
    }

    /// The aircraft's body, where its clip or its taxi has put it.
    static glm::vec3 Body(const AircraftAnimator& aircraft) {
        const Engine::Transform* root = aircraft.GetTransform().Find("root");
        return root ? root->Position() : aircraft.GetTransform().Position();
    }

    /// Runs until both runways are empty or `seconds` have passed; answers the smallest distance
    /// seen between two aircraft on the ground (both below 3 m).
    float Run(double seconds) {
        float closest = std::numeric_limits<float>::max();
        for (double time = 0; time < seconds && (inbound->HasTraffic() || outbound->HasTraffic());
             time += Step) {
            app.RunFrame(Step);
            std::vector<const AircraftAnimator*> moving;
            for (const Runway* runway : {static_cast<Runway*>(inbound), static_cast<Runway*>(outbound)})
                for (const auto& aircraft : runway->CurrentAircrafts())
                    if (aircraft && Body(*aircraft).y < 3)
                        moving.push_back(aircraft.Get());
            for (std::size_t a = 0; a < moving.size(); ++a)
                for (std::size_t b = a + 1; b < moving.size(); ++b)
                    closest = std::min(closest, glm::distance(Body(*moving[a]), Body(*moving[b])));
        }
        return closest;
    }

    /// How far a point lies from the hangar's crew door, across the ground.
    static float FromCrewDoor(const Hangar& hangar, glm::vec3 point) {
        const Engine::Transform* door = hangar.GetTransform().Find("CrewEntry");
        const auto* box = door ? door->GetSceneObject().GetComponent<Engine::BoxCollider>() : nullptr;
        if (!box)
            return std::numeric_limits<float>::max();
        const glm::vec3 local = glm::inverse(door->Rotation()) * (point - door->Position()) - box->Centre();
        const glm::vec2 outside{std::max(std::abs(local.x) - box->size.x / 2, 0.0f),
                                std::max(std::abs(local.z) - box->size.z / 2, 0.0f)};
        return glm::length(outside);
    }

    static constexpr double Step = 1.0 / 30;
    // Centres closer than this would put two bodies of the largest aircraft into each other.
    static constexpr float Apart = 14;
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    Airfield* airfield = nullptr;
    RunwayInbound* inbound = nullptr;
    RunwayOutbound* outbound = nullptr;
    std::vector<Hangar*> hangars;
};

TEST_F(AirfieldTraffic, EveryHangarHasPathsFromItsDoorToTheRunways) {
    ASSERT_EQ(hangars.size(), 8u);
    ASSERT_NE(inbound, nullptr);
    ASSERT_NE(outbound, nullptr);
    for (const Hangar* hangar : hangars) {
        SCOPED_TRACE(Name(hangar->AircraftType()));
        ASSERT_NE(hangar->LandingPath(), nullptr);
        ASSERT_NE(hangar->TakeOffPath(), nullptr);
        const glm::vec3 touchdown = inbound->TakeoffPoint()->Position();
        const Engine::SplinePath& first = *hangars.front()->TakeOffPath();
        const glm::vec3 lineup = first.PoseAt(first.Length()).position;
        EXPECT_NEAR(lineup.z, OutboundRunwayZ, 0.5f) << "take-offs roll on the outbound runway";
        EXPECT_LT(glm::distance(hangar->LandingPath()->PoseAt(0).position, touchdown), 0.5f)
            << "a landing taxis on from where its clip ends";
        const float end = hangar->TakeOffPath()->Length();
        EXPECT_LT(glm::distance(hangar->TakeOffPath()->PoseAt(end).position, lineup), 0.5f)
            << "a take-off rolls from the same line-up spot for every hangar";
        const glm::vec3 door = hangar->GetTransform().Position();
        EXPECT_LT(
            glm::distance(hangar->LandingPath()->PoseAt(hangar->LandingPath()->Length()).position, door), 2)
            << "a delivery ends inside its own hangar";
    }
}

TEST_F(AirfieldTraffic, EightDeliveriesAtOnceLandOneByOneAndTaxiInWithoutTouching) {
    ASSERT_EQ(hangars.size(), 8u);
    for (Hangar* hangar : hangars)
        inbound->Enqueue(Aircraft(*hangar, Priority::Delivery, true), 0);
    const float closest = Run(600);
    EXPECT_FALSE(inbound->HasTraffic()) << "the inbound runway emptied";
    EXPECT_GE(closest, Apart);
}

TEST_F(AirfieldTraffic, EachHangarsTakeOffShowTaxisOutInLineWithoutTouching) {
    ASSERT_EQ(hangars.size(), 8u);
    for (Hangar* hangar : hangars) {
        SCOPED_TRACE(Name(hangar->AircraftType()));
        // Five aircraft: four on the path, the fifth from the hangar door once the way is clear.
        TakeOffShow(*hangar, 5);
        const float closest = Run(600);
        EXPECT_FALSE(outbound->HasTraffic()) << "the outbound runway emptied";
        EXPECT_GE(closest, Apart);
    }
}

TEST_F(AirfieldTraffic, DeliveriesWaitWhileATakeOffShowCrossesTheirRunway) {
    ASSERT_EQ(hangars.size(), 8u);
    TakeOffShow(*hangars[7], 5);
    for (Hangar* hangar : hangars)
        inbound->Enqueue(Aircraft(*hangar, Priority::Delivery, true), 0);
    app.RunFrame(Step);
    EXPECT_TRUE(inbound->CurrentAircrafts().empty()) << "nothing lands while aircraft taxi out";
    const float closest = Run(900);
    EXPECT_FALSE(inbound->HasTraffic());
    EXPECT_FALSE(outbound->HasTraffic());
    EXPECT_GE(closest, Apart);
}

TEST_F(AirfieldTraffic, OneTakeOffShowWithEightDeliveriesAndEightReturnsAllClearWithoutTouching) {
    ASSERT_EQ(hangars.size(), 8u);
    TakeOffShow(*hangars[0], 5);
    for (Hangar* hangar : hangars) {
        inbound->Enqueue(Aircraft(*hangar, Priority::Delivery, true), 0);
        inbound->Enqueue(Aircraft(*hangar, Priority::Return, true), 0);
    }
    const float closest = Run(1800);
    EXPECT_FALSE(inbound->HasTraffic()) << "every delivery and return has landed and parked";
    EXPECT_FALSE(outbound->HasTraffic()) << "the whole show has taken off";
    EXPECT_GE(closest, Apart);
}

TEST_F(AirfieldTraffic, AircrewWalkersFromTheBarracksAreTakenInAtEveryHangarsCrewDoor) {
    ASSERT_EQ(hangars.size(), 8u);
    const Engine::SceneObject* scenery =
        app.GetResources().LoadTemplate("game/Scenery"); // the walking ground
    ASSERT_NE(scenery, nullptr);
    Engine::Instantiate(*scenery, nullptr);
    const auto* barracks = airfield->GetSceneObject().GetComponentInChildren<AircrewBarracks>(true);
    ASSERT_NE(barracks, nullptr);
    const Engine::Transform* door = barracks->GetTransform().Find("Door");
    ASSERT_NE(door, nullptr);
    for (Hangar* hangar : hangars) {
        SCOPED_TRACE(Name(hangar->AircraftType()));
        Engine::SceneObject& object = Engine::SceneObject::Create("Crew");
        object.SetActive(false);
        object.SetLayer(Hangar::CharacterLayer);
        object.GetTransform().SetPosition(door->Position());
        object.AddComponent<Engine::NavigationAgent>().SetSpeed(4);
        auto& crew = object.AddComponent<AirCrew>();
        crew.SetDestination(hangar);
        object.SetActive(true);
        app.RunFrame(Step);
        hangar->SetEnabled(true); // as its set-up leaves it: it hears its trigger from then on
        ASSERT_TRUE(hangar->Add(crew));
        // A walker that enters the hangar's trigger 2 m or more from the crew door stands there for
        // good; one that enters it on the brink would be lost to a slower walk or a longer frame.
        for (double time = 0; time < 120 && !crew.SelfDestroying(); time += Step)
            app.RunFrame(Step);
        ASSERT_TRUE(crew.SelfDestroying()) << "the walker stands at " << crew.GetTransform().Position().x
                                           << ", " << crew.GetTransform().Position().z;
        EXPECT_LT(FromCrewDoor(*hangar, crew.GetTransform().Position()), Hangar::CrewReach - 0.5f);
        app.Destroy(object);
    }
}

} // namespace

} // namespace Game
