#pragma once

#include "core/collections/DeferredHashSet.h"
#include "core/execution/UpdateTypes.h"
#include "engine/object/Component.h"

#include <array>
#include <memory>
#include <vector>

namespace Torvane {

class CoroutineExecutor;

/// The handlers of one phase. A pass calls each handler once; a handler added during the pass first
/// runs in the next one, and one removed during the pass is not called again.
class UpdateCollection {
public:
    void Add(const UpdateDelegate& handler);
    void Remove(const UpdateDelegate& handler) { delegates.Remove(handler); }
    /// Calls every handler; one that answers `Finished` is dropped. An error from a handler ends the
    /// pass and reaches the caller; that handler stays.
    void RunPass();

    [[nodiscard]] int Count() const { return delegates.Count(); }
    [[nodiscard]] bool Contains(const UpdateDelegate& handler) const { return delegates.Contains(handler); }
    /// The largest number of handlers seen at the end of a pass.
    [[nodiscard]] int MaxDelegates() const { return maxDelegates; }
    /// How many handlers were ever added.
    [[nodiscard]] int TotalDelegates() const { return totalDelegates; }

    /// A read-only view of the phase for tools.
    class DebugInfo {
    public:
        explicit DebugInfo(const UpdateCollection& collection) : collection(&collection) {}
        [[nodiscard]] int MaxDelegates() const { return collection->MaxDelegates(); }
        [[nodiscard]] int TotalDelegates() const { return collection->TotalDelegates(); }
        /// The handlers now registered, pending additions included, removed ones not.
        [[nodiscard]] std::vector<UpdateDelegate> Delegates() const {
            return collection->delegates.Snapshot();
        }

    private:
        const UpdateCollection* collection;
    };

private:
    DeferredHashSet<UpdateDelegate> delegates;
    int maxDelegates = 0;
    int totalDelegates = 0;
};

/// The single per-frame dispatcher: it lives on a child of the framework's root object and runs one
/// pass of each phase's handlers per engine call of that phase.
class EngineAsyncExecution final : public Engine::Component {
    VANTREL_TYPE(EngineAsyncExecution, Engine::Component)
public:
    void AddUpdateDelegate(const UpdateDelegate& handler, UpdateType type);
    void RemoveUpdateDelegate(const UpdateDelegate& handler, UpdateType type);
    /// The collection of a phase, or null before the first registration of that phase.
    [[nodiscard]] const UpdateCollection* TryGetCollection(UpdateType type) const;

    void Update() override { RunPass(UpdateType::Update); }
    void LateUpdate() override { RunPass(UpdateType::LateUpdate); }
    void FixedUpdate() override { RunPass(UpdateType::FixedUpdate); }

    /// A read-only view of the dispatcher for tools; nothing in the game reads it.
    class DebugInfo {
    public:
        explicit DebugInfo(const EngineAsyncExecution& dispatcher) : dispatcher(&dispatcher) {}
        /// The routine bookkeeping; 0 and none before the first routine.
        [[nodiscard]] int MaxConcurrentCoroutines() const;
        [[nodiscard]] int TotalSpawnedCoroutines() const;
        [[nodiscard]] std::vector<const CoroutineExecutor*> CoroutineExecutors() const;
        /// The view of a phase; false, leaving `view` as it was, before the phase's first handler.
        bool TryGetDebugInfoForUpdateType(UpdateType type,
                                          std::unique_ptr<UpdateCollection::DebugInfo>& view) const;

    private:
        const EngineAsyncExecution* dispatcher;
    };
    [[nodiscard]] DebugInfo GetDebugInfo() const { return DebugInfo(*this); }

    // Routines run through executors only; the engine's own routine calls are closed here.
    Engine::RoutineHandle StartRoutine(Engine::Routine routine);
    void StopRoutine(Engine::RoutineHandle routine);
    void StopAllRoutines();

private:
    void RunPass(UpdateType type);

    std::array<std::unique_ptr<UpdateCollection>, 3> collectionsByType;
};

} // namespace Torvane
