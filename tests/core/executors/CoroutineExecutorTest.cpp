/*
 * Runs coroutines through executors inside the engine, then steps the underlying wrapper by hand
 * without one. Start() hooks counters to an executor and gives it to a collection, which takes the
 * first step at once; Frame() brings the later steps. The sample routines write to a log or raise
 * a step count, so a test can tell how far a routine got. Counts of running and started coroutines
 * come from a dispatch object reached through the shared update dispatcher.
 */
#include "core/executors/CoroutineExecutor.h"

#include "core/CoreTestApp.h"
#include "core/execution/AsyncExecutorCollection.h"
#include "core/execution/EngineAsyncExecution.h"
#include "core/executors/CoroutineDispatch.h"
#include "core/executors/CoroutineWrapper.h"
#include "core/hierarchy/HierarchyHelper.h"
#include "engine/base/Errors.h"

#include <string>
#include <vector>

namespace {

using Torvane::CoroutineExecutor;
using Torvane::Enumerator;
using Log = std::vector<std::string>;

// The coroutine keeps a copy of the pointer, not of the log, so the log must outlive every step of
// the routine.
Enumerator Inner(Log* log) {
    log->push_back("inner 1");
    co_yield 0;
    log->push_back("inner 2");
}

Enumerator Outer(Log* log) {
    log->push_back("outer 1");
    // Yielding an enumerator nests it: this routine resumes after the inner one has run to its
    // end.
    co_yield Inner(log);
    log->push_back("outer 2");
    // A null yield waits one frame, just as a plain number does.
    co_yield nullptr;
    log->push_back("outer 3");
}

Enumerator Plain(int* steps, int count) {
    for (int i = 0; i < count; ++i) {
        // Raised before the yield, so the count runs one ahead of the frames: with count 3 it is 1
        // after the start, 2 after one frame and 3 after two.
        ++*steps;
        co_yield i;
    }
}

Enumerator Immediate(int* steps) {
    ++*steps;
    // Makes this function a coroutine although it never yields, which gives the tests a routine
    // that ends within its first step.
    co_return;
}

Enumerator Waits(Log* log) {
    co_yield Engine::Seconds(0.1);
    log->push_back("after seconds");
    co_yield Engine::EndOfFrame();
    log->push_back("after end of frame");
}

Enumerator Failing(int* steps) {
    ++*steps;
    co_yield 0;
    // Reached in the second step, so the error arises in a frame and not inside Start().
    throw Engine::ArgumentError("step failed");
}

Enumerator Forever(int* steps) {
    for (;;) {
        ++*steps;
        co_yield Engine::NextFrame();
    }
}

class Coroutines : public CoreTest {
protected:
    std::shared_ptr<CoroutineExecutor> Start(Enumerator enumerator) {
        auto executor = CoroutineExecutor::Create(std::move(enumerator));
        // The callbacks go on before the start because a routine may complete during its first
        // step; hooked later, they would miss that completion.
        executor->GetCallbacks().onComplete.Add([this](Torvane::BaseExecutor&) { ++completed; });
        executor->GetCallbacks().onCancel.Add([this](Torvane::BaseExecutor&) { ++cancelled; });
        collection.StartExecutor(executor);
        return executor;
    }
    Torvane::CoroutineDispatch& Dispatch() {
        return Torvane::CoroutineDispatch::Of(
            Torvane::HierarchyHelper::GetChildOfTorvaneRoot<Torvane::EngineAsyncExecution>());
    }

