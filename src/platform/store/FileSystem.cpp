/*
 * Puts POSIX calls behind `IFileSystem`, turning failures into `Engine::IoError` with the path and
 * the system's message. The helpers open, write, read and sync a raw descriptor, and the methods
 * combine them without keeping state between calls. Replacing a file durably therefore takes
 * several methods in order: `Write` a new file, `Rename` it into place, then `SyncFolder`.
 */
#include "platform/store/FileSystem.h"

#include "engine/base/Errors.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {
namespace {

// The error number is a parameter because building the message may itself change errno.
[[noreturn]] void ThrowErrno(std::string_view what, const std::filesystem::path& path, int error) {
    throw Engine::IoError(std::string(what) + " " + path.string() + ": " + std::strerror(error));
}

/// Owns a descriptor so that every path out of a function closes it.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
    [[nodiscard]] int Get() const { return fd; }
    /// Closes now and returns errno of a failed close, or 0; some file systems report write errors only here.
    int Close() {
        int result = ::close(fd);
        // Reset also after a failed close, so that the destructor does not close the number again
        // when another thread may already have been given it.
        fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd;
};

int OpenOrThrow(const std::filesystem::path& path, int flags, mode_t mode = 0) {
    int fd;
    do
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        ThrowErrno("cannot open", path, errno);
    return fd;
}

void WriteAll(int fd, std::string_view data, const std::filesystem::path& path) {
    while (!data.empty()) {
        ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0 && errno == EINTR)
            continue;
        // A write that returns 0 sets no errno, so it is reported as a full device instead of
        // being retried for ever.
        if (written <= 0)
            ThrowErrno("cannot write", path, written < 0 ? errno : ENOSPC);
        // A write may take only part of the data: if 4 of 10 bytes go out, the next round starts
        // at the fifth.
        data.remove_prefix(static_cast<std::size_t>(written));
    }
}

void SyncOrThrow(int fd, const std::filesystem::path& path) {
    if (::fsync(fd) != 0)
        ThrowErrno("cannot sync", path, errno);
}

std::string ReadAll(int fd, const std::filesystem::path& path) {
    std::string contents;
    char buffer[16384];
    for (;;) {
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            ThrowErrno("cannot read", path, errno);
        if (count == 0)
            return contents;
        contents.append(buffer, static_cast<std::size_t>(count));
    }
}

} // namespace

std::optional<std::string> PosixFileSystem::Read(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // Only a missing file yields no value; a denied or failing open throws, so that the caller
    // cannot mistake it for an absent file.
    if (fd < 0 && errno == ENOENT)
        return std::nullopt;
    if (fd < 0)
        ThrowErrno("cannot open", path, errno);
    Descriptor file(fd);
    return ReadAll(file.Get(), path);
}

void PosixFileSystem::Write(const std::filesystem::path& path, std::string_view contents) {
    // Truncation happens on opening, so a crash before the sync can leave an empty or partial
    // file. The mode counts only when the file is created.
    Descriptor file(OpenOrThrow(path, O_WRONLY | O_CREAT | O_TRUNC, 0600));
    WriteAll(file.Get(), contents, path);
    SyncOrThrow(file.Get(), path);
    // Closed by hand because the destructor discards the result.
    if (int error = file.Close())
        ThrowErrno("cannot close", path, error);
}

void PosixFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0)
        ThrowErrno("cannot rename " + from.string() + " to", to, errno);
}

void PosixFileSystem::SyncFolder(const std::filesystem::path& folder) {
    Descriptor file(OpenOrThrow(folder, O_RDONLY | O_DIRECTORY));
    SyncOrThrow(file.Get(), folder);
}

bool PosixFileSystem::Exists(const std::filesystem::path& path) {
    struct stat info;
    // `lstat` does not follow links, so a dangling link still counts as a name in use.
    if (::lstat(path.c_str(), &info) == 0)
        return true;
    if (errno == ENOENT || errno == ENOTDIR)
        return false;
    ThrowErrno("cannot look up", path, errno);
}

void PosixFileSystem::Remove(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        ThrowErrno("cannot remove", path, errno);
}

} // namespace Platform
