#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

/// UTF-8 text, walked and cut by code point. Malformed bytes never stop a walk: each maximal malformed run
/// reads as one U+FFFD. Case rules here are ASCII only, the rule for resource names and identifiers.
namespace Engine::Utf8 {

inline constexpr char32_t Replacement = U'\uFFFD';

struct Decoded {
    char32_t codePoint = Replacement;
    std::size_t length = 1; // bytes taken; at least 1
    bool valid = false;
};

/// The code point whose first byte is at `at`, which must lie inside `text`.
[[nodiscard]] Decoded Decode(std::string_view text, std::size_t at);

/// Appends the encoding of `codePoint`; surrogates and values past U+10FFFF append U+FFFD.
void Append(std::string& out, char32_t codePoint);

/// The code points of a text, for range-for loops.
class CodePoints {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = char32_t;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = char32_t;

        Iterator() = default;
        Iterator(std::string_view text, std::size_t at) : text(text), at(at) {}

        char32_t operator*() const { return Decode(text, at).codePoint; }
        Iterator& operator++() {
            at += Decode(text, at).length;
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const Iterator& other) const { return at == other.at; }
        /// The byte offset of the current code point.
        [[nodiscard]] std::size_t Offset() const { return at; }

    private:
        std::string_view text;
        std::size_t at = 0;
    };

    explicit CodePoints(std::string_view text) : text(text) {}
    [[nodiscard]] Iterator begin() const { return {text, 0}; }
    [[nodiscard]] Iterator end() const { return {text, text.size()}; }

private:
    std::string_view text;
};

/// The number of code points.
[[nodiscard]] std::size_t Length(std::string_view text);
/// The byte offset of code point `index`, or the text's size when it has fewer.
[[nodiscard]] std::size_t OffsetOf(std::string_view text, std::size_t index);
/// `count` code points from code point `start`, clamped to the text.
[[nodiscard]] std::string_view Substring(std::string_view text, std::size_t start,
                                         std::size_t count = std::string_view::npos);
/// At most `maxCodePoints` code points from the start.
[[nodiscard]] std::string_view Truncate(std::string_view text, std::size_t maxCodePoints);

[[nodiscard]] bool IsValid(std::string_view text);
/// The text with each malformed run replaced by U+FFFD.
[[nodiscard]] std::string ReplaceInvalid(std::string_view text);

[[nodiscard]] std::string ToUpperAscii(std::string_view text);
[[nodiscard]] std::string ToLowerAscii(std::string_view text);
/// Byte order after mapping a-z to A-Z: negative, zero or positive.
[[nodiscard]] int CompareIgnoreCase(std::string_view a, std::string_view b);
[[nodiscard]] bool EqualsIgnoreCase(std::string_view a, std::string_view b);
[[nodiscard]] std::size_t HashIgnoreCase(std::string_view text);

/// For maps keyed by names that ignore case; both allow lookup by string_view.
struct IgnoreCaseHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return HashIgnoreCase(text); }
};
struct IgnoreCaseEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return EqualsIgnoreCase(a, b); }
};

/// Whether a code point is Unicode white space (tabs and line ends, spaces of every width, no-break space).
[[nodiscard]] bool IsWhiteSpace(char32_t codePoint);
[[nodiscard]] std::string_view Trim(std::string_view text);
[[nodiscard]] std::string_view TrimStart(std::string_view text);
[[nodiscard]] std::string_view TrimEnd(std::string_view text);

enum class SplitOptions { None, RemoveEmpty };

/// The pieces between occurrences of `separator`; an empty separator gives the whole text as one piece.
[[nodiscard]] std::vector<std::string_view> Split(std::string_view text, std::string_view separator,
                                                  SplitOptions options = SplitOptions::None);

[[nodiscard]] constexpr bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}
[[nodiscard]] constexpr bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

/// Every occurrence of `from` replaced by `to`, left to right. Throws ArgumentError for an empty `from`.
[[nodiscard]] std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// The parts with `separator` between them; parts are anything that converts to std::string_view.
template <typename Parts>
[[nodiscard]] std::string Join(std::string_view separator, const Parts& parts) {
    std::size_t size = 0;
    for (const auto& part : parts) {
        size += std::string_view(part).size() + separator.size();
    }
    std::string out;
    out.reserve(size);
    bool first = true;
    for (const auto& part : parts) {
        if (!first) {
            out += separator;
        }
        out += std::string_view(part);
        first = false;
    }
    return out;
}

} // namespace Engine::Utf8
