/*
 * Drives training stations through a whole run: recruits are engaged, begin training, the run
 * plays and ends, and the station cools down before it is free again. The fixture builds stations
 * and recruits, and time moves on in frames of 0.1 seconds. Engaging a recruit only reserves a
 * place; the run waits until the recruit's state is `Training`, which the tests set by hand in
 * place of the walk. The last test also puts a station inside a building to measure how the
 * controller's speed-up changes its run.
 */
#include "game/world/activities/Activity.h"

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "game/world/activities/AnimatorActivity.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/characters/Character.h"
#include "support/StoredField.h"

#include <gtest/gtest.h>

namespace {

using Game::Activity;
using Game::Character;
using TestSupport::StoredField;

class ActivityTest : public ::testing::Test {
protected:
    template <typename T = Activity>
    T& Station(int required, bool places = false) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Station");
        // The object stays inactive until the required number and the stored field are set, so the
        // station wakes with its final settings.
        object.SetActive(false);
        T& station = object.AddComponent<T>();
        station.SetNumberOfCharactersRequired(required);
        StoredField<bool>(station, "walkToIndividualActivityPositions") = places;
        object.SetActive(true);
        return station;
    }

    static Character& Recruit() { return Engine::SceneObject::Create("Recruit").AddComponent<Character>(); }
    /// A recruit taken by `station` and come to train at it.
    static Character& Trainee(Activity& station) {
        Character& recruit = Recruit();
        // Engaging comes first, as it would for a recruit who is sent and then arrives; the state
        // change stands for the arrival.
        station.CharacterEngaged(recruit);
        recruit.SetCurrentState(Character::State::Training);
        return recruit;
    }

    void Run(double seconds) {
        // The time is a running sum, so rounding can add a frame: ten steps of 0.1 come to just
        // under 1, and `Run(1.0)` runs 11 frames. The tests leave slack around their limits for
        // this.
        for (double t = 0; t < seconds; t += 0.1)
            app.RunFrame(0.1);
    }

    Engine::Application app{std::make_unique<Engine::ManualClock>()};
};

TEST_F(ActivityTest, ASoloStationIsFullAtOnceAndStartsWhenItsRecruitTrains) {
    Activity& station = Station(1);
    ASSERT_TRUE(station.IsSolo());
    Character& recruit = Recruit();
    // With a single recruit the station hands out its own transform as the place to stand, and is
    // busy from this moment, well before the run starts.
    EXPECT_EQ(station.CharacterEngaged(recruit), &station.GetTransform());
    EXPECT_TRUE(station.Busy());
    Run(0.5);
    EXPECT_FALSE(station.Started()) << "the recruit is still walking there";
    recruit.SetCurrentState(Character::State::Training);
    Run(0.2);
    EXPECT_TRUE(station.Started());
}

TEST_F(ActivityTest, AnEndedStationTakesNobodyForThreeSeconds) {
    Activity& station = Station(1);
    Trainee(station);
    Run(0.2);
    ASSERT_TRUE(station.Started());
    // The extra 0.2 seconds carry the run past its end. From there the station is no longer live
    // but still busy, which is how the cool-down shows.
    Run(station.ActivityDuration() + 0.2);
    EXPECT_FALSE(station.IsLive()) << "the run is over";
    EXPECT_TRUE(station.Busy());
    Run(2.5);
    EXPECT_TRUE(station.Busy());
    // The first wait stops short of the three seconds and this one passes them, so the release is
    // pinned between the two.
    Run(0.7);
    EXPECT_FALSE(station.Busy());
    EXPECT_TRUE(station.CurrentCharacters().empty());
}

TEST_F(ActivityTest, PausingHoldsARunAndItGoesOnFromWhereItStood) {
    Activity& station = Station(1);
    Trainee(station);
    Run(1.0);
    station.Pause(true);
    const float held = station.CurrentTime();
    // Two seconds of frames pass while paused and must add nothing, so the held time is compared
    // as equal, not merely close.
    Run(2.0);
    EXPECT_FLOAT_EQ(station.CurrentTime(), held);
    station.Pause(false);
    Run(1.0);
    EXPECT_GT(station.CurrentTime(), held);
}

