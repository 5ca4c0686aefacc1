/*
 * Guards a data folder with a non-blocking `flock` on a file inside it. The constructor either
 * keeps the locked descriptor and writes its process id into the file, or reads the id found there
 * for the refusal message and throws. Ownership is the descriptor itself: moving hands it over,
 * and closing it drops the lock.
 */
#include "platform/store/InstanceLock.h"

#include "engine/base/Errors.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace Platform {
namespace {

int OpenLockFile(const std::filesystem::path& path) {
    // Opened without truncating, since a process that fails to get the lock still has to read the
    // holder's id.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        throw Engine::IoError("cannot open " + path.string() + ": " + std::strerror(errno));
    return fd;
}

/// The holder's process id, so that a refusal can name it; the lock is held whether or not this works.
void RecordHolder(int fd) {
    auto pid = std::to_string(::getpid()) + "\n";
    // Emptied first, or a shorter id would keep the old tail: "99\n" written over "12345\n" would
    // read "99\n45\n".
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] auto written = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
}

std::string ReadHolder(int fd) {
    char buffer[32] = {};
    // A failed or empty read gives an empty string, and `Refuse` then leaves the process out of
    // its message.
    auto count = ::pread(fd, buffer, sizeof buffer - 1, 0);
    std::string text(buffer, count > 0 ? static_cast<std::size_t>(count) : 0);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

[[noreturn]] void Refuse(int fd, const std::filesystem::path& folder) {
    auto holder = ReadHolder(fd);
    ::close(fd);
    throw Engine::InvalidOperationError("Vantrel is already running on the data folder " + folder.string() +
                                        (holder.empty() ? "" : " (process " + holder + ")") +
                                        "; close it first, or pass another --data-dir");
}

} // namespace

InstanceLock::InstanceLock(const std::filesystem::path& dataFolder) {
    int file = OpenLockFile(dataFolder / FileName);
    if (::flock(file, LOCK_EX | LOCK_NB) == 0) {
        fd = file;
        RecordHolder(fd);
        return;
    }
    if (errno == EWOULDBLOCK)
        Refuse(file, dataFolder);
    // Saved before `close`, which may overwrite errno.
    int error = errno;
    ::close(file);
    throw Engine::IoError("cannot lock " + (dataFolder / FileName).string() + ": " + std::strerror(error));
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept : fd(std::exchange(other.fd, -1)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd = std::exchange(other.fd, -1);
    }
    return *this;
}

InstanceLock::~InstanceLock() { Release(); }

void InstanceLock::Release() noexcept {
    // The file stays on disk, so that later processes lock the same file.
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace Platform
