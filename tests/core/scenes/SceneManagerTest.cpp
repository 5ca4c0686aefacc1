/*
 * Checks the scene manager's states, load queue and handles by issuing requests between frames and
 * looking at what has happened after each step. Additive loads report into the fixture's `log`,
 * while the initialiser and the Loading manager write to the shared journal, so both orders can be
 * compared from outside. Additive requests wait behind one another; a scene change is refused
 * while another is running and, when it takes over, removes additive scenes that were not
 * persisted.
 */
#include "core/scenes/SceneFixture.h"
#include "core/scenes/SceneNotifications.h"

namespace {

using Torvane::IScene;
using Torvane::SceneManager;
using State = Torvane::SceneManager::State;
using SceneState = Torvane::SceneManager::Scene::State;

class SceneLoading : public SceneFixture {
protected:
    /// An additive load that writes its completion (or cancellation) into `log`.
    std::shared_ptr<SceneManager::ISceneLoadHandle> Additive(const std::string& name,
                                                             bool synchronous = false) {
        // The completion callback also runs for a load that fails, then with a null scene. A
        // cancelled load gets the second callback instead, so one request adds one line to `log`.
        return Scenes().LoadSceneAdditive(
            name, synchronous,
            [this, name](std::shared_ptr<IScene> scene) {
                log.push_back(name + " " + (scene ? "loaded" : "failed"));
            },
            [this, name] { log.push_back(name + " cancelled"); });
    }
    static SceneManager::Scene& AsScene(const std::shared_ptr<SceneManager::ISceneLoadHandle>& handle) {
        // A cast to a reference throws std::bad_cast if the handle is of another type, so a wrong
        // handle ends the test instead of giving a null to check.
        return dynamic_cast<SceneManager::Scene&>(*handle);
    }
    Strings log;
};

} // namespace

TEST_F(SceneLoading, TheFirstAssetPhaseRunsOnceWhenTheManagerStarts) {
    Create([](SceneTest::TestSceneInitialiser& self) { self.AcquireManager<SceneTest::Loading>(); });
    ASSERT_TRUE(RunUntilJournal("Main:loading complete"));
    EXPECT_EQ(Scenes().FirstSceneName(), "Main");
    EXPECT_EQ(Scenes().CurrentState(), State::Idle);
    EXPECT_FALSE(Scenes().Busy());
    // Takes the lines and leaves the journal empty, so that the check after five more frames sees
    // nothing but what was written later.
    const Strings journal = std::exchange(SceneTest::Journal(), {});
    // Nothing ran before the first phase, so the note names no previous scene.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "note:transition '' to Main"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "note:load scene assets complete"), 1);
    // Without an asset scene the managers get neither of the later hooks.
    EXPECT_EQ(
        std::count_if(journal.begin(), journal.end(),
                      [](const std::string& line) { return line.find("asset scene loaded") != line.npos; }),
        0);
    Frames(5);
    EXPECT_TRUE(SceneTest::Journal().empty());
}

TEST_F(SceneLoading, APrepareStepThatReportsFalseDropsTheLoadStep) {
    std::function<void(bool)> held;
    SceneTest::TestSceneInitialiser& made =
        Create([](SceneTest::TestSceneInitialiser& self) { self.AcquireManager<SceneTest::Loading>(); });
    // Keeping the callback instead of calling it holds the manager in PreparingLoad for as long as
    // the test likes; the test then gives the answer itself.
    made.prepare = [&](std::function<void(bool)> callback) { held = std::move(callback); };
    Frames(3);
    ASSERT_TRUE(held);
    EXPECT_EQ(Scenes().CurrentState(), State::PreparingLoad);
    // The state is back to Idle when this call returns, with no frame in between. The frames that
    // follow show that the load step was dropped and not merely delayed: Loading, which listens
    // for the asset notifications, writes no "note:" line.
    held(false);
    EXPECT_EQ(Scenes().CurrentState(), State::Idle);
    Frames(3);
    for (const std::string& line : SceneTest::Journal())
        EXPECT_FALSE(line.starts_with("note:")) << line;
}

