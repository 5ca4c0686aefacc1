/*
 * Checks the UTF-8 helpers on plain strings, with no fixture or shared state beyond one constant
 * that mixes sequences of one to four bytes. Positions and lengths given to the helpers count code
 * points, while OffsetOf answers in bytes. Broken input is never an error: it reads as U+FFFD,
 * written EF BF BD. Case rules touch ASCII letters only, whereas trimming knows Unicode white
 * space.
 */
#include "engine/text/Utf8.h"

#include "engine/base/Errors.h"

#include <gtest/gtest.h>
#include <string>
#include <unordered_map>
#include <vector>

namespace Utf8 = Engine::Utf8;

namespace {

// "aé€😀": one, two, three and four bytes.
const std::string Mixed = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";

} // namespace

TEST(Utf8, WalksAndCountsCodePoints) {
    std::vector<char32_t> points;
    for (const char32_t c : Utf8::CodePoints(Mixed)) {
        points.push_back(c);
    }
    EXPECT_EQ(points, (std::vector<char32_t>{U'a', U'\u00E9', U'\u20AC', U'\U0001F600'}));
    EXPECT_EQ(Utf8::Length(Mixed), 4U);
    EXPECT_EQ(Utf8::Length(""), 0U);
    // Encoding the decoded points again must give back the very same bytes.
    std::string encoded;
    for (const char32_t c : points) {
        Utf8::Append(encoded, c);
    }
    EXPECT_EQ(encoded, Mixed);
    // A surrogate and a value past U+10FFFF have no valid encoding, so Append writes U+FFFD for
    // each, three bytes apiece.
    std::string replaced;
    Utf8::Append(replaced, 0xD800);
    Utf8::Append(replaced, 0x110000);
    EXPECT_EQ(replaced, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

// Start and count are in code points: from 1, two of them are the two-byte and the three-byte
// character. A start past the end gives an empty string and a count too large stops at the end.
// The fourth character begins at byte 1 + 2 + 3 = 6.
TEST(Utf8, CutsNeverSplitASequence) {
    EXPECT_EQ(Utf8::Substring(Mixed, 1, 2), "\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(Utf8::Substring(Mixed, 3), "\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf8::Substring(Mixed, 9, 2), "");
    EXPECT_EQ(Utf8::Substring(Mixed, 2, 100), "\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf8::Truncate(Mixed, 2), "a\xC3\xA9");
    EXPECT_EQ(Utf8::Truncate(Mixed, 0), "");
    EXPECT_EQ(Utf8::Truncate(Mixed, 10), Mixed);
    EXPECT_EQ(Utf8::OffsetOf(Mixed, 3), 6U);
}

TEST(Utf8, MalformedRunsBecomeOneReplacementEach) {
    // A lead byte with the valid continuation bytes after it counts as one broken run, so E2 82
    // gives one replacement. A byte that cannot follow its lead ends the run at once: A0 may not
    // follow ED, so ED A0 80 gives three, one for each byte.
    const struct {
        std::string text;
        std::string repaired;
        std::size_t length;
    } cases[] = {
        {"ok", "ok", 2},
        {"a\x80z", "a\xEF\xBF\xBDz", 3},                             // stray continuation byte
        {"\xC3", "\xEF\xBF\xBD", 1},                                 // cut short at the end
        {"\xE2\x82z", "\xEF\xBF\xBDz", 2},                           // cut short before text
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD", 2},                 // overlong '/'
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", 3}, // encoded surrogate
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", 4}, // past U+10FFFF
        {"\xFF", "\xEF\xBF\xBD", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8::Length(c.text), c.length) << c.text;
        EXPECT_EQ(Utf8::IsValid(c.text), c.text == "ok") << c.text;
        EXPECT_EQ(Utf8::ReplaceInvalid(c.text), c.repaired) << c.text;
        // Repaired text must itself be valid, so repairing it again would change nothing.
        EXPECT_TRUE(Utf8::IsValid(Utf8::ReplaceInvalid(c.text)));
    }
    EXPECT_TRUE(Utf8::IsValid(Mixed));
}

TEST(Utf8, AsciiCaseRulesLeaveOtherBytesAlone) {
    EXPECT_EQ(Utf8::ToUpperAscii("Hello \xC3\xA9!"), "HELLO \xC3\xA9!");
    EXPECT_EQ(Utf8::ToLowerAscii("Hello \xC3\x89!"), "hello \xC3\x89!");
    EXPECT_TRUE(Utf8::EqualsIgnoreCase("Prefabs/Plane", "prefabs/PLANE"));
    EXPECT_FALSE(Utf8::EqualsIgnoreCase("plane", "planes"));
    EXPECT_FALSE(Utf8::EqualsIgnoreCase("\xC3\xA9", "\xC3\x89"));
    EXPECT_EQ(Utf8::CompareIgnoreCase("apple", "BANANA"), -1);
    EXPECT_EQ(Utf8::CompareIgnoreCase("b", "A"), 1);
    EXPECT_EQ(Utf8::CompareIgnoreCase("ab", "AB"), 0);
    EXPECT_EQ(Utf8::CompareIgnoreCase("ab", "abc"), -1);
    EXPECT_EQ(Utf8::CompareIgnoreCase("_", "a"), 1); // ordered as upper case: '_' comes after 'A'
    EXPECT_EQ(Utf8::HashIgnoreCase("Hangar"), Utf8::HashIgnoreCase("hANGAR"));
    EXPECT_NE(Utf8::HashIgnoreCase("hangar"), Utf8::HashIgnoreCase("hangars"));

    // The hash and the equality must agree: keys that are equal but for case have to hash alike,
    // or the lookup would search the wrong bucket. Finding by string_view also needs both to
    // accept types other than the key's.
    std::unordered_map<std::string, int, Utf8::IgnoreCaseHash, Utf8::IgnoreCaseEqual> names;
    names.emplace("Airfield", 1);
    EXPECT_EQ(names.count("AIRFIELD"), 1U);
    EXPECT_NE(names.find(std::string_view("airfield")), names.end());
}

TEST(Utf8, TrimRemovesUnicodeWhiteSpace) {
    EXPECT_EQ(Utf8::Trim(" \t\nword\r\n "), "word");
    EXPECT_EQ(Utf8::Trim("\xC2\xA0\xE3\x80\x80word\xE2\x80\x83"), "word"); // no-break, ideographic, em spaces
    EXPECT_EQ(Utf8::Trim("a b"), "a b");
    EXPECT_EQ(Utf8::Trim("   "), "");
    EXPECT_EQ(Utf8::TrimStart("  x  "), "x  ");
    EXPECT_EQ(Utf8::TrimEnd("  x  "), "  x");
    EXPECT_EQ(Utf8::TrimEnd("\xC3\xA9 "), "\xC3\xA9");
}

TEST(Utf8, SplitReplaceJoin) {
    using Parts = std::vector<std::string_view>;
    EXPECT_EQ(Utf8::Split("a,b,,c", ","), (Parts{"a", "b", "", "c"}));
    EXPECT_EQ(Utf8::Split("a,b,,c,", ",", Utf8::SplitOptions::RemoveEmpty), (Parts{"a", "b", "c"}));
    // Empty text is still one part, an empty one, unless empty parts are removed. An empty
    // separator splits nothing and returns the text whole.
    EXPECT_EQ(Utf8::Split("", ","), (Parts{""}));
    EXPECT_EQ(Utf8::Split("a::b", "::"), (Parts{"a", "b"}));
    EXPECT_EQ(Utf8::Split("abc", ""), (Parts{"abc"}));

    // Matches are taken from the left and do not overlap: the first two letters become "b" and the
    // last "a" is left over. An empty search text would match everywhere, so it throws.
    EXPECT_EQ(Utf8::Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Utf8::Replace("x{0}y{0}", "{0}", "\xE2\x82\xAC"), "x\xE2\x82\xACy\xE2\x82\xAC");
    EXPECT_EQ(Utf8::Replace("abc", "z", "y"), "abc");
    EXPECT_THROW((void)Utf8::Replace("abc", "", "y"), Engine::ArgumentError);

    EXPECT_EQ(Utf8::Join(", ", std::vector<std::string>{"a", "b", "c"}), "a, b, c");
    EXPECT_EQ(Utf8::Join("-", Parts{}), "");
    EXPECT_EQ(Utf8::Join("-", Parts{"one"}), "one");

    EXPECT_TRUE(Utf8::StartsWith("Prefabs/Plane", "Prefabs/"));
    EXPECT_FALSE(Utf8::StartsWith("Pre", "Prefabs/"));
    EXPECT_TRUE(Utf8::EndsWith("icon.svg", ".svg"));
    EXPECT_FALSE(Utf8::EndsWith("icon.svg", ".SVG"));
}
