/*
 * Turns an address into an identifier and a fixed place on disk, and tells the state of a download
 * by which file exists there. The constructor parses the address with libcurl and stores it only
 * after the checks pass; the paths are then computed from category, id and extension on each call.
 * A download sits at `DownloadPath` until `MarkComplete` renames it to `Path`.
 */
#include "data/files/CacheUrl.h"

#include "core/config/ApplicationContext.h"
#include "data/crypto/Md5.h"
#include "data/files/File.h"
#include "engine/base/Errors.h"
#include "engine/text/Utf8.h"

#include <curl/curl.h>
#include <memory>

namespace Torvane {

namespace {

// False for empty text, so an empty category or id is refused and a name ending in a dot has no
// extension.
bool AlphaNumeric(std::string_view text) {
    if (text.empty())
        return false;
    for (const char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

std::string Part(CURLU* handle, CURLUPart part, unsigned int flags) {
    char* text = nullptr;
    if (curl_url_get(handle, part, &text, flags) != CURLUE_OK || !text)
        return {};
    std::string result(text);
    curl_free(text);
    return result;
}

/// The extension of the last part of `path`, with its dot.
std::string ExtensionOf(const std::string& path) {
    // "/v1.2/b.tar.gz" gives ".gz", while "/v1.2/file" gives nothing, since only the part after
    // the last slash is searched.
    const std::size_t slash = path.rfind('/');
    const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || !AlphaNumeric(std::string_view(name).substr(dot + 1)))
        return {};
    return name.substr(dot);
}

} // namespace

CacheUrl::CacheUrl(std::string_view url) : CacheUrl(url, "Internal", GetId(url)) {}

CacheUrl::CacheUrl(std::string_view url, std::string categoryName, std::string identifier) {
    if (url.empty())
        return;
    if (!AlphaNumeric(categoryName) || !AlphaNumeric(identifier))
        throw Engine::ArgumentError("Parameters 'category' and 'id' must be alpha-numeric strings");
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), &curl_url_cleanup);
    const std::string text(url);
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
        throw Engine::FormatError("Invalid URI: The format of the URI could not be determined: " + text);
    // The path is decoded before its extension is taken, so "%20" is tested as the blank it stands
    // for and rules the extension out.
    uri = Address{Part(handle.get(), CURLUPART_URL, 0),
                  ExtensionOf(Part(handle.get(), CURLUPART_PATH, CURLU_URLDECODE))};
    category = std::move(categoryName);
    id = std::move(identifier);
}

// One "?" stands for a whole character, not for each of its bytes: "é" is two bytes in UTF-8 but
// adds one. `CacheManager::GetFilename` uses this id too, so a change here would lose track of
// files already stored.
std::string CacheUrl::GetId(std::string_view url) {
    std::string ascii;
    for (const char32_t c : Engine::Utf8::CodePoints(url))
        ascii += c < 128 ? static_cast<char>(c) : '?';
    return Md5::UpperHex(ascii);
}

SystemPath CacheUrl::Path() const {
    return SystemPath::From(ApplicationContext::Current().Folders().persistentData / "Torvane" / "CacheUrl" /
                            category / (id + Extension()));
}

SystemPath CacheUrl::DownloadPath() const {
    return SystemPath(BasePath::Manipulator::GetAsString(Path()) + ".dl");
}

std::string CacheUrl::FileUrl() const { return FilenameHelper::GetFileUrl(Path()); }

bool CacheUrl::Complete() const { return File::Exists(Path()); }

bool CacheUrl::Incomplete() const { return File::Exists(DownloadPath()); }

// True does not prove that the finished file exists: it is also the answer when neither file is
// there.
bool CacheUrl::MarkComplete() const {
    if (!Incomplete())
        return true;
    try {
        File::Move(DownloadPath(), Path());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool CacheUrl::ClearIncomplete() const {
    if (!Incomplete())
        return true;
    try {
        File::Delete(DownloadPath());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace Torvane
