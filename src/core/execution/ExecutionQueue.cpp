/*
 * Collects items under a lock and runs them outside it, one batch per `Process`. A null
 * `executionQueue` is the shutdown state: `Enqueue` then throws, while `Remove` and `Process` do
 * nothing.
 */
#include "core/execution/ExecutionQueue.h"

#include "core/execution/DroppedErrors.h"
#include "engine/base/Errors.h"

namespace Torvane {

void ExecutionQueue::Enqueue(std::shared_ptr<IExecutable> item) {
    const std::lock_guard guard(lock);
    if (!executionQueue)
        throw Engine::InvalidOperationError(
            "Execution Queue has been shutdown and will no longer process the queue");
    executionQueue->push_back(std::move(item));
}

void ExecutionQueue::Remove(std::shared_ptr<IExecutable> item) {
    const std::lock_guard guard(lock);
    if (executionQueue)
        removedSet.insert(std::move(item));
}

void ExecutionQueue::Process() {
    Queue taken;
    RemovedSet skipped;
    {
        const std::lock_guard guard(lock);
        if (!executionQueue || executionQueue->empty())
            return;
        // Both containers move out together, so anything queued or removed while items run belongs
        // to a later drain. With A and B pending, if A queues C, this call runs A and B and the
        // next one runs C.
        taken.swap(*executionQueue);
        skipped.swap(removedSet);
    }
    for (const std::shared_ptr<IExecutable>& item : taken) {
        // Marks match by pointer, so an item queued twice is skipped both times.
        if (skipped.contains(item))
            continue;
        try {
            item->Execute();
        } catch (const std::exception& error) {
            DropError("queued execution", error);
        } catch (...) {
            DropError("queued execution");
        }
    }
}

void ExecutionQueue::Shutdown() {
    const std::lock_guard guard(lock);
    executionQueue.reset();
    removedSet.clear();
}

bool ExecutionQueue::IsShutdown() const {
    const std::lock_guard guard(lock);
    return !executionQueue;
}

} // namespace Torvane
