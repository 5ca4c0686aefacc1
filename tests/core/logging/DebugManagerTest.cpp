/*
 * Checks the debug switches and the status log that a scene initialiser offers. Switches are added
 * under a path and run by that path or its last part; status facts are written to a handler that
 * exists once the scene has run.
 */
#include "core/logging/DebugManager.h"

#include "core/logging/StatusLoggingManager.h"
#include "core/scenes/SceneFixture.h"

namespace {

class DebugSwitches : public SceneFixture {};

} // namespace

TEST_F(DebugSwitches, EverySceneInitialiserHasADebugManagerWhoseSwitchesRunByPathOrLastName) {
    SceneTest::TestSceneInitialiser& made = Start();
    Torvane::DebugManager* debug = made.GetDebugManager();
    ASSERT_NE(debug, nullptr);
    std::vector<std::string> performed;
    debug->AddOption(
        {{"Game/Upgrade All Areas"}, [&](const std::string& value) { performed.push_back(value); }, {}});
    debug->AddOption({{"Game/Skip Tutorial"}, [&](const std::string&) { performed.push_back("skip"); }, {}});

    // The part after the last slash is enough to find the switch, and the value reaches the action
    // unchanged.
    EXPECT_TRUE(debug->SetOption("Upgrade All Areas", "0.5"));
    EXPECT_TRUE(debug->SetOption("Game/Skip Tutorial", ""));
    EXPECT_FALSE(debug->SetOption("Tutorial", "")) << "a part of a name is not a name";
    EXPECT_FALSE(debug->SetOption("Nothing", ""));
    EXPECT_EQ(performed, (std::vector<std::string>{"0.5", "skip"}));

    // Replacement goes by the full path, so the count stays at 2.
    debug->AddOption({{"Game/Skip Tutorial"}, [&](const std::string&) { performed.push_back("again"); }, {}});
    EXPECT_EQ(debug->Options().size(), 2u) << "a switch of the same name replaces the old one";
    debug->RemoveOption("Game/Skip Tutorial");
    EXPECT_FALSE(debug->SetOption("Skip Tutorial", ""));
}

TEST_F(DebugSwitches, TheStatusLogKeepsFactsOnlyOnceActivated) {
    Torvane::StatusLoggingManager* status = nullptr;
    Start([&](SceneTest::TestSceneInitialiser& self) {
        // The manager is acquired inside the initialiser's callback, and its address is kept for
        // use after Start() returns.
        status = &self.AcquireManager<Torvane::StatusLoggingManager>();
    });
    ASSERT_NE(status, nullptr);
    Frames(2);
    ASSERT_NE(status->Handler(), nullptr);
    status->SetKeyValue("level", "3");
    status->SetKeyValue("gone", "x");
    // A missing value removes the key, so "gone" is absent below rather than empty.
    status->SetKeyValue("gone", std::nullopt);
    status->SetUsername("cadet");
    // Casting to a reference throws std::bad_cast if the handler is of another type, which fails
    // the test.
    const auto& kept = dynamic_cast<const Torvane::DummyStatusLogging&>(*status->Handler());
    EXPECT_EQ(kept.ValuesByKey(), (std::map<std::string, std::string>{{"level", "3"}}));
    EXPECT_EQ(kept.Username(), "cadet");
}
