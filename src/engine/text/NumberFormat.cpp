/*
 * Formats numbers by a standard letter with a precision or by a custom pattern, and parses text
 * back into numbers. Except for hexadecimal and non-finite values, formatting first turns the
 * value into a Decimal, so that rounding, scaling and grouping work on decimal digits.
 * ParseStandard then decides between the fixed, percent, scientific and general writers and a
 * custom pattern. A pattern is measured by Analyse before PatternWriter walks it, because the
 * writer must know the digit places ahead. The parsers need the whole trimmed text to match and
 * leave the result untouched on failure.
 */
#include "engine/text/NumberFormat.h"

#include "engine/base/Errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <optional>

namespace Engine {

namespace {

// A double holds 15 decimal digits reliably, and 17 tell it from every other double. Most formats
// use the smaller number, so that 0.1 + 0.2 shows as 0.3 and not as 0.30000000000000004.
constexpr int DoubleDigits = 15;
constexpr int DoubleExactDigits = 17;
constexpr int FloatDigits = 7;
constexpr int FloatExactDigits = 9;
constexpr int DefaultDecimals = 2;
constexpr int DefaultExponentDecimals = 6;

/// A number as decimal digits: the value is 0.d1d2d3... times 10^scale. No trailing zeros are kept, and no
/// digits at all means zero.
struct Decimal {
    // Room for the 20 digits of the largest 64-bit integer and the 17 of a double.
    char digits[24] = {};
    int count = 0;
    // 1234.5 has the digits 12345 and scale 4; 0.05 has the digit 5 and scale -1.
    int scale = 0;
    bool negative = false;

    [[nodiscard]] bool IsZero() const { return count == 0; }
    // Places on both sides of the stored digits read as zero, so the writers need no range checks:
    // 0.05 with two decimals reads the places -1 and 0 and gets "05".
    [[nodiscard]] char At(int index) const { return index >= 0 && index < count ? digits[index] : '0'; }

    void DropTrailingZeros() {
        while (count > 0 && digits[count - 1] == '0') {
            --count;
        }
        // Gives zero a single form, whatever scale the number had before its digits went.
        if (count == 0) {
            scale = 0;
        }
    }

    /// Keeps the digits before `position` and rounds half away from zero. A result of zero loses its sign.
    void RoundAt(int position) {
        // A position outside the digits is clamped and then differs from `kept`, so nothing is
        // rounded up. At position 0 the first digit still decides: 0.5 rounded to an integer
        // becomes 1, while 0.05 has position -1 and becomes 0.
        int kept = std::clamp(position, 0, count);
        if (kept == position && kept < count && digits[kept] >= '5') {
            // Nines that would carry are dropped, as they turn into trailing zeros.
            while (kept > 0 && digits[kept - 1] == '9') {
                --kept;
            }
            if (kept > 0) {
                ++digits[kept - 1];
            } else {
                // Every kept digit was a nine, so the number gains a place: 9.996 at two decimals
                // becomes the digit 1 with scale 2, which is 10.
                ++scale;
                digits[0] = '1';
                kept = 1;
            }
        }
        count = kept;
        DropTrailingZeros();
        // Keeps -0.004 at two decimals from being written as "-0.00".
        if (count == 0) {
            negative = false;
        }
    }
};

/// Reads to_chars' scientific text "d.ddde+XX" of a magnitude into digits.
Decimal FromScientific(const char* first, const char* last, bool negative) {
    Decimal number;
    number.negative = negative;
    const char* p = first;
    for (; p != last && *p != 'e'; ++p) {
        if (*p != '.') {
            number.digits[number.count++] = *p;
        }
    }
    int exponent = 0;
    if (p != last) {
        const char* e = p + 1;
        // from_chars accepts a minus sign but not a plus.
        e += *e == '+' ? 1 : 0;
        std::from_chars(e, last, exponent);
    }
    // The text has one digit before its point and the scale counts from before that digit:
    // "1.5e+03" gives the digits 15 and scale 4.
    number.scale = exponent + 1;
    number.DropTrailingZeros();
    return number;
}

/// `significant` correctly rounded digits, or the shortest that read back when `significant` is 0.
template <typename Float>
Decimal FromFloat(Float value, int significant) {
    char text[48];
    // The sign is read separately with signbit, so a negative zero stays negative until a rounding
    // clears it.
    const Float magnitude = std::fabs(value);
    const auto end = significant > 0
                         ? std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific,
                                         significant - 1)
                         : std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific);
    return FromScientific(text, end.ptr, std::signbit(value));
}