    Torvane::AsyncExecutorCollection collection;
    int completed = 0;
    int cancelled = 0;
};

TEST_F(Coroutines, NestedEnumeratorRunsInPlaceWithoutLosingAFrame) {
    Log log;
    auto executor = Start(Outer(&log));
    EXPECT_EQ(log, (Log{"outer 1", "inner 1"})); // the first step runs at the start
    Frame();
    // One frame covers both the end of the inner routine and the next step of the outer one;
    // returning from a nested routine costs no extra frame.
    EXPECT_EQ(log, (Log{"outer 1", "inner 1", "inner 2", "outer 2"}));
    EXPECT_EQ(completed, 0);
    Frame();
    EXPECT_EQ(log.back(), "outer 3");
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(executor->IsExecuting());
    EXPECT_EQ(Dispatch().Count(), 0);
    EXPECT_EQ(collection.Count(), 0);
}

TEST_F(Coroutines, PlainValueWaitsExactlyOneFramePerYield) {
    int steps = 0;
    Start(Plain(&steps, 3));
    for (int frame = 1; frame <= 2; ++frame) {
        Frame();
        EXPECT_EQ(steps, frame + 1);
    }
    // The third frame resumes after the last yield and leaves the loop: no new step, but the
    // routine completes.
    Frame();
    EXPECT_EQ(completed, 1);
}

TEST_F(Coroutines, EngineWaitsAreHandedToTheEngine) {
    Log log;
    Start(Waits(&log));
    Frame(); // 1/60 s: not yet
    EXPECT_TRUE(log.empty());
    // 0.1 s is 6 frames of 1/60 s. One has passed already, so up to 6 more leave a spare frame for
    // rounding, and the loop stops once the log has lines.
    for (int i = 0; i < 6 && log.empty(); ++i)
        Frame();
    EXPECT_EQ(log, (Log{"after seconds", "after end of frame"})); // end of frame resumes in that frame
    EXPECT_EQ(completed, 1);
}

TEST_F(Coroutines, RoutineEndingInItsFirstStepCompletesAndLeavesNoEntry) {
    int steps = 0;
    auto executor = Start(Immediate(&steps));
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(executor->IsExecuting());
    EXPECT_EQ(Dispatch().Count(), 0);
    // The total counts starts, so it keeps this routine although its entry has gone.
    EXPECT_EQ(Dispatch().TotalSpawnedCoroutines(), 1);
}

TEST_F(Coroutines, CancelStopsTheRoutineOnceAndASecondCancelFails) {
    int steps = 0;
    auto executor = Start(Forever(&steps));
    Frame();
    ASSERT_TRUE(executor->IsExecuting());
    EXPECT_TRUE(Dispatch().Contains(*executor));
    EXPECT_TRUE(executor->Cancel());
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(executor->IsExecuting());
    EXPECT_FALSE(Dispatch().Contains(*executor));
    // Remembered so that the two frames below can prove that no further step ran after the cancel.
    const int stepsAtCancel = steps;
    Frame();
    Frame();
    EXPECT_EQ(steps, stepsAtCancel);
    try {
        executor->Cancel();
        FAIL() << "a second cancel went through";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Cannot cancel a coroutine that isn't currently executing.");
    }
    // The refused second cancel must not raise the callback again.
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(completed, 0);
}

TEST_F(Coroutines, StepErrorEndsTheRoutineButTheExecutorStaysUntilCancelled) {
    int steps = 0;
    auto executor = Start(Failing(&steps));
    Frame();
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0], "step failed");
    // A failed step is neither a completion nor a cancel: no callback counter moves, and the
    // executor keeps its entry until someone cancels or disposes it.
    EXPECT_TRUE(executor->IsExecuting());
    EXPECT_TRUE(Dispatch().Contains(*executor));
    EXPECT_EQ(completed, 0);
    // Disposing an executor that is still executing acts as a cancel, callback included.
    executor->Dispose();
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(Dispatch().Contains(*executor));
    executor->Dispose(); // not executing: nothing to do
    EXPECT_EQ(cancelled, 1);
}

