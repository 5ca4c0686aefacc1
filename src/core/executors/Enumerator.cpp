/*
 * Steps a coroutine by hand and manages the frames it owns. A yield records its kind and payload
 * in the promise, where the caller reads them after MoveNext. A nested routine belongs to the
 * promise until TakeNested hands it over.
 */
#include "core/executors/Enumerator.h"

#include "engine/base/Errors.h"

#include <fmt/format.h>

namespace Torvane {

void Enumerator::promise_type::Forget() noexcept {
    if (nested)
        nested.destroy();
    nested = {};
}

std::suspend_always Enumerator::promise_type::yield_value(Engine::Wait value) noexcept {
    Forget();
    yielded = Yield::Wait;
    wait = value;
    return {};
}

std::suspend_always Enumerator::promise_type::yield_value(Enumerator value) noexcept {
    Forget();
    yielded = Yield::Nested;
    // Emptying `value` keeps its destructor from destroying the frame that the promise now holds.
    nested = std::exchange(value.handle, {});
    return {};
}

Enumerator& Enumerator::operator=(Enumerator&& other) noexcept {
    if (this != &other) {
        Reset();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

void Enumerator::Reset() noexcept {
    if (!handle)
        return;
    // The promise holds a raw handle that frees nothing by itself, so an untaken nested frame must
    // go first.
    handle.promise().Forget();
    handle.destroy();
    handle = {};
}

bool Enumerator::MoveNext() {
    if (!handle)
        throw Engine::NullReferenceError("The enumerator holds no routine");
    // Resuming a coroutine at its final suspend point is undefined behaviour.
    if (handle.done())
        return false;
    handle.resume();
    promise_type& promise = handle.promise();
    // Taking the error out delivers it once; later calls return false.
    if (promise.error)
        std::rethrow_exception(std::exchange(promise.error, {}));
    return !handle.done();
}

Enumerator Enumerator::TakeNested() {
    if (!handle || Yielded() != Yield::Nested || !handle.promise().nested)
        throw Engine::InvalidOperationError("The last step yielded no nested enumerator");
    return Enumerator(std::exchange(handle.promise().nested, {}));
}

std::string Enumerator::ToString() const {
    return fmt::format("Enumerator@{}", handle ? handle.address() : nullptr);
}

} // namespace Torvane
