/*
 * Drives update handlers through real frames: a test component registers for an update phase,
 * Frame() runs the passes, and the component's counters show what was called. A registration
 * brings a persistent root object with one dispatcher into being, and the handler's return value
 * decides whether the registration outlives the pass. Handler bodies are swapped through
 * std::function members, so each case can finish, throw, or change other registrations in the
 * middle of a pass. Errors raised inside a pass are read back with TakeErrors(), while errors from
 * a direct call reach the caller.
 */
#include "core/CoreTestApp.h"
#include "core/execution/EngineAsyncExecution.h"
#include "core/execution/EngineBehaviour.h"
#include "core/execution/TorvaneRoot.h"
#include "core/hierarchy/HierarchyHelper.h"
#include "engine/base/Errors.h"
#include "engine/object/Scene.h"
#include "engine/types/Register.h"

#include <functional>
#include <vector>

namespace {

using Torvane::UpdateState;
using Torvane::UpdateType;

/// A component whose handlers run whatever the test gives them.
class Ticker : public Torvane::EngineBehaviour {
    VANTREL_TYPE(Ticker, Torvane::EngineBehaviour)
public:
    // Updating keeps a registration alive, so a test that leaves the defaults alone gets one call
    // per pass for each phase it registered.
    std::function<UpdateState()> onUpdate = [] { return UpdateState::Updating; };
    std::function<UpdateState()> onLateUpdate = [] { return UpdateState::Updating; };
    int updates = 0;
    int lateUpdates = 0;

    UpdateState OnUpdate() override {
        // Counted before the handler runs, so a handler sees its own call number (1 in the first
        // call), and a call that throws is counted too.
        ++updates;
        return onUpdate();
    }
    UpdateState OnLateUpdate() override {
        ++lateUpdates;
        return onLateUpdate();
    }
};

class Dispatch : public CoreTest {
protected:
    Ticker& Make(const char* name) { return Engine::SceneObject::Create(name).AddComponent<Ticker>(); }
};

} // namespace

VANTREL_REGISTER(Ticker)

TEST_F(Dispatch, FirstRegistrationMakesTheRootAndItsDispatcherOnce) {
    // Instance() is asked without any object at hand, so this also needs every earlier test to
    // have left no root behind.
    EXPECT_EQ(Torvane::TorvaneRoot::Instance(), nullptr);
    Make("a").RegisterForUpdate(UpdateType::Update);
    // A different component and a different phase: if either one brought its own root or
    // dispatcher, the count of one below would fail.
    Make("b").RegisterForUpdate(UpdateType::LateUpdate);
    Torvane::TorvaneRoot* root = Torvane::TorvaneRoot::Instance();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetSceneObject().Name(), "Torvane");
    EXPECT_EQ(&root->GetSceneObject().GetScene(), &app.PersistentScene());
    std::vector<Torvane::EngineAsyncExecution*> dispatchers;
    root->GetSceneObject().GetComponentsInChildren(dispatchers);
    ASSERT_EQ(dispatchers.size(), 1u);
    EXPECT_EQ(dispatchers[0]->GetSceneObject().Name(), "EngineAsyncExecution");
}

TEST_F(Dispatch, HandlerFirstRunsInTheNextPassAndFinishedDropsIt) {
    Ticker& ticker = Make("a");
    ticker.onUpdate = [] { return UpdateState::Finished; };
    ticker.RegisterForUpdate(UpdateType::Update);
    // Registering does not call the handler; the first call comes with the next pass of that
    // phase.
    EXPECT_EQ(ticker.updates, 0);
    Frame();
    // Two frames but one call: Finished in the first pass removes the entry, so the second pass
    // finds nothing to run.
    Frame();
    EXPECT_EQ(ticker.updates, 1);
    EXPECT_FALSE(ticker.IsRegisteredForUpdate(UpdateType::Update));
    ticker.RegisterForUpdate(UpdateType::Update); // the type is free again
    Frame();
    EXPECT_EQ(ticker.updates, 2);
}

TEST_F(Dispatch, RegisteringTwiceFailsAndTheFirstHandlerGoesOn) {
    Ticker& ticker = Make("a");
    ticker.RegisterForUpdate(UpdateType::Update);
    // The key is the component together with the phase. One component may hold two phases and two
    // components may share one, but the same pair is refused with an exception, not replaced.
    EXPECT_THROW(ticker.RegisterForUpdate(UpdateType::Update), Engine::DuplicateKeyError);
    // Removal goes by the same pair: this ticker holds Update, so asking to remove LateUpdate
    // finds no key.
    EXPECT_THROW(ticker.UnregisterForUpdate(UpdateType::LateUpdate), Engine::KeyNotFoundError);
    try {
        ticker.RegisterForUpdate(static_cast<UpdateType>(7));
        ADD_FAILURE() << "an unknown phase was taken";
    } catch (const Engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Unexpected update-type 7");
    }
    Frame();
    // One call shows that the three refused requests neither added a second entry nor disturbed
    // the first.
    EXPECT_EQ(ticker.updates, 1);
}

