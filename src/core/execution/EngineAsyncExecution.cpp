/*
 * Keeps one set of per-frame handlers for each phase and runs the matching set when the engine
 * calls that phase. The first handler added for a phase creates its set, which is not removed
 * later, so its counters last as long as the dispatcher. Phase arguments go through `IndexOf`,
 * which checks them before they index the array. The debug views own nothing: they read the live
 * sets and the coroutine component on the same scene object.
 */
#include "core/execution/EngineAsyncExecution.h"

#include "core/executors/CoroutineDispatch.h"
#include "engine/base/Errors.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::EngineAsyncExecution)

namespace Torvane {

namespace {

constexpr const char* ClosedRoutines = "Method is not supported in the Torvane engine.";

std::size_t IndexOf(UpdateType type) {
    CheckUpdateType(type);
    return static_cast<std::size_t>(type);
}

} // namespace

void UpdateCollection::Add(const UpdateDelegate& handler) {
    delegates.Add(handler);
    // Removal leaves this count alone, so adding a handler, removing it and adding it again counts
    // 2.
    ++totalDelegates;
}

void UpdateCollection::RunPass() {
    delegates.ForEach([this](const UpdateDelegate& handler) {
        if (handler() == UpdateState::Finished)
            delegates.Remove(handler);
    });
    // Measured after the pass, so a pass that ends with an error leaves the old maximum.
    maxDelegates = std::max(maxDelegates, delegates.Count());
}

void EngineAsyncExecution::AddUpdateDelegate(const UpdateDelegate& handler, UpdateType type) {
    // The slots hold pointers, so a running handler that makes the first registration of another
    // phase does not move the collection being run.
    auto& collection = collectionsByType[IndexOf(type)];
    if (!collection)
        collection = std::make_unique<UpdateCollection>();
    collection->Add(handler);
}

void EngineAsyncExecution::RemoveUpdateDelegate(const UpdateDelegate& handler, UpdateType type) {
    if (auto& collection = collectionsByType[IndexOf(type)])
        collection->Remove(handler);
}

const UpdateCollection* EngineAsyncExecution::TryGetCollection(UpdateType type) const {
    return collectionsByType[IndexOf(type)].get();
}

void EngineAsyncExecution::RunPass(UpdateType type) {
    if (auto& collection = collectionsByType[IndexOf(type)])
        collection->RunPass();
}

namespace {

const CoroutineDispatch* RoutinesOf(const EngineAsyncExecution& dispatcher) {
    return dispatcher.GetSceneObject().GetComponent<CoroutineDispatch>();
}

} // namespace

int EngineAsyncExecution::DebugInfo::MaxConcurrentCoroutines() const {
    const CoroutineDispatch* routines = RoutinesOf(*dispatcher);
    return routines ? routines->MaxConcurrentCoroutines() : 0;
}

int EngineAsyncExecution::DebugInfo::TotalSpawnedCoroutines() const {
    const CoroutineDispatch* routines = RoutinesOf(*dispatcher);
    return routines ? routines->TotalSpawnedCoroutines() : 0;
}

std::vector<const CoroutineExecutor*> EngineAsyncExecution::DebugInfo::CoroutineExecutors() const {
    const CoroutineDispatch* routines = RoutinesOf(*dispatcher);
    return routines ? routines->Executors() : std::vector<const CoroutineExecutor*>{};
}

bool EngineAsyncExecution::DebugInfo::TryGetDebugInfoForUpdateType(
    UpdateType type, std::unique_ptr<UpdateCollection::DebugInfo>& view) const {
    const UpdateCollection* collection = dispatcher->TryGetCollection(type);
    if (!collection)
        return false;
    // The view points at the collection inside the dispatcher, so it must not outlive the
    // dispatcher.
    view = std::make_unique<UpdateCollection::DebugInfo>(*collection);
    return true;
}

Engine::RoutineHandle EngineAsyncExecution::StartRoutine(Engine::Routine) {
    throw Engine::NotSupportedError(ClosedRoutines);
}

void EngineAsyncExecution::StopRoutine(Engine::RoutineHandle) {
    throw Engine::NotSupportedError(ClosedRoutines);
}

void EngineAsyncExecution::StopAllRoutines() { throw Engine::NotSupportedError(ClosedRoutines); }

} // namespace Torvane
