#pragma once

#include "core/collections/DeferredHashSet.h"
#include "core/execution/UpdateExecutor.h"
#include "engine/base/Event.h"

#include <memory>

namespace Torvane {

/// The executors one object has started. Making it finds the dispatcher, creating the framework's
/// root object and the dispatcher when they are missing. Resetting cancels everything it started.
class AsyncExecutorCollection {
public:
    AsyncExecutorCollection();
    ~AsyncExecutorCollection();
    AsyncExecutorCollection(const AsyncExecutorCollection&) = delete;
    AsyncExecutorCollection& operator=(const AsyncExecutorCollection&) = delete;

    /// Runs `action` once, in the next pass of the phase `type`; cancelling the handle first means it
    /// never runs.
    std::shared_ptr<UpdateExecutor> DeferExecution(std::function<void()> action, UpdateType type);
    /// Starts the executor on the dispatcher and keeps it until its outcome. Fails once the
    /// collection has been disposed.
    void StartExecutor(const std::shared_ptr<BaseExecutor>& executor);
    static void CancelExecutor(BaseExecutor& executor) { executor.Cancel(); }
    /// Cancels every executor it started.
    void Reset();
    /// Resets and forgets the dispatcher: nothing can be started afterwards.
    void Dispose();

    [[nodiscard]] int Count() const { return executors ? executors->Count() : 0; }
    [[nodiscard]] bool IsDisposed() const { return disposed; }

private:
    void Forget(BaseExecutor& executor);

    Engine::Ref<EngineAsyncExecution> executionHandler;
    std::unique_ptr<DeferredHashSet<std::shared_ptr<BaseExecutor>>> executors;
    Engine::Lifetime lifetime;
    bool disposed = false;
};

} // namespace Torvane
