/*
 * Covers notification objects and controllers created against an initialiser: how they reach its
 * bus, how the proxy forms are set up, and when a controller or a group reports completion.
 * Setting a controller initialised does not report at once; a later frame does, and a group
 * reports one frame after its last controller. The tests therefore step through Frame() and check
 * the state between steps. A reference counter is tested at the end, without the app.
 */
#include "core/notifications/NotificationObject.h"

#include "core/CoreTestApp.h"
#include "core/managers/LifecycleTestTypes.h"
#include "core/notifications/NotificationManager.h"
#include "engine/types/Register.h"

namespace {

struct Hello final : Torvane::BaseNotification {};

class Listening final : public Torvane::BaseNotificationObject {
    VANTREL_TYPE(Listening, Torvane::BaseNotificationObject)
};

/// A controller that counts the completions it is told of.
class Loader : public Torvane::BaseNotificationController {
    // The using-declaration gives the tests direct access to SetInitialised, so they decide when
    // the controller is done.
    VANTREL_TYPE(Loader, Torvane::BaseNotificationController)
public:
    using BaseNotificationController::SetInitialised;
    // A count and not a flag, so that a completion reported twice would show.
    int completions = 0;

protected:
    void OnInitialisationComplete() override { ++completions; }
};
// A group refuses two controllers of the same class, so a second class is needed to fill one.
// Deriving from Loader also lets both be visited as Loader.
class OtherLoader final : public Loader {
    VANTREL_TYPE(OtherLoader, Loader)
};

// A plain struct serves as the proxy; the value 7 shows that the pointer leads to the test's own
// object.
struct Owner {
    int id = 7;
};
class Proxied final : public Torvane::BaseNotificationObjectOf<Owner> {
    VANTREL_TYPE(Proxied, Torvane::BaseNotificationObjectOf<Owner>)
};
// Joins the proxy and controller forms, to check that the proxy set-up also performs the
// controller's.
class ProxiedLoader final : public Torvane::BaseNotificationControllerOf<Owner> {
    VANTREL_TYPE(ProxiedLoader, Torvane::BaseNotificationControllerOf<Owner>)
public:
    using BaseNotificationController::SetInitialised;
    int completions = 0;

protected:
    void OnInitialisationComplete() override { ++completions; }
};

class Controllers : public CoreTest {
protected:
    // The member below is created before this body runs, so this frame brings up the initialiser
    // and the notification manager that the objects need.
    Controllers() { Frame(); }
    LifecycleTest::TestInitialiser& initialiser =
        Engine::SceneObject::Create("A").AddComponent<LifecycleTest::TestInitialiser>();
};

} // namespace

VANTREL_REGISTER(Listening)
VANTREL_REGISTER(Loader)
VANTREL_REGISTER(OtherLoader)
VANTREL_REGISTER(Proxied)
VANTREL_REGISTER(ProxiedLoader)

TEST_F(Controllers, NotificationObjectsUseTheInitialisersBusUntilReset) {
    auto& object = Torvane::BaseNotificationObject::Create<Listening>(initialiser);
    int heard = 0;
    object.Listen<Hello>(&object, [&](const Hello&) { ++heard; });
    // Sent from the manager, not the object, to prove that both share one bus. After Reset() the
    // object's own Trigger reaches nobody, so the count stays at 1.
    initialiser.GetNotificationManager()->Trigger(Hello{});
    object.Reset();
    object.Trigger(Hello{});
    EXPECT_EQ(heard, 1);
}

TEST_F(Controllers, ProxyFormsRefuseTheirOneArgumentSetUp) {
    Owner owner;
    auto& proxied = Proxied::Create<Proxied>(initialiser, owner);
    EXPECT_EQ(proxied.Proxy()->id, 7);
    try {
        // The one-argument Create is still reachable by name, so it has to fail at run time and
        // say which form to use.
        Proxied::Create<Proxied>(initialiser);
        ADD_FAILURE() << "a proxy form was made without its proxy";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Call Create(initialiser, proxy) instead.");
    }
    try {
        // The object is already set up with its proxy here; calling the shorter form directly is
        // refused as well, with a message of its own.
        proxied.Setup(initialiser);
        ADD_FAILURE() << "the one-argument set-up ran";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Incorrect version of Setup() called.");
    }
}

