/*
 * Checks the reading of two-digit hex bytes, which reports failure as -1, and percent-encoding,
 * which writes upper-case digits.
 */
#include "engine/text/Hex.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace Hex = Engine::Hex;

TEST(Hex, ReadsATwoDigitByteOnlyWhereBothDigitsStand) {
    struct Case {
        std::string_view text;
        std::size_t at;
        Hex::Letters letters;
        int byte;
    };
    const auto either = Hex::Letters::EitherCase;
    const auto lower = Hex::Letters::LowerCase;
    // Offset 1 skips the percent sign. The offset 5 case starts past the end of its text and must
    // give -1. The characters / : @ ` and g stand directly beside the ranges 0-9, A-F and a-f, so
    // a comparison off by one would accept them.
    for (const Case& c : {Case{"%3D", 1, either, 0x3D}, Case{"%3d", 1, lower, 0x3D},
                          Case{"ff", 0, either, 255}, Case{"00", 0, either, 0}, Case{"%3D", 1, lower, -1},
                          Case{"Fa", 0, lower, -1}, Case{"%3", 1, either, -1}, Case{"%", 1, either, -1},
                          Case{"ab", 5, either, -1}, Case{"g0", 0, either, -1}, Case{"0:", 0, either, -1},
                          Case{"/0", 0, either, -1}, Case{"@a", 0, either, -1}, Case{"`a", 0, either, -1}}) {
        EXPECT_EQ(Hex::ByteAt(c.text, c.at, c.letters), c.byte)
            << c.text << " at " << c.at << (c.letters == lower ? " lower case" : "");
    }
}

TEST(Hex, PercentEncodingKeepsOnlyTheUnreservedAsciiCharacters) {
    EXPECT_EQ(Hex::PercentEncode("Az09-._~"), "Az09-._~");
    EXPECT_EQ(Hex::PercentEncode("a b/c?d=e&f+g%"), "a%20b%2Fc%3Fd%3De%26f%2Bg%25");
    EXPECT_EQ(Hex::PercentEncode("caf\xC3\xA9"), "caf%C3%A9") << "each byte of a letter of another script";
    // The explicit length is needed because a plain C string would end at the zero byte.
    EXPECT_EQ(Hex::PercentEncode(std::string("\0\x7F", 2)), "%00%7F");
    EXPECT_EQ(Hex::PercentEncode(""), "");
}