TEST_F(Dispatch, AHandlerThatUnregistersAnotherOneNotYetReachedStopsItThisPass) {
    Ticker& first = Make("first");
    Ticker& second = Make("second");
    // Handlers run in the order they were registered, which the test needs: first must run while
    // second is still waiting its turn in the same pass.
    first.onUpdate = [&] {
        second.UnregisterForUpdate(UpdateType::Update);
        return UpdateState::Updating;
    };
    first.RegisterForUpdate(UpdateType::Update);
    second.RegisterForUpdate(UpdateType::Update);
    Frame();
    // second was registered when the pass began, yet its removal counts at once and not from the
    // next pass on.
    EXPECT_EQ(second.updates, 0);
    EXPECT_FALSE(second.IsRegisteredForUpdate(UpdateType::Update));
}

TEST_F(Dispatch, HandlersAndDeferredActionsAddedDuringAPassWaitForTheNextOne) {
    Ticker& host = Make("host");
    Ticker& late = Make("late");
    int deferred = 0;
    host.onUpdate = [&] {
        // updates is already 1 in the first call. Without this guard the second pass would
        // register late again and throw DuplicateKeyError.
        if (host.updates == 1) {
            late.RegisterForUpdate(UpdateType::Update);
            host.GetAsynchronousExecutors().DeferExecution([&] { ++deferred; }, UpdateType::Update);
        }
        return UpdateState::Updating;
    };
    host.RegisterForUpdate(UpdateType::Update);
    Frame();
    EXPECT_EQ(late.updates, 0);
    EXPECT_EQ(deferred, 0);
    Frame();
    Frame();
    // Of three frames, the first only registers late, so it runs in frames 2 and 3. The deferred
    // action runs in frame 2 and is then gone, hence a count of 1.
    EXPECT_EQ(late.updates, 2);
    EXPECT_EQ(deferred, 1);
}

TEST_F(Dispatch, CancellingADeferredActionFirstMeansItNeverRuns) {
    Ticker& host = Make("host");
    int runs = 0;
    auto handle = host.GetAsynchronousExecutors().DeferExecution([&] { ++runs; }, UpdateType::LateUpdate);
    // Cancel() returns true while the action is still waiting. Once it is cancelled, a further
    // call throws instead of returning false.
    EXPECT_TRUE(handle->Cancel());
    try {
        handle->Cancel();
        ADD_FAILURE() << "a second cancel succeeded";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Cannot cancel an update-executor that isn't currently executing.");
    }
    Frame();
    EXPECT_EQ(runs, 0);
    // Cancelling also takes the entry out of the owner's collection, so nothing lingers there
    // until a later pass.
    EXPECT_EQ(host.GetAsynchronousExecutors().Count(), 0);
}

TEST_F(Dispatch, AFailingHandlerEndsThePassAndStaysRegistered) {
    Ticker& failing = Make("failing");
    failing.onUpdate = [&]() -> UpdateState {
        if (failing.updates == 1)
            throw Engine::InvalidOperationError("handler failed");
        return UpdateState::Updating;
    };
    failing.RegisterForUpdate(UpdateType::Update);
    // The exception does not leave Frame(); it ends up in the error list read on the next line.
    Frame();
    EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"handler failed"}));
    Frame();
    // The throwing call counted as 1 and the next frame makes it 2, so an exception, unlike
    // Finished, does not end the registration.
    EXPECT_EQ(failing.updates, 2);
    EXPECT_TRUE(failing.IsRegisteredForUpdate(UpdateType::Update));
}

TEST_F(Dispatch, DestroyingTheOwnerCancelsItsHandlersAndQuittingIgnoresUnregistering) {
    Ticker& doomed = Make("doomed");
    doomed.RegisterForUpdate(UpdateType::Update);
    doomed.RegisterForUpdate(UpdateType::LateUpdate);
    app.DestroyImmediate(doomed.GetSceneObject());
    // Runs both phases after their owner has gone. The doomed reference is not used from here on.
    Frame();
    Ticker& quitter = Make("quitter");
    quitter.RegisterForUpdate(UpdateType::Update);
    app.Quit();
    quitter.UnregisterForUpdate(UpdateType::Update);
    // FixedUpdate was never registered, so before Quit() this call would throw KeyNotFoundError.
    // After it, both requests are ignored and the Update entry stays, as the last check shows.
    quitter.UnregisterForUpdate(UpdateType::FixedUpdate);
    EXPECT_TRUE(quitter.IsRegisteredForUpdate(UpdateType::Update));
}

