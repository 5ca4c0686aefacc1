#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

/// How a culture writes numbers. The default is the invariant style, which is also the one for stored text.
struct NumberStyle {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    /// Digits per group from the decimal point leftward; the last size repeats, and a last size of 0 leaves
    /// the remaining digits ungrouped ({3, 2} writes 1,23,45,678).
    std::vector<int> groupSizes = {3};
    std::string negativeSign = "-";
    std::string percentSymbol = "%";
    /// Whether "P" puts a space before the percent symbol ("12.50 %", as the invariant style does).
    bool percentSpaced = true;

    [[nodiscard]] static const NumberStyle& Invariant();
};

/// Writes a number as the game's scripting runtime does.
///
/// Standard formats are a letter and an optional precision: D (integers, zero-padded), N (grouped), F
/// (fixed), G (general), R (round trip), E (scientific), P (percent), X (hexadecimal, integers). Anything
/// else is a custom pattern of 0 # . , % with sections "positive;negative;zero", 'quoted' and \escaped
/// literals, and E0 exponents.
///
/// A double is first taken to 15 significant digits (a float to 7), then rounded half away from zero to the
/// format's decimals; G with a precision above 15 and E above 14 start from 17 digits instead (9 for a
/// float). No format, "G" and "R" give the shortest text that reads back, in scientific form from 1E+15
/// (floats: 1E+07) and below 1E-04. A number that rounds to zero is written without its sign; only the
/// round-trip text keeps
/// "-0". NaN and the infinities are "NaN", "Infinity" and "-Infinity" under every format.
///
/// Throws FormatError for a standard letter that does not apply (D or X on a fraction, R on an integer, C).
[[nodiscard]] std::string FormatNumber(double value, std::string_view format = {},
                                       const NumberStyle& style = NumberStyle::Invariant());
[[nodiscard]] std::string FormatNumber(float value, std::string_view format = {},
                                       const NumberStyle& style = NumberStyle::Invariant());

namespace Detail {
/// `magnitude` is |value|; `bits` is the value's two's complement within its type's width, for "X".
[[nodiscard]] std::string FormatInteger(std::uint64_t magnitude, bool negative, std::uint64_t bits,
                                        std::string_view format, const NumberStyle& style);
} // namespace Detail

/// Integers of any width; "X" writes a negative value as its two's complement in the type's own width.
template <std::integral T>
requires(!std::same_as<T, bool>) [[nodiscard]] std::string
    FormatNumber(T value, std::string_view format = {}, const NumberStyle& style = NumberStyle::Invariant()) {
    using Unsigned = std::make_unsigned_t<T>;
    const auto bits = static_cast<Unsigned>(value);
    const bool negative = value < 0;
    // Negating in the unsigned type is defined for the minimum too.
    const Unsigned magnitude = negative ? static_cast<Unsigned>(Unsigned{0} - bits) : bits;
    return Detail::FormatInteger(magnitude, negative, bits, format, style);
}

// Reading numbers never depends on the process locale. Surrounding ASCII white space and a leading sign are
// accepted; the whole text must be the number, or the call fails and leaves `result` untouched.

/// Decimal and scientific forms ("1,234.5", ".5", "1E+20"), "NaN", "Infinity" and "-Infinity" in any case.
/// Commas may group the integer digits. A value beyond the type's range fails; one too small for it reads as
/// 0.
[[nodiscard]] bool TryParseDouble(std::string_view text, double& result);
[[nodiscard]] bool TryParseFloat(std::string_view text, float& result);
/// Plain decimal digits; a value out of the type's range fails.
[[nodiscard]] bool TryParseInt(std::string_view text, int& result);
[[nodiscard]] bool TryParseInt64(std::string_view text, std::int64_t& result);
[[nodiscard]] bool TryParseUInt64(std::string_view text, std::uint64_t& result);

} // namespace Engine