Decimal FromInteger(std::uint64_t magnitude, bool negative) {
    Decimal number;
    number.negative = negative;
    if (magnitude != 0) {
        const auto end = std::to_chars(number.digits, number.digits + sizeof number.digits, magnitude);
        number.count = static_cast<int>(end.ptr - number.digits);
        // The scale must be set before the zeros are dropped: 1200 keeps the digits 12 with scale
        // 4.
        number.scale = number.count;
        number.DropTrailingZeros();
    }
    return number;
}

/// Whether a group separator goes after the integer digit that has `right` digits to its right.
bool IsGroupBoundary(const NumberStyle& style, int right) {
    const auto& sizes = style.groupSizes;
    int total = 0;
    for (std::size_t i = 0; right > 0 && !sizes.empty(); ++i) {
        const int size = sizes[std::min(i, sizes.size() - 1)];
        // A size of zero or less ends the grouping, and all digits further left stay together.
        if (size <= 0) {
            return false;
        }
        total += size;
        if (total >= right) {
            return total == right;
        }
    }
    return false;
}

void AppendIntegerPart(std::string& out, const Decimal& number, bool grouped, const NumberStyle& style) {
    if (number.scale <= 0) {
        out += '0';
        return;
    }
    // Runs over the scale and not the digit count, so that dropped trailing zeros are written
    // again.
    for (int index = 0; index < number.scale; ++index) {
        out += number.At(index);
        const int right = number.scale - index - 1;
        if (grouped && IsGroupBoundary(style, right)) {
            out += style.groupSeparator;
        }
    }
}

void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool plusSign,
                    const NumberStyle& style) {
    out += letter;
    if (exponent < 0) {
        out += style.negativeSign;
    } else if (plusSign) {
        out += '+';
    }
    // `minDigits` only pads: 5 becomes "005" with a minimum of 3, and a longer exponent is written
    // whole.
    fmt::format_to(std::back_inserter(out), "{:0{}}", std::abs(exponent), minDigits);
}

void AppendSign(std::string& out, const Decimal& number, const NumberStyle& style) {
    if (number.negative) {
        out += style.negativeSign;
    }
}

// The number is taken by value, so rounding leaves the caller's copy alone. It comes before the
// sign is written, because it may clear the sign, and before the integer part, because a carry may
// lengthen that.
std::string Fixed(Decimal number, int decimals, bool grouped, const NumberStyle& style) {
    number.RoundAt(number.scale + decimals);
    std::string out;
    AppendSign(out, number, style);
    AppendIntegerPart(out, number, grouped, style);
    if (decimals > 0) {
        out += style.decimalSeparator;
        for (int i = 0; i < decimals; ++i) {
            out += number.At(number.scale + i);
        }
    }
    return out;
}

std::string Percent(Decimal number, int decimals, const NumberStyle& style) {
    if (!number.IsZero()) {
        // Moving the point multiplies by 100 without any floating-point error: 0.1234 goes from
        // scale 0 to scale 2 and reads 12.34.
        number.scale += 2;
    }
    std::string out = Fixed(number, decimals, true, style);
    if (style.percentSpaced) {
        out += ' ';
    }
    out += style.percentSymbol;
    return out;
}

std::string Scientific(Decimal number, int decimals, char letter, const NumberStyle& style) {
    // One digit goes before the point, hence the extra one. The exponent is taken after this step,
    // so a carry counts: 9.996 with two decimals gives 1.00E+001.
    number.RoundAt(decimals + 1);
    std::string out;
    AppendSign(out, number, style);
    out += number.At(0);
    if (decimals > 0) {
        out += style.decimalSeparator;
        for (int i = 1; i <= decimals; ++i) {
            out += number.At(i);
        }
    }
    // Zero has scale 0, which would otherwise show as an exponent of -1.
    AppendExponent(out, number.IsZero() ? 0 : number.scale - 1, letter, 3, true, style);
    return out;
}

