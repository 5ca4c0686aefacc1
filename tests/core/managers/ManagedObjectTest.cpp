/*
 * Checks how long managed objects and behaviours stay with their manager, and what they lose when
 * it lets go of them. The fixture starts a scene with First and Second, and the tests then
 * deactivate First by hand or change the scene to shut it down. Counters held by the tests' own
 * pointers survive their release, so their updates and disposals can still be read afterwards.
 * Other tests cover refused registrations and releases, and behaviours destroyed by Dispose() or
 * directly by the engine.
 */
#include "core/managers/ManagedObject.h"

#include "core/CoreTestApp.h"
#include "core/managers/LifecycleTestTypes.h"
#include "core/notifications/NotificationManager.h"
#include "engine/object/Scene.h"
#include "engine/types/Register.h"

namespace {

using LifecycleTest::First;
using LifecycleTest::Second;
using LifecycleTest::TestInitialiser;
using Torvane::UpdateState;
using Torvane::UpdateType;

// Carries no data; it exists to show whether a released object still hears notifications.
struct Tick final : Torvane::BaseNotification {};

/// A plain managed object that counts its updates and the notifications it hears.
class Counter final : public Torvane::ManagedObject<First> {
public:
    // A distinct starting value, such as 0 or 100, keeps the counts of two objects apart.
    explicit Counter(int start) : updates(start) {}
    UpdateState OnUpdate() override {
        ++updates;
        return UpdateState::Updating;
    }
    int updates;
    int heard = 0;
    int disposals = 0;
    // Counts before the base class does its release, so a test can tell one disposal from two.
    void Dispose() override {
        ++disposals;
        ManagedObject::Dispose();
    }
};

// Tied to First like Counter, but a component, so the engine can destroy it without the manager
// being asked.
class Helper final : public Torvane::ManagedBehaviour<First> {
    VANTREL_TYPE(Helper, Torvane::ManagedBehaviour<First>)
};

class Managed : public CoreTest {
protected:
    // The member initialiser below has already created the component when this body runs, so the
    // callback is in place before Frame() starts the initialise step.
    Managed() {
        initialiser.acquire = [](TestInitialiser& self) {
            self.AcquireManager<First>();
            self.AcquireManager<Second>();
        };
        Frame();
    }
    /// Loads a scene whose initialiser takes over only Second, so that First shuts down.
    void ChangeScene() {
        // The new scene must be active before its object is created, as objects go into the active
        // scene.
        app.SetActiveScene(app.CreateScene("B"));
        Engine::SceneObject::Create("B").AddComponent<TestInitialiser>().acquire = [](TestInitialiser& self) {
            self.AcquireManager<Second>();
        };
        Frame();
    }

    TestInitialiser& initialiser = Engine::SceneObject::Create("A").AddComponent<TestInitialiser>();
    // Asks A's initialiser on each call. That still works after ChangeScene(), when First has been
    // shut down.
    First& first() { return *initialiser.GetManager<First>(); }
    Second& second() { return *initialiser.GetManager<Second>(); }
};

} // namespace

VANTREL_REGISTER(Helper)

TEST_F(Managed, NormalObjectsStopAtDeactivationPersistentOnesAtShutdown) {
    // The second counter starts at 100: the first frame makes it 101, the frame after reactivation
    // 102, and shutdown then holds it there. The normal one stops at 1.
    auto normal = first().CreateManagedObject<Counter>(0);
    auto kept = first().CreateManagedObject<Counter>(100);
    first().PersistManagedObject(*kept);
    normal->RegisterForUpdate(UpdateType::Update);
    kept->RegisterForUpdate(UpdateType::Update);
    normal->Listen<Tick>(normal.get(), [&](const Tick&) { ++normal->heard; });
    EXPECT_EQ(first().ManagedCount(), 2);
    EXPECT_EQ(first().GetManagedObjects<Counter>(), (std::vector<Counter*>{normal.get(), kept.get()}));
    Frame();
    normal->Trigger(Tick{});
    EXPECT_EQ(normal->updates, 1);
    EXPECT_EQ(normal->heard, 1);

    // Releases the normal object: it loses its owner, its update registration and its listener,
    // and is disposed once. The persisted one keeps its registration.
    first().OnDeactivate(); // as at a scene change
    EXPECT_EQ(normal->GetOwningManager(), nullptr);
    EXPECT_EQ(normal->disposals, 1);
    EXPECT_FALSE(normal->IsRegisteredForUpdate(UpdateType::Update));
    first().OnActivate(false);
    Frame();
    EXPECT_EQ(normal->updates, 1);
    EXPECT_EQ(kept->updates, 102);
    ASSERT_NE(initialiser.GetNotificationManager(), nullptr);
    EXPECT_FALSE(initialiser.GetNotificationManager()->IsListening<Tick>(normal.get()));

    ChangeScene(); // the shutdown comes at the frame's start, before the dispatcher's pass
    // One more frame shows that the update registration is really gone, not merely late.
    Frame();
    EXPECT_EQ(kept->updates, 102);
    EXPECT_EQ(kept->disposals, 1);
    EXPECT_EQ(first().ManagedCount(), 0);
}

