/*
 * Steps a test initialiser through the asset phase frame by frame, then reads the shared journal
 * and the initialiser's own records to see how the phase ended. The cases are an asset scene that
 * cannot be loaded, a new scene change made from the completion callback, a manager hook that
 * throws, and calls that the initialiser's own scene refuses.
 */
#include "core/scenes/SceneFixture.h"

namespace {

using SceneTest::Journal;
using SceneTest::Loading;

class AssetPhase : public SceneFixture {};

} // namespace

TEST_F(AssetPhase, AnAssetSceneThatCannotBeLoadedStillEndsThePhaseWithNoScene) {
    SceneTest::TestSceneInitialiser& made =
        Create([](SceneTest::TestSceneInitialiser& self) { self.AcquireManager<Loading>(); });
    made.SetAssetSceneName("Nowhere");
    ASSERT_TRUE(RunUntilJournal("Main:loading complete"));
    const Strings journal = Journal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Loading:asset loading complete (none)"), 1);
    for (const std::string& line : journal)
        EXPECT_EQ(line.find("asset scene loaded"), std::string::npos) << line;
    EXPECT_EQ(made.AssetScene(), nullptr);
}

TEST_F(AssetPhase, TheManagerIsIdleWhenLoadingCompletesSoTheNextChangeMayStartThere) {
    SceneTest::TestSceneInitialiser& made = Create();
    // Runs inside OnLoadingComplete, directly after its journal line. LoadScene throws while a
    // change is in progress, so reaching "Next" shows the manager was already idle at that point.
    made.onLoadingComplete = [&] { made.GetSceneManager()->LoadScene("Next"); };
    ASSERT_TRUE(RunUntilJournal("Next:loading complete"));
    EXPECT_EQ(app.ActiveScene().Name(), "Next");
}

TEST_F(AssetPhase, AManagerHookThatThrowsIsToldToTheInitialiserAndPassedOn) {
    SceneTest::TestSceneInitialiser& made = Create([](SceneTest::TestSceneInitialiser& self) {
        self.AcquireManager<Loading>().onLoadSceneAssets = [](Torvane::IAssetHandle&) {
            throw Engine::InvalidOperationError("hook broke");
        };
    });
    Frames(3);
    // One throw must show up in both places: OnInitialisationException stores the message in
    // `handled`, and the error is also among those TakeErrors returns.
    EXPECT_EQ(made.handled, (Strings{"hook broke"}));
    EXPECT_EQ(TakeErrors(), (Strings{"hook broke"}));
    // The handle was made before the hooks, so the phase still ends.
    ASSERT_TRUE(RunUntilJournal("Main:loading complete"));
}

TEST_F(AssetPhase, TheInitialiserSceneCannotBeUnloadedKeptOrSwitchedOff) {
    SceneTest::TestSceneInitialiser& made = Start();
    Torvane::IScene& own = made.GetScene();
    EXPECT_EQ(own.Name(), "Main");
    struct Case {
        const char* expected;
        std::function<void()> call;
    };
    for (const Case& each :
         {Case{"Cannot manually unload an initialiser scene", [&] { own.Unload(false); }},
          Case{"Persist not implemented on initialiser scene", [&] { own.Persist(); }},
          Case{"Enable not implemented on initialiser scene", [&] { own.SetActive(false); }}}) {
        try {
            // Has to throw; the line after it is reached only when the call wrongly succeeds.
            each.call();
            ADD_FAILURE() << each.expected;
        } catch (const Engine::Error& error) {
            EXPECT_EQ(std::string(error.what()), each.expected);
        }
    }
    Engine::SceneObject& object = own.CreateSceneObject("Extra");
    // A null parent means the object was made as a root.
    EXPECT_EQ(object.GetTransform().Parent(), nullptr);
    EXPECT_EQ(object.GetScene().Name(), "Main");
}