/// Plain digits while the point lies within `maxDigits` of the first digit, and from 1E-04 up; scientific
/// otherwise. The digits are written as they are: round them first.
std::string General(const Decimal& number, int maxDigits, char letter, const NumberStyle& style) {
    // 0.0001 has scale -3 and stays plain, while 0.00001 has scale -4 and becomes 1E-05. With 15
    // digits allowed, 1E+15 has scale 16 and is scientific.
    const bool scientific = number.scale > maxDigits || number.scale < -3;
    int point = scientific ? 1 : number.scale;
    std::string out;
    AppendSign(out, number, style);
    int index = 0;
    if (point > 0) {
        for (; index < point; ++index) {
            out += number.At(index);
        }
    } else {
        out += '0';
    }
    // A negative point stands for zeros between the point and the first digit: 0.001 has scale -2,
    // so "0." is followed by two zeros and the 1.
    if (index < number.count || point < 0) {
        out += style.decimalSeparator;
        for (; point < 0; ++point) {
            out += '0';
        }
        for (; index < number.count; ++index) {
            out += number.digits[index];
        }
    }
    if (scientific) {
        AppendExponent(out, number.scale - 1, letter, 2, true, style);
    }
    return out;
}

struct Standard {
    char letter = 0; // upper case
    bool lower = false;
    int precision = -1; // -1 when none is given
};

/// A letter with up to two digits is a standard format; anything else is a custom pattern.
std::optional<Standard> ParseStandard(std::string_view format) {
    // "N2" and "E10" pass. "0.0" does not begin with a letter, so it is a custom pattern. A letter
    // that no number type knows is accepted here and throws later.
    if (format.empty() || format.size() > 3) {
        return std::nullopt;
    }
    const char first = format[0];
    const bool lower = first >= 'a' && first <= 'z';
    if (!lower && !(first >= 'A' && first <= 'Z')) {
        return std::nullopt;
    }
    int precision = -1;
    if (format.size() > 1) {
        const auto [end, error] =
            std::from_chars(format.data() + 1, format.data() + format.size(), precision);
        // from_chars would read a minus sign as part of the precision, so "F-1" is sent to the
        // custom patterns explicitly.
        if (error != std::errc{} || end != format.data() + format.size() || format[1] == '-' ||
            format[1] == '+') {
            return std::nullopt;
        }
    }
    return Standard{static_cast<char>(lower ? first - 'a' + 'A' : first), lower, precision};
}

[[noreturn]] void ThrowUnsupported(std::string_view format, std::string_view kind) {
    throw FormatError(fmt::format("the number format \"{}\" does not apply to {}", format, kind));
}

// Custom patterns.

struct Section {
    // The range is half open and leaves out the semicolon that ends the section.
    std::size_t begin = 0;
    std::size_t end = 0;
};

/// The length of the quoted or escaped literal that starts at `at`, or 1 for any other character.
std::size_t LiteralLength(std::string_view format, std::size_t at) {
    const char c = format[at];
    if (c == '\\') {
        return at + 1 < format.size() ? 2 : 1;
    }
    if (c == '\'' || c == '"') {
        const std::size_t close = format.find(c, at + 1);
        return close == std::string_view::npos ? format.size() - at : close - at + 1;
    }
    return 1;
}

/// The `index`-th section (0 positive, 1 negative, 2 zero); a missing or empty one falls back to the first.
Section FindSection(std::string_view format, int index) {
    std::size_t begin = 0;
    int current = 0;
    for (std::size_t at = 0;;) {
        if (at == format.size() || format[at] == ';') {
            if (current == index) {
                // The first section is accepted even when empty, which ends the recursion below.
                // In "0.0;;-" a negative number finds its section empty and uses "0.0", while zero
                // gets "-".
                if (at > begin || index == 0) {
                    return {begin, at};
                }
                break;
            }
            if (at == format.size()) {
                break;
            }
            ++current;
            begin = ++at;
            continue;
        }
        at += LiteralLength(format, at);
    }
    return FindSection(format, 0);
}

/// What a section asks for, from one pass over its placeholders.
struct Pattern {
    int digitCount = 0;                              // '0' and '#' placeholders
    int decimalPos = -1;                             // placeholders before the first '.'
    int firstZero = std::numeric_limits<int>::max(); // placeholders before the first '0'
    int lastZero = 0;                                // placeholders up to and including the last '0'
    bool scientific = false;
    bool grouped = false;
    int scaleAdjust = 0; // powers of ten: +2 per '%', -3 per ',' just before the point
};

