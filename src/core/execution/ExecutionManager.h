#pragma once

#include "core/execution/ExecutionQueue.h"
#include "core/managers/Manager.h"

#include <functional>
#include <memory>

namespace Torvane {

/// Hands work from other threads to the main thread: any thread may queue or remove an item; the
/// queue is drained once per frame in this manager's own update, in arrival order.
class ExecutionManager final : public Manager {
    VANTREL_TYPE(ExecutionManager, Manager)
public:
    /// An item that calls an action with no value.
    class ExecutableAction final : public IExecutable {
    public:
        explicit ExecutableAction(std::function<void()> call) : Action(std::move(call)) {}
        void Execute() override { Action(); }
        std::function<void()> Action;
    };
    /// An item that calls an action with a value captured when it was queued.
    template <typename T>
    class ExecutableActionOf final : public IExecutable {
    public:
        ExecutableActionOf(T value, std::function<void(T)> call)
            : Value(std::move(value)), Action(std::move(call)) {}
        void Execute() override { Action(Value); }
        T Value;
        std::function<void(T)> Action;
    };
    template <typename T1, typename T2>
    class ExecutableActionOf2 final : public IExecutable {
    public:
        ExecutableActionOf2(T1 first, T2 second, std::function<void(T1, T2)> call)
            : FirstValue(std::move(first)), SecondValue(std::move(second)), Action(std::move(call)) {}
        void Execute() override { Action(FirstValue, SecondValue); }
        T1 FirstValue;
        T2 SecondValue;
        std::function<void(T1, T2)> Action;
    };

    ExecutionManager();
    ~ExecutionManager() override;

    /// Fails with "Executable cannot be null" for a null item.
    void EnqueueExecution(std::shared_ptr<IExecutable> executable);
    /// A null action is ignored.
    void EnqueueExecution(std::function<void()> action);
    template <typename T>
    void EnqueueExecution(T value, std::function<void(T)> action) {
        if (action)
            queue->Enqueue(std::make_shared<ExecutableActionOf<T>>(std::move(value), std::move(action)));
    }
    template <typename T1, typename T2>
    void EnqueueExecution(T1 first, T2 second, std::function<void(T1, T2)> action) {
        if (action)
            queue->Enqueue(std::make_shared<ExecutableActionOf2<T1, T2>>(std::move(first), std::move(second),
                                                                         std::move(action)));
    }
    /// Fails with "Executable cannot be null" for a null item.
    void RemoveExecution(std::shared_ptr<IExecutable> executable);

    void Update() override { queue->Process(); }
    /// The queue itself, for work on other threads that may finish after this manager is gone:
    /// what is queued then is never run.
    [[nodiscard]] std::shared_ptr<ExecutionQueue> SharedQueue() const { return queue; }
    void OnShutdown() override;

private:
    std::shared_ptr<ExecutionQueue> queue;
};

} // namespace Torvane
