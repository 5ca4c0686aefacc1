/*
 * Runs an owner's per-frame handlers as executors, at most one per phase. `RegisterForUpdate`
 * stores an executor in the phase's slot and starts it; the executor's handler is `Call`, which
 * forwards to the owner. When the executor ends, its callback empties the slot, so the phase can
 * be registered again. After `Dispose` the wrapper has no owner and refuses to hand out executors.
 */
#include "core/execution/ObjectWrapper.h"

#include "engine/base/Errors.h"

namespace Torvane {

void BaseHandlerCalled() {
    throw Engine::InvalidOperationError("Don't call down to this base method - it's not necessary.");
}

AsyncExecutorCollection& ObjectWrapper::GetAsynchronousExecutors() {
    if (!owner)
        throw Engine::InvalidOperationError("This object's per-frame companion has been disposed");
    if (!asynchronousExecutors)
        asynchronousExecutors = std::make_unique<AsyncExecutorCollection>();
    return *asynchronousExecutors;
}

void ObjectWrapper::Reset() {
    if (asynchronousExecutors)
        asynchronousExecutors->Reset();
}

bool ObjectWrapper::IsRegisteredForUpdate(UpdateType type) const {
    CheckUpdateType(type);
    return updateExecutorsByUpdateType[static_cast<std::size_t>(type)] != nullptr;
}

void ObjectWrapper::RegisterForUpdate(UpdateType type) {
    CheckUpdateType(type);
    auto& slot = updateExecutorsByUpdateType[static_cast<std::size_t>(type)];
    if (slot)
        throw Engine::DuplicateKeyError("The update-type " + UpdateTypeName(type) + " is already registered");
    auto executor = UpdateExecutor::Create([this, type] { return Call(type); }, type);
    const Engine::OwnerToken token = lifetime.Token();
    // Holds the executor as a raw pointer, since a shared one stored in its own callbacks would
    // keep it alive. The comparison stops a late callback of an old executor from clearing a slot
    // that a newer one has taken.
    auto drop = [this, token, type, which = executor.get()](BaseExecutor&) {
        auto& entry = updateExecutorsByUpdateType[static_cast<std::size_t>(type)];
        if (token.IsAlive() && entry.get() == which)
            entry.reset();
    };
    BaseExecutor::Callbacks& callbacks = executor->GetCallbacks();
    callbacks.onComplete.Add(drop);
    callbacks.onCancel.Add(drop);
    callbacks.onFailed.Add([drop](BaseExecutor& ended, const IError&) { drop(ended); });
    callbacks.onException.Add([drop](BaseExecutor& ended, std::exception_ptr) { drop(ended); });
    // Filled before the start, so an executor that ends during `StartExecutor` finds its own entry
    // to clear; filled afterwards, the slot would keep an ended executor.
    slot = executor;
    try {
        GetAsynchronousExecutors().StartExecutor(executor);
    } catch (...) {
        // A failed start must free the slot, or the next registration would fail as a duplicate.
        slot.reset();
        throw;
    }
}

void ObjectWrapper::UnregisterForUpdate(UpdateType type) {
    CheckUpdateType(type);
    // A copy, not a reference: cancelling empties the slot, which could otherwise release the
    // executor while `Cancel` is still running.
    const std::shared_ptr<UpdateExecutor> executor =
        updateExecutorsByUpdateType[static_cast<std::size_t>(type)];
    if (!executor)
        throw Engine::KeyNotFoundError("The update-type " + UpdateTypeName(type) + " is not registered");
    executor->Cancel();
}

// May run twice, as the destructor calls it again; the second call finds no executors left to
// cancel.
void ObjectWrapper::Dispose() {
    if (asynchronousExecutors)
        asynchronousExecutors->Dispose();
    asynchronousExecutors.reset();
    updateExecutorsByUpdateType = {};
    owner = nullptr;
}

UpdateState ObjectWrapper::Call(UpdateType type) {
    switch (type) {
    case UpdateType::Update:
        return owner->OnUpdate();
    case UpdateType::LateUpdate:
        return owner->OnLateUpdate();
    case UpdateType::FixedUpdate:
        return owner->OnFixedUpdate();
    }
    return UpdateState::Finished;
}

} // namespace Torvane