TEST_F(SceneLoading, ActionsAreInstalledOnlyFromTheInitialiseStepAndOnce) {
    std::vector<std::string> messages;
    Start([&](SceneTest::TestSceneInitialiser& self) {
        try {
            // Fails although this is the initialise step, because an action is already in place by
            // the time the callback runs. The two calls after Start fail for another reason: the
            // step is over.
            self.GetSceneManager()->SetLoadAssetsAction([](std::function<void()>) {});
        } catch (const Engine::InvalidOperationError& error) {
            messages.emplace_back(error.what());
        }
    });
    for (auto install : {std::function<void()>([&] { Scenes().SetPrepareLoadAssetsAction({}); }),
                         std::function<void()>([&] { Scenes().SetLoadAssetsAction({}); })}) {
        try {
            install();
        } catch (const Engine::InvalidOperationError& error) {
            messages.emplace_back(error.what());
        }
    }
    EXPECT_EQ(messages, (Strings{"LoadAssets action has already been assigned",
                                 "PrepareLoadAssetsAction can only be assigned from Initialiser.OnInitialise",
                                 "LoadAssetsAction can only be assigned from Initialiser.OnInitialise"}));
}

TEST_F(SceneLoading, AdditiveLoadsRunOneAtATimeInRequestOrder) {
    Start();
    auto panel = Additive("Panel");
    auto other = Additive("Other");
    // Asking for a synchronous load does not let it jump the queue: after the first frame `log`
    // still holds nothing but Panel.
    auto third = Additive("Third", true);
    EXPECT_TRUE(Scenes().IsManagedSceneLoad("Other"));
    EXPECT_THROW(Additive("Other"), Engine::DuplicateKeyError); // one queued request per name
    Frame();
    EXPECT_EQ(log, (Strings{"Panel loaded"}));
    EXPECT_FALSE(IsLoaded("Other")); // not started before the first completed
    Frames(3);
    EXPECT_EQ(log, (Strings{"Panel loaded", "Other loaded", "Third loaded"}));
    EXPECT_EQ(AsScene(third).GetState(), SceneState::Loaded);
    EXPECT_EQ(AsScene(third).RootSceneObjectList().front()->Name(), "ThirdRoot");
    EXPECT_FALSE(Scenes().IsManagedSceneLoad("Other"));
    // An unknown name is not refused here as it is by LoadScene, which throws. The request is
    // accepted and the failure arrives later, as a null scene in the callback and as the Failed
    // state on the handle.
    auto missing = Additive("Missing");
    Frames(2);
    EXPECT_EQ(log.back(), "Missing failed");
    EXPECT_EQ(AsScene(missing).GetState(), SceneState::Failed);
}

TEST_F(SceneLoading, CancellingTheRunningLoadStartsTheNextAtOnceAndUnloadsTheCancelledScene) {
    Start();
    auto panel = Additive("Panel");
    auto other = Additive("Other");
    EXPECT_TRUE(panel->Cancel());
    // The second call finds the load already cancelled, returns false and does not run the
    // callback again, so `log` keeps its single line.
    EXPECT_FALSE(panel->Cancel());
    // No frame has run yet, so the callback was called from within Cancel.
    EXPECT_EQ(log, (Strings{"Panel cancelled"}));
    EXPECT_EQ(AsScene(panel).GetState(), SceneState::Cancelled);
    Frames(3);
    EXPECT_EQ(log, (Strings{"Panel cancelled", "Other loaded"}));
    EXPECT_FALSE(IsLoaded("Panel"));
    EXPECT_TRUE(IsLoaded("Other"));
}

TEST_F(SceneLoading, CancellingAQueuedLoadDropsItAndStartsNoOther) {
    Start();
    auto panel = Additive("Panel");
    auto other = Additive("Other");
    auto third = Additive("Third");
    // Other waits between the running Panel and Third. Its cancellation must not count as the end
    // of the running load, or Third would start beside Panel.
    EXPECT_TRUE(other->Cancel());
    EXPECT_EQ(log, (Strings{"Other cancelled"}));
    EXPECT_FALSE(Scenes().IsManagedSceneLoad("Other"));
    Frame();
    EXPECT_FALSE(IsLoaded("Third")); // still behind the running load
    Frames(4);
    EXPECT_EQ(log, (Strings{"Other cancelled", "Panel loaded", "Third loaded"}));
    EXPECT_FALSE(IsLoaded("Other"));
    Additive("Other"); // the name is free again
    Frames(2);
    EXPECT_EQ(log.back(), "Other loaded");
}

