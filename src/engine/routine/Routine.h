#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace Engine {

/// What a suspended routine waits for.
enum class WaitKind : std::uint8_t { NextFrame, EndOfFrame, FixedStep, ScaledSeconds, RealSeconds, Routine };

/// A running routine, for stopping it or waiting for it. Null when default-made.
struct RoutineHandle {
    std::uint64_t id = 0;
    [[nodiscard]] bool IsNull() const { return id == 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

using DelayedCallId = std::uint64_t;

/// A routine: a member function of a component that returns `Routine` and suspends with
/// `co_await NextFrame()`, `Seconds(2)` and the like. Awaited things take plain values only, a
/// condition is `while (!ready) co_await NextFrame();`, parameters go by value, and a routine is a
/// member function, never a lambda (the compiler mishandles temporaries held across a suspension).
class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::NextFrame;
        double seconds = 0;
        RoutineHandle other;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    /// Hands the coroutine to the scheduler.
    Handle Release() { return std::exchange(handle, {}); }

private:
    explicit Routine(Handle value) : handle(value) {}
    void Reset() {
        if (handle)
            handle.destroy();
        handle = {};
    }
    Handle handle;
};

/// The one kind of thing a routine awaits: a plain value that names the wait.
struct Wait {
    WaitKind kind;
    double seconds = 0;
    RoutineHandle other;

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept {
        routine.promise().wait = kind;
        routine.promise().seconds = seconds;
        routine.promise().other = other;
    }
    void await_resume() const noexcept {}
};

/// Resumes at the next frame's routine step; also at time scale 0.
inline Wait NextFrame() { return {WaitKind::NextFrame}; }
/// Resumes after this frame has been drawn.
inline Wait EndOfFrame() { return {WaitKind::EndOfFrame}; }
/// Resumes after the next fixed step.
inline Wait FixedStep() { return {WaitKind::FixedStep}; }
/// Resumes once `seconds` of scaled time have passed.
inline Wait Seconds(double seconds) { return {WaitKind::ScaledSeconds, seconds}; }
/// Resumes once `seconds` of unscaled time have passed.
inline Wait RealSeconds(double seconds) { return {WaitKind::RealSeconds, seconds}; }
/// Resumes once the other routine has ended.
inline Wait Finished(RoutineHandle routine) { return {WaitKind::Routine, 0, routine}; }

} // namespace Engine
