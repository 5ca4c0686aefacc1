#pragma once

#include "core/logging/DebugLogging.h"

#include <map>
#include <optional>
#include <string>

namespace Torvane {

/// Facts about the session that a crash report carries.
class IStatusLogging {
public:
    virtual ~IStatusLogging() = default;
    /// No value removes the key.
    virtual void SetKeyValue(const std::string& key, const std::optional<std::string>& value) = 0;
    virtual void Log(const std::string& message) = 0;
    virtual void SetUserIdentifier(const std::string& id) = 0;
    virtual void SetUsername(const std::string& name) = 0;
    virtual void SetUserEmailAddress(const std::string& address) = 0;
};

/// Keeps the facts and writes nothing: the status log of a game without a crash reporter.
class DummyStatusLogging final : public IStatusLogging, public IDebugLogType {
public:
    void SetKeyValue(const std::string& key, const std::optional<std::string>& value) override;
    void Log(const std::string&) override {}
    void SetUserIdentifier(const std::string& id) override { userIdentifier = id; }
    void SetUsername(const std::string& name) override { username = name; }
    void SetUserEmailAddress(const std::string& address) override { userEmailAddress = address; }
    /// Walks the stored values; writes nothing.
    void Dump() const {}

    [[nodiscard]] const std::map<std::string, std::string>& ValuesByKey() const { return valuesByKey; }
    [[nodiscard]] const std::string& UserIdentifier() const { return userIdentifier; }
    [[nodiscard]] const std::string& Username() const { return username; }
    [[nodiscard]] const std::string& UserEmailAddress() const { return userEmailAddress; }

private:
    std::map<std::string, std::string> valuesByKey;
    std::string userIdentifier;
    std::string username;
    std::string userEmailAddress;
};

} // namespace Torvane
