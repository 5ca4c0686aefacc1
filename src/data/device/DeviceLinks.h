#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Torvane {

/// Settings screens of the device, shown over the game.
class DeviceSettings {
public:
    enum class Category { Application = 0, Advertising = 1 };
    static constexpr const char* LogCategory = "Torvane.DeviceSettings";

    /// Shows the screen when the device has one; otherwise the failure is logged and nothing else
    /// happens. A desktop has neither screen.
    static void OpenSettings(Category category);
};

/// E-mails composed as mailto links and handed to the device's mail program.
class EmailHelper {
public:
    /// Trims spaces (U+0020 only) at both ends, writing the result back; valid when it has an "@"
    /// that is neither first nor last and does not end in ".".
    static bool ValidateAddress(std::string& address);
    /// UTF-8, escaped byte by byte with lower-case hexadecimal digits; spaces become "%20".
    [[nodiscard]] static std::string EscapeText(std::string_view text);
    /// Opens "mailto:" + address + "?subject=" + subject + "&body=" + body, subject and body escaped.
    /// True once a valid address's link was handed to the mail program; false, opening nothing, when
    /// the address is invalid, and false when the device refused the link or has no mail program.
    static bool SendEmail(std::string address, std::string_view subject, std::string_view body);
};

/// Sharing a text with other applications. The desktop's share sheet is its mail program: the
/// subject and the body go into a new message with no address. The link, when there is one, ends
/// the body; otherwise each shared file does, as its "file://" link on a line of its own, since a
/// mail link carries no attachments.
class SocialSharingHelper {
public:
    /// False when the device did not take it.
    static bool Share(std::string_view body, std::string_view subject, bool chooser,
                      std::string_view chooserText, std::string_view url,
                      const std::vector<std::string>& filePathList);
    static bool ShareImage(std::string_view body, std::string_view subject, const std::string& imagePath);
};

} // namespace Torvane
