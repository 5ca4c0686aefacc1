/*
 * Drives an enumerator from an engine routine and keeps the executor's state in step with it.
 * BeginExecution starts Run through the dispatch component, Run steps a wrapper and awaits what it
 * answers, and EndExecution removes the record. A stored engineCoroutine is what counts as
 * executing, so the moments when it is set and cleared matter.
 */
#include "core/executors/CoroutineExecutor.h"

#include "core/execution/EngineAsyncExecution.h"
#include "core/executors/CoroutineDispatch.h"
#include "core/executors/CoroutineWrapper.h"
#include "engine/base/Errors.h"

namespace Torvane {

std::shared_ptr<CoroutineExecutor> CoroutineExecutor::Create(Enumerator enumerator) {
    return std::shared_ptr<CoroutineExecutor>(new CoroutineExecutor(std::move(enumerator)));
}

// The debug text is taken now because Run later moves the enumerator out, leaving it empty.
CoroutineExecutor::CoroutineExecutor(Enumerator enumerator)
    : initialEnumerator(std::move(enumerator)), debugInfo(initialEnumerator.ToString()) {}

CoroutineExecutor::~CoroutineExecutor() = default;

void CoroutineExecutor::BeginExecution(EngineAsyncExecution& dispatcher) {
    try {
        BaseExecutor::BeginExecution(dispatcher);
        CoroutineDispatch& dispatch = CoroutineDispatch::Of(dispatcher);
        coroutines = Engine::Ref<CoroutineDispatch>(dispatch);
        starting = true;
        // The first step can finish before the handle is returned. This flag then keeps the handle
        // from being stored, which would leave a completed executor looking as if it were
        // executing.
        completedWhileStarting = false;
        const auto self = std::static_pointer_cast<CoroutineExecutor>(shared_from_this());
        const Engine::RoutineHandle handle = dispatch.CreateCoroutineForExecutor(Run(self), *this);
        starting = false;
        if (completedWhileStarting)
            dispatch.CancelCoroutineExecutor(*this); // it ended inside its first step
        else
            engineCoroutine = handle;
    } catch (...) {
        starting = false;
        OnException(std::current_exception());
    }
}

// Holding `self` by value in the coroutine frame keeps the executor alive while the routine
// exists.
Engine::Routine CoroutineExecutor::Run(std::shared_ptr<CoroutineExecutor> self) {
    CoroutineWrapper wrapper(std::move(self->initialEnumerator));
    for (;;) {
        const std::optional<Engine::Wait> wait = wrapper.Update();
        // Tested before waiting, since an empty answer means either one frame or the end.
        if (wrapper.IsFinished())
            break;
        const Engine::Wait step = wait.value_or(Engine::NextFrame());
        co_await step;
    }
    if (self->starting)
        self->completedWhileStarting = true;
    self->OnComplete();
}

void CoroutineExecutor::EndExecution() {
    if (CoroutineDispatch* dispatch = coroutines.Get(); dispatch && dispatch->Contains(*this))
        dispatch->CancelCoroutineExecutor(*this);
    BaseExecutor::EndExecution();
    // Cleared last: CancelCoroutineExecutor stops the routine only while IsExecuting still holds.
    engineCoroutine = {};
}

bool CoroutineExecutor::Cancel() {
    if (!IsExecuting())
        throw Engine::InvalidOperationError("Cannot cancel a coroutine that isn't currently executing.");
    OnCancel(); // ending clears the engine routine; this executor may be gone afterwards
    return true;
}

void CoroutineExecutor::Dispose() {
    if (IsExecuting())
        Cancel();
}

} // namespace Torvane
