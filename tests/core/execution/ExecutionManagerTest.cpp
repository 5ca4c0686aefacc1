/*
 * Checks a queue that takes work from any thread and runs it on the main thread, once per frame.
 * Enqueuing just stores the item; Frame triggers the drain that runs it. The tests cover arrival
 * order, queuing during a drain, failing and nested items, removal marks and shutdown.
 */
#include "core/execution/ExecutionManager.h"

#include "core/CoreTestApp.h"
#include "engine/object/SceneObject.h"

#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Torvane::ExecutionManager;

class Queue : public CoreTest {
protected:
    // Created by a member initialiser, which runs after the CoreTest base has been constructed.
    ExecutionManager& manager = Engine::SceneObject::Create("Execution").AddComponent<ExecutionManager>();
    std::vector<int> ran;
};

} // namespace

TEST_F(Queue, ItemsFromManyThreadsAllRunInTheNextDrainEachInArrivalOrder) {
    constexpr int threads = 4;
    constexpr int perThread = 500;
    std::vector<std::pair<int, int>> seen; // (thread, index), touched only on the main thread
    std::vector<std::thread> workers;
    // t is captured by value, because the loop changes it while the workers are running.
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i)
                manager.EnqueueExecution<int, int>(
                    t, i, [&seen](int thread, int index) { seen.emplace_back(thread, index); });
        });
    // Joining first guarantees that all 4 * 500 = 2000 items are queued before the single Frame.
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_TRUE(seen.empty());
    Frame();
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(threads * perThread));
    // Holds the next index expected for each thread, starting at 0. Items of different threads may
    // interleave; the order within one thread may not change.
    std::map<int, int> next;
    for (const auto& [thread, index] : seen)
        EXPECT_EQ(index, next[thread]++) << "thread " << thread;
}

TEST_F(Queue, WorkersQueueWhileTheMainThreadDrains) {
    std::atomic<bool> stop = false;
    std::atomic<int> queued = 0;
    // A plain int is enough, since the items that raise it run on the main thread.
    int executed = 0;
    std::thread worker([&] {
        while (!stop) {
            manager.EnqueueExecution([&executed] { ++executed; });
            ++queued;
        }
    });
    for (int frame = 0; frame < 200; ++frame)
        Frame();
    stop = true;
    worker.join();
    // Runs what was queued after the last drain of the loop. The totals can be compared only once
    // the worker has been joined and this frame has passed.
    Frame();
    EXPECT_EQ(executed, queued.load());
}

TEST_F(Queue, AThrowingItemDoesNotStopTheOthersAndNestedItemsWaitAFrame) {
    manager.EnqueueExecution([&] { ran.push_back(1); });
    manager.EnqueueExecution([] { throw Engine::InvalidOperationError("item failed"); });
    manager.EnqueueExecution([&] {
        ran.push_back(3);
        // Queued during a drain, so it waits for the next one: {1, 3} after the first frame, {1,
        // 3, 4} after the second.
        manager.EnqueueExecution([&] { ran.push_back(4); });
    });
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4}));
}

TEST_F(Queue, RemovalMarksSkipTheItemInTheDrainThatWouldRunIt) {
    auto item = std::make_shared<ExecutionManager::ExecutableAction>([&] { ran.push_back(1); });
    // The mark waits for the item. The first drain skips the item and uses up the mark, so the
    // same item runs when it is queued again.
    manager.RemoveExecution(item); // marked before it was ever queued
    manager.EnqueueExecution(item);
    Frame();
    EXPECT_TRUE(ran.empty());
    manager.EnqueueExecution(item);
    manager.EnqueueExecution<int>(2, [&](int value) { ran.push_back(value); });
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{1, 2})); // the mark was used up
}

TEST_F(Queue, NullItemsFailNullActionsAreIgnoredAndShutdownRefusesMore) {
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { manager.EnqueueExecution(std::shared_ptr<Torvane::IExecutable>()); },
             [&] { manager.RemoveExecution(std::shared_ptr<Torvane::IExecutable>()); },
         }) {
        try {
            call();
            ADD_FAILURE() << "a null item was taken";
        } catch (const Engine::NullReferenceError& error) {
            EXPECT_STREQ(error.what(), "Executable cannot be null");
        }
    }
    // An empty function is dropped without an error, unlike a null item.
    manager.EnqueueExecution(std::function<void()>());
    // Accepted before the shutdown but not yet drained, so it is discarded and the last Frame runs
    // nothing.
    manager.EnqueueExecution([&] { ran.push_back(1); });
    manager.OnShutdown();
    try {
        manager.EnqueueExecution([] {});
        ADD_FAILURE() << "an item was queued after shutdown";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Execution Queue has been shutdown and will no longer process the queue");
    }
    Frame();
    EXPECT_TRUE(ran.empty());
}
