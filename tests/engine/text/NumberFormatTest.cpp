/*
 * Pins down how numbers become text and how text becomes numbers, by comparing results with
 * literal strings and values. A table of doubles drives one loop over patterns, standard letters,
 * the default text and non-finite values; floats, integers and hexadecimal have tests of their own
 * because the type of the argument changes the answer. Culture styles are passed as a third
 * argument and alter separators, signs and grouping. The parsing tests then go the other way: they
 * feed in written text or the formatter's own default text, compare bits where a sign of zero
 * matters, and check that refused text leaves the output variable as it was.
 */
#include "engine/text/NumberFormat.h"

#include "engine/base/Errors.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using Engine::FormatNumber;

namespace {

// Serves as input alone: NaN equals nothing, itself included, so results are compared as the text
// "NaN".
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// One row of the table below. The value is a double, so a whole number such as 100.0 still takes
// the floating-point rules; the empty format asks for the default text.
struct Case {
    double value;
    const char* format;
    const char* expected;
};

// Patterns take 15 significant digits first, then round half away from zero to their decimals.
const Case DoubleCases[] = {
    {2.5, "0", "3"},
    {3.5, "0", "4"},
    {-2.5, "0", "-3"},
    {0.5, "F0", "1"},
    {0.125, "0.00", "0.13"},
    {1.005, "0.00", "1.01"}, // 1.00499999999999989... is 1.00500000000000 in 15 digits
    {2.675, "F2", "2.68"},
    {0.285, "0.00", "0.29"},
    {1.5, "0.##", "1.5"},
    {1.0, "0.##", "1"},
    {1.999, "0.##", "2"},
    {0.0, "0.##", "0"},
    {0.0, "#", ""},
    {0.5, "#.##", ".5"},
    {5.0, "00", "05"},
    {123.0, "00", "123"},
    {-5.0, "00", "-05"},
    {1234567.891, "#,##0", "1,234,568"},
    {1234567.891, "#,##0.0#", "1,234,567.89"},
    {1234.5, "#,##0.0#", "1,234.5"},
    {999.5, "#,##0", "1,000"},
    {12.0, "#,##0", "12"},
    {0.0, "#,##0", "0"},
    {1234567.0, "#,##0,", "1,235"}, // a comma before the point divides by a thousand
    {1234567.0, "0,,.0", "1.2"},
    {1234567.0, "0.0,,", "1234567.0"}, // commas after the point neither scale nor group
    {0.5, "0%", "50%"},
    {0.1234, "0.0%", "12.3%"},
    {12.0, "0'%'", "12%"}, // a quoted percent does not scale
    {5.0, "'#'0", "#5"},
    {5.0, "\\#0", "#5"},
    {5.0, "0 \"pts\"", "5 pts"},
    {5.0, "+0;-0;zero", "+5"},
    {5.0, "0;(0);zero", "5"},
    {-5.0, "0;(0);zero", "(5)"},
    {0.0, "0;(0);zero", "zero"},
    {-0.001, "0.00;(0.00);zero", "zero"}, // rounds to zero: the zero section
    {-0.001, "0.00;(0.00)", "0.00"},      // no zero section: the first, without a sign
    {-5.0, "0;", "-5"},                   // an empty negative section falls back to the first, with the sign
    {-5.5, "0.0;;z", "-5.5"},
    {1234.5, "0.00E+00", "1.23E+03"},
    {0.00012, "0.0E0", "1.2E-4"},
    {12345.0, "0.###E+000", "1.235E+004"},
    {0.0, "0.0E+0", "0.0E+0"},
    // Negative zero and values that round to zero lose the sign in patterns; the round-trip text keeps it.
    {-0.0, "0.00", "0.00"},
    {-0.0, "F2", "0.00"},
    {-0.001, "F2", "0.00"},
    {-0.4, "0", "0"},
    {-0.0, "", "-0"},
    {-0.0, "R", "-0"},
    {-0.0, "G3", "0"},
    // Standard formats.
    {1234.5678, "N", "1,234.57"},
    {1234.5678, "N1", "1,234.6"},
    {1234.5678, "N0", "1,235"},
    {-1234.5678, "N2", "-1,234.57"},
    {0.5, "N0", "1"},
    {1234.5678, "F", "1234.57"},
    {1234.5678, "F2", "1234.57"},
    {1234.5678, "F0", "1235"},
    {1.5, "F3", "1.500"},
    {1234.5678, "E", "1.234568E+003"},
    {1234.5678, "E3", "1.235E+003"},
    {1234.5678, "e2", "1.23e+003"},
    {0.0, "E2", "0.00E+000"},
    {-0.00012345, "E2", "-1.23E-004"},
    {0.1, "E16", "1.0000000000000001E-001"},
    {0.1234, "P", "12.34 %"},
    {0.5, "P0", "50 %"},
    {-0.1234, "P1", "-12.3 %"},
    {12.5, "P0", "1,250 %"},
    {1234.5678, "G", "1234.5678"},
    {1234.5678, "G3", "1.23E+03"},
    {0.000012345, "G3", "1.23E-05"},
    {100.0, "G2", "1E+02"},
    {1.5, "g", "1.5"},
    {1e20, "g", "1e+20"},
    {0.1 + 0.2, "G15", "0.3"},
    {0.1, "G17", "0.10000000000000001"},
    {0.1 + 0.2, "G17", "0.30000000000000004"},
    {0.1, "R", "0.1"},
    // The default text: the shortest that reads back, scientific from 1E+15 and below 1E-04.
    {0.1 + 0.2, "", "0.30000000000000004"},
    {-60.0, "", "-60"},
    {1e20, "", "1E+20"},
    {1e-5, "", "1E-05"},
    {0.0001, "", "0.0001"},
    {1e14, "", "100000000000000"},
    {1e15, "", "1E+15"},
    {123456789012345678.0, "", "1.2345678901234568E+17"},
    {std::numeric_limits<double>::max(), "", "1.7976931348623157E+308"},
    {std::numeric_limits<double>::denorm_min(), "", "5E-324"},
    {1e-300, "R", "1E-300"},
    // Huge values, and values past 15 digits, in fixed forms.
    {1e20, "N0", "100,000,000,000,000,000,000"},
    {1e20, "F0", "100000000000000000000"},
    {1e20, "0", "100000000000000000000"},
    {123456789012345678.0, "0", "123456789012346000"},
    {1e-20, "0.00", "0.00"},
    {1e-20, "", "1E-20"},
    // Not numbers, under any format.
    {Nan, "", "NaN"},
    {Nan, "0.00", "NaN"},
    {Inf, "N2", "Infinity"},
    {-Inf, "", "-Infinity"},
    {-Inf, "0;(0)", "-Infinity"},
};

} // namespace

