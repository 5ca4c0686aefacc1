#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Torvane {

/// The outside SDK family of analytics and crash reports: it checks (and, where it can, repairs)
/// what it needs on the device before it can be used.
class IServiceSdk {
public:
    enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
    virtual ~IServiceSdk() = default;
    /// Calls `continuation` once, on any thread, when the check has finished.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) = 0;
};

/// Crash reports of the SDK family.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;
    virtual void SetCrashCollectionEnabled(bool enabled) = 0;
    [[nodiscard]] virtual bool CrashCollectionEnabled() const = 0;
    /// A line of the log that goes with the next crash report.
    virtual void Log(const std::string& line) = 0;
};

/// The desktop's SDK: nothing to repair, and the check ends on a worker thread of its own, which
/// is joined when the application ends.
class LocalServiceSdk final : public IServiceSdk {
public:
    LocalServiceSdk() = default;
    LocalServiceSdk(const LocalServiceSdk&) = delete;
    LocalServiceSdk& operator=(const LocalServiceSdk&) = delete;
    ~LocalServiceSdk() override;
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) override;

private:
    std::thread worker;
};

/// Crash-log lines as JSON lines in a file of the state folder. Nothing is written while collection
/// is off (it starts off, until the player consents): the last lines wait in memory and are written
/// when it is switched on. The file is bounded: past `maximumBytes` it is moved to the same name with
/// ".old" and a new one begins.
class LocalCrashReporter final : public ICrashReporter {
public:
    explicit LocalCrashReporter(std::filesystem::path file, std::size_t maximumBytes = 256 * 1024);
    void SetCrashCollectionEnabled(bool enabled) override;
    [[nodiscard]] bool CrashCollectionEnabled() const override;
    void Log(const std::string& line) override;

    static constexpr const char* FileName = "crash-log.jsonl";
    static constexpr std::size_t MaximumWaitingLines = 64;

private:
    void Write(const std::string& entry);

    mutable std::mutex lock;
    std::filesystem::path file;
    std::size_t maximumBytes;
    bool enabled = false;
    std::vector<std::string> waiting; // entries logged while collection was off
};

} // namespace Torvane
