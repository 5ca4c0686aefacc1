#pragma once

#include "core/collections/DeferredDictionary.h"
#include "core/executors/Enumerator.h"
#include "engine/object/Component.h"

#include <vector>

namespace Torvane {

class CoroutineExecutor;
class EngineAsyncExecution;

/// The dispatcher's bookkeeping of the engine routines that run executors: it sits beside the
/// per-frame dispatcher on its object, and the routines belong to the dispatcher.
class CoroutineDispatch final : public Engine::Component {
    VANTREL_TYPE(CoroutineDispatch, Engine::Component)
public:
    /// The bookkeeping of `dispatcher`, added on first use.
    static CoroutineDispatch& Of(EngineAsyncExecution& dispatcher);

    /// Has the dispatcher start `routine` for `executor` and records it.
    Engine::RoutineHandle CreateCoroutineForExecutor(Engine::Routine routine, CoroutineExecutor& executor);
    /// Stops the executor's routine when it is still executing, and forgets it.
    void CancelCoroutineExecutor(CoroutineExecutor& executor);

    [[nodiscard]] bool Contains(const CoroutineExecutor& executor) const;
    [[nodiscard]] int Count() const { return coroutinesByExecutor.Count(); }
    /// The largest number of routines seen at once.
    [[nodiscard]] int MaxConcurrentCoroutines() const { return maxConcurrentCoroutines; }
    /// How many routines were ever started.
    [[nodiscard]] int TotalSpawnedCoroutines() const { return totalSpawnedCoroutines; }
    /// The executors whose routines run now.
    [[nodiscard]] std::vector<const CoroutineExecutor*> Executors() const;

private:
    Engine::Ref<EngineAsyncExecution> dispatcher;
    DeferredDictionary<const CoroutineExecutor*, Engine::RoutineHandle> coroutinesByExecutor;
    int maxConcurrentCoroutines = 0;
    int totalSpawnedCoroutines = 0;
};

} // namespace Torvane
