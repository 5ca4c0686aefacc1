#pragma once

#include <filesystem>

namespace Platform {

/// Holds an exclusive lock on `vantrel.lock` in the data folder for as long as it lives, so that a
/// second game on the same folder is refused instead of both writing the same files. The kernel
/// drops the lock when the process ends, also after a crash.
class InstanceLock {
public:
    /// Throws `Engine::InvalidOperationError` naming the folder when another game holds it, and
    /// `Engine::IoError` when the lock file cannot be opened.
    explicit InstanceLock(const std::filesystem::path& dataFolder);
    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    static constexpr const char* FileName = "vantrel.lock";

private:
    void Release() noexcept;

    int fd = -1;
};

} // namespace Platform
