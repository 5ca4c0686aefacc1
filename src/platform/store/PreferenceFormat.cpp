/*
 * Turns preference entries into checksummed text and back. Writing escapes each key and value, so
 * that raw tabs and newlines serve only as separators, then appends a count and CRC over all that
 * precedes them. Reading goes the other way round: it finds the closing line from the end, checks
 * it against the body, and only then decodes entries. Any mismatch throws `Engine::FormatError`,
 * so no partial result is returned.
 */
#include "platform/store/PreferenceFormat.h"

#include "engine/base/Errors.h"
#include "engine/text/Hex.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace Platform {
namespace {

constexpr std::string_view Header = "vantrel-preferences 1\n";
constexpr std::string_view Closing = "end ";

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr auto CrcTable = MakeCrcTable();

void AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        // Where `char` is signed, bytes from 0x80 up are negative; without the cast, UTF-8 text
        // would be taken for control characters.
        auto byte = static_cast<unsigned char>(c);
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else if (byte < 0x20 || byte == 0x7f) {
            // Room for the backslash, the x, two digits and the terminating null: byte 0x1b
            // becomes \x1b.
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02x", byte);
            out += code;
        } else
            out += c;
    }
}

/// Decodes one escape starting after the backslash at `text[i]`; returns the index after it.
std::size_t DecodeEscape(std::string_view text, std::size_t i, std::string& out) {
    if (i >= text.size())
        throw Engine::FormatError("preference file: escape at end of field");
    char c = text[i];
    if (c == '\\' || c == 't' || c == 'n') {
        out += c == '\\' ? '\\' : c == 't' ? '\t' : '\n';
        return i + 1;
    }
    // The writer spells its escapes in lower case: any other spelling is damage.
    const int byte = c == 'x' ? Engine::Hex::ByteAt(text, i + 1, Engine::Hex::Letters::LowerCase) : -1;
    if (byte < 0)
        throw Engine::FormatError("preference file: bad escape");
    out += static_cast<char>(byte);
    // Skips the x and two digits: for \x1b at index 0, `i` is 1 and the result is 4.
    return i + 3;
}

std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\\')
            i = DecodeEscape(text, i + 1, out);
        else
            out += text[i++];
    }
    return out;
}

std::pair<std::string, std::string> ReadEntry(std::string_view line) {
    // Tabs inside a key are written escaped, so the first raw tab ends the key.
    auto tab = line.find('\t');
    if (tab == std::string_view::npos)
        throw Engine::FormatError("preference file: line without a tab");
    return {Unescape(line.substr(0, tab)), Unescape(line.substr(tab + 1))};
}

template <typename T>
T ParseNumber(std::string_view text, int base) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // `from_chars` stops quietly at the first character it cannot use, so the end check is what
    // rejects trailing text such as "12x". Overflow arrives as an error code.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        throw Engine::FormatError("preference file: bad closing line");
    return value;
}

std::string ClosingLine(std::size_t count, std::uint32_t crc) {
    char line[64];
    std::snprintf(line, sizeof line, "end %zu %08x\n", count, crc);
    return line;
}

/// Checks the closing line against the body and returns the body's entry count.
std::size_t CheckClosing(std::string_view body, std::string_view closing) {
    auto space = closing.find(' ');
    if (space == std::string_view::npos)
        throw Engine::FormatError("preference file: bad closing line");
    auto count = ParseNumber<std::size_t>(closing.substr(0, space), 10);
    auto crc = ParseNumber<std::uint32_t>(closing.substr(space + 1), 16);
    // The closing line is not covered by its own checksum, so it is rendered again and compared.
    // That refuses other spellings of the same numbers, such as a count of "02" or upper-case CRC
    // digits.
    if (crc != Crc32(body) || ClosingLine(count, crc) != std::string(Closing) + std::string(closing) + "\n")
        throw Engine::FormatError("preference file: checksum does not match");
    return count;
}

} // namespace

std::uint32_t Crc32(std::string_view data) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char c : data)
        crc = CrcTable[(crc ^ static_cast<unsigned char>(c)) & 0xFF] ^ (crc >> 8);
    // With the inversions at both ends, empty input gives 0.
    return crc ^ 0xFFFFFFFFu;
}

std::string WritePreferenceText(const PreferenceEntries& entries) {
    std::string text(Header);
    for (const auto& [key, value] : entries) {
        AppendEscaped(text, key);
        text += '\t';
        AppendEscaped(text, value);
        text += '\n';
    }
    // The CRC is taken over the header and all entry lines, the same range `ReadPreferenceText`
    // passes to `CheckClosing`.
    return text + ClosingLine(entries.size(), Crc32(text));
}

PreferenceEntries ReadPreferenceText(std::string_view text) {
    if (!text.starts_with(Header) || !text.ends_with('\n'))
        throw Engine::FormatError("preference file: not a whole preference file");
    // The search starts before the final newline, to find the one that ends the previous line. The
    // header check has already ensured that the text is long enough for the subtraction. If no
    // earlier newline exists, npos + 1 wraps to 0.
    auto closingStart = text.rfind('\n', text.size() - 2) + 1;
    auto closing = text.substr(closingStart, text.size() - closingStart - 1);
    // A start inside the header means that the header is the last line, as in a file cut off right
    // after it.
    if (closingStart < Header.size() || !closing.starts_with(Closing))
        throw Engine::FormatError("preference file: no closing line");
    auto count = CheckClosing(text.substr(0, closingStart), closing.substr(Closing.size()));
    PreferenceEntries entries;
    for (auto body = text.substr(Header.size(), closingStart - Header.size()); !body.empty();) {
        // Always finds a newline, because the body ends just after one.
        auto end = body.find('\n');
        entries.push_back(ReadEntry(body.substr(0, end)));
        body.remove_prefix(end + 1);
    }
    if (entries.size() != count)
        throw Engine::FormatError("preference file: entry count does not match");
    return entries;
}

} // namespace Platform
