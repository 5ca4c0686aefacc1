/*
 * Filters links and starts an opener process for those accepted, without waiting for it. Both
 * openers share IsOpenableLink, so a recorded run refuses the same links as a real one.
 * DesktopOpener keeps the ids of started children and collects the ended ones at the next Open and
 * on destruction.
 */
#include "platform/device/Opener.h"

#include <algorithm>
#include <cctype>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <utility>

extern char** environ;

namespace Platform {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view lowerPrefix) {
    return text.size() >= lowerPrefix.size() &&
           std::equal(lowerPrefix.begin(), lowerPrefix.end(), text.begin(), [](char expected, char c) {
               return std::tolower(static_cast<unsigned char>(c)) == expected;
           });
}

bool IsPrintable(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        // Without the cast, bytes from 0x80 up could be negative and fail the comparison; as it
        // stands, UTF-8 text passes.
        auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte != 0x7f;
    });
}

/// The host part after `scheme://`, up to the path, query or fragment.
std::string_view Host(std::string_view afterScheme) {
    return afterScheme.substr(0, afterScheme.find_first_of("/?#"));
}

bool IsWebLink(std::string_view link) {
    for (std::string_view scheme : {"http://", "https://"})
        if (StartsWithNoCase(link, scheme))
            return !Host(link.substr(scheme.size())).empty();
    return false;
}

// The prefix itself is 7 characters long, so a bare "mailto:" is refused.
bool IsMailLink(std::string_view link) { return StartsWithNoCase(link, "mailto:") && link.size() > 7; }

/// The child's standard streams go to /dev/null so that the opener's chatter stays out of the game's output.
struct QuietStreams {
    posix_spawn_file_actions_t actions;
    QuietStreams() {
        posix_spawn_file_actions_init(&actions);
        for (int stream : {0, 1, 2})
            posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", stream == 0 ? O_RDONLY : O_WRONLY,
                                             0);
    }
    QuietStreams(const QuietStreams&) = delete;
    QuietStreams& operator=(const QuietStreams&) = delete;
    ~QuietStreams() { posix_spawn_file_actions_destroy(&actions); }
};

} // namespace

bool IsOpenableLink(std::string_view link) {
    return IsPrintable(link) && (IsWebLink(link) || IsMailLink(link));
}

DesktopOpener::DesktopOpener(std::string program) : program(std::move(program)) {}

// Openers still running are left to go on; nothing here waits for them or ends them.
DesktopOpener::~DesktopOpener() { ReapFinished(); }

OpenResult DesktopOpener::Open(std::string_view link) {
    ReapFinished();
    if (!IsOpenableLink(link))
        return OpenResult::Refused;
    std::string argument(link);
    // The argument list needs writable, null-terminated strings, hence the copy of the link.
    char* argv[] = {program.data(), argument.data(), nullptr};
    QuietStreams streams;
    pid_t child = 0;
    // Zero means only that the child was started; its later exit status is discarded.
    if (posix_spawnp(&child, program.c_str(), &streams.actions, nullptr, argv, environ) != 0)
        return OpenResult::Failed;
    running.push_back(child);
    return OpenResult::Opened;
}

/// Collects openers that have ended, without waiting for the others: some stay until the browser closes.
void DesktopOpener::ReapFinished() {
    // waitpid gives 0 for a child still running, which stays listed; its id once ended, or -1 when
    // it cannot be waited for, removes the entry.
    std::erase_if(running, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
}

OpenResult RecordingOpener::Open(std::string_view link) {
    auto result = IsOpenableLink(link) ? OpenResult::Opened : OpenResult::Refused;
    calls.push_back({std::string(link), result});
    return result;
}

} // namespace Platform
