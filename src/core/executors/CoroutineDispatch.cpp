/*
 * Keeps a record per executor of the engine routine that runs it, with running counts beside it.
 * CreateCoroutineForExecutor starts the routine and then stores its handle;
 * CancelCoroutineExecutor looks that handle up to stop the routine and drops the record. The keys
 * are plain pointers that own nothing, so an executor has to be removed before it is destroyed.
 */
#include "core/executors/CoroutineDispatch.h"

#include "core/execution/EngineAsyncExecution.h"
#include "core/executors/CoroutineExecutor.h"
#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::CoroutineDispatch)

namespace Torvane {

CoroutineDispatch& CoroutineDispatch::Of(EngineAsyncExecution& dispatcher) {
    Engine::SceneObject& object = dispatcher.GetSceneObject();
    if (CoroutineDispatch* found = object.GetComponent<CoroutineDispatch>())
        return *found;
    CoroutineDispatch& added = object.AddComponent<CoroutineDispatch>();
    added.dispatcher = dispatcher;
    return added;
}

Engine::RoutineHandle CoroutineDispatch::CreateCoroutineForExecutor(Engine::Routine routine,
                                                                    CoroutineExecutor& executor) {
    EngineAsyncExecution& owner = *dispatcher;
    const Engine::RoutineHandle handle =
        Engine::Application::Current().Routines().Start(owner, std::move(routine));
    coroutinesByExecutor.Set(&executor, handle);
    // With two routines recorded, a third raises the peak to 3; if one then ends and another
    // starts, the peak stays 3 while the total still grows.
    maxConcurrentCoroutines = std::max(maxConcurrentCoroutines, coroutinesByExecutor.Count());
    ++totalSpawnedCoroutines;
    return handle;
}

void CoroutineDispatch::CancelCoroutineExecutor(CoroutineExecutor& executor) {
    Engine::RoutineHandle handle;
    if (!coroutinesByExecutor.TryGetValue(&executor, handle))
        return;
    // An executor that ended within its first step has stored no engine routine, so it is only
    // forgotten.
    if (executor.IsExecuting())
        Engine::Application::Current().Routines().Stop(handle);
    coroutinesByExecutor.Remove(&executor);
}

bool CoroutineDispatch::Contains(const CoroutineExecutor& executor) const {
    return coroutinesByExecutor.ContainsKey(&executor);
}

std::vector<const CoroutineExecutor*> CoroutineDispatch::Executors() const {
    std::vector<const CoroutineExecutor*> executors;
    auto keys = const_cast<CoroutineDispatch*>(this)->coroutinesByExecutor.Keys();
    auto walk = keys.Enumerate();
    while (walk.MoveNext())
        executors.push_back(walk.Current());
    return executors;
}

} // namespace Torvane