TEST_F(Controllers, ProxiedControllersAreSetUpAsControllersAndLetGoOfTheirProxy) {
    Owner owner;
    auto& loader = ProxiedLoader::Create<ProxiedLoader>(initialiser, owner);
    EXPECT_EQ(loader.Proxy()->id, 7);
    EXPECT_THROW(loader.Setup(initialiser), Engine::InvalidOperationError);
    loader.SetInitialised(true);
    // The first frame is enough for the report; the second would expose a repeated one.
    Frame();
    Frame();
    EXPECT_EQ(loader.completions, 1) << "the controller's own set-up ran";
    loader.Dispose();
    // The proxy is dropped within Dispose() itself, with no frame in between.
    EXPECT_EQ(loader.Proxy(), nullptr);
}

TEST_F(Controllers, CompletionIsReportedOnceAPassLaterUnlessWithdrawn) {
    auto& loader = Torvane::BaseNotificationObject::Create<Loader>(initialiser);
    // Two requests before a frame still lead to one completion, and IsInitialised() stays false
    // until that frame has run.
    loader.SetInitialised(true);
    loader.SetInitialised(true);
    EXPECT_FALSE(loader.IsInitialised());
    Frame();
    EXPECT_TRUE(loader.IsInitialised());
    Frame();
    EXPECT_EQ(loader.completions, 1);

    auto& withdrawn = Torvane::BaseNotificationObject::Create<Loader>(initialiser);
    withdrawn.SetInitialised(true);
    // Taken back before any frame has passed, so the pending report is cancelled and no completion
    // is counted.
    withdrawn.SetInitialised(false);
    Frame();
    EXPECT_EQ(withdrawn.completions, 0);
    EXPECT_FALSE(withdrawn.IsInitialised());
}

TEST_F(Controllers, GroupCompletesAPassAfterItsLastControllerAndGuardsItsPhases) {
    int groupDone = 0;
    auto& group = Torvane::ControllerGroup::Create([&] { ++groupDone; });
    auto& first = Torvane::BaseNotificationObject::Create<Loader>(initialiser);
    auto& second = Torvane::BaseNotificationObject::Create<OtherLoader>(initialiser);
    group.RegisterController(first);
    group.RegisterController(second);
    // The class is the key within a group, so another Loader clashes with the first although it is
    // a different object.
    EXPECT_THROW(group.RegisterController(Torvane::BaseNotificationObject::Create<Loader>(initialiser)),
                 Engine::DuplicateKeyError);
    try {
        group.UnregisterController(first);
        ADD_FAILURE() << "a controller left during initialisation";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Cannot unregister controllers during initialisation.");
    }
    first.SetInitialised(true);
    // Two frames allow for the controller's report and the group's one-frame delay; the group
    // stays silent because the second controller is not ready.
    Frame();
    Frame();
    EXPECT_EQ(groupDone, 0); // never after the first alone
    second.SetInitialised(true);
    Frame(); // the second reports
    EXPECT_EQ(groupDone, 0);
    Frame(); // the group reports one pass later
    EXPECT_EQ(groupDone, 1);
    EXPECT_TRUE(group.AllControllersInitialised());
    try {
        group.RegisterController(Torvane::BaseNotificationObject::Create<Loader>(initialiser));
        ADD_FAILURE() << "a controller joined a complete group";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Cannot add any controllers to a group once it's fully initialised.");
    }
    int visited = 0;
    // Both controllers are visited, since OtherLoader is a Loader. Asking for OtherLoader throws,
    // because the first controller is not one.
    group.ForeachController<Loader>([&](Loader&) { ++visited; });
    EXPECT_EQ(visited, 2);
    EXPECT_THROW(group.ForeachController<OtherLoader>([](OtherLoader&) {}), Engine::ArgumentError);
    // Resets the controllers along with the group, so the first one is no longer initialised
    // either.
    group.Reset();
    EXPECT_FALSE(first.IsInitialised());
    EXPECT_FALSE(group.AllControllersInitialised());
}

TEST(ReferenceCounted, ReleaseAtZeroFailsAndStaysAtZero) {
    Torvane::ReferenceCounted<std::string> counted("data");
    // The count goes from 0 to 1 and back to 0. The next release throws before changing it, so it
    // does not become -1.
    counted.Acquire();
    counted.Release();
    try {
        counted.Release();
        ADD_FAILURE() << "a release below zero succeeded";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Reference count is already 0, cannot release any more.");
    }
    EXPECT_EQ(counted.ReferenceCount(), 0);
}
