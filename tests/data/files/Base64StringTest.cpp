/*
 * Pins down Base64 conversion and text decoding byte by byte. Base64String keeps its text as given
 * and checks it when asked for bytes, whereas TextEncoding picks the encoding from the leading
 * mark and returns UTF-8.
 */
#include "data/files/Base64String.h"

#include "data/files/TextEncoding.h"
#include "engine/base/Errors.h"

#include <gtest/gtest.h>

namespace Torvane {
namespace {

// RFC 4648, section 10.
TEST(Base64String, MatchesThePublishedVectorsBothWays) {
    // Lengths 0 to 6 cover every remainder by three, so endings with two, one and no padding signs
    // all occur.
    const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64String::FromBytes(ToBytes(plain)).ToString(), encoded);
        EXPECT_EQ(ToText(Base64String::FromString(encoded).ToBytes()), plain);
    }
}

TEST(Base64String, MalformedTextFailsOnlyWhenDecoded) {
    // In order: a length that is no multiple of four, a foreign character, too much padding,
    // padding in the middle, and a line break.
    for (const char* bad : {"Zm9", "Zm9v!A==", "Z===", "Zm=v", "Zm9v\nYmFy"}) {
        const Base64String text = Base64String::FromString(bad);
        EXPECT_EQ(text.ToString(), bad);
        EXPECT_THROW((void)text.ToBytes(), Engine::FormatError) << bad;
    }
}

TEST(TextEncoding, FollowsTheByteOrderMark) {
    EXPECT_EQ(TextEncoding::Decode({0xEF, 0xBB, 0xBF, 'h', 'i'}), "hi");
    // Little-endian UTF-16: FC 00 is U+00FC, and the pair D83D DE00 joins into U+1F600, four bytes
    // in UTF-8.
    EXPECT_EQ(TextEncoding::Decode({0xFF, 0xFE, 'h', 0, 0xFC, 0, 0x3D, 0xD8, 0x00, 0xDE}),
              "h\xC3\xBC\xF0\x9F\x98\x80");
    // Big-endian text that ends in half a surrogate pair; the lone half becomes U+FFFD, EF BF BD.
    EXPECT_EQ(TextEncoding::Decode({0xFE, 0xFF, 0, 'h', 0xD8, 0x3D}), "h\xEF\xBF\xBD");
    EXPECT_EQ(TextEncoding::Decode({0x00, 0x00, 0xFE, 0xFF, 0, 0, 0, 'x'}), "x");
    EXPECT_EQ(TextEncoding::Decode({'p', 'l', 'a', 'i', 'n'}), "plain");
}

} // namespace
} // namespace Torvane
