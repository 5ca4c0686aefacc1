/*
 * This test refreshes an entrance several times and checks that an open gate and its booth are
 * never switched off on the way. It builds a hall with three levels of one gate each, puts a
 * counter on each gate and booth, and compares the counts before and after the repeated refreshes.
 */
#include "game/world/entrance/Entrance.h"

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/types/Register.h"
#include "game/world/queues/Queue.h"
#include "support/StoredField.h"

#include <gtest/gtest.h>

namespace EntranceTestParts {

/// Counts how often its object was switched off.
class OffCounter : public Engine::Component {
    VANTREL_TYPE(OffCounter, Engine::Component)
public:
    // A count catches an object that goes off and on again within one call, which a look at its
    // final state would miss.
    int disabled = 0;
    void OnDisabled() override { ++disabled; }
};

} // namespace EntranceTestParts

VANTREL_REGISTER(EntranceTestParts::OffCounter)

namespace {

using EntranceTestParts::OffCounter;
using TestSupport::StoredField;

// A gate-rate purchase refreshes the entrance; the open gates and their booths must keep running.
TEST(EntranceTest, ARefreshLeavesTheOpenGatesAndTheirBoothsRunning) {
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    Engine::SceneObject& hall = Engine::SceneObject::Create("Entrance");
    // The hall stays off until the entrance has its levels, so it does not start with an empty
    // list.
    hall.SetActive(false);
    std::vector<Game::BuildingLevel> levels(3);
    Engine::SceneObject* gates[3];
    Engine::SceneObject* booths[3];
    for (int i = 0; i < 3; ++i) {
        gates[i] = &Engine::SceneObject::Create("Gate");
        gates[i]->GetTransform().SetParent(&hall.GetTransform(), false);
        gates[i]->AddComponent<Game::Queue>();
        gates[i]->AddComponent<OffCounter>();
        // A gate's first child is its express look; its booth comes after.
        Engine::SceneObject::Create("Express").GetTransform().SetParent(&gates[i]->GetTransform(), false);
        booths[i] = &Engine::SceneObject::Create("Booth");
        booths[i]->GetTransform().SetParent(&gates[i]->GetTransform(), false);
        booths[i]->AddComponent<Engine::Animator>();
        booths[i]->AddComponent<OffCounter>();
        // Each level enables just its own gate, so gate i stands for level i.
        levels[static_cast<std::size_t>(i)].enableList = {gates[i]};
    }
    Game::Entrance& entrance = hall.AddComponent<Game::Entrance>();
    // Stored after the loop, when each level already names its gate.
    StoredField<std::vector<Game::BuildingLevel>>(entrance, "levels") = levels;
    hall.SetActive(true);

    entrance.RefreshMetadata(); // without an economy, only the first gate is open
    ASSERT_TRUE(gates[0]->ActiveSelf());
    ASSERT_TRUE(booths[0]->ActiveInHierarchy());
    EXPECT_FALSE(gates[1]->ActiveSelf() || gates[2]->ActiveSelf());
    // Taken after the first refresh, which may itself switch things off while it settles which
    // gates are open.
    const int gateOffs = gates[0]->GetComponent<OffCounter>()->disabled;
    const int boothOffs = booths[0]->GetComponent<OffCounter>()->disabled;
    for (int i = 0; i < 3; ++i)
        entrance.RefreshMetadata();
    EXPECT_TRUE(gates[0]->ActiveSelf());
    EXPECT_FALSE(gates[1]->ActiveSelf() || gates[2]->ActiveSelf());
    // Equal counts over three refreshes mean that the gate was not even off for a moment.
    EXPECT_EQ(gates[0]->GetComponent<OffCounter>()->disabled, gateOffs) << "the open gate was switched off";
    EXPECT_EQ(booths[0]->GetComponent<OffCounter>()->disabled, boothOffs) << "the booth was restarted";
    // The queue on offer must be the one on the open gate, not on a closed one.
    EXPECT_EQ(entrance.GetAvaliableQueue(), gates[0]->GetComponent<Game::Queue>());
}

} // namespace
