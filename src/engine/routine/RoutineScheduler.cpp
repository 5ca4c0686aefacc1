/*
 * Runs coroutines in passes over a list kept in start order, and runs delayed calls by scaled
 * time. Start and the passes call Resume, which lets a routine run to its next suspension and then
 * either finishes it or arms its wait; IsDue later compares that wait with the frame, the fixed
 * step or the clock. Ended entries only lose their coroutine at first and leave the list at the
 * end of a pass, so the list does not shrink while it is being walked.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/object/SceneObject.h"

#include <algorithm>
#include <fmt/format.h>

namespace Engine {

// Release took the coroutines from their Routine objects, so the frames still held here must be
// destroyed by hand.
RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : entries)
        if (entry->coroutine)
            entry->coroutine.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle coroutine = routine.Release();
    if (!coroutine)
        return {};
    // Start already owns the released coroutine here, so it destroys the frame before throwing.
    if (!owner.GetSceneObject().ActiveInHierarchy()) {
        coroutine.destroy();
        throw InvalidOperationError(fmt::format("A routine cannot start on '{}': the object is inactive",
                                                owner.GetSceneObject().Name()));
    }
    // Each entry has its own allocation, so the reference below stays valid when the routine's
    // first step starts more routines and the vector grows.
    entries.push_back(std::make_unique<Entry>(Entry{nextId++, Ref<Component>(owner), coroutine}));
    Entry& entry = *entries.back();
    const RoutineHandle handle{entry.id};
    // The routine may end during this first step; the handle is still returned, and IsRunning is
    // then false for it.
    Resume(entry);
    return handle;
}

void RoutineScheduler::Resume(Entry& entry) {
    // While this is set, Stop and StopAllOf only mark the entry, because a coroutine that is
    // executing must not be destroyed, and RunPass does not resume it again.
    entry.running = true;
    entry.coroutine.resume();
    entry.running = false;
    // The promise can still be read after the routine's end, because its final suspension keeps
    // the frame until Finish destroys it.
    auto& promise = entry.coroutine.promise();
    if (promise.error) {
        const Component* owner = entry.owner.Get();
        const std::string where = fmt::format("{} routine", owner ? owner->Type().Name() : std::string("a"));
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& error) {
            app.RecordError(where, error.what());
        } catch (...) {
            app.RecordError(where, "an exception that is not an error");
        }
        Finish(entry);
        return;
    }
    if (entry.coroutine.done() || entry.stopped) {
        Finish(entry);
        return;
    }
    Arm(entry);
}

void RoutineScheduler::Arm(Entry& entry) {
    const auto& promise = entry.coroutine.promise();
    const Time& time = app.GetTime();
    // Noting the frame makes the wait last at least until the next one, even for Seconds(0).
    // Seconds(2) armed at time 10 sets `until` to 12 and resumes in the first frame step at or
    // after that time.
    entry.armedFrame = time.frameCount;
    entry.armedFixedStep = fixedSteps;
    if (promise.wait == WaitKind::ScaledSeconds)
        entry.until = time.time + promise.seconds;
    else if (promise.wait == WaitKind::RealSeconds)
        entry.until = time.unscaledTime + promise.seconds;
}

bool RoutineScheduler::IsDue(const Entry& entry, WaitKind pass) const {
    const auto& promise = entry.coroutine.promise();
    const Time& time = app.GetTime();
    switch (promise.wait) {
    case WaitKind::EndOfFrame:
        return pass == WaitKind::EndOfFrame;
    case WaitKind::FixedStep:
        // RunFixedStep raises the counter before its pass, so a wait armed at count 3 ends in the
        // pass of count 4, even when both fall in one frame.
        return pass == WaitKind::FixedStep && fixedSteps > entry.armedFixedStep;
    default:
        break;
    }
    if (pass != WaitKind::NextFrame || time.frameCount <= entry.armedFrame)
        return false;
    switch (promise.wait) {
    case WaitKind::ScaledSeconds:
        return time.time >= entry.until;
    case WaitKind::RealSeconds:
        return time.unscaledTime >= entry.until;
    case WaitKind::Routine:
        // A null, stale or stopped routine does not count as running, so waiting for it ends at
        // the next frame step.
        return !IsRunning(promise.other);
    default:
        return true;
    }
}

void RoutineScheduler::RunPass(WaitKind pass) {
    // Routines started during the pass are appended beyond this count; they have had their first
    // step in Start and wait for a later pass.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries[i];
        if (!entry.coroutine || entry.running)
            continue;
        const Component* owner = entry.owner.Get();
        // An inactive owner ends the routine rather than pausing it, whatever the routine waits
        // for.
        if (!owner || !owner->GetSceneObject().ActiveInHierarchy()) {
            Finish(entry);
            continue;
        }
        if (IsDue(entry, pass))
            Resume(entry);
    }
    Compact();
}

void RoutineScheduler::RunFrameStep() {
    // Routines go first, so a call they make with zero delay still runs in this frame step.
    RunPass(WaitKind::NextFrame);
    RunDueCalls();
}

void RoutineScheduler::RunFixedStep() {
    ++fixedSteps;
    RunPass(WaitKind::FixedStep);
}

void RoutineScheduler::RunEndOfFrame() { RunPass(WaitKind::EndOfFrame); }

void RoutineScheduler::Finish(Entry& entry) {
    if (!entry.coroutine)
        return;
    // The entry is emptied before the frame goes, so destructors of the routine's locals that ask
    // the scheduler already see it as ended.
    const Routine::Handle coroutine = std::exchange(entry.coroutine, {});
    coroutine.destroy();
}

void RoutineScheduler::Compact() {
    std::erase_if(entries, [](const auto& entry) { return !entry->coroutine; });
}

void RoutineScheduler::Stop(RoutineHandle routine) {
    for (auto& entry : entries) {
        if (entry->id != routine.id)
            continue;
        if (entry->running)
            entry->stopped = true;
        else
            Finish(*entry);
    }
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    for (auto& entry : entries) {
        if (!entry->coroutine || entry->owner.Handle() != owner.Handle())
            continue;
        if (entry->running)
            entry->stopped = true;
        else
            Finish(*entry);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle routine) const {
    return std::any_of(entries.begin(), entries.end(), [&](const auto& entry) {
        return entry->id == routine.id && entry->coroutine && !entry->stopped;
    });
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), [](const auto& entry) {
        return entry->coroutine && !entry->stopped;
    }));
}

DelayedCallId RoutineScheduler::CallLater(Component& owner, double seconds, std::function<void()> action) {
    // Calls and routines draw from one counter that starts at 1, so neither gets the id 0 of a
    // null handle.
    const DelayedCallId id = nextId++;
    calls.push_back(
        {id, Ref<Component>(owner), app.GetTime().time + std::max(0.0, seconds), std::move(action)});
    return id;
}

void RoutineScheduler::Cancel(DelayedCallId call) {
    for (DelayedCall& entry : calls)
        if (entry.id == call)
            entry.action = nullptr;
}

void RoutineScheduler::RunDueCalls() {
    const double now = app.GetTime().time;
    // The size is read afresh on each turn, so a call added by an action runs in this same loop if
    // it is already due.
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (!calls[i].action || calls[i].due > now)
            continue;
        // The action is moved out before it runs, because it may add calls and so move the
        // vector's storage.
        auto action = std::exchange(calls[i].action, nullptr);
        if (calls[i].owner)
            app.Guard("delayed call", action);
    }
    std::erase_if(calls, [](const DelayedCall& entry) { return !entry.action || !entry.owner; });
}

} // namespace Engine
