/*
 * Runs whole scenes through the test app and checks the order in which an initialiser acquires,
 * registers, activates, pauses and shuts down its managers. A test stores the acquisitions it
 * wants in a callback, calls Frame() to run the initialiser's steps, then reads the hooks back
 * from the shared journal. The journal and the plan belong to the whole process, so the fixture
 * resets both before a test starts. Expected lists are compared whole, so they fix the order of
 * the hooks as well as their presence.
 */
#include "core/CoreTestApp.h"
#include "core/execution/ExecutionManager.h"
#include "core/managers/LifecycleTestTypes.h"
#include "core/notifications/NotificationManager.h"
#include "engine/object/Scene.h"

#include <algorithm>

namespace {

using LifecycleTest::First;
using LifecycleTest::Journal;
using LifecycleTest::Plan;
using LifecycleTest::Recording;
using LifecycleTest::Second;
using LifecycleTest::TestInitialiser;
using LifecycleTest::Third;
using Strings = std::vector<std::string>;

class Lifecycle : public CoreTest {
protected:
    Lifecycle() {
        // Both are statics that outlive a test; a plan left from an earlier test would otherwise
        // run inside this one's hooks.
        Journal().clear();
        Plan() = {};
    }

    /// A new scene, made active, holding an initialiser that acquires what `acquire` asks for.
    TestInitialiser& StartScene(const std::string& name, std::function<void(TestInitialiser&)> acquire) {
        // The scene is made active before the object is created, so the object lands in it. The
        // callback can still be set after AddComponent because the initialise step runs later, in
        // Frame().
        Engine::Scene& scene = app.CreateScene(name);
        app.SetActiveScene(scene);
        auto& initialiser = Engine::SceneObject::Create(name).AddComponent<TestInitialiser>();
        initialiser.acquire = std::move(acquire);
        return initialiser;
    }
    /// The journal without the lines of the two base managers, cleared.
    static Strings Take() {
        // The exchange empties the journal while handing over its lines, so successive calls split
        // the log into stages.
        Strings lines = std::exchange(Journal(), {});
        std::erase_if(lines, [](const std::string& line) {
            return line.starts_with("ExecutionManager") || line.starts_with("NotificationManager");
        });
        return lines;
    }
    static Strings Names(const std::vector<Torvane::BaseManager*>& managers) {
        Strings names;
        for (Torvane::BaseManager* manager : managers)
            names.push_back(manager->Type().Name());
        return names;
    }
    // The downcast holds because the tests here build no other kind of initialiser. A manager that
    // has been shut down has no initialiser and must not be passed.
    static TestInitialiser& OwnerOf(Recording& manager) {
        return static_cast<TestInitialiser&>(*manager.GetInitialiser());
    }
};

} // namespace

TEST_F(Lifecycle, ManagersAreAcquiredThenActivatedInAcquisitionOrder) {
    TestInitialiser& initialiser = StartScene("A", [](TestInitialiser& self) {
        First& first = self.AcquireManager<First>();
        self.AcquireManager<Second>();
        EXPECT_EQ(&self.AcquireManager<First>(), &first); // the same manager, with no second hook
    });
    Frame();
    // One manager is initialised and registered in full before the next is acquired. Activation
    // waits until the callback has returned, follows acquisition order and ends with the
    // initialiser's own hook.
    EXPECT_EQ(Take(), (Strings{"First:initialise", "First:register", "Second:initialise", "Second:register",
                               "First:activate first", "Second:activate first", "A:activate"}));
    EXPECT_TRUE(initialiser.Activated());
    EXPECT_EQ(Names(initialiser.AcquiredManagers()),
              (Strings{"ExecutionManager", "NotificationManager", "First", "Second"}));
    First& first = *initialiser.GetManager<First>();
    EXPECT_EQ(first.GetSceneObject().Name(), "First");
    EXPECT_EQ(first.GetTransform().Parent(), &initialiser.GetTransform());
    EXPECT_EQ(first.GetInitialiser(), &initialiser);
    EXPECT_EQ(initialiser.GetManager<Third>(), nullptr);
    EXPECT_EQ(initialiser.GetManager<Recording>(), nullptr); // only the class it was acquired under
    // First and Second both derive from Recording, hence 2 out of the four managers acquired.
    EXPECT_EQ(initialiser.GetManagerImplementerList<Recording>().size(), 2u);
    EXPECT_NE(initialiser.GetExecutionManager(), nullptr);
    EXPECT_NE(initialiser.GetNotificationManager(), nullptr);
}

