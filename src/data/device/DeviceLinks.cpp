/*
 * Hands e-mails and shared content to the device as mailto links. `SendEmail` and `Share` build
 * the link, pass subject and body through `EscapeText` and end in `Open`, whose result tells the
 * caller whether the platform's opener took it. `OpenSettings` opens nothing and only logs.
 */
#include "data/device/DeviceLinks.h"

#include "core/logging/Logger.h"
#include "engine/app/Application.h"
#include "platform/device/Opener.h"

#include <fmt/format.h>

namespace Torvane {

namespace {

// Besides spaces, control characters and bytes beyond ASCII, these are escaped too. "&", "=" and
// "?" would otherwise be read as part of the link's structure, and "%" as the start of an escape.
constexpr std::string_view EscapedCharacters = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";

bool Open(const std::string& link) {
    Platform::IOpener* opener = Engine::Application::Current().GetServices().Find<Platform::IOpener>();
    return opener && opener->Open(link) == Platform::OpenResult::Opened;
}

} // namespace

void DeviceSettings::OpenSettings(Category category) {
    // A value outside the two known categories returns without a log entry.
    if (category != Category::Application && category != Category::Advertising)
        return;
    Log::Format(LogType::Exception, "{0}: this device has no {1} settings screen", LogCategory,
                category == Category::Application ? "application" : "advertising");
}

// The trimmed address is written back even when the result is false. An address of spaces alone
// becomes empty and fails the "@" search, which keeps `front` and `back` from being called on an
// empty string.
bool EmailHelper::ValidateAddress(std::string& address) {
    if (address.empty())
        return false;
    const std::size_t first = address.find_first_not_of(' ');
    address = first == std::string::npos ? std::string()
                                         : address.substr(first, address.find_last_not_of(' ') - first + 1);
    return address.find('@') != std::string::npos && address.front() != '@' && address.back() != '@' &&
           address.back() != '.';
}

std::string EmailHelper::EscapeText(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // Unsigned, so that UTF-8 bytes compare as 128 to 255 and not as negative numbers: "é"
        // becomes "%c3%a9".
        const auto byte = static_cast<unsigned char>(c);
        if (byte == ' ')
            escaped += "%20";
        else if (byte < 32 || byte > 126 || EscapedCharacters.find(c) != std::string_view::npos)
            escaped += fmt::format("%{:02x}", byte);
        else
            escaped += c;
    }
    return escaped;
}

bool EmailHelper::SendEmail(std::string address, std::string_view subject, std::string_view body) {
    if (!ValidateAddress(address))
        return false;
    // True means the link reached the mail program: a refused link, or a device without one,
    // sent nothing and says so.
    return Open("mailto:" + address + "?subject=" + EscapeText(subject) + "&body=" + EscapeText(body));
}

bool SocialSharingHelper::Share(std::string_view body, std::string_view subject, bool, std::string_view,
                                std::string_view url, const std::vector<std::string>& filePathList) {
    std::string text(body);
    // The line break goes in only after existing text, so an empty body leaves no blank first
    // line. `EscapeText` later turns each break into "%0a".
    const auto addLine = [&text](std::string_view line) {
        text += (text.empty() ? "" : "\n") + std::string(line);
    };
    // A link stands for the shared content; without one, each file goes along as its file link,
    // one a line, for the player to attach.
    if (!url.empty())
        addLine(url);
    else
        for (const std::string& path : filePathList)
            addLine("file://" + path);
    return Open("mailto:?subject=" + EmailHelper::EscapeText(subject) +
                "&body=" + EmailHelper::EscapeText(text));
}

bool SocialSharingHelper::ShareImage(std::string_view body, std::string_view subject,
                                     const std::string& imagePath) {
    // The empty link makes `Share` list the image's path. `Share` ignores the chooser flag and its
    // text.
    return Share(body, subject, true, "Select app to share with", {}, {imagePath});
}

} // namespace Torvane
