#pragma once

#include "core/paths/SystemPath.h"
#include "data/files/Bytes.h"
#include "engine/base/Errors.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace Torvane {

/// A file, or a folder on the way to it, that is not there.
class FileNotFoundException : public Engine::IoError {
public:
    FileNotFoundException(const std::string& message, std::string fileName)
        : Engine::IoError(message), file(std::move(fileName)) {}
    [[nodiscard]] const std::string& FileName() const { return file; }

private:
    std::string file;
};

/// What the file system says about a file, in the bits the framework stores.
enum class FileAttributes : std::int32_t {
    None = 0,
    ReadOnly = 1,
    Hidden = 2,
    System = 4,
    Directory = 16,
    Archive = 32,
    Device = 64,
    Normal = 128,
    Temporary = 256,
    SparseFile = 512,
    ReparsePoint = 1024,
    Compressed = 2048,
    Offline = 4096,
    NotContentIndexed = 8192,
    Encrypted = 16384,
};
constexpr FileAttributes operator|(FileAttributes a, FileAttributes b) {
    return static_cast<FileAttributes>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasAttribute(FileAttributes set, FileAttributes flag) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) != 0;
}

/// Whole-file operations. Failures throw Engine::IoError (FileNotFoundException when something on
/// the way is missing) with the system's reason.
class File {
public:
    using Path = SystemPath;
    File() = delete;

    [[nodiscard]] static bool Exists(const Path& path);
    [[nodiscard]] static Bytes ReadAllBytes(const Path& path);
    /// UTF-8, or the encoding a byte-order mark names.
    [[nodiscard]] static std::string ReadAllText(const Path& path);
    static void WriteAllBytes(const Path& path, const Bytes& bytes);
    /// UTF-8 without a byte-order mark.
    static void WriteAllText(const Path& path, std::string_view text);
    static void AppendAllText(const Path& path, std::string_view text);
    [[nodiscard]] static std::ofstream AppendText(const Path& path);
    [[nodiscard]] static std::ofstream CreateText(const Path& path);
    [[nodiscard]] static std::ifstream OpenRead(const Path& path);
    /// Opens for writing without emptying an existing file; creates a missing one.
    [[nodiscard]] static std::fstream OpenWrite(const Path& path);
    static void Copy(const Path& source, const Path& destination, bool overwrite);
    /// Fails when the destination exists.
    static void Move(const Path& source, const Path& destination);
    /// Puts the source in the destination's place; the old destination goes to `backup` when given.
    static void Replace(const Path& source, const Path& destination,
                        const std::optional<Path>& backup = std::nullopt);
    /// A missing file is no error.
    static void Delete(const Path& path);
    [[nodiscard]] static FileAttributes GetAttributes(const Path& path);
    /// Only `ReadOnly` changes anything here: it takes away or gives back the owner's write right.
    static void SetAttributes(const Path& path, FileAttributes attributes);
};

namespace FilenameHelper {
/// The "file://" address of a local file, each part percent-encoded ("a b" becomes "a%20b").
[[nodiscard]] std::string GetFileUrl(const SystemPath& path);
} // namespace FilenameHelper

} // namespace Torvane
