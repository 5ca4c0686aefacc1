/*
 * Validates and names the phase enum, whose variables can hold other integers through a cast.
 */
#include "core/execution/UpdateTypes.h"

#include "engine/base/Errors.h"

namespace Torvane {

void CheckUpdateType(UpdateType type) {
    if (type != UpdateType::Update && type != UpdateType::LateUpdate && type != UpdateType::FixedUpdate)
        throw Engine::ArgumentError("Unexpected update-type " + std::to_string(static_cast<int>(type)));
}

std::string UpdateTypeName(UpdateType type) {
    switch (type) {
    case UpdateType::Update:
        return "Update";
    case UpdateType::LateUpdate:
        return "LateUpdate";
    case UpdateType::FixedUpdate:
        return "FixedUpdate";
    }
    // Reached only by a value outside the enumerators: 7 gives "7" here, while CheckUpdateType
    // throws for it.
    return std::to_string(static_cast<int>(type));
}

} // namespace Torvane