TEST_F(Coroutines, CountsEveryStartAndKeepsTheLargestConcurrency) {
    int steps = 0;
    auto first = Start(Forever(&steps));
    auto second = Start(Forever(&steps));
    auto third = Start(Immediate(&steps));
    // While the third routine takes its only step, all three have entries; it leaves at once, so
    // the count falls to 2 but the peak stays 3.
    EXPECT_EQ(Dispatch().MaxConcurrentCoroutines(), 3); // the third counted before it left
    EXPECT_EQ(Dispatch().Count(), 2);
    first->Cancel();
    second->Cancel();
    auto fourth = Start(Forever(&steps));
    EXPECT_EQ(Dispatch().TotalSpawnedCoroutines(), 4);
    EXPECT_EQ(Dispatch().MaxConcurrentCoroutines(), 3);
    EXPECT_EQ(Dispatch().Count(), 1);

    // The dispatcher's view for tools tells the same, and which executors run now.
    const auto view =
        Torvane::HierarchyHelper::GetChildOfTorvaneRoot<Torvane::EngineAsyncExecution>().GetDebugInfo();
    EXPECT_EQ(view.TotalSpawnedCoroutines(), 4);
    EXPECT_EQ(view.MaxConcurrentCoroutines(), 3);
    // Holds just the fourth: two were cancelled and one completed, and none of these is listed any
    // more.
    EXPECT_EQ(view.CoroutineExecutors(), std::vector<const CoroutineExecutor*>{fourth.get()});
}

TEST_F(Coroutines, StartOnAnInactiveDispatcherReportsTheException) {
    auto& dispatcher = Torvane::HierarchyHelper::GetChildOfTorvaneRoot<Torvane::EngineAsyncExecution>();
    dispatcher.GetSceneObject().SetActive(false);
    int steps = 0;
    int exceptions = 0;
    auto executor = CoroutineExecutor::Create(Forever(&steps));
    executor->GetCallbacks().onException.Add(
        [&](Torvane::BaseExecutor&, std::exception_ptr) { ++exceptions; });
    // The failed start is reported through onException and does not throw here. The routine takes
    // no step and the collection keeps no entry.
    collection.StartExecutor(executor);
    EXPECT_EQ(exceptions, 1);
    EXPECT_EQ(steps, 0);
    EXPECT_FALSE(executor->IsExecuting());
    EXPECT_EQ(collection.Count(), 0);
    dispatcher.GetSceneObject().SetActive(true);
}

TEST(CoroutineWrapper, StepsByHandAndAnswersTheWaits) {
    Log log;
    Torvane::CoroutineWrapper wrapper(Waits(&log));
    EXPECT_TRUE(wrapper.IsUpdating());
    // Each Update() runs one step and returns the wait that the step yielded, which the caller has
    // to carry out; here nobody waits, so the next call resumes at once.
    auto wait = wrapper.Update();
    ASSERT_TRUE(wait.has_value());
    EXPECT_EQ(wait->kind, Engine::WaitKind::ScaledSeconds);
    EXPECT_DOUBLE_EQ(wait->seconds, 0.1);
    wait = wrapper.Update();
    ASSERT_TRUE(wait.has_value());
    EXPECT_EQ(wait->kind, Engine::WaitKind::EndOfFrame);
    // An empty result alone does not mean the end, since a plain yield gives one too; IsFinished()
    // tells the two apart.
    EXPECT_FALSE(wrapper.Update().has_value());
    EXPECT_TRUE(wrapper.IsFinished());
    EXPECT_EQ(log.size(), 2U);
}

TEST(CoroutineWrapper, NestedOnesShareTheStepAndDisposeDropsTheStack) {
    Log log;
    Torvane::CoroutineWrapper wrapper(Outer(&log));
    EXPECT_FALSE(wrapper.Update().has_value());
    // The outer routine and the nested one it waits for are both on the stack.
    EXPECT_EQ(wrapper.Depth(), 2U);
    EXPECT_FALSE(wrapper.Update().has_value()); // inner ends, outer resumes in the same step
    EXPECT_EQ(log, (Log{"outer 1", "inner 1", "inner 2", "outer 2"}));
    EXPECT_EQ(wrapper.Depth(), 1U);
    wrapper.Dispose();
    EXPECT_TRUE(wrapper.IsFinished());
    // The outer routine was suspended before its last line; disposing drops it there, so "outer 3"
    // is never logged.
    EXPECT_EQ(log.size(), 4U);
}

} // namespace
