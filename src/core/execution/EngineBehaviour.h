#pragma once

#include "core/execution/ObjectWrapper.h"
#include "engine/object/Component.h"

#include <memory>

namespace Torvane {

/// The base of every framework scene component: it registers per-frame handlers with the single
/// dispatcher instead of taking the engine's per-frame calls itself. A subclass that overrides
/// `OnCreated` calls this class's version first; one that overrides `OnDestroyed` calls it too.
class EngineBehaviour : public Engine::Component, public IObjectWrapperEvents {
    VANTREL_TYPE(EngineBehaviour, Engine::Component)
public:
    void OnQuitting() override { isQuittingApplication = true; }
    [[nodiscard]] bool IsQuittingApplication() const { return isQuittingApplication; }
    void OnCreated() override;
    void OnDestroyed() override;

    AsyncExecutorCollection& GetAsynchronousExecutors() override;
    /// Cancels everything this component started, its handlers included.
    void Reset() override;
    [[nodiscard]] bool IsRegisteredForUpdate(UpdateType type) const override;
    void RegisterForUpdate(UpdateType type) override;
    /// Ignored while the application quits.
    void UnregisterForUpdate(UpdateType type) override;
    UpdateState OnUpdate() override { BaseHandlerCalled(); }
    UpdateState OnLateUpdate() override { BaseHandlerCalled(); }
    UpdateState OnFixedUpdate() override { BaseHandlerCalled(); }

    /// The framework's text for the component: its class name in square brackets.
    [[nodiscard]] virtual std::string ToString() const;

protected:
    [[nodiscard]] ObjectWrapper& Wrapper() const;

private:
    std::unique_ptr<ObjectWrapper> wrapper;
    bool isQuittingApplication = false;
};

} // namespace Torvane
