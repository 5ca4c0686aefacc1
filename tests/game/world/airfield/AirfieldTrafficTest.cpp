// The airfield as authored: its eight hangars, their taxi paths, the two runways and the aircraft
// with their clips. Aircraft are put on the runways as the airfield does and the frames run; no two
// aircraft may come close enough to touch, and every runway must empty again.

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/world/Colliders.h"
#include "engine/world/ModelRenderer.h"
#include "engine/world/Navigation.h"
#include "engine/world/SplinePath.h"
#include "game/world/airfield/AirCrew.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/airfield/Runway.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <limits>
#include <map>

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

    /// The ground outline of a model at rest: the convex hull of all its parts seen from above, in
    /// the model's own space (x across, z along).
    static std::vector<glm::vec2> GroundHull(const Engine::Model& model) {
        std::vector<glm::mat4> placed(model.nodes.size());
        std::vector<glm::vec2> points;
        for (std::size_t i = 0; i < model.nodes.size(); ++i) {
            const Engine::ModelNode& node = model.nodes[i];
            const glm::mat4 local = glm::translate(glm::mat4(1), node.position) *
                                    glm::mat4_cast(node.rotation) * glm::scale(glm::mat4(1), node.scale);
            placed[i] = node.parent < 0 ? local : placed[static_cast<std::size_t>(node.parent)] * local;
            if (node.mesh)
                for (const glm::vec3& position : node.mesh->positions) {
                    const glm::vec4 at = placed[i] * glm::vec4(position, 1);
                    points.emplace_back(at.x, at.z);
                }
        }
        if (points.size() < 3)
            return points;
        std::sort(points.begin(), points.end(),
                  [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
        const auto turn = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) {
            return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
        };
        std::vector<glm::vec2> hull(2 * points.size());
        std::size_t k = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0)
                --k;
            hull[k++] = points[i];
        }
        for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
            while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0)
                --k;
            hull[k++] = points[i];
        }
        hull.resize(k > 1 ? k - 1 : k);
        return hull;
    }

    /// The aircraft's outline on the ground, turned and placed as its body stands.
    std::vector<glm::vec2> Outline(const AircraftAnimator& aircraft) {
        const Engine::Transform* root = aircraft.GetTransform().Find("root");
        const auto* renderer = root ? root->GetSceneObject().GetComponent<Engine::ModelRenderer>() : nullptr;
        EXPECT_TRUE(renderer && renderer->GetModel()) << "every aircraft shows its model";
        if (!renderer || !renderer->GetModel())
            return {};
        auto [cached, fresh] = hulls.try_emplace(renderer->GetModel());
        if (fresh)
            cached->second = GroundHull(renderer->GetModel()->Get());
        std::vector<glm::vec2> placed;
        for (const glm::vec2 corner : cached->second) {
            const glm::vec3 at = root->Position() + root->Rotation() * glm::vec3(corner.x, 0, corner.y);
            placed.emplace_back(at.x, at.z);
        }
        return placed;
    }

    /// The widest gap between two convex outlines across any of their edges: below zero they overlap.
    static float Clearance(const std::vector<glm::vec2>& a, const std::vector<glm::vec2>& b) {
        float widest = std::numeric_limits<float>::lowest();
        for (const auto* outline : {&a, &b})
            for (std::size_t i = 0; i < outline->size(); ++i) {
                const glm::vec2 edge = (*outline)[(i + 1) % outline->size()] - (*outline)[i];
                if (glm::length(edge) < 1e-5f)
                    continue;
                const glm::vec2 across = glm::normalize(glm::vec2(-edge.y, edge.x));
                const auto span = [across](const std::vector<glm::vec2>& shape) {
                    float low = std::numeric_limits<float>::max(),
                          high = std::numeric_limits<float>::lowest();
                    for (const glm::vec2 corner : shape) {
                        low = std::min(low, glm::dot(corner, across));
                        high = std::max(high, glm::dot(corner, across));
                    }
                    return glm::vec2(low, high);
                };
                const glm::vec2 first = span(a), second = span(b);
                widest = std::max(widest, std::max(second.x - first.y, first.x - second.y));
            }
        return widest;
    }

    /// Runs until both runways are empty or `seconds` have passed; answers the smallest clearance
    /// seen between the outlines of two aircraft on the ground (both below 3 m).
    float Run(double seconds) {
        float closest = std::numeric_limits<float>::max();
        for (double time = 0; time < seconds && (inbound->HasTraffic() || outbound->HasTraffic());
             time += Step) {
            app.RunFrame(Step);
            std::vector<std::vector<glm::vec2>> moving;
            for (const Runway* runway : {static_cast<Runway*>(inbound), static_cast<Runway*>(outbound)})
                for (const auto& aircraft : runway->CurrentAircrafts())
                    if (aircraft && Body(*aircraft).y < 3)
                        moving.push_back(Outline(*aircraft));
            for (std::size_t a = 0; a < moving.size(); ++a)
                for (std::size_t b = a + 1; b < moving.size(); ++b)
                    closest = std::min(closest, Clearance(moving[a], moving[b]));
            for (const Hangar* hangar : hangars)
                doorSeenBusy = doorSeenBusy || hangar->Busy();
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
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    Airfield* airfield = nullptr;
    RunwayInbound* inbound = nullptr;
    RunwayOutbound* outbound = nullptr;
    std::vector<Hangar*> hangars;
    std::map<const Engine::ModelAsset*, std::vector<glm::vec2>> hulls;
    bool doorSeenBusy = false; // some hangar's door was busy with its own aircraft taxiing out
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
    EXPECT_GT(closest, 0) << "two aircraft overlapped on the ground";
}

TEST_F(AirfieldTraffic, EachHangarsTakeOffShowTaxisOutInLineWithoutTouching) {
    ASSERT_EQ(hangars.size(), 8u);
    for (Hangar* hangar : hangars) {
        SCOPED_TRACE(Name(hangar->AircraftType()));
        // Five aircraft: four on the path, the fifth from the hangar door once the way is clear.
        TakeOffShow(*hangar, 5);
        const float closest = Run(600);
        EXPECT_FALSE(outbound->HasTraffic()) << "the outbound runway emptied";
        EXPECT_GT(closest, 0) << "two aircraft overlapped on the ground";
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
    EXPECT_GT(closest, 0) << "two aircraft overlapped on the ground";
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
    EXPECT_GT(closest, 0) << "two aircraft overlapped on the ground";
}

// The game shows one type's take-off at a time; here every hangar's door is watched, so an aircraft
// waits at its door while the one before it is still in the doorway, and all eight hangars deliver
// meanwhile.
TEST_F(AirfieldTraffic, WithTheDoorsWatchedEachTakeOffShowAndEightDeliveriesClearWithoutTouching) {
    ASSERT_EQ(hangars.size(), 8u);
    for (Hangar* hangar : hangars)
        hangar->SetEnabled(true); // as its set-up leaves it: its trigger sets its busy flags
    for (Hangar* hangar : hangars) {
        SCOPED_TRACE(Name(hangar->AircraftType()));
        TakeOffShow(*hangar, 5);
        for (Hangar* delivering : hangars)
            inbound->Enqueue(Aircraft(*delivering, Priority::Delivery, true), 0);
        const float closest = Run(1800);
        EXPECT_FALSE(inbound->HasTraffic()) << "every delivery has landed and parked";
        EXPECT_FALSE(outbound->HasTraffic()) << "the show has taken off";
        EXPECT_GT(closest, 0) << "two aircraft overlapped on the ground";
    }
    EXPECT_TRUE(doorSeenBusy) << "the doors' triggers took part";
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
