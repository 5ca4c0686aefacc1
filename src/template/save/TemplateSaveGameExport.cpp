// The diagnostic export block of the save store: what support needs to see a player's saved game.

#include "core/config/ApplicationHelper.h"
#include "data/device/DeviceHelper.h"
#include "data/files/Base64String.h"
#include "data/json/JsonContract.h"
#include "data/json/JsonText.h"
#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/text/Utf8.h"
#include "template/save/TemplateSaveGameManager.h"

#include <zlib.h>

namespace Template {

using Torvane::JsonValue;

namespace {

/// The low byte of every UTF-16 unit of a UTF-8 text: characters above 255 lose their high byte,
/// and one beyond the first plane gives the low bytes of its two surrogates.
std::vector<std::uint8_t> Narrow(const std::string& text) {
    std::vector<std::uint8_t> bytes;
    // Enough for every text: a code point gives one byte, or two when its UTF-8 form has four.
    bytes.reserve(text.size());
    for (char32_t code : Engine::Utf8::CodePoints(text)) {
        if (code >= 0x10000) {
            const char32_t offset = code - 0x10000;
            // For U+1F600 the offset is 0xF600 and the surrogates are 0xD83D and 0xDE00, so the
            // bytes 0x3D and 0x00 are added.
            bytes.push_back(static_cast<std::uint8_t>((0xD800 + (offset >> 10)) & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>((0xDC00 + (offset & 0x3FF)) & 0xFF));
        } else {
            bytes.push_back(static_cast<std::uint8_t>(code & 0xFF));
        }
    }
    return bytes;
}

std::string PlatformName() {
    try {
        return Torvane::ApplicationHelper::CurrentPlatformName();
    } catch (const Engine::Error&) {
        return "Android"; // no configuration asset: the platform the configuration defaults to
    }
}

// Reads the text last put into the preference store, not the document in memory. Without an
// application or a store it is empty.
std::string StoredContents() {
    if (!Engine::Application::Exists())
        return {};
    const auto* store = Engine::Application::Current().GetServices().Find<::Platform::PreferenceStore>();
    return store ? store->Get(TemplateSaveGameManager::ContentsKey) : std::string();
}

std::string FullText(const std::exception& error) {
    return Torvane::Detail::ClassName(typeid(error)) + ": " + error.what();
}

} // namespace

const std::array<std::uint8_t, 256>& TemplateSaveGameManager::ObfuscationTable() {
    // An odd multiplier and any offset permute the bytes; the mask keeps it one.
    static const std::array<std::uint8_t, 256> table = [] {
        std::array<std::uint8_t, 256> made{};
        // Index 0 gives 89 ^ 0x5A = 3, and index 1 gives 256 & 0xFF = 0, then 0x5A. No two indices
        // share a result, so an inverse table can restore the bytes.
        for (unsigned i = 0; i < 256; ++i)
            made[i] = static_cast<std::uint8_t>(((i * 167u + 89u) & 0xFFu) ^ 0x5Au);
        return made;
    }();
    return table;
}

// Replaces the bytes in place. A second call does not undo the first: 0 becomes 3, and 3 becomes
// 20.
void TemplateSaveGameManager::Obfuscate(std::vector<std::uint8_t>& bytes) {
    const auto& table = ObfuscationTable();
    for (std::uint8_t& byte : bytes)
        byte = table[byte];
}

std::vector<std::uint8_t> TemplateSaveGameManager::Compress(const std::string& text) {
    std::vector<std::uint8_t> input = Narrow(text);
    z_stream stream{};
    // 15 window bits, plus 16 for a gzip header and trailer.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw Engine::InvalidOperationError("The compressor could not be started");
    // `deflateBound` needs the started stream. Its bound lets the single `Z_FINISH` call below
    // take the whole input.
    std::vector<std::uint8_t> output(deflateBound(&stream, static_cast<uLong>(input.size())) + 32);
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    const int result = deflate(&stream, Z_FINISH);
    // The size is read before the stream is ended, and the result is checked after it, so that a
    // failure also frees the stream.
    output.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw Engine::InvalidOperationError("The export could not be compressed");
    return output;
}

// Ten characters with a length of 4 give pieces of 4, 4 and 2, and an empty text gives none. The
// length must be above zero, or the loop would not advance.
std::vector<std::string> TemplateSaveGameManager::Split(const std::string& text, std::size_t length) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size(); at += length)
        lines.push_back(text.substr(at, length));
    return lines;
}

// Builds the block in a fixed order: JSON, gzip, byte substitution, Base64, lines. A reader has to
// undo these steps in reverse, so a change to one of them changes the format.
std::string TemplateSaveGameManager::Export(const JsonValue* dictionary, const std::string& comment) {
    JsonValue record(JsonValue::Object{});
    record.Add("i", Torvane::ApplicationHelper::BundleIdentifier());
    record.Add("v",
               Torvane::ApplicationHelper::BundleVersion() + Torvane::ApplicationInfo::BuildNumberSuffix());
    record.Add("p", PlatformName());
    record.Add("c", comment);
    record.Add("d", dictionary ? *dictionary : JsonValue());
    std::vector<std::uint8_t> packed = Compress(Torvane::JsonText::Write(record));
    Obfuscate(packed);
    std::string block = std::string(ExportHeader) + "\n";
    for (const std::string& line : Split(Torvane::Base64::Encode(packed), ExportLineLength))
        block += line + "\n";
    return block + ExportFooter + "\n";
}

std::string TemplateSaveGameManager::Export(const std::string& comment) const {
    JsonValue dictionary(JsonValue::Object{});
    std::string fullComment = comment;
    // A failure here is written into the comment instead of ending the export, so the stored text
    // still gets out.
    try {
        if (!currentGame)
            throw Engine::InvalidOperationError("There is no saved-game document: the game runs on the "
                                                "preference store");
        dictionary.Add("Memory Contents", currentGame->Contents());
    } catch (const std::exception& error) {
        fullComment += "\nEncode Exception:\n" + FullText(error);
    }
    // Put beside the memory contents, so that changes not yet stored show as a difference between
    // the two.
    dictionary.Add("Stored Contents", StoredContents());
    return Export(&dictionary, fullComment);
}

// Static, so it works from the stored text without a manager. The "d" member tells three cases
// apart: a default value when nothing is stored, an empty object when the text cannot be read, and
// otherwise the stored values.
std::string TemplateSaveGameManager::Export(const std::exception& exception, const std::string& marker) {
    std::string comment = "An exception was thrown\nException:\n" + FullText(exception);
    if (!marker.empty())
        comment += "\nMarker: " + marker;
    const std::string stored = StoredContents();
    if (stored.empty())
        return Export(nullptr, comment);
    const Game::ParseResult read = Game::Parse(stored);
    if (!read.Ok()) {
        // The unreadable text travels in the comment, as it cannot be given as JSON values.
        comment += "\nDecode Exception:\n" + read.error + "\nContents:\n" + stored;
        const JsonValue empty(JsonValue::Object{});
        return Export(&empty, comment);
    }
    // `Game::Parse` served as the strict check; its entries are not JSON, so the text is parsed
    // again as plain JSON.
    const JsonValue values = Torvane::JsonText::Parse(stored).value;
    return Export(&values, comment);
}

} // namespace Template