/// The number of exponent zeros of an "E0", "E+0" or "E-0" at `at` (the letter), or 0 if it is plain text.
std::size_t ExponentLength(std::string_view format, std::size_t at, std::size_t end) {
    // The result covers the letter and the sign as well as the zeros, so callers can step over the
    // whole group: "E+00" gives 4.
    std::size_t p = at + 1;
    if (p < end && (format[p] == '+' || format[p] == '-')) {
        ++p;
    }
    if (p >= end || format[p] != '0') {
        return 0;
    }
    while (p < end && format[p] == '0') {
        ++p;
    }
    return p - at;
}

// For "#,##0.00" this finds six placeholders, the point after four of them, the first zero after
// three and the last zero at six. The comma stands after one placeholder, away from the point, so
// the number is grouped.
Pattern Analyse(std::string_view format, Section section) {
    Pattern pattern;
    int groupPos = -1;
    int groupCount = 0;
    for (std::size_t at = section.begin; at < section.end;) {
        const char c = format[at];
        std::size_t step = LiteralLength(format, at);
        if (c == '#' || c == '0') {
            if (c == '0') {
                pattern.firstZero = std::min(pattern.firstZero, pattern.digitCount);
                pattern.lastZero = pattern.digitCount + 1;
            }
            ++pattern.digitCount;
        } else if (c == '.') {
            if (pattern.decimalPos < 0) {
                pattern.decimalPos = pattern.digitCount;
            }
        } else if (c == ',') {
            // A comma before the first placeholder or after the point means nothing.
            if (pattern.digitCount > 0 && pattern.decimalPos < 0) {
                // Commas in a row are counted together. One that follows further placeholders
                // starts a new count and shows that the earlier ones asked for grouping.
                if (groupPos >= 0 && groupPos == pattern.digitCount) {
                    ++groupCount;
                } else {
                    pattern.grouped = pattern.grouped || groupPos >= 0;
                    groupPos = pattern.digitCount;
                    groupCount = 1;
                }
            }
        } else if (c == '%') {
            pattern.scaleAdjust += 2;
        } else if (c == 'E' || c == 'e') {
            if (const std::size_t length = ExponentLength(format, at, section.end); length > 0) {
                pattern.scientific = true;
                step = length;
            }
        }
        at += step;
    }
    // Without a point all placeholders are integer places. This must be settled before the commas
    // are compared with it, so that "0,," counts as two commas before the point and shows 1234567
    // as 1.
    if (pattern.decimalPos < 0) {
        pattern.decimalPos = pattern.digitCount;
    }
    if (groupPos >= 0) {
        // Commas right before the point divide by a thousand each; elsewhere they ask for grouping.
        if (groupPos == pattern.decimalPos) {
            pattern.scaleAdjust -= groupCount * 3;
        } else {
            pattern.grouped = true;
        }
    }
    return pattern;
}

/// Writes `number` through one section of a custom pattern, placeholder by placeholder.
class PatternWriter {
public:
    // Keeps references only, so the number, pattern, style and output must outlive the writer.
    PatternWriter(const Decimal& number, const Pattern& pattern, const NumberStyle& style, std::string& out)
        : number(number), pattern(pattern), style(style), out(out) {
        // "#,##0.00" has its first zero one place left of the point and its last zero two places
        // right of it, which gives 1 and -2.
        forcedInteger = pattern.firstZero < pattern.decimalPos ? pattern.decimalPos - pattern.firstZero : 0;
        forcedFraction = pattern.lastZero > pattern.decimalPos ? pattern.decimalPos - pattern.lastZero : 0;
        // In scientific patterns the digits fill the placeholders from the first on and the
        // exponent makes up the difference, so the surplus stays 0.
        if (pattern.scientific) {
            position = pattern.decimalPos;
        } else {
            // 1234567 through four integer placeholders starts at position 7 with a surplus of 3;
            // 5 starts at position 4 with a surplus of -3.
            position = std::max(number.scale, pattern.decimalPos);
            surplus = number.scale - pattern.decimalPos;
        }
    }

