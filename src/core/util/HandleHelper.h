#pragma once

#include <memory>
#include <optional>

namespace Torvane {

namespace HandleHelper {

/// Cancels the handle when there is one (anything with `Cancel()`, held by pointer).
template <typename Handle>
void Cancel(const Handle& handle) {
    if (handle)
        handle->Cancel();
}

/// Cancels the handle held in `field`, if any, and clears the field first, so a cancel that reaches
/// back into the owner finds it empty.
template <typename Handle>
void CancelAndMakeDefault(Handle& field) {
    if (!field)
        return;
    Handle handle = std::move(field);
    field = Handle{};
    handle->Cancel();
}

} // namespace HandleHelper

namespace DisposableHelper {

/// Disposes what `field` holds, if anything (anything with `Dispose()`), and clears it first.
template <typename Disposable>
void DisposeAndMakeDefault(Disposable& field) {
    if (!field)
        return;
    Disposable held = std::move(field);
    field = Disposable{};
    held->Dispose();
}

} // namespace DisposableHelper

} // namespace Torvane
