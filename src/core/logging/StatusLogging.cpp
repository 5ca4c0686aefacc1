/*
 * Keeps status facts in memory, where a repeated key overwrites its value and an absent value
 * erases it.
 */
#include "core/logging/StatusLogging.h"

TORVANE_DEBUG_LOG_TYPE(Torvane::DummyStatusLogging)

namespace Torvane {

void DummyStatusLogging::SetKeyValue(const std::string& key, const std::optional<std::string>& value) {
    if (value)
        valuesByKey[key] = *value;
    else
        valuesByKey.erase(key);
}

} // namespace Torvane