    void Write(std::string_view format, Section section) {
        for (std::size_t at = section.begin; at < section.end;) {
            at = WriteOne(format, at, section.end);
        }
    }

private:
    std::size_t WriteOne(std::string_view format, std::size_t at, std::size_t end) {
        const char c = format[at];
        // The point triggers this too, so ".00" still shows the integer digits of 12.3. Literal
        // text ahead of the first placeholder stays ahead of all digits.
        if (surplus > 0 && (c == '#' || c == '0' || c == '.')) {
            // The number has more integer digits than the pattern: they all go before the first placeholder.
            for (; surplus > 0; --surplus) {
                WriteDigit(NextDigit());
            }
        }
        switch (c) {
        case '#':
        case '0':
            WritePlaceholder();
            return at + 1;
        case '.':
            WritePoint();
            return at + 1;
        case '%':
            out += style.percentSymbol;
            return at + 1;
        // Analyse has already turned commas into grouping or scaling, so they write nothing.
        case ',':
            return at + 1;
        case '\\':
        case '\'':
        case '"':
            return WriteLiteral(format, at);
        case 'E':
        case 'e':
            return WriteExponent(format, at, end);
        default:
            out += c;
            return at + 1;
        }
    }

    // Past the stored digits this gives the trailing zeros that the Decimal dropped.
    char NextDigit() { return next < number.count ? number.digits[next++] : '0'; }

    void WriteDigit(char digit) {
        out += digit;
        // `position` still counts the digit just written, so one fewer lie to its right. The test
        // against 1 keeps separators off the last integer digit and out of the fraction.
        if (pattern.grouped && position > 1 && IsGroupBoundary(style, position - 1)) {
            out += style.groupSeparator;
        }
        --position;
    }

    void WritePlaceholder() {
        // 5 through "000" has a surplus of -2 and writes two zeros before its digit; through "##0"
        // it skips both places. For 0.05 the negative surplus reaches into the fraction, where the
        // position is 0 or less and the leading zero is therefore written even for a '#'.
        if (surplus < 0) {
            // More integer placeholders than digits: only the forced zeros show.
            ++surplus;
            if (position <= forcedInteger) {
                WriteDigit('0');
            } else {
                --position;
            }
        } else if (next < number.count) {
            WriteDigit(number.digits[next++]);
        } else if (position > forcedFraction) {
            WriteDigit('0');
        } else {
            --position;
        }
    }

    void WritePoint() {
        // Only the first point counts, and it shows only if decimals follow.
        if (position != 0 || pointWritten) {
            return;
        }
        // 5 through "0.##" has no digit left and no forced decimal, so it reads "5" without a
        // point.
        if (forcedFraction < 0 || (pattern.decimalPos < pattern.digitCount && next < number.count)) {
            out += style.decimalSeparator;
            pointWritten = true;
        }
    }

    std::size_t WriteLiteral(std::string_view format, std::size_t at) {
        const std::size_t length = LiteralLength(format, at);
        if (format[at] == '\\') {
            out.append(format.substr(at + 1, length - 1));
        } else {
            // Both quotes are removed from a closed literal and only the opening one from an open
            // literal. The length test keeps a lone quote at the end from counting as its own
            // closing quote.
            const bool closed =
                at + length <= format.size() && length >= 2 && format[at + length - 1] == format[at];
            out.append(format.substr(at + 1, length - (closed ? 2 : 1)));
        }
        return at + length;
    }

    std::size_t WriteExponent(std::string_view format, std::size_t at, std::size_t end) {
        const std::size_t length = ExponentLength(format, at, end);
        // Only the first exponent group of a scientific pattern shows the exponent; later ones are
        // copied as they stand.
        if (!pattern.scientific || exponentWritten || length == 0) {
            // Plain text, sign and zeros included.
            const std::size_t literal = std::max<std::size_t>(length, 1);
            out.append(format.substr(at, literal));
            return at + literal;
        }
        const char sign = format[at + 1];
        // Takes off the letter, and the sign if there is one: "E+00" and "E00" both give 2.
        const auto zeros = static_cast<int>(length - (sign == '0' ? 1 : 2));
        // The placeholders before the point take that many digits, and the exponent covers the
        // rest: 1234.5 through "0.00E+00" has scale 4 and one integer place, which gives 1.23E+03.
        const int exponent = number.IsZero() ? 0 : number.scale - pattern.decimalPos;
        AppendExponent(out, exponent, format[at], std::min(zeros, 10), sign == '+', style);
        exponentWritten = true;
        return at + length;
    }

