/*
 * Plays a whole run of the scene system from content on disk: the first scene starts, goes through
 * its asset phase, and is then replaced by a second scene. Managers, initialisers and
 * notifications write lines into one shared journal, and the test compares that journal as a whole
 * after each phase. Because complete lists are compared, a step that is missing, doubled or out of
 * order fails the test.
 */
#include "core/CoreTestApp.h"
#include "core/scenes/SceneTestTypes.h"
#include "engine/content/Resources.h"
#include "engine/object/Scene.h"

#include <algorithm>

namespace {

using SceneTest::FirstInitialiser;
using SceneTest::Journal;
using SceneTest::Loading;
using Strings = std::vector<std::string>;

/// The content of tests/core/content/scenechange: a first scene whose initialiser acquires a manager
/// from its "Managers" template and a plain one, and a second scene whose initialiser takes the first over.
class SceneChangeApplication : public CoreTest {
protected:
    // The journal is shared by all tests in the program, so lines left by an earlier one must go
    // before this application starts.
    SceneChangeApplication() {
        Journal().clear();
        app.UseContent(VANTREL_SOURCE_DIR "/tests/core/content/scenechange");
    }

    /// Runs frames until the line is in the journal; false after `limit` frames.
    bool RunUntil(const std::string& line, int limit = 20) {
        // The journal is searched before each frame, so a line that is already there costs no
        // frame.
        for (int frame = 0; frame < limit; ++frame) {
            if (std::find(Journal().begin(), Journal().end(), line) != Journal().end())
                return true;
            Frame();
        }
        return false;
    }
    // Empties the journal while handing it over, so the next comparison sees only what came
    // afterwards.
    static Strings Take() { return std::exchange(Journal(), {}); }
    [[nodiscard]] bool IsLoaded(const std::string& sceneName) const {
        const auto& scenes = app.Scenes();
        return std::any_of(scenes.begin(), scenes.end(),
                           [&](Engine::Scene* scene) { return scene->Name() == sceneName; });
    }
};

} // namespace

TEST_F(SceneChangeApplication, ManagersGoThroughTheAssetPhaseAndASceneChangeWithEveryStepNotified) {
    app.SetActiveScene(app.GetResources().LoadScene("First"));
    ASSERT_TRUE(RunUntil("First:loading complete"));
    // The asset scene is active while its managers are told of it. The note for Panel comes last,
    // after the initialiser has already reported completion.
    EXPECT_EQ(Take(), (Strings{
                          "Loading:activate first",
                          "Plain:activate first",
                          "First:activate",
                          "note:before load scene assets",
                          "Loading:load scene assets",
                          "Plain:load scene assets",
                          "note:load scene assets",
                          "Loading:asset scene loaded FirstAssets, active FirstAssets",
                          "Plain:asset scene loaded FirstAssets, active FirstAssets",
                          "note:asset scene loaded FirstAssets",
                          "note:scene loaded FirstAssets",
                          "Loading:loaded Fast",
                          "Loading:panel Panel",
                          "note:load scene assets complete",
                          "note:transition '' to First",
                          "Loading:asset loading complete FirstAssets",
                          "Plain:asset loading complete FirstAssets",
                          "First:loading complete",
                          "note:scene loaded Panel",
                      }));
    // The scene manager is reached through the initialiser component. Scenes without a root of
    // that name are passed over, as are roots without the component.
    Torvane::SceneManager* scenes = nullptr;
    for (Engine::Scene* scene : app.Scenes())
        if (Engine::SceneObject* root = scene->FindRoot("Initialiser"))
            if (auto* initialiser = root->GetComponent<FirstInitialiser>()) {
                // Kept beyond the scene change: the same manager is asked again after Second has
                // taken over, so it must outlive the scene it was found in.
                scenes = initialiser->GetSceneManager();
                EXPECT_EQ(initialiser->DefaultGameSceneName(), "Second"); // a stored field, from the scene
                EXPECT_EQ(initialiser->GetManager<Loading>()->GetSceneObject().Name(), "Loading");
                EXPECT_EQ(initialiser->GetManager<Loading>()->loaded->speed, 4.5);
            }
    ASSERT_NE(scenes, nullptr);
    EXPECT_EQ(scenes->FirstSceneName(), "First");
    EXPECT_EQ(scenes->CurrentState(), Torvane::SceneManager::State::Idle);

    // Only starts the change. The state switches at once, before any frame has run, and the
    // loading itself happens in the frames that follow.
    scenes->LoadScene("Second");
    EXPECT_EQ(scenes->CurrentState(), Torvane::SceneManager::State::LoadingScene);
    EXPECT_TRUE(scenes->IsManagedSceneLoad("Second"));
    // Stops in the middle of the takeover, when both main scenes are loaded, so that the checks
    // below can look at this moment.
    ASSERT_TRUE(RunUntil("Second:activate, beside First"));
    // The additive scenes that were not kept went at the takeover's activation.
    EXPECT_FALSE(IsLoaded("FirstAssets"));
    // Panel is gone only for now: the asset phase of Second loads it again, as the last check of
    // the test confirms.
    EXPECT_FALSE(IsLoaded("Panel"));
    ASSERT_TRUE(RunUntil("Second:loading complete"));
    // The old scene leaves between the takeover and the end of the new asset phase.
    EXPECT_FALSE(IsLoaded("First"));
    // Loading is carried over and activated again, while Plain is shut down and writes nothing
    // more. This time Second stays active when its asset scene arrives, unlike FirstAssets in the
    // first phase.
    EXPECT_EQ(Take(), (Strings{
                          "note:scene loaded Second",
                          "Loading:deactivate",
                          "Plain:deactivate",
                          "note:asset scene unloaded FirstAssets",
                          "Loading:activate again",
                          "Plain:shutdown",
                          "Second:activate, beside First",
                          "note:before load scene assets",
                          "Loading:load scene assets",
                          "note:load scene assets",
                          "Loading:asset scene loaded SecondAssets, active Second",
                          "note:asset scene loaded SecondAssets",
                          "note:scene loaded SecondAssets",
                          "Loading:loaded Fast",
                          "Loading:panel Panel",
                          "note:load scene assets complete",
                          "note:transition 'First' to Second",
                          "Loading:asset loading complete SecondAssets",
                          "Second:loading complete",
                          "note:scene loaded Panel",
                      }));
    EXPECT_EQ(scenes->CurrentState(), Torvane::SceneManager::State::Idle);
    // Compares addresses, so the manager and the application must agree on the same scene object
    // and not just on its name.
    EXPECT_EQ(&app.ActiveScene(), scenes->CurrentScene());
    EXPECT_EQ(app.ActiveScene().Name(), "Second");
    EXPECT_TRUE(IsLoaded("Panel"));
}
