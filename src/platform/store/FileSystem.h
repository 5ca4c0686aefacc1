#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// The few file operations that stored state needs, each one a step that can fail on its own.
/// Every failure throws `Engine::IoError`; tests put a double in its place to fail any step.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    /// The whole file, or none when it does not exist.
    [[nodiscard]] virtual std::optional<std::string> Read(const std::filesystem::path& path) = 0;
    /// Creates or truncates the file, writes all of `contents` and syncs it to the device.
    virtual void Write(const std::filesystem::path& path, std::string_view contents) = 0;
    /// Replaces `to` atomically when it exists.
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    /// Makes the folder's entries (new names, renames) durable.
    virtual void SyncFolder(const std::filesystem::path& folder) = 0;
    [[nodiscard]] virtual bool Exists(const std::filesystem::path& path) = 0;
    /// Removes the file; a missing file is not an error.
    virtual void Remove(const std::filesystem::path& path) = 0;
};

/// The real file system, through POSIX calls.
class PosixFileSystem final : public IFileSystem {
public:
    [[nodiscard]] std::optional<std::string> Read(const std::filesystem::path& path) override;
    void Write(const std::filesystem::path& path, std::string_view contents) override;
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void SyncFolder(const std::filesystem::path& folder) override;
    [[nodiscard]] bool Exists(const std::filesystem::path& path) override;
    void Remove(const std::filesystem::path& path) override;
};

} // namespace Platform
