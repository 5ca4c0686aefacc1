#pragma once

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Application;
class Component;

/// Runs routines and delayed calls for their components, in the order they were started.
class RoutineScheduler {
public:
    explicit RoutineScheduler(Application& application) : app(application) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Runs the first step now, and the rest as their waits end.
    RoutineHandle Start(Component& owner, Routine routine);
    /// Stops a routine; from inside itself it ends at its next suspension. A stale handle is ignored.
    void Stop(RoutineHandle routine);
    void StopAllOf(const Component& owner);
    [[nodiscard]] bool IsRunning(RoutineHandle routine) const;
    [[nodiscard]] std::size_t RunningCount() const;

    DelayedCallId CallLater(Component& owner, double seconds, std::function<void()> action);
    void Cancel(DelayedCallId call);

    /// The frame's routine step: next-frame, timed and routine waits, then due delayed calls.
    void RunFrameStep();
    void RunFixedStep();
    void RunEndOfFrame();

private:
    struct Entry {
        std::uint64_t id;
        Ref<Component> owner;
        Routine::Handle coroutine;
        double until = 0;
        std::uint64_t armedFrame = 0;
        std::uint64_t armedFixedStep = 0;
        bool running = false;
        bool stopped = false;
    };
    struct DelayedCall {
        DelayedCallId id;
        Ref<Component> owner;
        double due;
        std::function<void()> action;
    };

    void Resume(Entry& entry);
    void Arm(Entry& entry);
    [[nodiscard]] bool IsDue(const Entry& entry, WaitKind pass) const;
    void RunPass(WaitKind pass);
    void Finish(Entry& entry);
    void Compact();
    void RunDueCalls();

    Application& app;
    std::vector<std::unique_ptr<Entry>> entries;
    std::vector<DelayedCall> calls;
    std::uint64_t nextId = 1;
    std::uint64_t fixedSteps = 0;
};

} // namespace Engine
