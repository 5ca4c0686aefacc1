#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace Platform {

enum class OpenResult {
    Opened,  // handed to the desktop
    Refused, // not an http, https or mailto link
    Failed,  // the opener could not be started
};

/// Whether `link` is one the game may hand to the desktop: http or https with a host, or mailto,
/// free of spaces and control characters.
[[nodiscard]] bool IsOpenableLink(std::string_view link);

/// Opens web pages and mail links outside the game.
class IOpener {
public:
    virtual ~IOpener() = default;
    virtual OpenResult Open(std::string_view link) = 0;
};

/// Hands links to the desktop's opener program, started directly with the link as its one
/// argument, never through a shell.
class DesktopOpener final : public IOpener {
public:
    explicit DesktopOpener(std::string program = "xdg-open");
    DesktopOpener(const DesktopOpener&) = delete;
    DesktopOpener& operator=(const DesktopOpener&) = delete;
    ~DesktopOpener() override;

    OpenResult Open(std::string_view link) override;

private:
    void ReapFinished();

    std::string program;
    std::vector<pid_t> running; // started openers not yet reaped
};

/// Records every link it is asked to open and opens nothing; refuses what the desktop opener refuses.
class RecordingOpener final : public IOpener {
public:
    struct Call {
        std::string link;
        OpenResult result;
        bool operator==(const Call&) const = default;
    };

    OpenResult Open(std::string_view link) override;

    [[nodiscard]] const std::vector<Call>& Calls() const { return calls; }

private:
    std::vector<Call> calls;
};

} // namespace Platform
