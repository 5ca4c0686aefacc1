/*
 * Reads a content file as raw bytes and offers two further steps for its text: dropping a leading
 * byte order mark and checking the encoding. Reading does neither of them. A parser applies both
 * itself, the mark first, as YamlReader::Parse does.
 */
#include "engine/content/SourceFile.h"

#include "engine/base/Errors.h"
#include "engine/content/Node.h"

#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace Engine::Content {

namespace {

/// Length of the UTF-8 sequence that starts at `at`, or 0 when it is malformed (overlong forms,
/// surrogates and code points past U+10FFFF included).
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    // Bytes are compared as unsigned, since a signed char would make 0xC3 negative and let it pass
    // for ASCII.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    // These bounds are for the second byte only; later bytes take the full 0x80 to 0xBF. ED lowers
    // the upper bound to 0x9F, so ED 9F BF (U+D7FF) passes and ED A0 80 (the surrogate U+D800)
    // does not.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else
        return 0;
    // The size is tested first, so a sequence cut off by the end of the text is refused before its
    // missing bytes are read.
    if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    return length;
}

} // namespace

SourceFile ReadSourceFile(const std::filesystem::path& path) {
    std::error_code error;
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    if (std::filesystem::is_regular_file(path, error) && stream)
        text << stream.rdbuf();
    // An empty file sets the fail bit of `text`, not of `stream`, so it is returned as empty text.
    if (!std::filesystem::is_regular_file(path, error) || !stream || stream.bad())
        throw IoError(fmt::format("{}: cannot read the file", path.string()));
    return {std::make_shared<const std::string>(path.string()), std::move(text).str()};
}

void CheckUtf8(std::string_view text, const std::shared_ptr<const std::string>& name) {
    int line = 1;
    int column = 1;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = SequenceLength(text, at);
        if (length == 0)
            throw FormatError(
                fmt::format("{}: the text is not valid UTF-8", Location{name, line, column}.ToString()));
        if (text[at] == '\n') {
            ++line;
            // The increment below also runs for the newline, so the next line starts at column 1.
            // Columns count code points, not bytes.
            column = 0;
        }
        ++column;
        at += length;
    }
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return text.starts_with(mark) ? text.substr(mark.size()) : text;
}

} // namespace Engine::Content
