/*
 * Decodes and encodes UTF-8, and builds counting, slicing, trimming, repair and ASCII case
 * handling on top. Functions that work by character walk forward from the start with Decode,
 * stepping by the length it reports, so positions cost time in proportion to the text before them.
 * Case folding, splitting and replacing work on bytes instead. Functions that return views point
 * into the caller's text, which must outlive them.
 */
#include "engine/text/Utf8.h"

#include "engine/base/Errors.h"

#include <algorithm>
#include <cstdint>

namespace Engine::Utf8 {

namespace {

/// Bytes in the sequence a lead byte starts, or 0 for a byte that cannot start one.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    // 0xC0 and 0xC1 could only start overlong forms of ASCII, so they are refused along with stray
    // continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

/// The allowed range of the second byte, which rules out overlong forms, surrogates and values past U+10FFFF.
bool SecondByteFits(unsigned char lead, unsigned char second) {
    // For example, 0xED 0xA0 would begin the surrogates at U+D800, and 0xF4 0x90 would be
    // U+110000.
    switch (lead) {
    case 0xE0:
        return second >= 0xA0 && second <= 0xBF;
    case 0xED:
        return second >= 0x80 && second <= 0x9F;
    case 0xF0:
        return second >= 0x90 && second <= 0xBF;
    case 0xF4:
        return second >= 0x80 && second <= 0x8F;
    default:
        return second >= 0x80 && second <= 0xBF;
    }
}

// Bytes of multi-byte sequences lie outside the ASCII letters, so folding byte by byte leaves them
// intact.
char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

// Needs at < text.size(). A broken sequence covers only the bytes before the one that failed, so
// that byte is read again as a lead: E2 82 41 gives one Replacement of length 2, then 'A'.
Decoded Decode(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = SequenceLength(lead);
    if (length == 1) {
        return {lead, 1, true};
    }
    if (length == 0) {
        return {};
    }
    // Indexed by sequence length; each mask keeps the lead byte's payload bits.
    constexpr unsigned char leadMasks[] = {0, 0, 0x1F, 0x0F, 0x07};
    char32_t codePoint = lead & leadMasks[length];
    for (std::size_t i = 1; i < length; ++i) {
        if (at + i >= text.size()) {
            return {Replacement, i, false};
        }
        const auto next = static_cast<unsigned char>(text[at + i]);
        const bool fits = i == 1 ? SecondByteFits(lead, next) : (next & 0xC0) == 0x80;
        if (!fits) {
            return {Replacement, i, false};
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    return {codePoint, length, true};
}

void Append(std::string& out, char32_t codePoint) {
    // Surrogates and values past the Unicode range have no valid encoding, so what is appended is
    // well formed for any input.
    if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) {
        codePoint = Replacement;
    }
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        // U+00E9 becomes C3 A9: the top bits give 3, the low six 0x29.
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// An ill-formed piece counts as one, just as Decode reports it.
std::size_t Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += Decode(text, at).length) {
        ++count;
    }
    return count;
}

// An index past the last character stops at the end of the text instead of failing.
std::size_t OffsetOf(std::string_view text, std::size_t index) {
    std::size_t at = 0;
    for (; index > 0 && at < text.size(); --index) {
        at += Decode(text, at).length;
    }
    return at;
}

std::string_view Substring(std::string_view text, std::size_t start, std::size_t count) {
    const std::size_t begin = OffsetOf(text, start);
    const std::string_view rest = text.substr(begin);
    // Counting afresh within the rest avoids adding start and count, which could overflow when
    // count is huge.
    return rest.substr(0, OffsetOf(rest, count));
}

std::string_view Truncate(std::string_view text, std::size_t maxCodePoints) {
    return text.substr(0, OffsetOf(text, maxCodePoints));
}

bool IsValid(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Decoded decoded = Decode(text, at);
        if (!decoded.valid) {
            return false;
        }
        at += decoded.length;
    }
    return true;
}

std::string ReplaceInvalid(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Decoded decoded = Decode(text, at);
        if (decoded.valid) {
            // Valid sequences are copied as they are, and each ill-formed piece becomes one
            // character, so Length is the same before and after.
            out.append(text.substr(at, decoded.length));
        } else {
            Append(out, Replacement);
        }
        at += decoded.length;
    }
    return out;
}

std::string ToUpperAscii(std::string_view text) {
    std::string out(text);
    std::ranges::transform(out, out.begin(), ToUpper);
    return out;
}

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    std::ranges::transform(out, out.begin(), ToLower);
    return out;
}

int CompareIgnoreCase(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        // Compared unsigned, so that non-ASCII bytes sort after ASCII even where char is signed.
        // Folding to upper case puts '_' after the letters.
        const auto x = static_cast<unsigned char>(ToUpper(a[i]));
        const auto y = static_cast<unsigned char>(ToUpper(b[i]));
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    // When one text is a prefix of the other, the shorter sorts first.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareIgnoreCase(a, b) == 0;
}

// Folds as EqualsIgnoreCase does, so texts equal there hash alike, as a hash table needs.
std::size_t HashIgnoreCase(std::string_view text) {
    // FNV-1a over the upper-cased bytes.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(ToUpper(c))) * 1099511628211ULL;
    }
    return static_cast<std::size_t>(hash);
}

// Includes the no-break spaces U+00A0 and U+202F, so trimming removes those too, but not the
// zero-width space U+200B.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

std::string_view TrimStart(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const Decoded decoded = Decode(text, at);
        if (!IsWhiteSpace(decoded.codePoint)) {
            break;
        }
        at += decoded.length;
    }
    return text.substr(at);
}

std::string_view TrimEnd(std::string_view text) {
    // Tracks the end of the last character that is not white space, since Decode only reads
    // forward. For "a b " it goes 1, 1, 3, 3; text of white space alone leaves 0 and gives an
    // empty view.
    std::size_t end = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Decoded decoded = Decode(text, at);
        at += decoded.length;
        if (!IsWhiteSpace(decoded.codePoint)) {
            end = at;
        }
    }
    return text.substr(0, end);
}

std::string_view Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

std::vector<std::string_view> Split(std::string_view text, std::string_view separator, SplitOptions options) {
    std::vector<std::string_view> parts;
    const auto add = [&](std::string_view part) {
        if (!part.empty() || options != SplitOptions::RemoveEmpty) {
            parts.push_back(part);
        }
    };
    // An empty separator is found at every position without moving begin on, so the loop below
    // would not end.
    if (separator.empty()) {
        add(text);
        return parts;
    }
    std::size_t begin = 0;
    for (std::size_t found = text.find(separator); found != std::string_view::npos;
         found = text.find(separator, begin)) {
        add(text.substr(begin, found - begin));
        begin = found + separator.size();
    }
    // The piece after the last separator is added even when empty: "a," gives "a" and "", or just
    // "a" with RemoveEmpty.
    add(text.substr(begin));
    return parts;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) {
        throw ArgumentError("cannot replace an empty text");
    }
    std::string out;
    out.reserve(text.size());
    std::size_t begin = 0;
    for (std::size_t found = text.find(from); found != std::string_view::npos;
         found = text.find(from, begin)) {
        out.append(text.substr(begin, found - begin));
        out.append(to);
        // The search resumes after the match in the source, so inserted text is not searched
        // again: replacing "aa" with "b" in "aaa" gives "ba".
        begin = found + from.size();
    }
    out.append(text.substr(begin));
    return out;
}

} // namespace Engine::Utf8