TEST_F(Lifecycle, AcquisitionFromHooksOrdersManagersAndReentryReturnsTheOneBeingMade) {
    // Second asks for itself and for First from its OnInitialise, and for Third from its OnRegister.
    Plan().onInitialise["Second"] = [](Recording& second) {
        // Second is still inside its own OnInitialise here, so the call has to find the instance
        // being made instead of starting another.
        EXPECT_EQ(&OwnerOf(second).AcquireManager<Second>(), &second);
        OwnerOf(second).AcquireManager<First>();
    };
    Plan().onRegister["Second"] = [](Recording& second) { OwnerOf(second).AcquireManager<Third>(); };
    TestInitialiser& initialiser =
        StartScene("A", [](TestInitialiser& self) { self.AcquireManager<Second>(); });
    Frame();
    // First completes inside Second's OnInitialise and so precedes it; Third is asked for from
    // OnRegister and follows it.
    EXPECT_EQ(Names(initialiser.AcquiredManagers()),
              (Strings{"ExecutionManager", "NotificationManager", "First", "Second", "Third"}));
    const Strings lines = Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Second:initialise"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Second:register"), 1);
}

TEST_F(Lifecycle, SceneChangeTakesOverManagersAcquiredAgainAndShutsDownTheRest) {
    StartScene("A", [](TestInitialiser& self) {
        self.AcquireManager<First>();
        self.AcquireManager<Second>();
    });
    Frame();
    // These references are taken while A is active, to tell a manager that B takes over from one
    // that is newly made.
    TestInitialiser& a = *app.FindByName("A")->GetComponent<TestInitialiser>();
    First& first = *a.GetManager<First>();
    Second& second = *a.GetManager<Second>();
    auto* execution = a.GetExecutionManager();
    // Drops the start-up lines of A, so that the next Take() shows the scene change alone.
    Take();

    TestInitialiser& b = StartScene("B", [](TestInitialiser& self) {
        self.AcquireManager<Second>();
        self.AcquireManager<Third>();
    });
    Frame();
    // A's managers are deactivated and paused before B acquires anything. Second is then
    // registered with B without a second initialise, while Third, being new, gets both hooks.
    // First, which B did not ask for, shuts down after B's managers are active, then A does, and
    // B's own activation comes last.
    EXPECT_EQ(Take(), (Strings{"First:deactivate", "First:paused", "Second:deactivate", "Second:paused",
                               "A:deactivate", "Second:register", "Third:initialise", "Third:register",
                               "Second:activate again", "Second:resumed", "Third:activate first",
                               "First:shutdown", "A:shutdown", "B:activate"}));
    EXPECT_FALSE(a.Activated());
    EXPECT_TRUE(b.Activated());
    EXPECT_EQ(b.GetManager<Second>(), &second);
    EXPECT_EQ(b.GetExecutionManager(), execution);
    // A manager taken over moves with its scene object into B's scene, whereas First stays behind
    // in A's.
    EXPECT_EQ(&second.GetSceneObject().GetScene(), &b.GetSceneObject().GetScene());
    EXPECT_EQ(second.GetInitialiser(), &b);
    EXPECT_FALSE(first.Enabled());
    EXPECT_EQ(first.GetInitialiser(), nullptr);
    EXPECT_EQ(&first.GetSceneObject().GetScene(), &a.GetSceneObject().GetScene());
    // EXPECT_THROW would check the type alone; catching the error lets the message be compared,
    // and ADD_FAILURE covers the case where nothing is thrown.
    try {
        first.ValidateManager();
        ADD_FAILURE() << "a shut-down manager validated";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Manager has been shut down and cannot be used at this point in time");
    }
}

TEST_F(Lifecycle, AcquiringOutsideTheInitialiseStepFails) {
    // With no callback set, Frame() simply completes the initialise step, so the acquisition below
    // comes too late.
    TestInitialiser& initialiser = StartScene("A", nullptr);
    Frame();
    try {
        initialiser.AcquireManager<First>();
        ADD_FAILURE() << "an acquisition outside the initialise step succeeded";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "RegisterManager may only be called from the OnInitialise method");
    }
}

