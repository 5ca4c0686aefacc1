#include "core/execution/DroppedErrors.h"

namespace Torvane {

// Dropped errors are not recorded with the application's errors, which would fail the frame's
// checks; the application offers no quiet channel for them yet, so they end here.
void DropError(const char*, const std::exception&) {}

void DropError(const char*) {}

} // namespace Torvane
