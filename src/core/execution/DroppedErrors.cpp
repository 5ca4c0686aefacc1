#include "core/execution/DroppedErrors.h"

#include "engine/app/Application.h"

namespace Torvane {

// Dropped errors are not recorded with the application's errors, which would fail the frame's
// checks; `--verbose` still prints them.
void DropError(const char* where, const std::exception& error) {
    if (Engine::Application::Exists())
        Engine::Application::Current().NoteSwallowedError(where, error.what());
}

void DropError(const char* where) {
    if (Engine::Application::Exists())
        Engine::Application::Current().NoteSwallowedError(where, "an exception that is not an error");
}

} // namespace Torvane
