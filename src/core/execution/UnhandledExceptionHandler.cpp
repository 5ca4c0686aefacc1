#include "core/execution/UnhandledExceptionHandler.h"

#include <cstdlib>

namespace Torvane {

namespace {

// The hook takes a plain function, so the holders share one handler and the one it replaced.
int holders = 0;
std::terminate_handler replaced = nullptr;

[[noreturn]] void OnUnhandledException() {
    if (replaced)
        replaced();
    std::abort();
}

} // namespace

UnhandledExceptionHandler::UnhandledExceptionHandler() : subscribed(true) {
    if (holders++ == 0)
        replaced = std::set_terminate(&OnUnhandledException);
}

void UnhandledExceptionHandler::Dispose() {
    if (!subscribed)
        return;
    subscribed = false;
    if (--holders == 0 && std::get_terminate() == &OnUnhandledException) {
        std::set_terminate(replaced);
        replaced = nullptr;
    }
}

} // namespace Torvane
