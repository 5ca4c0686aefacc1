/*
 * Checks how a building shares capacity among its stations, chooses a queue for newcomers, shows
 * its levels and rations activity sounds. Those tests assemble scene objects by hand under a fresh
 * application, mostly keeping an object inactive until it is set up. Fields without a setter are
 * written through StoredField. The remaining tests cover rush prices, construction start times,
 * vehicle speeds and the order of areas; they call plain functions with plain values and need no
 * scene.
 */
#include "game/world/buildings/Building.h"

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/types/Register.h"
#include "game/world/activities/Activity.h"
#include "game/world/activities/VehicleActivity.h"
#include "game/world/buildings/AreaOrder.h"
#include "game/world/buildings/ConstructionKeys.h"
#include "game/world/queues/Queue.h"
#include "support/StoredField.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace BuildingTestParts {

/// Counts how often its object was switched off.
class Probe : public Engine::Component {
    VANTREL_TYPE(Probe, Engine::Component)
public:
    int disabled = 0;
    // Runs each time the object or the component is switched off, so a brief off and on leaves a
    // trace that the final active state would not show.
    void OnDisabled() override { ++disabled; }
};

} // namespace BuildingTestParts

VANTREL_REGISTER(BuildingTestParts::Probe)

namespace {

using Game::Activity;
using Game::Building;
using TestSupport::StoredField;

class BuildingTest : public ::testing::Test {
protected:
    // Returns a reference to an activity held by the scene, so it stays valid for the rest of the
    // test.
    static Activity& Station(const char* name, int required) {
        Engine::SceneObject& object = Engine::SceneObject::Create(name);
        object.SetActive(false);
        Activity& activity = object.AddComponent<Activity>();
        activity.SetNumberOfCharactersRequired(required); // before creation: it decides "solo"
        object.SetActive(true);
        return activity;
    }

