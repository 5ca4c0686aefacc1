/*
 * Registers a handler with the dispatcher for one phase and relays its answers. A dispatcher call
 * reaches HandleUpdate, which stores the answer and completes the executor on `Finished`. Cancel
 * and HandleUpdate share currentUpdateState, which IsExecuting reads. The executor must be owned
 * by a shared_ptr, as Create ensures, because the delegate is bound through shared_from_this.
 */
#include "core/execution/UpdateExecutor.h"

#include "core/execution/EngineAsyncExecution.h"
#include "engine/base/Errors.h"

#include <fmt/format.h>

namespace Torvane {

std::shared_ptr<UpdateExecutor> UpdateExecutor::Create(Handler handler, UpdateType type) {
    CheckUpdateType(type);
    return std::shared_ptr<UpdateExecutor>(new UpdateExecutor(std::move(handler), type));
}

UpdateExecutor::~UpdateExecutor() = default;

std::string UpdateExecutor::DebugInfo() const {
    return fmt::format("[UpdateExecutor: type={}, handler={}]", UpdateTypeName(updateType),
                       onUpdate ? onUpdate.target_type().name() : "none");
}

bool UpdateExecutor::Cancel() {
    if (!IsExecuting())
        throw Engine::InvalidOperationError(
            "Cannot cancel an update-executor that isn't currently executing.");
    // Set before the callbacks, so that when the handler itself cancels, HandleUpdate sees the end
    // and answers `Finished`.
    currentUpdateState = UpdateState::Finished;
    OnCancel();
    return true;
}

void UpdateExecutor::BeginExecution(EngineAsyncExecution& dispatcher) {
    BaseExecutor::BeginExecution(dispatcher);
    dispatcher.AddUpdateDelegate(Delegate(), updateType);
}

void UpdateExecutor::EndExecution() {
    // A newly bound delegate removes the registered one because equality compares target and
    // method, not the stored callable.
    if (EngineAsyncExecution* dispatcher = ExecutionHandler())
        dispatcher->RemoveUpdateDelegate(Delegate(), updateType);
    BaseExecutor::EndExecution();
}

UpdateState UpdateExecutor::HandleUpdate() {
    const UpdateState answer = onUpdate();
    if (!IsExecuting())
        return UpdateState::Finished; // the handler's own call ended this executor
    currentUpdateState = answer;
    if (answer == UpdateState::Finished)
        OnComplete();
    return answer;
}

UpdateDelegate UpdateExecutor::Delegate() {
    return UpdateDelegate::Bind<&UpdateExecutor::HandleUpdate>(
        std::static_pointer_cast<UpdateExecutor>(shared_from_this()));
}

} // namespace Torvane
