/*
 * Declares a manager that is itself an IStatusLogging and delegates to one it owns, so callers
 * need only that interface.
 */
#pragma once

#include "core/logging/StatusLogging.h"
#include "core/managers/Manager.h"

#include <memory>

namespace Torvane {

/// Passes the session's facts to its handler: a DummyStatusLogging, made at the first activation.
class StatusLoggingManager : public Manager, public IStatusLogging {
    VANTREL_TYPE(StatusLoggingManager, Manager)
public:
    void SetKeyValue(const std::string& key, const std::optional<std::string>& value) override;
    void Log(const std::string& message) override;
    void SetUserIdentifier(const std::string& id) override;
    void SetUsername(const std::string& name) override;
    void SetUserEmailAddress(const std::string& address) override;

    // Null before the first activation; the manager keeps ownership, so callers must not delete
    // the result.
    [[nodiscard]] IStatusLogging* Handler() const { return handler.get(); }
    void OnActivate(bool firstActivation) override;

private:
    // The forwarding methods get their handler here, so the check for a missing one stays in one
    // place.
    IStatusLogging& Checked() const;

    std::unique_ptr<IStatusLogging> handler;
};

} // namespace Torvane
