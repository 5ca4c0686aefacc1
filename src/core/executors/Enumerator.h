#pragma once

#include "engine/routine/Routine.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

namespace Torvane {

/// A routine that is stepped by a caller: a function returning `Enumerator` whose steps are
/// `co_yield` of an engine wait (`Engine::NextFrame()`, `Engine::Seconds(2)` and the like), of a
/// nested `Enumerator` (run to its end in its place), or of any other value (wait one frame). The
/// routine rules hold: yielded things are plain values, parameters go by value, never a lambda.
class Enumerator {
public:
    /// What the last step yielded.
    enum class Yield : std::uint8_t { Value, Wait, Nested };

    struct promise_type {
        Yield yielded = Yield::Value;
        Engine::Wait wait{Engine::WaitKind::NextFrame};
        std::coroutine_handle<promise_type> nested;
        std::exception_ptr error;

        Enumerator get_return_object() {
            return Enumerator(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always yield_value(Engine::Wait value) noexcept;
        std::suspend_always yield_value(Enumerator value) noexcept;
        template <typename T>
        std::suspend_always yield_value(const T&) noexcept {
            Forget();
            yielded = Yield::Value;
            return {};
        }
        /// Destroys a nested routine that was never taken.
        void Forget() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Enumerator() = default;
    Enumerator(Enumerator&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Enumerator& operator=(Enumerator&& other) noexcept;
    Enumerator(const Enumerator&) = delete;
    Enumerator& operator=(const Enumerator&) = delete;
    ~Enumerator() { Reset(); }

    /// Runs the routine to its next yield: false once it has ended. An error raised by the step
    /// reaches the caller and ends the routine.
    bool MoveNext();
    [[nodiscard]] Yield Yielded() const { return handle.promise().yielded; }
    /// The engine wait of the last step, when it yielded one.
    [[nodiscard]] Engine::Wait CurrentWait() const { return handle.promise().wait; }
    /// The nested routine of the last step, handed over once.
    Enumerator TakeNested();
    [[nodiscard]] bool IsNull() const { return !handle; }
    /// The text shown for this routine in debug output.
    [[nodiscard]] std::string ToString() const;

private:
    explicit Enumerator(Handle value) : handle(value) {}
    void Reset() noexcept;

    Handle handle;
};

} // namespace Torvane