    const Decimal& number;
    const Pattern& pattern;
    const NumberStyle& style;
    std::string& out;
    int forcedInteger = 0;  // integer places that show a zero when the number has no digit there
    int forcedFraction = 0; // as a negative place: decimals that show a zero
    int position = 0;       // places left of the point still to write; 0 or less in the fraction
    int surplus = 0;        // integer digits beyond the pattern's placeholders, or missing ones when negative
    int next = 0;
    bool pointWritten = false;
    bool exponentWritten = false;
};

std::string Custom(Decimal number, std::string_view format, const NumberStyle& style) {
    // The section is chosen by the value before rounding; a value that rounds to zero is handled
    // again further down.
    Section section = FindSection(format, number.IsZero() ? 2 : (number.negative ? 1 : 0));
    Pattern pattern = Analyse(format, section);
    if (number.IsZero()) {
        number.negative = false;
    } else {
        // Percent signs and scaling commas must move the point before the rounding, so that 0.1234
        // through "0%" is rounded as 12.34 and gives 12%.
        number.scale += pattern.scaleAdjust;
        // Keeps as many decimals as there are placeholders after the point: 12.345 through "0.00"
        // is cut at 2 + 3 - 1 = 4 digits and becomes 12.35. A scientific pattern keeps one digit
        // for each placeholder.
        number.RoundAt(pattern.scientific ? pattern.digitCount
                                          : number.scale + pattern.digitCount - pattern.decimalPos);
        if (number.IsZero()) {
            // A value that rounds away takes the zero section, if there is one.
            const Section zero = FindSection(format, 2);
            // -0.001 through "0.00;(0.00);-" ends up as "-". Without a zero section the search
            // gives the first section, so the brackets are dropped too.
            if (zero.begin != section.begin) {
                section = zero;
                pattern = Analyse(format, section);
            }
        }
    }
    std::string out;
    // The first section writes the sign itself; a negative section spells its own.
    if (number.negative && section.begin == 0) {
        out += style.negativeSign;
    }
    PatternWriter(number, pattern, style, out).Write(format, section);
    return out;
}

// The format plays no part here. NaN has no sign, and negative infinity uses the style's negative
// sign.
std::string NonFinite(double value, const NumberStyle& style) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value > 0 ? std::string("Infinity") : style.negativeSign + "Infinity";
}

template <typename Float>
std::string FormatFloat(Float value, std::string_view format, const NumberStyle& style, int digits,
                        int exactDigits, std::string_view kind) {
    // Must come first, since the digit reader expects digits and to_chars writes words for these
    // values.
    if (!std::isfinite(value)) {
        return NonFinite(static_cast<double>(value), style);
    }
    const std::optional<Standard> standard = ParseStandard(format);
    if (!standard && !format.empty()) {
        return Custom(FromFloat(value, digits), format, style);
    }
    // An empty format means the shortest text that reads back to the same value.
    const char letter = standard ? standard->letter : 'R';
    const int precision = standard ? standard->precision : -1;
    const char exponentLetter = standard && standard->lower ? 'e' : 'E';
    if (letter == 'R' || (letter == 'G' && precision <= 0)) {
        const Decimal shortest = FromFloat(value, 0);
        // The limit grows with the digit count, so a whole number whose shortest form needs 17
        // digits is still written plainly.
        return General(shortest, std::max(shortest.count, digits), exponentLetter, style);
    }
    switch (letter) {
    case 'G': {
        // More digits are fetched only when the precision asks for more than the type holds
        // reliably; the rounding then cuts to the precision.
        Decimal number = FromFloat(value, precision > digits ? exactDigits : digits);
        number.RoundAt(precision);
        return General(number, precision, exponentLetter, style);
    }
    case 'E': {
        const int decimals = precision < 0 ? DefaultExponentDecimals : precision;
        // One digit stands before the point, so 15 decimals already need 16 digits; hence "or
        // equal" here.
        return Scientific(FromFloat(value, decimals >= digits ? exactDigits : digits), decimals,
                          exponentLetter, style);
    }
    case 'F':
    case 'N':
        // Digits beyond the reliable ones are not fetched, so further decimals show as zeros.
        return Fixed(FromFloat(value, digits), precision < 0 ? DefaultDecimals : precision, letter == 'N',
                     style);
    case 'P':
        return Percent(FromFloat(value, digits), precision < 0 ? DefaultDecimals : precision, style);
    // The integer formats D and X end here too.
    default:
        ThrowUnsupported(format, kind);
    }
}

