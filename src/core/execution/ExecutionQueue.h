#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_set>

namespace Torvane {

/// One item of work handed to the main thread.
class IExecutable {
public:
    virtual ~IExecutable() = default;
    virtual void Execute() = 0;
};

/// Work queued from any thread and run on the main thread in arrival order. One lock guards the
/// pending items and the removal marks; items run outside it, so an item may queue more work.
class ExecutionQueue {
public:
    /// Fails once the queue has been shut down.
    void Enqueue(std::shared_ptr<IExecutable> item);
    /// Marks the item so that the drain that would run it skips it.
    void Remove(std::shared_ptr<IExecutable> item);
    /// Runs what was pending when it began (main thread). An error from an item is dropped and the
    /// drain goes on.
    void Process();
    /// Drops what is pending; nothing runs afterwards.
    void Shutdown();
    [[nodiscard]] bool IsShutdown() const;

private:
    using Queue = std::deque<std::shared_ptr<IExecutable>>;
    using RemovedSet = std::unordered_set<std::shared_ptr<IExecutable>>;

    mutable std::mutex lock;
    std::unique_ptr<Queue> executionQueue = std::make_unique<Queue>();
    RemovedSet removedSet;
};

} // namespace Torvane
