#include "core/execution/EngineAsyncExecution.h"

#include "engine/base/Errors.h"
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
    ++totalDelegates;
}

void UpdateCollection::RunPass() {
    {
        auto walk = delegates.Enumerate();
        while (walk.MoveNext()) {
            const UpdateDelegate handler = walk.Current();
            if (handler() == UpdateState::Finished)
                delegates.Remove(handler);
        }
    }
    maxDelegates = std::max(maxDelegates, delegates.Count());
}

void EngineAsyncExecution::AddUpdateDelegate(const UpdateDelegate& handler, UpdateType type) {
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

Engine::RoutineHandle EngineAsyncExecution::StartRoutine(Engine::Routine) {
    throw Engine::NotSupportedError(ClosedRoutines);
}

void EngineAsyncExecution::StopRoutine(Engine::RoutineHandle) {
    throw Engine::NotSupportedError(ClosedRoutines);
}

void EngineAsyncExecution::StopAllRoutines() { throw Engine::NotSupportedError(ClosedRoutines); }

} // namespace Torvane
