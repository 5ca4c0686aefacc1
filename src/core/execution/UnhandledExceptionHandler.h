#pragma once

#include <exception>

namespace Torvane {

/// The framework's hold on the process-wide hook for an exception that nothing caught. Its handler
/// adds nothing of its own: it passes the ending on to the handler that was there before, so the
/// process ends as it would have. The framework's root keeps one while it lives.
class UnhandledExceptionHandler {
public:
    static constexpr const char* LogCategory = "Unhandled Exception Handler";

    UnhandledExceptionHandler();
    ~UnhandledExceptionHandler() { Dispose(); }
    UnhandledExceptionHandler(const UnhandledExceptionHandler&) = delete;
    UnhandledExceptionHandler& operator=(const UnhandledExceptionHandler&) = delete;

    /// Leaves the hook; repeating it is harmless. The last holder to leave puts the earlier
    /// handler back, unless someone else took the hook since.
    void Dispose();
    [[nodiscard]] bool Subscribed() const { return subscribed; }

private:
    bool subscribed = false;
};

} // namespace Torvane
