#pragma once

#include "core/execution/BaseExecutor.h"
#include "core/execution/UpdateTypes.h"

namespace Torvane {

/// Ties one per-frame handler to the dispatcher: it is called once per pass of its phase until it
/// answers `Finished` or the executor is cancelled.
class UpdateExecutor final : public BaseExecutor {
public:
    using Handler = std::function<UpdateState()>;

    static std::shared_ptr<UpdateExecutor> Create(Handler handler, UpdateType type);
    ~UpdateExecutor() override;

    [[nodiscard]] bool IsExecuting() const override { return currentUpdateState == UpdateState::Updating; }
    [[nodiscard]] std::string DebugInfo() const override;
    [[nodiscard]] UpdateType GetUpdateType() const { return updateType; }
    [[nodiscard]] UpdateState CurrentUpdateState() const { return currentUpdateState; }

    /// Ends the executor: cancel callbacks run, and the handler is not called again, not even later
    /// in a pass under way. Fails when it is not executing.
    bool Cancel() override;

protected:
    void BeginExecution(EngineAsyncExecution& dispatcher) override;
    void EndExecution() override;

private:
    UpdateExecutor(Handler handler, UpdateType type) : onUpdate(std::move(handler)), updateType(type) {}
    UpdateState HandleUpdate();
    [[nodiscard]] UpdateDelegate Delegate();

    Handler onUpdate;
    UpdateType updateType;
    UpdateState currentUpdateState = UpdateState::Updating;
};

} // namespace Torvane
