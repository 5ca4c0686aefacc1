#pragma once

#include "core/execution/AsynchronousOperation.h"
#include "core/execution/CallbackList.h"
#include "engine/object/Ref.h"

#include <memory>
#include <string>

namespace Torvane {

class EngineAsyncExecution;

/// Work that runs on the per-frame dispatcher until it completes, fails or is cancelled. Each of the
/// four outcomes runs its callback list before the executor leaves the dispatcher. Executors are
/// shared: the dispatcher, the starter's collection and any handle keep them alive, so one may end
/// itself in the middle of its own call.
class BaseExecutor : public IHandle, public std::enable_shared_from_this<BaseExecutor> {
public:
    struct Callbacks {
        CallbackList<BaseExecutor&> onCancel;
        CallbackList<BaseExecutor&> onComplete;
        CallbackList<BaseExecutor&, const IError&> onFailed;
        CallbackList<BaseExecutor&, std::exception_ptr> onException;
    };

    BaseExecutor(const BaseExecutor&) = delete;
    BaseExecutor& operator=(const BaseExecutor&) = delete;

    [[nodiscard]] virtual bool IsExecuting() const = 0;
    [[nodiscard]] virtual std::string DebugInfo() const = 0;
    [[nodiscard]] Callbacks& GetCallbacks() { return callbacks; }
    /// The dispatcher while executing, else null.
    [[nodiscard]] EngineAsyncExecution* ExecutionHandler() const;

    virtual void OnComplete();
    virtual void OnFailed(const IError& error);
    virtual void OnException(std::exception_ptr exception);
    virtual void OnCancel();

protected:
    BaseExecutor() = default;
    virtual void BeginExecution(EngineAsyncExecution& dispatcher);
    virtual void EndExecution();

private:
    friend class AsyncExecutorCollection;
    /// Runs `report`, then leaves the dispatcher also when a callback fails.
    template <typename F>
    void Report(F&& report);

    Callbacks callbacks;
    Engine::Ref<EngineAsyncExecution> executionHandler;
};

} // namespace Torvane
