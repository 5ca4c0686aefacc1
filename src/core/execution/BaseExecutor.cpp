#include "core/execution/BaseExecutor.h"

#include "core/execution/EngineAsyncExecution.h"

namespace Torvane {

template <typename F>
void BaseExecutor::Report(F&& report) {
    const std::shared_ptr<BaseExecutor> self = shared_from_this();
    struct Leave {
        BaseExecutor& executor;
        ~Leave() { executor.EndExecution(); }
    } leave{*this};
    report();
}

void BaseExecutor::OnComplete() {
    Report([this] { callbacks.onComplete.Invoke(*this); });
}

void BaseExecutor::OnFailed(const IError& error) {
    Report([&] { callbacks.onFailed.Invoke(*this, error); });
}

void BaseExecutor::OnException(std::exception_ptr exception) {
    Report([&] { callbacks.onException.Invoke(*this, exception); });
}

void BaseExecutor::OnCancel() {
    Report([this] { callbacks.onCancel.Invoke(*this); });
}

EngineAsyncExecution* BaseExecutor::ExecutionHandler() const { return executionHandler.Get(); }

void BaseExecutor::BeginExecution(EngineAsyncExecution& dispatcher) { executionHandler = dispatcher; }

void BaseExecutor::EndExecution() { executionHandler = nullptr; }

} // namespace Torvane