std::string Hexadecimal(std::uint64_t bits, int precision, bool lower) {
    // 64 bits need at most 16 digits, and to_chars adds no terminator.
    char text[17];
    const auto end = std::to_chars(text, text + sizeof text, bits, 16);
    const auto length = static_cast<int>(end.ptr - text);
    // A missing precision is -1 and pads nothing; 255 with precision 4 gives 00FF.
    std::string out(static_cast<std::size_t>(std::max(precision - length, 0)), '0');
    for (const char* p = text; p != end.ptr; ++p) {
        out += lower ? *p : static_cast<char>(*p >= 'a' ? *p - 'a' + 'A' : *p);
    }
    return out;
}

} // namespace

const NumberStyle& NumberStyle::Invariant() {
    static const NumberStyle invariant;
    return invariant;
}

std::string FormatNumber(double value, std::string_view format, const NumberStyle& style) {
    return FormatFloat(value, format, style, DoubleDigits, DoubleExactDigits, "a double");
}

// A float is not widened first: its own shortest digits give 0.1 for 0.1f, where the double of the
// same value would need many more.
std::string FormatNumber(float value, std::string_view format, const NumberStyle& style) {
    return FormatFloat(value, format, style, FloatDigits, FloatExactDigits, "a float");
}

// The magnitude and the sign come separately, so that the lowest 64-bit integer fits as well. Only
// X reads `bits`, and it ignores the other two.
std::string Detail::FormatInteger(std::uint64_t magnitude, bool negative, std::uint64_t bits,
                                  std::string_view format, const NumberStyle& style) {
    const Decimal number = FromInteger(magnitude, negative);
    const std::optional<Standard> standard = ParseStandard(format);
    if (!standard && !format.empty()) {
        return Custom(number, format, style);
    }
    const char letter = standard ? standard->letter : 'G';
    const int precision = standard ? standard->precision : -1;
    const char exponentLetter = standard && standard->lower ? 'e' : 'E';
    switch (letter) {
    case 'D': {
        std::string out = negative ? style.negativeSign : std::string();
        // The scale is the number of digits, but zero has scale 0 and still prints one: 42 with
        // precision 5 gets three zeros, and 0 with precision 3 reads 000.
        out.append(static_cast<std::size_t>(std::max(precision - std::max(number.scale, 1), 0)), '0');
        AppendIntegerPart(out, number, false, style);
        return out;
    }
    case 'X':
        // The letter can be X only when a standard format was parsed, so `standard` holds a value
        // here.
        return Hexadecimal(bits, precision, standard->lower);
    case 'G': {
        if (precision <= 0) {
            // The limit equals the number's own length, so an integer without a precision never
            // turns scientific. With precision 3, 1234567 gives 1.23E+06.
            return General(number, std::max(number.scale, 1), exponentLetter, style);
        }
        Decimal rounded = number;
        rounded.RoundAt(precision);
        return General(rounded, precision, exponentLetter, style);
    }
    case 'E':
        return Scientific(number, precision < 0 ? DefaultExponentDecimals : precision, exponentLetter, style);
    case 'F':
    case 'N':
        return Fixed(number, precision < 0 ? DefaultDecimals : precision, letter == 'N', style);
    case 'P':
        return Percent(number, precision < 0 ? DefaultDecimals : precision, style);
    default:
        ThrowUnsupported(format, "an integer");
    }
}