TEST_F(ActivityTest, ExtraRecruitsOfAStationWithTooFewPlacesStandAtItsOwnPlace) {
    auto& station = Station<Game::AnimatorActivity>(3, true);
    Engine::Transform& spots = *station.CharacterPosition();
    // The spots are added after the station has become active, so it has to count them when
    // recruits are engaged. Two recruits take the two children in order, and the third falls back
    // to their parent.
    for (int i = 0; i < 2; ++i)
        Engine::SceneObject::Create("Spot").GetTransform().SetParent(&spots, false);
    EXPECT_EQ(station.CharacterEngaged(Recruit()), &spots.Child(0));
    EXPECT_EQ(station.CharacterEngaged(Recruit()), &spots.Child(1));
    EXPECT_EQ(station.CharacterEngaged(Recruit()), &spots);
    EXPECT_TRUE(app.Errors().empty());
}

// The speed-up offer's factor is set on the buildings' controller while its effect runs and put back to
// 1 when it ends: a drill under it takes its time divided by the factor, and its own time after.
TEST_F(ActivityTest, ADrillUnderTheSpeedUpTakesItsTimeDividedByTheFactor) {
    auto& controller = Engine::SceneObject::Create("Buildings").AddComponent<Game::BuildingsController>();
    Engine::SceneObject& hall = Engine::SceneObject::Create("Gym");
    hall.AddComponent<Game::Building>().Setup(controller);
    Engine::SceneObject& object = Engine::SceneObject::Create("Station");
    object.SetActive(false);
    // The station is put under the hall before it becomes active, so that it can find its
    // building. Without one, the controller's factor would have no way to reach it.
    object.GetTransform().SetParent(&hall.GetTransform(), false);
    Activity& station = object.AddComponent<Activity>();
    station.SetNumberOfCharactersRequired(1);
    object.SetActive(true);
    ASSERT_EQ(station.GetBuilding(), hall.GetComponent<Game::Building>());

    double now = 0, startedAt = -1, endedAt = -1;
    // Declared after the times that the handlers write to, so it is destroyed before them.
    Engine::Lifetime watching;
    station.ActivityStarted.Subscribe(watching.Token(), [&] { startedAt = now; });
    station.ActivityEnded.Subscribe(watching.Token(), [&] { endedAt = now; });
    const auto drillSeconds = [&] {
        startedAt = endedAt = -1;
        // Waits out the cool-down of the drill before, for at most 3000 frames or 300 seconds, so
        // a stuck station fails the test instead of hanging it.
        for (int frame = 0; frame < 3000 && station.Busy(); ++frame, now += 0.1)
            app.RunFrame(0.1); // the last drill's recruits leave and the station cools down
        Trainee(station);
        for (int frame = 0; frame < 3000 && endedAt < 0; ++frame, now += 0.1)
            app.RunFrame(0.1);
        // Both times are stamped before `now` moves on, so the offset cancels out. A drill that
        // never ends gives zero or less, which the checks below reject.
        return endedAt - startedAt;
    };
    const double normal = drillSeconds();
    ASSERT_NEAR(normal, 30, 0.25) << "a drill of this building's own time, without a game";
    // The 30 seconds should become 15 and then 10. The margin of 0.25 allows for events landing on
    // frames 0.1 seconds apart.
    for (const float factor : {2.0f, 3.0f}) {
        controller.SetSpeedupMultiplier(factor);
        EXPECT_NEAR(drillSeconds(), normal / factor, 0.25) << "under a speed-up of " << factor;
        // The factor changes only between drills, never during one. Measuring again at 1 shows
        // that no earlier factor lingers in the station.
        controller.SetSpeedupMultiplier(1);
        EXPECT_NEAR(drillSeconds(), normal, 0.25) << "after a speed-up of " << factor << " ended";
    }
    EXPECT_TRUE(app.Errors().empty());
}

} // namespace
