#pragma once

#include "core/execution/ObjectWrapper.h"
#include "engine/object/DataAsset.h"

#include <memory>

namespace Torvane {

/// The base of the framework's data assets and run-time data objects. Its per-frame companion lives
/// while the engine keeps the asset enabled; disabling or disposing it cancels what it started.
class EngineDataObject : public Engine::DataAsset, public IObjectWrapperEvents {
    VANTREL_TYPE(EngineDataObject, Engine::DataAsset)
public:
    [[nodiscard]] virtual std::string ToString() const;
    void OnEnabled() override { wrapper = std::make_unique<ObjectWrapper>(*this); }
    void OnDisabled() override { DisposeWrapper(); }

    AsyncExecutorCollection& GetAsynchronousExecutors() override;
    void Reset() override;
    [[nodiscard]] bool IsRegisteredForUpdate(UpdateType type) const override;
    void RegisterForUpdate(UpdateType type) override;
    void UnregisterForUpdate(UpdateType type) override;
    UpdateState OnUpdate() override { BaseHandlerCalled(); }
    UpdateState OnLateUpdate() override { BaseHandlerCalled(); }
    UpdateState OnFixedUpdate() override { BaseHandlerCalled(); }
    /// Cancels everything it started and drops its companion.
    virtual void Dispose() { DisposeWrapper(); }

private:
    void DisposeWrapper();
    [[nodiscard]] ObjectWrapper& Wrapper() const;

    std::unique_ptr<ObjectWrapper> wrapper;
};

} // namespace Torvane