TEST_F(Managed, RegisteringWithASecondManagerFailsAndLeavesTheObjectWithTheFirst) {
    auto counter = first().CreateManagedObject<Counter>(0);
    // Even the manager that already owns the object refuses to register it again.
    EXPECT_THROW(first().RegisterManaged(counter.get()), Engine::InvalidOperationError);
    try {
        First& other = Engine::SceneObject::Create("other").AddComponent<First>();
        other.RegisterManaged(counter.get());
        ADD_FAILURE() << "a second manager took the object";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Object has already been registered with a manager");
    }
    // A Counter belongs to First's kind of manager, so Second rejects it by type, with a different
    // error from the one above. The temporary pointer keeps the object alive until the call ends.
    EXPECT_THROW(second().RegisterManaged(std::make_shared<Counter>(0).get()), Engine::ArgumentError);
    EXPECT_EQ(counter->GetOwningManager(), &first());
    EXPECT_EQ(second().ManagedCount(), 0);
}

TEST_F(Managed, PersistingAndReleasingReportObjectsTheManagerDoesNotHold) {
    auto counter = first().CreateManagedObject<Counter>(0);
    first().PersistManagedObject(*counter);
    first().PersistManagedObject(*counter); // harmless
    EXPECT_EQ(first().ManagedCount(), 1);

    // Made without a manager, so First has no record of it when asked to persist it.
    auto stranger = std::make_shared<Counter>(0);
    try {
        first().PersistManagedObject(*stranger);
        ADD_FAILURE() << "an unknown object was persisted";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(
            error.what(),
            "Managed object cannot be found. Ensure that it is created with CreateManaged*Object()?");
    }
    EXPECT_EQ(first().ManagedCount(), 2); // it ends in the persistent set all the same

    try {
        second().ReleaseManagedObject(*counter);
        ADD_FAILURE() << "another manager released the object";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(
            error.what(),
            "Object is not owned by this manager. Ensure Second.Create/RegisterManagedObject was called");
    }
    // The refused release has still disposed the object once. First's own release then leaves one
    // entry in its count.
    EXPECT_EQ(counter->disposals, 1);
    first().ReleaseManagedObject(*counter);
    EXPECT_EQ(first().ManagedCount(), 1);
}

TEST_F(Managed, DisposingABehaviourDestroysItAndAnEngineDestructionLeavesTheSets) {
    Helper& helper = Engine::SceneObject::Create("helper").AddComponent<Helper>();
    const Engine::Ref<Helper> watched = helper;
    first().RegisterManaged(&helper);
    EXPECT_EQ(helper.Manager(), &first());
    // The manager link is cut at once, but the component itself goes during the next frame, which
    // the watching Ref shows by turning false.
    helper.Dispose();
    EXPECT_EQ(helper.Manager(), nullptr);
    Frame();
    EXPECT_FALSE(watched);
    EXPECT_EQ(first().ManagedCount(), 0);

    Helper& dropped = Engine::SceneObject::Create("dropped").AddComponent<Helper>();
    first().RegisterManaged(&dropped);
    const int before = first().ManagedCount();
    // Bypasses Dispose(), so the behaviour has to remove itself from the manager's set as it is
    // destroyed; otherwise the deactivation below would walk over a dead pointer.
    app.DestroyImmediate(dropped.GetSceneObject());
    EXPECT_EQ(first().ManagedCount(), before - 1);
    first().OnDeactivate(); // walks a set with no dangling entry
}
