#pragma once

#include "core/paths/SystemPath.h"

#include <optional>
#include <string>
#include <string_view>

namespace Torvane {

/// One downloadable file: its address, and a fixed place under the persistent data folder, in
/// "Torvane/CacheUrl/<category>/<id><extension>". A download goes to the same name with ".dl"
/// appended and is then marked complete.
class CacheUrl {
public:
    /// The empty descriptor: no address.
    CacheUrl() = default;
    /// Category "Internal", identifier `GetId(url)`.
    explicit CacheUrl(std::string_view url);
    /// An empty url gives the empty descriptor. Otherwise category and identifier must be ASCII
    /// letters and digits (Engine::ArgumentError) and the url absolute (Engine::FormatError).
    CacheUrl(std::string_view url, std::string category, std::string id);

    /// The MD5 digest of the address, each character past ASCII counted as "?", in 32 upper-case
    /// hexadecimal digits.
    [[nodiscard]] static std::string GetId(std::string_view url);
    [[nodiscard]] static CacheUrl Empty() { return {}; }
    [[nodiscard]] static bool Valid(const CacheUrl* descriptor) {
        return descriptor && !descriptor->IsEmpty();
    }
    [[nodiscard]] bool IsEmpty() const { return !uri.has_value(); }

    [[nodiscard]] const std::string& Category() const { return category; }
    [[nodiscard]] const std::string& Id() const { return id; }
    /// The absolute address; empty for the empty descriptor.
    [[nodiscard]] std::string Url() const { return uri ? uri->text : std::string(); }
    /// The extension of the address's path with its dot, when it is letters and digits; empty
    /// otherwise, so that an address never shapes the file's place.
    [[nodiscard]] std::string Extension() const { return uri ? uri->extension : std::string(); }

    // Valid descriptors only.
    [[nodiscard]] SystemPath Path() const;
    [[nodiscard]] SystemPath DownloadPath() const;
    [[nodiscard]] std::string FileUrl() const;
    [[nodiscard]] bool Complete() const;
    [[nodiscard]] bool Incomplete() const;
    /// Moves the download file to the finished name; true when there is none. False when the move
    /// fails (a finished file is already there, for one).
    bool MarkComplete() const;
    /// Deletes a left-over download file; true when there is none.
    bool ClearIncomplete() const;

private:
    struct Address {
        std::string text;
        std::string extension;
    };
    std::optional<Address> uri;
    std::string category;
    std::string id;
};

} // namespace Torvane
