#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Hexadecimal digits as they stand in text: escapes in addresses, stored files and keys.
namespace Engine::Hex {

/// Which letters count as digits: either case, or only the lower case a writer that spells its
/// own escapes puts down.
enum class Letters { EitherCase, LowerCase };

/// The value of one digit, or -1 for any other character.
[[nodiscard]] constexpr int Digit(char c, Letters letters = Letters::EitherCase) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (letters == Letters::EitherCase && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/// The byte written as two digits at `text[at]`, or -1 where two digits do not stand there.
[[nodiscard]] constexpr int ByteAt(std::string_view text, std::size_t at,
                                   Letters letters = Letters::EitherCase) {
    if (at >= text.size() || text.size() - at < 2)
        return -1;
    const int high = Digit(text[at], letters);
    const int low = Digit(text[at + 1], letters);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

/// Every byte but the unreserved characters (ASCII letters and digits, "-._~") as "%XX" in upper
/// case, so that the text stays one part of an address: one path segment or one query value.
[[nodiscard]] std::string PercentEncode(std::string_view text);

} // namespace Engine::Hex