namespace {

// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimAscii(std::string_view text) {
    while (!text.empty() && IsAsciiSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsAsciiSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool EqualsAsciiIgnoreCase(std::string_view a, std::string_view b) {
    // Setting this bit folds ASCII letters to lower case. That is enough here because the words
    // compared against consist of letters only.
    return std::ranges::equal(a, b, [](char x, char y) { return (x | 0x20) == (y | 0x20); });
}

/// Powers of ten of a decimal text whose conversion went out of range: positive means too large.
int RoughMagnitude(std::string_view digits) {
    const std::size_t e = digits.find_first_of("eE");
    const std::string_view mantissa = digits.substr(0, e);
    const std::size_t first = mantissa.find_first_not_of("0.,");
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    // Estimates the place of the first nonzero digit against the point: "1" gives 1 and "0.001"
    // gives -3. The caller needs only the sign, to tell overflow from underflow.
    int magnitude = first == std::string_view::npos ? 0 : static_cast<int>(point) - static_cast<int>(first);
    if (e != std::string_view::npos) {
        std::string_view exponent = digits.substr(e + 1);
        const bool negative = !exponent.empty() && exponent.front() == '-';
        int value = 0;
        exponent.remove_prefix(!exponent.empty() && (exponent.front() == '+' || negative) ? 1 : 0);
        if (std::from_chars(exponent.data(), exponent.data() + exponent.size(), value).ec != std::errc{}) {
            // An exponent too long for an int counts as half the maximum, which leaves room to add
            // the mantissa's magnitude without overflow.
            value = std::numeric_limits<int>::max() / 2;
        }
        magnitude += negative ? -std::min(value, std::numeric_limits<int>::max() / 2)
                              : std::min(value, std::numeric_limits<int>::max() / 2);
    }
    return magnitude;
}

template <typename Float>
bool ParseFloat(std::string_view text, Float& result) {
    text = TrimAscii(text);
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (negative || text.front() == '+')) {
        text.remove_prefix(1);
    }
    if (EqualsAsciiIgnoreCase(text, "Infinity")) {
        result = negative ? -std::numeric_limits<Float>::infinity() : std::numeric_limits<Float>::infinity();
        return true;
    }
    if (EqualsAsciiIgnoreCase(text, "NaN")) {
        result = std::numeric_limits<Float>::quiet_NaN();
        return true;
    }
    // from_chars alone would also take "inf", "nan(...)" and a second sign.
    if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.')) {
        return false;
    }
    // Group separators may stand between integer digits; they are dropped before conversion.
    const std::size_t end = std::min(text.find_first_of(".eE"), text.size());
    std::string ungrouped;
    if (text.substr(0, end).find(',') != std::string_view::npos) {
        ungrouped.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (i >= end || text[i] != ',') {
                ungrouped += text[i];
            }
        }
        // `text` now looks into `ungrouped`, which therefore has to live until the end of the
        // function.
        text = ungrouped;
    }
    Float value{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports the end of the number even when the value is out of range, so trailing
    // text is refused before the range is looked at.
    if (stop != text.data() + text.size()) {
        return false;
    }
    if (error == std::errc::result_out_of_range) {
        // "1e400" is refused as too large, while "1e-400" is accepted as zero.
        if (RoughMagnitude(text) > 0) {
            return false;
        }
        value = Float{0};
    } else if (error != std::errc{}) {
        return false;
    }
    // The sign was taken off at the start, so it is put back here, and "-0" gives a negative zero.
    result = negative ? -value : value;
    return true;
}

template <typename Integer>
bool ParseInteger(std::string_view text, Integer& result) {
    text = TrimAscii(text);
    if (!text.empty() && text.front() == '+') {
        // from_chars refuses a plus sign, so it is removed first. The test after it keeps "+-5"
        // from passing as -5.
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return false;
        }
    }
    if constexpr (std::is_unsigned_v<Integer>) {
        // "-0" is zero; from_chars would refuse the sign.
        if (!text.empty() && text.front() == '-' &&
            text.find_first_not_of('0', 1) == std::string_view::npos && text.size() > 1) {
            result = 0;
            return true;
        }
    }
    Integer value{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value outside the type's range counts as an error too, as does any group separator, since
    // the conversion stops at it.
    if (text.empty() || error != std::errc{} || stop != text.data() + text.size()) {
        return false;
    }
    result = value;
    return true;
}

} // namespace

// The type of `result` sets both the accepted range and the precision of the conversion.
bool TryParseDouble(std::string_view text, double& result) { return ParseFloat(text, result); }
bool TryParseFloat(std::string_view text, float& result) { return ParseFloat(text, result); }
bool TryParseInt(std::string_view text, int& result) { return ParseInteger(text, result); }
bool TryParseInt64(std::string_view text, std::int64_t& result) { return ParseInteger(text, result); }
bool TryParseUInt64(std::string_view text, std::uint64_t& result) { return ParseInteger(text, result); }

} // namespace Engine
