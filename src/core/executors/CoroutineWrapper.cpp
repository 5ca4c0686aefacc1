/*
 * Keeps nested enumerators as a stack and steps the innermost; when it ends, it is popped and the
 * one below continues in the same call.
 */
#include "core/executors/CoroutineWrapper.h"

namespace Torvane {

CoroutineWrapper::CoroutineWrapper(Enumerator enumerator) {
    if (!enumerator.IsNull())
        currentEnumerators.push_back(std::move(enumerator));
}

std::optional<Engine::Wait> CoroutineWrapper::Update() {
    while (!currentEnumerators.empty()) {
        // A push or pop can invalidate this reference, so both paths return to the loop head for a
        // new one.
        Enumerator& top = currentEnumerators.back();
        if (!top.MoveNext()) {
            currentEnumerators.pop_back();
            continue;
        }
        switch (top.Yielded()) {
        case Enumerator::Yield::Wait:
            return top.CurrentWait();
        case Enumerator::Yield::Nested: {
            Enumerator nested = top.TakeNested();
            if (!nested.IsNull())
                currentEnumerators.push_back(std::move(nested));
            continue;
        }
        case Enumerator::Yield::Value:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace Torvane
