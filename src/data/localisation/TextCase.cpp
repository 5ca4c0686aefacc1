/*
 * Maps UTF-8 text to lower or upper case by byte arithmetic when it is all ASCII, and otherwise by
 * a round trip through ICU's UTF-16 strings under the root locale; the copying functions hand
 * their copy to the in-place ones.
 */
#include "data/localisation/TextCase.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace Torvane {

namespace {

bool IsAscii(std::string_view text) {
    // The cast matters where char is signed: a byte such as 0xC3 would otherwise be negative and
    // pass as ASCII.
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string result;
    text.toUTF8String(result);
    return result;
}

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

} // namespace

std::string ToLowerInvariant(std::string_view text) {
    std::string result(text);
    ToLowerInvariantInPlace(result);
    return result;
}

std::string ToUpperInvariant(std::string_view text) {
    std::string result(text);
    ToUpperInvariantInPlace(result);
    return result;
}

void ToLowerInvariantInPlace(std::string& text) {
    if (IsAscii(text)) { // keys and codes: the common case, without a round trip through UTF-16
        for (char& c : text)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return;
    }
    text = ToUtf8(FromUtf8(text).toLower(icu::Locale::getRoot()));
}

void ToUpperInvariantInPlace(std::string& text) {
    if (IsAscii(text)) {
        for (char& c : text)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        return;
    }
    // The byte length may change, and one letter may become two: "ß" gives "SS".
    text = ToUtf8(FromUtf8(text).toUpper(icu::Locale::getRoot()));
}

} // namespace Torvane
