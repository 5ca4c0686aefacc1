/*
 * Puts checked work into a shared `ExecutionQueue`, which `Update` drains once per call. The queue
 * object stays in place after shutdown, so a late item meets the queue's own error.
 */
#include "core/execution/ExecutionManager.h"

#include "engine/base/Errors.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::ExecutionManager)

namespace Torvane {

namespace {

// `ExecutionQueue::Process` calls `Execute` without a null check, so a null item must be stopped
// here.
void RequireExecutable(const std::shared_ptr<IExecutable>& executable) {
    if (!executable)
        throw Engine::NullReferenceError("Executable cannot be null");
}

} // namespace

// The queue exists from construction, before any hook, so that other threads never see it missing.
ExecutionManager::ExecutionManager() : queue(std::make_shared<ExecutionQueue>()) {}

ExecutionManager::~ExecutionManager() = default;

void ExecutionManager::EnqueueExecution(std::shared_ptr<IExecutable> executable) {
    RequireExecutable(executable);
    queue->Enqueue(std::move(executable));
}

// The wrapping item is made here and not returned, so the caller has nothing to pass to
// `RemoveExecution` later.
void ExecutionManager::EnqueueExecution(std::function<void()> action) {
    if (action)
        queue->Enqueue(std::make_shared<ExecutableAction>(std::move(action)));
}

void ExecutionManager::RemoveExecution(std::shared_ptr<IExecutable> executable) {
    RequireExecutable(executable);
    queue->Remove(std::move(executable));
}

void ExecutionManager::OnShutdown() {
    queue->Shutdown();
    Manager::OnShutdown();
}

} // namespace Torvane
