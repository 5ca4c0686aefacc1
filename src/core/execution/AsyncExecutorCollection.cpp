#include "core/execution/AsyncExecutorCollection.h"

#include "core/execution/EngineAsyncExecution.h"
#include "core/hierarchy/HierarchyHelper.h"
#include "engine/base/Errors.h"

namespace Torvane {

AsyncExecutorCollection::AsyncExecutorCollection()
    : executionHandler(HierarchyHelper::GetChildOfTorvaneRoot<EngineAsyncExecution>()) {}

AsyncExecutorCollection::~AsyncExecutorCollection() {
    if (!disposed && Engine::Application::Exists())
        Reset();
}

std::shared_ptr<UpdateExecutor> AsyncExecutorCollection::DeferExecution(std::function<void()> action,
                                                                        UpdateType type) {
    auto executor = UpdateExecutor::Create(
        [action = std::move(action)] {
            action();
            return UpdateState::Finished;
        },
        type);
    StartExecutor(executor);
    return executor;
}

void AsyncExecutorCollection::StartExecutor(const std::shared_ptr<BaseExecutor>& executor) {
    EngineAsyncExecution* dispatcher = executionHandler.Get();
    if (disposed || !dispatcher)
        throw Engine::InvalidOperationError("This executor collection has been disposed and starts nothing");
    const Engine::OwnerToken token = lifetime.Token();
    auto forget = [this, token](BaseExecutor& ended) {
        if (token.IsAlive())
            Forget(ended);
    };
    BaseExecutor::Callbacks& callbacks = executor->GetCallbacks();
    callbacks.onComplete.Add(forget);
    callbacks.onCancel.Add(forget);
    callbacks.onFailed.Add([forget](BaseExecutor& ended, const IError&) { forget(ended); });
    callbacks.onException.Add([forget](BaseExecutor& ended, std::exception_ptr) { forget(ended); });
    if (!executors)
        executors = std::make_unique<DeferredHashSet<std::shared_ptr<BaseExecutor>>>();
    executors->Add(executor);
    executor->BeginExecution(*dispatcher);
}

void AsyncExecutorCollection::Forget(BaseExecutor& executor) {
    if (executors)
        executors->Remove(executor.shared_from_this());
}

void AsyncExecutorCollection::Reset() {
    if (!executors)
        return;
    {
        auto walk = executors->Enumerate();
        while (walk.MoveNext()) {
            const std::shared_ptr<BaseExecutor> executor = walk.Current();
            if (executor->IsExecuting())
                executor->Cancel();
        }
    }
    executors.reset();
}

void AsyncExecutorCollection::Dispose() {
    Reset();
    executionHandler = nullptr;
    disposed = true;
}

} // namespace Torvane
