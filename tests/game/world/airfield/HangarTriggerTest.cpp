// What a hangar's trigger makes of what comes into it, on the hangar as authored: aircraft taxiing out
// set its busy flags, and aircrew walkers that come in by the crew door are taken in.

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/world/Colliders.h"
#include "engine/world/Navigation.h"
#include "game/world/airfield/AirCrew.h"
#include "game/world/airfield/AircraftAnimator.h"
#include "game/world/airfield/Hangar.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

using Game::AircraftAnimator;
using Game::Hangar;

// Places two hangars from the authored content 36 m apart and hands bodies to the trigger methods
// directly, so no test depends on physics noticing an overlap.
class HangarTrigger : public ::testing::Test {
protected:
    // The content root has to be set before Made can load the hangar template, and the ground
    // exists before any walker is put on it.
    HangarTrigger() {
        app.UseContent(std::filesystem::path(VANTREL_SOURCE_DIR) / "content");
        Engine::SceneObject::Create("Ground").AddComponent<Engine::NavigationSurface>();
        own = &Made("Own", {0, 0, 0});
        other = &Made("Other", {36, 0, 0});
    }

    Hangar& Made(const char* name, glm::vec3 at) {
        const Engine::SceneObject* prefab = app.GetResources().LoadTemplate("game/airfield/Hangar");
        EXPECT_NE(prefab, nullptr);
        Engine::SceneObject& made = Engine::Instantiate(*prefab, nullptr);
        made.SetName(name);
        made.GetTransform().SetPosition(at);
        return *made.GetComponent<Hangar>();
    }

    Engine::Collider& Aircraft(Hangar& target, bool takingOff, int layer) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Aircraft");
        // The object stays inactive until its layer, collider and animator are in place, so that
        // activation finds it complete. TakeOff or Land comes after that and ties the aircraft to
        // its target hangar.
        object.SetActive(false);
        object.SetLayer(layer);
        object.AddComponent<Engine::CapsuleCollider>();
        auto& aircraft = object.AddComponent<AircraftAnimator>();
        object.SetActive(true);
        if (takingOff)
            aircraft.TakeOff(target);
        else
            aircraft.Land(target);
        return *object.GetComponent<Engine::Collider>();
    }

    // The position is set before activation, so the walker begins where the case wants it. The
    // frame at the end must run before a caller fetches the walker's collider, because the body
    // only exists after its start.
    Game::AirCrew& Walker(glm::vec3 at) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Crew");
        object.SetActive(false);
        object.SetLayer(Hangar::CharacterLayer);
        object.GetTransform().SetPosition(at);
        object.AddComponent<Engine::NavigationAgent>();
        auto& crew = object.AddComponent<Game::AirCrew>();
        object.SetActive(true);
        app.RunFrame(1.0 / 30); // its start gives it its body
        return crew;
    }

    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    // Both hangars belong to the scene; these pointers only refer to them and are not deleted
    // here.
    Hangar* own = nullptr;
    Hangar* other = nullptr;
};

TEST_F(HangarTrigger, AircraftTaxiingOutSetTheFlagOfTheirOwnHangarOrOfTheHangarTheyPass) {
    ASSERT_TRUE(own && other);
    struct Case {
        const char* what;
        Hangar* target;
        bool takingOff;
        int layer;
        bool busy, areaBusy;
    };
    // The same hangar is asked in every row. A take-off aimed at it sets Busy, one aimed at the
    // other hangar sets HangarAreaBusy, and a landing or a body on another layer sets neither.
    for (const Case& each :
         {Case{"its own take-off", own, true, Hangar::AircraftLayer, true, false},
          Case{"another's take-off", other, true, Hangar::AircraftLayer, false, true},
          Case{"a landing", own, false, Hangar::AircraftLayer, false, false},
          Case{"a body off the aircraft layer", own, true, Hangar::CharacterLayer, false, false}}) {
        SCOPED_TRACE(each.what);
        Engine::Collider& body = Aircraft(*each.target, each.takingOff, each.layer);
        own->OnTriggerEntered(body);
        EXPECT_EQ(own->Busy(), each.busy);
        EXPECT_EQ(own->HangarAreaBusy(), each.areaBusy);
        // The exit must clear what the entry set, or the flag would carry over into the next row,
        // which uses the same hangar.
        own->OnTriggerExited(body);
        EXPECT_FALSE(own->Busy());
        EXPECT_FALSE(own->HangarAreaBusy());
    }
}

TEST_F(HangarTrigger, AWalkerIsTakenInOnlyWithinTwoMetresOfTheCrewDoorWhateverItsHeightOrDestination) {
    ASSERT_TRUE(own);
    // The crew door is a box 24 m wide and 2 m deep whose back edge lies 14 m behind the hangar's
    // centre; a turned hangar turns its door with it.
    struct Case {
        const char* where;
        glm::vec3 local;
        bool takenIn;
    };
    // In hangar space the door spans x from -12 to 12 and z from -14 to -12, and the distance is
    // measured flat to that box. The corner case is 1.5 m off on both axes, about 2.12 m in all,
    // so it stays out although each axis alone would pass. The walker 5 m up still counts as 1.5 m
    // away.
    const std::vector<Case> cases{{"1.5 m behind the door", {0, 0, -15.5f}, true},
                                  {"2.5 m behind it", {0, 0, -16.5f}, false},
                                  {"1.5 m beside its end", {13.5f, 0, -13}, true},
                                  {"1.5 m behind, 5 m up", {0, 5, -15.5f}, true},
                                  {"past the corner, 1.5 m each way", {13.5f, 0, -15.5f}, false}};
    // Turned by 90 degrees, the walker behind the door stands at x -15.5, z 0. Measured against an
    // unturned door it would be far outside, so the row passes only if the door turns with the
    // hangar.
    for (float turn : {0.0f, 90.0f}) {
        const glm::quat rotation = glm::angleAxis(glm::radians(turn), glm::vec3{0, 1, 0});
        own->GetTransform().SetRotation(rotation);
        for (const Case& each : cases) {
            SCOPED_TRACE(std::string(each.where) + ", turned " + std::to_string(turn));
            Game::AirCrew& crew = Walker(own->GetTransform().Position() + rotation * each.local);
            crew.SetDestination(other); // the walker's destination plays no part at the door
            own->OnTriggerEntered(*crew.GetComponent<Engine::Collider>());
            // No frame runs between the entry and this check, so the walker has to be marked
            // within the call itself.
            EXPECT_EQ(crew.SelfDestroying(), each.takenIn);
        }
    }
}

} // namespace
