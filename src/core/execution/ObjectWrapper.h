#pragma once

#include "core/execution/AsyncExecutorCollection.h"
#include "core/execution/UpdateTypes.h"

#include <array>
#include <memory>

namespace Torvane {

/// What an object that runs per-frame handlers offers; the wrapper calls back into it.
class IObjectWrapperEvents {
public:
    virtual ~IObjectWrapperEvents() = default;
    virtual AsyncExecutorCollection& GetAsynchronousExecutors() = 0;
    virtual void Reset() = 0;
    [[nodiscard]] virtual bool IsRegisteredForUpdate(UpdateType type) const = 0;
    virtual void RegisterForUpdate(UpdateType type) = 0;
    virtual void UnregisterForUpdate(UpdateType type) = 0;
    virtual UpdateState OnUpdate() = 0;
    virtual UpdateState OnLateUpdate() = 0;
    virtual UpdateState OnFixedUpdate() = 0;
};

/// The per-object companion that holds an object's executors and its one handler per phase.
/// Disposing it cancels everything the object started.
class ObjectWrapper {
public:
    explicit ObjectWrapper(IObjectWrapperEvents& owner) : owner(&owner) {}
    ~ObjectWrapper() { Dispose(); }
    ObjectWrapper(const ObjectWrapper&) = delete;
    ObjectWrapper& operator=(const ObjectWrapper&) = delete;

    /// Made on first use.
    AsyncExecutorCollection& GetAsynchronousExecutors();
    void Reset();
    [[nodiscard]] bool IsRegisteredForUpdate(UpdateType type) const;
    /// The handler is first called in the next pass of that phase. Fails for an unknown phase or one
    /// that is already registered.
    void RegisterForUpdate(UpdateType type);
    /// Fails for a phase that is not registered.
    void UnregisterForUpdate(UpdateType type);
    void Dispose();

private:
    UpdateState Call(UpdateType type);

    IObjectWrapperEvents* owner;
    std::unique_ptr<AsyncExecutorCollection> asynchronousExecutors;
    std::array<std::shared_ptr<UpdateExecutor>, 3> updateExecutorsByUpdateType;
    Engine::Lifetime lifetime;
};

/// Fails with "Don't call down to this base method - it's not necessary.": the base of every
/// overridable per-frame handler.
[[noreturn]] void BaseHandlerCalled();

} // namespace Torvane
