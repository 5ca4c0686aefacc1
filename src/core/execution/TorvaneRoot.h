#pragma once

#include "core/execution/EngineBehaviour.h"
#include "core/execution/UnhandledExceptionHandler.h"

#include <memory>

namespace Torvane {

/// The framework's one root object ("Torvane"), kept across scenes; the dispatcher lives on its
/// child. There is at most one at a time; the application holds it, so ending the application ends it.
class TorvaneRoot final : public EngineBehaviour {
    VANTREL_TYPE(TorvaneRoot, EngineBehaviour)
public:
    /// The live root, or null.
    [[nodiscard]] static TorvaneRoot* Instance();

    /// Fails with "You can only ever instantiate one TorvaneRoot." while another one lives; otherwise
    /// subscribes to unhandled exceptions while the application runs.
    void OnCreated() override;
    void OnDestroyed() override;
    /// True from its creation hook until its destruction, unless another root was alive.
    [[nodiscard]] bool IsInstance() const { return isInstance; }
    /// Null when the root was made outside a running application.
    [[nodiscard]] const UnhandledExceptionHandler* ExceptionHandler() const { return exceptionHandler.get(); }

private:
    bool isInstance = false;
    std::unique_ptr<UnhandledExceptionHandler> exceptionHandler;
};

} // namespace Torvane