    Engine::Application app{std::make_unique<Engine::ManualClock>()};
};

TEST_F(BuildingTest, CapacityGoesOnePerStationThenRoundTheSharedOnes) {
    Activity& solo = Station("Solo", 1);
    Activity& pairA = Station("PairA", 2);
    Activity& pairB = Station("PairB", 2);
    struct Case {
        int capacity;
        int solo, a, b;
    };
    // Capacity 2 stops before the third station, which keeps what it had (here 7).
    for (const Case& c : {Case{5, 1, 2, 2}, Case{6, 1, 3, 2}, Case{3, 1, 1, 1}, Case{2, 1, 1, 7}}) {
        // Set again for every row, so that a station the spread did not reach can be told from one
        // that was given a number.
        pairB.SetNumberOfCharactersRequired(7);
        Building::SpreadCapacity({&solo, &pairA, &pairB}, c.capacity);
        EXPECT_EQ(solo.NumberOfCharactersRequired(), c.solo) << "capacity " << c.capacity;
        EXPECT_EQ(pairA.NumberOfCharactersRequired(), c.a) << "capacity " << c.capacity;
        EXPECT_EQ(pairB.NumberOfCharactersRequired(), c.b) << "capacity " << c.capacity;
    }
}

// An empty queue switches itself off to cost nothing; newcomers must still be sent to it, while a queue
// of a level that is not shown takes nobody.
TEST_F(BuildingTest, AnEmptyQueueThatSleepsIsStillOfferedAndAHiddenOneNever) {
    Engine::SceneObject& hall = Engine::SceneObject::Create("Hall");
    Building& building = hall.AddComponent<Building>();
    const auto queueUnder = [&hall](const char* name, bool shown) -> Game::Queue& {
        Engine::SceneObject& object = Engine::SceneObject::Create(name);
        object.GetTransform().SetParent(&hall.GetTransform(), false);
        Game::Queue& queue = object.AddComponent<Game::Queue>();
        object.SetActive(shown);
        return queue;
    };
    Game::Queue& shown = queueUnder("Shown", true);
    Game::Queue& hidden = queueUnder("Hidden", false);
    hidden.SetSize(9); // more room than the shown one: it would win if it counted
    // Has the building gather its queues, which were added after the building itself.
    building.GetComponents();
    // The test proves nothing unless the queue really sleeps: the component is disabled while its
    // object stays active, and only the object decides whether it is offered.
    ASSERT_FALSE(shown.Enabled());
    // Asked many times over, so that a choice that varies from call to call would show up.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(building.GetAvaliableQueue(), &shown);
    shown.GetSceneObject().SetActive(false);
    building.GetComponents();
    EXPECT_EQ(building.GetAvaliableQueue(), nullptr);
}

TEST_F(BuildingTest, RaisingTheLevelLeavesWhatIsShownRunning) {
    Engine::SceneObject& hall = Engine::SceneObject::Create("Hall");
    hall.SetActive(false);
    std::vector<Game::BuildingLevel> levels(4);
    Engine::SceneObject* pods[4];
    for (int i = 0; i < 4; ++i) {
        pods[i] = &Engine::SceneObject::Create("Pod");
        pods[i]->GetTransform().SetParent(&hall.GetTransform(), false);
        pods[i]->AddComponent<BuildingTestParts::Probe>();
        levels[static_cast<std::size_t>(i)].enableList = {pods[i]};
    }
    Building& building = hall.AddComponent<Building>();
    // Written while the hall is inactive, so the levels are in place when the building wakes. Each
    // level lists only its own pod.
    StoredField<std::vector<Game::BuildingLevel>>(building, "levels") = levels;
    hall.SetActive(true);

    // Levels add up: a higher one keeps the pods of those below it. This call shows pods 0 and 1,
    // and the next adds pod 2.
    building.SetLevel(1, 2);
    EXPECT_TRUE(pods[0]->ActiveSelf() && pods[1]->ActiveSelf());
    EXPECT_FALSE(pods[2]->ActiveSelf() || pods[3]->ActiveSelf());
    // The count is compared with this reading rather than with zero, so switch-offs during the
    // set-up do not matter.
    const int before = pods[0]->GetComponent<BuildingTestParts::Probe>()->disabled;
    building.SetLevel(2, 3);
    EXPECT_TRUE(pods[2]->ActiveSelf());
    EXPECT_FALSE(pods[3]->ActiveSelf());
    EXPECT_EQ(pods[0]->GetComponent<BuildingTestParts::Probe>()->disabled, before)
        << "a shown level is not switched off and on again";
    building.SetLevel(9, 4);
    EXPECT_TRUE(pods[3]->ActiveSelf()) << "a level past the last shows them all";
}

TEST_F(BuildingTest, AnEmptyQueueOfAShownLevelTakesRecruitsAndAHiddenOneNever) {
    Engine::SceneObject& hall = Engine::SceneObject::Create("Hall");
    hall.SetActive(false);
    Engine::SceneObject& shownLevel = Engine::SceneObject::Create("Level1");
    Engine::SceneObject& hiddenLevel = Engine::SceneObject::Create("Level2");
    shownLevel.GetTransform().SetParent(&hall.GetTransform(), false);
    hiddenLevel.GetTransform().SetParent(&hall.GetTransform(), false);
    hiddenLevel.SetActive(false);
    // Each queue sits directly on its level object, so hiding the level hides the queue with it.
    Game::Queue& hidden = hiddenLevel.AddComponent<Game::Queue>();
    Game::Queue& shown = shownLevel.AddComponent<Game::Queue>();
    hidden.SetSize(9);
    shown.SetSize(2);
    Building& building = hall.AddComponent<Building>();
    hall.SetActive(true);

    ASSERT_FALSE(shown.IsLive()) << "an empty queue rests";
    EXPECT_EQ(building.GetAvaliableQueue(), &shown) << "the roomier queue is not shown";
    // The building is not told to gather its queues again, yet the answer changes: whether a queue
    // is shown counts at the time of asking.
    shownLevel.SetActive(false);
    EXPECT_EQ(building.GetAvaliableQueue(), nullptr);
}

TEST_F(BuildingTest, ActivitySoundsAreSpacedAndCapped) {
    Building& building = Engine::SceneObject::Create("Hall").AddComponent<Building>();
    app.RunFrame(1.0 / 60);
    int granted = 0;
    // All eleven requests fall in one frame, so no time passes between them and the spacing rule
    // refuses every one after the first.
    for (int i = 0; i < 11; ++i)
        granted += building.SoundRequest(nullptr) ? 1 : 0;
    EXPECT_EQ(granted, 1) << "two sounds start at least 0.2 s apart";
    // Half a second holds two further gaps of 0.2 s; the third would only be reached at 0.6 s.
    for (int frame = 0; frame < 30; ++frame) { // half a second later: two more
        app.RunFrame(1.0 / 60);
        granted += building.SoundRequest(nullptr) ? 1 : 0;
    }
    EXPECT_EQ(granted, 3);

    Building& crowded = Engine::SceneObject::Create("Loud").AddComponent<Building>();
    // Without a minimum gap every frame may grant a sound, which leaves the cap as the only limit.
    StoredField<float>(crowded, "minSoundInterval") = 0;
    int playing = 0;
    // Twenty frames of 1/240 s last about 0.08 s, so none of the one-second places comes free in
    // between. The first ten requests fill them and the other ten are refused.
    for (int frame = 0; frame < 20; ++frame) {
        app.RunFrame(1.0 / 240); // each grant holds its place for a second
        playing += crowded.SoundRequest(nullptr) ? 1 : 0;
    }
    EXPECT_EQ(playing, 10) << "never more than ten at once";
    // Eighty frames are about 1.33 s, longer than a grant holds its place.
    for (int frame = 0; frame < 80; ++frame)
        app.RunFrame(1.0 / 60);
    EXPECT_TRUE(crowded.SoundRequest(nullptr)) << "a place comes free when its sound is over";
}

TEST(ConstructionKeysTest, RushPricesWholeMinutesUpAndNeverPays) {
    struct Case {
        double remaining;
        int costBase, cost;
    };
    // The price is rounded up, not the minutes: 150 s is 2.5 minutes, and at 2 each that makes 5,
    // where rounding to three minutes first would give 6. One second past a minute already costs
    // the next whole unit. Zero or negative time costs nothing, so a late call cannot pay out.
    for (const Case& c : {Case{150, 2, 5}, Case{60, 1, 1}, Case{61, 1, 2}, Case{0, 3, 0}, Case{-90, 3, 0}})
        EXPECT_EQ(Game::ConstructionKeys::RushCost(c.remaining, c.costBase), c.cost) << c.remaining;
}

TEST(ConstructionKeysTest, StartTimesAreLocalTicksKeptAsText) {
    Engine::ManualClock clock;
    clock.SetUtcSeconds(0);
    clock.SetUtcOffsetSeconds(3600);
    const std::int64_t ticks = Game::ConstructionKeys::LocalTicks(clock);
    // A second counts ten million ticks, and the clock's offset of 3600 s is part of the result.
    EXPECT_EQ(ticks, 621'355'968'000'000'000 + 3600LL * 10'000'000);
    EXPECT_EQ(Game::ConstructionKeys::ParseTicks(std::to_string(ticks)), ticks);
    // The whole text must be a number: "12x" gives 0 and not 12, so a damaged entry reads the same
    // as none.
    EXPECT_EQ(Game::ConstructionKeys::ParseTicks("soon"), 0);
    EXPECT_EQ(Game::ConstructionKeys::ParseTicks("12x"), 0);
    clock.SetUtcSeconds(600);
    // Both times carry the same offset, so it cancels out and only the 600 s remain.
    EXPECT_DOUBLE_EQ(Game::ConstructionKeys::SecondsBetween(ticks, Game::ConstructionKeys::LocalTicks(clock)),
                     600);
    EXPECT_EQ(Game::ConstructionKeys::Built("Area_Gym"), "Area_Gym_built");
    EXPECT_EQ(Game::ConstructionKeys::Time("Area_Gym"), "Area_Gym_time");
}

TEST(VehicleProfileTest, SpeedsUpCruisesAndBrakesWithinTheRun) {
    // Over a run of 10 s, speeding up takes the first 0.1, which is 1 s, and braking starts at
    // 0.8, which leaves 2 s. The cruise lasts the 7 s between, and its speed is (70 - 3.5 - 7) / 7
    // = 8.5. Speed changes evenly at both ends, so it is half at 0.5 s and again at 9 s, the
    // middle of the braking.
    const auto profile = Game::VehicleProfile::For(10, 70, 0.1f, 0.8f);
    EXPECT_FLOAT_EQ(profile.initialTime, 1);
    EXPECT_FLOAT_EQ(profile.finalTime, 2);
    EXPECT_FLOAT_EQ(profile.speed, (70 - 0.05f * 70 - 0.1f * 70) / 7);
    EXPECT_FLOAT_EQ(profile.SpeedAt(0, 10), 0);
    EXPECT_FLOAT_EQ(profile.SpeedAt(0.5f, 10), profile.speed / 2);
    EXPECT_FLOAT_EQ(profile.SpeedAt(5, 10), profile.speed);
    EXPECT_FLOAT_EQ(profile.SpeedAt(9, 10), profile.speed / 2);
    EXPECT_FLOAT_EQ(profile.SpeedAt(10, 10), 0);
}

} // namespace

namespace {

// Every earlier area has to be built, whereas a hangar waits only for the one directly before it.
// The order is judged before the money: with one area missing and a balance of 99 against 100, the
// answer is PreviousLocked and not TooExpensive.
TEST(AreaOrderTest, AnAreaWaitsForEveryEarlierAreaToBeBuilt) {
    using Game::AreaOrder::Answer;
    const std::vector<std::string> areas = {"Area_Simulator", "Area_Gym", "Area_PistolRange"};
    struct Case {
        const char* asked;
        std::vector<std::string> built;
        bool ignoreCost;
        double balance;
        Answer answer;
    };
    // A balance equal to the cost is enough, and ignoreCost lets an area open with nothing in
    // hand. The last row asks for an area that is not in the list: it stays locked whatever is
    // built or paid, and nothing is thrown.
    const Case cases[] = {
        {"Area_Simulator", {}, false, 0, Answer::CanUnlock}, // the first waits for nobody; free
        {"Area_PistolRange",
         {"Area_Gym"},
         false,
         99,
         Answer::PreviousLocked}, // all earlier, not just the last
        {"Area_PistolRange", {"Area_Simulator", "Area_Gym"}, false, 99, Answer::TooExpensive},
        {"Area_PistolRange", {"Area_Simulator", "Area_Gym"}, true, 0, Answer::CanUnlock},
        {"Area_PistolRange", {"Area_Simulator", "Area_Gym"}, false, 100, Answer::CanUnlock},
        {"Area_Firefighting",
         {"Area_Simulator", "Area_Gym", "Area_PistolRange"},
         true,
         1e9,
         Answer::PreviousLocked},
    };
    for (const Case& c : cases) {
        const auto built = [&c](const std::string& area) {
            return std::find(c.built.begin(), c.built.end(), area) != c.built.end();
        };
        // The first area is free and the others cost 100, so balances of 99 and 100 lie on either
        // side of the limit.
        const double cost = std::string(c.asked) == "Area_Simulator" ? 0 : 100;
        EXPECT_EQ(Game::AreaOrder::CanUnlockArea(areas, c.asked, c.ignoreCost, built, c.balance, cost),
                  c.answer)
            << c.asked << " with balance " << c.balance;
    }
}

} // namespace