TEST_F(SceneLoading, ASceneChangeIsRefusedWhileBusyIntoItselfAndForAnUnknownScene) {
    Start();
    struct Case {
        const char* name;
        const char* expected;
    };
    for (const Case& each : {Case{"Main", "Cannot load into a scene from within itself (Main)"},
                             Case{"Nowhere", "There is no scene 'Nowhere' to load"}}) {
        try {
            Scenes().LoadScene(each.name);
            ADD_FAILURE() << each.name;
        } catch (const Engine::ArgumentError& error) {
            EXPECT_EQ(std::string(error.what()), each.expected);
        }
        // A refused change leaves no trace: the state is still Idle and the name is not taken as a
        // managed load, so the valid change below can start.
        EXPECT_EQ(Scenes().CurrentState(), State::Idle);
        EXPECT_FALSE(Scenes().IsManagedSceneLoad(each.name));
    }
    // Moves the manager to LoadingScene before returning, so a second change fails in the same
    // frame. That is a matter of state, hence InvalidOperationError and not the ArgumentError used
    // for a bad name.
    Scenes().LoadScene("Next");
    try {
        Scenes().LoadScene("Other");
        ADD_FAILURE();
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot load a scene when SceneManager is in state LoadingScene");
    }
    // The refused request must not disturb the change that was already running.
    ASSERT_TRUE(RunUntilJournal("Next:loading complete"));
}

TEST_F(SceneLoading, TheTakeoverUnloadsAdditiveScenesThatWereNotKeptAndCancelsTheChangeHandle) {
    Start();
    auto kept = Additive("Panel");
    auto dropped = Additive("Other");
    // Both additive scenes have to be loaded before the change, so that Persist is the one
    // difference between them.
    Frames(3);
    AsScene(kept).Persist();
    auto change = Scenes().LoadScene("Next");
    // An additive request is still accepted while the change is loading, but the takeover comes
    // first and ends it through its cancel callback.
    auto queued = Additive("Third");
    EXPECT_EQ(AsScene(change).GetState(), SceneState::Loading);
    EXPECT_TRUE(change->Cancel()); // does not stop the change
    ASSERT_TRUE(RunUntilJournal("Next:loading complete"));
    EXPECT_TRUE(IsLoaded("Panel"));
    EXPECT_FALSE(IsLoaded("Other"));
    EXPECT_FALSE(IsLoaded("Main"));
    // The handle outlives its scene and goes on reporting the final state.
    EXPECT_EQ(AsScene(dropped).GetState(), SceneState::Unloaded);
    EXPECT_EQ(log.back(), "Third cancelled"); // still loading at the takeover
    EXPECT_EQ(app.ActiveScene().Name(), "Next");
}

TEST_F(SceneLoading, MadeScenesTakeRootsAndSwitchThemOffAndOnAgain) {
    Start();
    Engine::SceneObject& loose = Engine::SceneObject::Create("Loose");
    Engine::SceneObject& child = Engine::SceneObject::Create("Child");
    child.GetTransform().SetParent(&loose.GetTransform());
    // Switched off by hand before its root joins the scene, so that switching the scene off and on
    // can be seen to leave it alone.
    child.SetActive(false);
    std::shared_ptr<IScene> made = Scenes().CreateScene("Made", false, {&loose});
    EXPECT_EQ(made->RootSceneObjectList(), (std::vector<Engine::SceneObject*>{&loose}));
    // The child was not passed to CreateScene; it follows its root.
    EXPECT_EQ(&child.GetScene(), &loose.GetScene());
    Engine::SceneObject& created = made->CreateSceneObject();
    EXPECT_EQ(created.Name(), "Game Object");
    made->SetActive(false);
    EXPECT_FALSE(loose.ActiveSelf());
    EXPECT_FALSE(created.ActiveSelf());
    made->SetActive(true);
    EXPECT_TRUE(loose.ActiveSelf());
    EXPECT_FALSE(child.ActiveSelf()); // only what it switched off
    Scenes().SetActiveScene(*made);
    EXPECT_EQ(app.ActiveScene().Name(), "Made");
    // The initialiser's scene cannot be chosen by hand, unlike a made one.
    EXPECT_THROW(Scenes().SetActiveScene(initialiser->GetScene()), Engine::ArgumentError);
    made->Unload(true);
    // The root is already dead when Unload(true) returns, whereas the scene itself is checked for
    // a frame later.
    EXPECT_FALSE(loose.IsAlive());
    Frame();
    EXPECT_FALSE(IsLoaded("Made"));
    EXPECT_EQ(dynamic_cast<SceneManager::Scene&>(*made).ToString(), "[Scene: name=Made, state=Unloaded]");
}
