#pragma once

#include "core/executors/Enumerator.h"

#include <optional>
#include <vector>

namespace Torvane {

/// Steps an enumerator and the enumerators it nests, by hand: the caller calls `Update` and waits
/// for what it answers before calling again.
class CoroutineWrapper {
public:
    explicit CoroutineWrapper(Enumerator enumerator);
    CoroutineWrapper(const CoroutineWrapper&) = delete;
    CoroutineWrapper& operator=(const CoroutineWrapper&) = delete;

    /// Steps until the routine must wait: the engine wait to wait for, or none for one frame or
    /// when it has finished (`IsFinished` tells which). A nested enumerator runs in the same step,
    /// and so does the enumerator below it once the nested one ends.
    std::optional<Engine::Wait> Update();
    void Dispose() { currentEnumerators.clear(); }

    [[nodiscard]] bool IsFinished() const { return currentEnumerators.empty(); }
    [[nodiscard]] bool IsUpdating() const { return !currentEnumerators.empty(); }
    /// How many enumerators are nested, the routine itself included.
    [[nodiscard]] std::size_t Depth() const { return currentEnumerators.size(); }

private:
    std::vector<Enumerator> currentEnumerators;
};

} // namespace Torvane
