#pragma once

#include "core/execution/BaseExecutor.h"
#include "core/executors/CoroutineDispatch.h"
#include "core/executors/Enumerator.h"

#include <memory>

namespace Torvane {

/// Runs an enumerator over several frames on the dispatcher's engine routine: nested enumerators
/// run in place, engine waits are waited for, any other yield waits one frame. It completes when the
/// routine ends; an error from a step after the start ends the engine routine only, and the
/// executor stays executing until it is cancelled.
class CoroutineExecutor final : public BaseExecutor {
public:
    static std::shared_ptr<CoroutineExecutor> Create(Enumerator enumerator);
    ~CoroutineExecutor() override;

    [[nodiscard]] bool IsExecuting() const override { return !engineCoroutine.IsNull(); }
    [[nodiscard]] std::string DebugInfo() const override { return debugInfo; }
    [[nodiscard]] Engine::RoutineHandle EngineCoroutine() const { return engineCoroutine; }

    /// Cancel callbacks run and the engine routine stops. Fails when it is not executing.
    bool Cancel() override;
    /// Cancels when executing.
    void Dispose();

protected:
    void BeginExecution(EngineAsyncExecution& dispatcher) override;
    void EndExecution() override;

private:
    explicit CoroutineExecutor(Enumerator enumerator);
    static Engine::Routine Run(std::shared_ptr<CoroutineExecutor> self);

    Enumerator initialEnumerator;
    std::string debugInfo;
    Engine::RoutineHandle engineCoroutine;
    Engine::Ref<CoroutineDispatch> coroutines;
    bool starting = false;
    bool completedWhileStarting = false;
};

} // namespace Torvane