// The order of steps decides many rows: scale, round, then group. 1234567 with "#,##0," becomes
// 1234.567, rounds to 1235 and prints "1,235"; 999.5 rounds to 1000 before the comma is placed.
// The cut to 15 digits shows in 123456789012345678 with "0": 123456789012346 remains and three
// zeros fill the lost places.
TEST(NumberFormat, DoublesFollowTheRuntimeRules) {
    for (const Case& c : DoubleCases) {
        // EXPECT lets the loop go on after a failure, so one run reports every wrong row. The
        // streamed value and format tell the rows apart, since they share this source line.
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " with \"" << c.format << '"';
    }
}

// With a pattern, a float is first cut to seven significant digits: 16777216 becomes 1677722
// followed by a zero, and 2.675f, stored a little below 2.675, becomes 2.675000 and so rounds up
// to 2.68. An explicit G9 goes past seven digits and shows the stored 1.10000002. The default text
// turns scientific at 1E+07, far earlier than for doubles.
TEST(NumberFormat, FloatsTakeSevenDigits) {
    const struct {
        // Must stay a float. Widened to double, 0.1f would carry its rounding error into the text
        // and print as 0.10000000149011612.
        float value;
        const char* format;
        const char* expected;
    } cases[] = {
        {0.1f, "", "0.1"},
        {1.1f, "", "1.1"},
        {2.675f, "0.00", "2.68"},
        {0.3f, "F2", "0.30"},
        {1234567.0f, "", "1234567"},
        {1e7f, "", "1E+07"},
        {16777216.0f, "0", "16777220"},
        {1.1f, "G9", "1.10000002"},
        {-0.0f, "", "-0"},
        {std::numeric_limits<float>::infinity(), "F2", "Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " with \"" << c.format << '"';
    }
}

// Integers skip the 15-digit cut that doubles get, so all 18 digits of 123456789012345678 survive
// "0". The number after D counts digits without the sign, which is why -42 with D4 is "-0042",
// five characters long.
TEST(NumberFormat, IntegersAreExact) {
    EXPECT_EQ(FormatNumber(42, "D4"), "0042");
    EXPECT_EQ(FormatNumber(-42, "D4"), "-0042");
    EXPECT_EQ(FormatNumber(42, "D"), "42");
    EXPECT_EQ(FormatNumber(0, "D3"), "000");
    EXPECT_EQ(FormatNumber(1000, ""), "1000");
    EXPECT_EQ(FormatNumber(1000, "D"), "1000");
    // The magnitude 2147483648 does not fit in an int, so the sign cannot be split off by negating
    // the value in its own type. The 64-bit minimum on the next line has the same trap.
    EXPECT_EQ(FormatNumber(std::numeric_limits<int>::min(), ""), "-2147483648");
    EXPECT_EQ(FormatNumber(std::numeric_limits<std::int64_t>::min(), "N0"), "-9,223,372,036,854,775,808");
    // This value is above the signed 64-bit maximum and would come out as -1 if it passed through
    // a signed type.
    EXPECT_EQ(FormatNumber(std::numeric_limits<std::uint64_t>::max(), ""), "18446744073709551615");
    EXPECT_EQ(FormatNumber(123456789012345678LL, "0"), "123456789012345678");
    EXPECT_EQ(FormatNumber(1234567, "N0"), "1,234,567");
    EXPECT_EQ(FormatNumber(1234, "N"), "1,234.00");
    EXPECT_EQ(FormatNumber(1234, "F1"), "1234.0");
    EXPECT_EQ(FormatNumber(123456, "G3"), "1.23E+05");
    EXPECT_EQ(FormatNumber(5, "E2"), "5.00E+000");
    EXPECT_EQ(FormatNumber(1, "P0"), "100 %");
    EXPECT_EQ(FormatNumber(1234567, "#,##0.00"), "1,234,567.00");
    // The trailing comma scales 1500 to 1.5, and the half then rounds away from zero to 2.
    EXPECT_EQ(FormatNumber(1500, "0,"), "2");
    // A non-empty negative section gets the magnitude and writes its own marks, so no minus sign
    // is added inside the brackets.
    EXPECT_EQ(FormatNumber(-3, "0;(0)"), "(3)");
}

// Negative values print as the two's complement bits of the argument's own type: -1 is 8 digits as
// an int, 16 as an int64 and 2 as an int8. The number after X is a minimum that pads with zeros
// and never cuts, so X8 still leaves 16 digits for the int64. The case of the letter sets the case
// of the digits.
TEST(NumberFormat, HexadecimalUsesTheTypesWidth) {
    EXPECT_EQ(FormatNumber(255, "X"), "FF");
    EXPECT_EQ(FormatNumber(255, "x4"), "00ff");
    EXPECT_EQ(FormatNumber(-1, "X"), "FFFFFFFF");
    EXPECT_EQ(FormatNumber(std::int64_t{-1}, "X8"), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(FormatNumber(std::int8_t{-1}, "X"), "FF");
    EXPECT_EQ(FormatNumber(0xDEADBEEFU, "X10"), "00DEADBEEF");
}

// D and X need an integer, and R needs a floating-point value. A lone letter that names no usable
// format, such as Q, throws too instead of being printed as literal text. The casts to void mark
// the results as unused on purpose.
TEST(NumberFormat, LettersThatDoNotApplyThrow) {
    EXPECT_THROW((void)FormatNumber(1.5, "D"), Engine::FormatError);
    EXPECT_THROW((void)FormatNumber(1.5, "X"), Engine::FormatError);
    EXPECT_THROW((void)FormatNumber(1.5f, "D2"), Engine::FormatError);
    EXPECT_THROW((void)FormatNumber(1.5, "C"), Engine::FormatError);
    EXPECT_THROW((void)FormatNumber(1.5, "Q"), Engine::FormatError);
    EXPECT_THROW((void)FormatNumber(5, "R"), Engine::FormatError);
}

TEST(NumberFormat, CultureSeparatorsAndGroupSizes) {
    // A pattern keeps its own notation whatever the style: "#,##0.00" still has a comma for
    // grouping and a point for decimals, and the style's strings replace them in the output only.
    // The default text of -1.5 takes the style's decimal separator as well.
    Engine::NumberStyle german;
    german.decimalSeparator = ",";
    german.groupSeparator = ".";
    german.percentSpaced = true;
    EXPECT_EQ(FormatNumber(1234.5, "N2", german), "1.234,50");
    EXPECT_EQ(FormatNumber(1234.5, "#,##0.00", german), "1.234,50");
    EXPECT_EQ(FormatNumber(0.25, "0.0", german), "0,3");
    EXPECT_EQ(FormatNumber(1e20, "", german), "1E+20");
    EXPECT_EQ(FormatNumber(-1.5, "", german), "-1,5");

    Engine::NumberStyle indian;
    // Sizes count leftwards from the decimal point and the last one repeats: 123456789 splits into
    // 789, then 56, 34 and 12.
    indian.groupSizes = {3, 2};
    EXPECT_EQ(FormatNumber(123456789, "N0", indian), "12,34,56,789");
    EXPECT_EQ(FormatNumber(123456789.0, "#,##0", indian), "12,34,56,789");

    Engine::NumberStyle firstGroupOnly;
    // A closing 0 ends the grouping, so after 789 the remaining 123456 stays in one piece.
    firstGroupOnly.groupSizes = {3, 0};
    EXPECT_EQ(FormatNumber(123456789, "N0", firstGroupOnly), "123456,789");

    Engine::NumberStyle unspaced;
    unspaced.percentSpaced = false;
    // The sign is a string, not a character: this one takes three bytes in UTF-8. It also goes in
    // front of Infinity.
    unspaced.negativeSign = "\xE2\x88\x92"; // U+2212 MINUS SIGN
    EXPECT_EQ(FormatNumber(0.5, "P0", unspaced), "50%");
    EXPECT_EQ(FormatNumber(-2.5, "0.0", unspaced), "\xE2\x88\x92"
                                                   "2.5");
    EXPECT_EQ(FormatNumber(-Inf, "", unspaced), "\xE2\x88\x92Infinity");
}

// Blanks around the number, a leading plus, grouping commas and a missing digit on one side of the
// point are accepted. Too small and too large differ: 1e-400 is accepted as 0.0, while 1e400 is
// refused.
TEST(NumberParse, DoublesInInvariantForms) {
    const struct {
        const char* text;
        double expected;
    } accepted[] = {
        {"1.5", 1.5},
        {" -2.25 ", -2.25},
        {"+3", 3.0},
        {"1,234.5", 1234.5},
        {"1E+20", 1e20},
        {"1e-05", 1e-5},
        {".5", 0.5},
        {"5.", 5.0},
        {"-0", -0.0},
        {"Infinity", Inf},
        {"-infinity", -Inf},
        {"1e-400", 0.0},
        {"0.30000000000000004", 0.1 + 0.2},
    };
    for (const auto& c : accepted) {
        // Starts at a value that no row expects, so a parser that returned true without writing
        // would be caught.
        double value = 99;
        ASSERT_TRUE(Engine::TryParseDouble(c.text, value)) << c.text;
        // Comparing bits tells -0.0 from 0.0, which == would treat as equal, and allows no
        // rounding difference at all.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(c.expected)) << c.text;
    }
    // NaN is checked apart because its bits are not fixed by this test and == is false for it.
    double nan = 0;
    EXPECT_TRUE(Engine::TryParseDouble("NaN", nan));
    EXPECT_TRUE(std::isnan(nan));

    // Several of these are forms that the C library's strtod reads, such as "inf", "nan(1)" and
    // "0x10". A comma counts as grouping only after a digit and before the point or exponent, so
    // ",5", "1.5,0" and "1.5e3,0" are refused.
    for (const char* text : {"", " ", "abc", "1e400", "-1e400", "inf", "nan(1)", "1.2.3", "1e", "--1", "+-1",
                             "0x10", "1 2", ",5", "1.5,0", "1.5e3,0"}) {
        double value = 99;
        EXPECT_FALSE(Engine::TryParseDouble(text, value)) << text;
        EXPECT_EQ(value, 99) << text;
    }
}

// The default text must carry enough digits to identify the value. The list takes in the ends of
// the range: the largest double, the smallest normal one and the smallest subnormal one.
TEST(NumberParse, DefaultTextReadsBackExactly) {
    for (const double value : {0.1, 0.1 + 0.2, -0.0, 1e20, 1e-5, 123456789012345678.0, 1.0 / 3.0,
                               std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<double>::min(), -Inf}) {
        double back = 0;
        ASSERT_TRUE(Engine::TryParseDouble(FormatNumber(value), back)) << FormatNumber(value);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(value))
            << FormatNumber(value);
    }
    // The literal 16777217 has no float of its own and is stored as 16777216. Seven digits would
    // give 16777220, which is a different float, so the default text has to use an eighth.
    for (const float value :
         {0.1f, 1.0f / 3.0f, 1e7f, 16777217.0f, std::numeric_limits<float>::denorm_min()}) {
        float back = 0;
        ASSERT_TRUE(Engine::TryParseFloat(FormatNumber(value), back)) << FormatNumber(value);
        // Plain equality is enough here, since the list holds neither a NaN nor a negative zero.
        EXPECT_EQ(back, value) << FormatNumber(value);
    }
}

// Integers are read more strictly than doubles: "1,000", "1.0" and "1e3" are refused, though
// surrounding blanks and newlines are still skipped. One past either end of the range is refused,
// not wrapped or clamped.
TEST(NumberParse, Integers) {
    int value = 0;
    EXPECT_TRUE(Engine::TryParseInt("42", value));
    EXPECT_EQ(value, 42);
    EXPECT_TRUE(Engine::TryParseInt(" -7\n", value));
    EXPECT_EQ(value, -7);
    EXPECT_TRUE(Engine::TryParseInt("+5", value));
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(Engine::TryParseInt("2147483647", value));
    EXPECT_EQ(value, 2147483647);
    for (const char* text : {"2147483648", "-2147483649", "1.0", "", "1,000", "0x1", "- 1", "+-1", "1e3"}) {
        // Set again for each text, so the check below sees a write made by this call.
        value = 99;
        EXPECT_FALSE(Engine::TryParseInt(text, value)) << text;
        EXPECT_EQ(value, 99) << text;
    }
    std::int64_t big = 0;
    EXPECT_TRUE(Engine::TryParseInt64("-9223372036854775808", big));
    EXPECT_EQ(big, std::numeric_limits<std::int64_t>::min());
    std::uint64_t unsignedValue = 1;
    // A minus sign alone does not rule out an unsigned result: "-0" is zero and fits, while "-1"
    // is refused rather than wrapped to the maximum. The variable starts at 1 so that the written
    // 0 shows.
    EXPECT_TRUE(Engine::TryParseUInt64("-0", unsignedValue));
    EXPECT_EQ(unsignedValue, 0U);
    EXPECT_FALSE(Engine::TryParseUInt64("-1", unsignedValue));
}