TEST_F(Dispatch, BaseHandlersRefuseToBeCalled) {
    struct Plain final : Torvane::EngineBehaviour {};
    Plain plain;
    try {
        // The qualified name bypasses virtual dispatch, so the base body runs whatever a derived
        // class overrides.
        plain.EngineBehaviour::OnUpdate();
        ADD_FAILURE() << "the base handler ran";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Don't call down to this base method - it's not necessary.");
    }
    EXPECT_THROW(plain.OnFixedUpdate(), Engine::InvalidOperationError);
}

TEST_F(Dispatch, OnlyOneRootMayLiveAndTheDispatcherRefusesEngineRoutines) {
    // Nothing has been registered here, so this call itself creates the root.
    Torvane::TorvaneRoot& root = Torvane::HierarchyHelper::GetTorvaneRoot();
    // The second root's complaint is collected as an error and does not come out of
    // AddComponent(); the first root remains the instance.
    Engine::SceneObject::Create("second").AddComponent<Torvane::TorvaneRoot>();
    EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"You can only ever instantiate one TorvaneRoot."}));
    EXPECT_EQ(Torvane::TorvaneRoot::Instance(), &root);

    auto& dispatcher = Torvane::HierarchyHelper::GetChildOfTorvaneRoot<Torvane::EngineAsyncExecution>();
    EXPECT_THROW(dispatcher.StopAllRoutines(), Engine::NotSupportedError);
    EXPECT_THROW(dispatcher.StopRoutine({}), Engine::NotSupportedError);

    app.DestroyImmediate(root.GetSceneObject());
    // Destroying the root frees the place for a new one. If the instance were still set, this line
    // would add the same error as the second root did.
    Engine::SceneObject::Create("third").AddComponent<Torvane::TorvaneRoot>();
    EXPECT_TRUE(app.Errors().empty());
}

TEST_F(Dispatch, TheDebugViewShowsEachPhasesHandlersOnceThePhaseHasAny) {
    auto& dispatcher = Torvane::HierarchyHelper::GetChildOfTorvaneRoot<Torvane::EngineAsyncExecution>();
    // Taken before any handler exists and used to the end: the view reads the dispatcher's present
    // state, so it shows later registrations without being fetched again.
    const auto view = dispatcher.GetDebugInfo();
    std::unique_ptr<Torvane::UpdateCollection::DebugInfo> phase;
    // A phase has no entry until its first handler arrives; the query then returns false and
    // leaves the pointer null.
    EXPECT_FALSE(view.TryGetDebugInfoForUpdateType(UpdateType::Update, phase));
    EXPECT_EQ(phase, nullptr);
    EXPECT_EQ(view.MaxConcurrentCoroutines(), 0);
    EXPECT_TRUE(view.CoroutineExecutors().empty());

    Ticker& twice = Make("twice");
    twice.onUpdate = [&twice] { return twice.updates == 2 ? UpdateState::Finished : UpdateState::Updating; };
    twice.RegisterForUpdate(UpdateType::Update);
    Make("always").RegisterForUpdate(UpdateType::Update);
    ASSERT_TRUE(view.TryGetDebugInfoForUpdateType(UpdateType::Update, phase));
    EXPECT_EQ(phase->Delegates().size(), 2u);
    Frame();
    Frame();
    EXPECT_EQ(phase->Delegates().size(), 1u) << "the finished handler left";
    // The first pass ends with two handlers and the second with one, because twice finishes in its
    // second call. The maximum therefore stays 2 while the current count falls to 1.
    EXPECT_EQ(phase->MaxDelegates(), 2) << "the largest count at the end of a pass";
    EXPECT_EQ(phase->TotalDelegates(), 2);
    EXPECT_FALSE(view.TryGetDebugInfoForUpdateType(UpdateType::FixedUpdate, phase));
}

TEST_F(Dispatch, TheRootHoldsTheUnhandledExceptionHookWhileItLives) {
    // Must be read before the root is created, as the root replaces the process-wide terminate
    // handler; destroying the root has to put this very handler back.
    const std::terminate_handler before = std::get_terminate();
    Torvane::TorvaneRoot& root = Torvane::HierarchyHelper::GetTorvaneRoot();
    ASSERT_NE(root.ExceptionHandler(), nullptr);
    EXPECT_TRUE(root.ExceptionHandler()->Subscribed());
    EXPECT_NE(std::get_terminate(), before);
    app.DestroyImmediate(root.GetSceneObject());
    EXPECT_EQ(std::get_terminate(), before) << "the earlier handler is back";
}
