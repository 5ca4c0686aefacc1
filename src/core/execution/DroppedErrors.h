#pragma once

#include <exception>

namespace Torvane {

/// Where the framework deliberately drops an error (a throwing queued item, an event handler of the
/// initialiser): the error ends only that call and is not recorded as a failure of the frame.
void DropError(const char* where, const std::exception& error);
void DropError(const char* where);

} // namespace Torvane