TEST_F(Lifecycle, ASingleTemplateIsCopiedAndTwoTemplatesFailThroughTheExceptionHandler) {
    // First has one template and Second has two. The content must be in place before Frame(),
    // because the acquisitions happen there.
    folder.Write("Managers/FirstManager.yaml", "name: FirstManager\ncomponents:\n  First: { level: 3 }\n");
    folder.Write("Managers/SecondA.yaml", "name: SecondA\ncomponents:\n  Second: {}\n");
    folder.Write("Managers/SecondB.yaml", "name: SecondB\ncomponents:\n  Second: {}\n");
    app.UseContent(folder.root);
    TestInitialiser& initialiser = StartScene("A", [](TestInitialiser& self) {
        self.SetInitialisationMarker("managers");
        // The 3 comes from the template; a First made from nothing would have level 0.
        EXPECT_EQ(self.AcquireManager<First>().level, 3);
        // This call throws and ends the callback. The handler receives the error together with the
        // marker set above.
        self.AcquireManager<Second>();
    });
    Frame();
    const std::string message =
        "There are 2 manager prefabs for Second. There must be one only in the project";
    EXPECT_EQ(initialiser.handled, (Strings{"managers: " + message}));
    EXPECT_EQ(TakeErrors(), (Strings{message}));
    // The failure keeps the initialiser from activating, yet First, acquired before it, can still
    // be fetched and bears its template's name.
    EXPECT_FALSE(initialiser.Activated());
    EXPECT_EQ(initialiser.GetManager<First>()->GetSceneObject().Name(), "FirstManager");
}

TEST_F(Lifecycle, PauseReachesManagersOncePerChangeAndQuitCountsAsPausing) {
    TestInitialiser& initialiser =
        StartScene("A", [](TestInitialiser& self) { self.AcquireManager<First>(); });
    app.SetPaused(true); // before activation: the initialiser records it without calling OnPause
    app.SetPaused(false);
    EXPECT_EQ(Take(), Strings{});
    Frame();
    Take();
    // Pausing twice and then quitting amounts to one change, so there is a single line for the
    // initialiser, followed by one for its manager.
    app.SetPaused(true);
    app.SetPaused(true);
    app.Quit();
    EXPECT_EQ(Take(), (Strings{"A:paused", "First:paused"}));
    EXPECT_TRUE(initialiser.IsQuittingApplication());
}

TEST_F(Lifecycle, ActivationEventHandlersThatFailAreSwallowed) {
    TestInitialiser& initialiser = StartScene("A", nullptr);
    int reached = 0;
    // The exception stops the handlers subscribed after this one, so reached stays 0, but the
    // activation itself stands.
    initialiser.InitialiserHasActivated.Subscribe(
        [] { throw Engine::InvalidOperationError("handler failed"); });
    initialiser.InitialiserHasActivated.Subscribe([&] { ++reached; });
    Frame();
    EXPECT_TRUE(initialiser.Activated());
    EXPECT_EQ(reached, 0);
}

TEST_F(Lifecycle, ASecondActivationOfOneManagerFails) {
    TestInitialiser& initialiser =
        StartScene("A", [](TestInitialiser& self) { self.AcquireManager<First>(); });
    Frame();
    First& first = *initialiser.GetManager<First>();
    // While this activation is open, another one for the same manager throws. Complete() ends it,
    // after which a new one can be made.
    Torvane::BaseManager::Activation activation(first);
    try {
        Torvane::BaseManager::Activation second(first);
        ADD_FAILURE() << "a second activation was made";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Manager is already being activated");
    }
    activation.Complete();
    Torvane::BaseManager::Activation again(first);
    again.Complete();
}

TEST_F(Lifecycle, EpochSecondsDropTheFractionAndTheAssetNameIsTheClassInLowerCase) {
    TestInitialiser& initialiser =
        StartScene("A", [](TestInitialiser& self) { self.AcquireManager<First>(); });
    Frame();
    First& first = *initialiser.GetManager<First>();
    auto& manual = static_cast<Engine::ManualClock&>(app.GetClock());
    // Rounding to the nearest second would give 1700000001, so a result of 1700000000 shows that
    // the .75 is cut off.
    manual.SetUtcSeconds(1700000000.75);
    EXPECT_DOUBLE_EQ(first.RealEpochSeconds(), 1700000000.75);
    EXPECT_EQ(first.EpochSeconds(), 1700000000);
    EXPECT_EQ(first.AssetFilename(), "first");
}
