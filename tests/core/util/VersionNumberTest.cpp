/*
 * Checks version numbers as plain values: reading them from text, comparing, hashing, counting up
 * and down, padding, rounding and swapping leading components. Each test builds its own values
 * from literals and shares no state with the others, so they can run in any order. Results are
 * read back through ToString or ValueList, which show the components exactly as stored, while
 * comparison treats missing components as zero.
 */
#include "core/util/VersionNumber.h"

#include "engine/base/Errors.h"

#include <gtest/gtest.h>
#include <unordered_set>

namespace Torvane {
namespace {

TEST(VersionNumberTest, ReadsDottedIntegersWithSignsAndSpaces) {
    EXPECT_EQ(VersionNumber("1.2.3").ValueList(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(VersionNumber(" 2.+3").ValueList(), (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(VersionNumber("-1").ValueList(), (std::vector<std::int32_t>{-1}));
}

// Besides stray dots and letters, the list holds numbers too large for a component: 2147483648 is
// one past the largest 32-bit signed value.
TEST(VersionNumberTest, MalformedTextFailsAndTryParseGivesZero) {
    for (const char* text : {"1..2", "1.a", "", "4294967296", "1.2147483648", "."}) {
        SCOPED_TRACE(text);
        try {
            // The braces matter: with parentheses this line would declare a function taking a
            // string_view named text.
            VersionNumber version{std::string_view(text)};
            ADD_FAILURE() << "read as " << version.ToString();
        } catch (const Engine::ArgumentError& error) {
            EXPECT_EQ(std::string(error.what()),
                      std::string("Value: ") + text + ": is not a valid version number");
        }
        // Starting from 7.7 shows that a failed TryParse overwrites the old value with 0 rather
        // than leaving it.
        VersionNumber parsed("7.7");
        EXPECT_FALSE(VersionNumber::TryParse(text, parsed));
        EXPECT_EQ(parsed.ValueList(), (std::vector<std::int32_t>{0}));
    }
    VersionNumber parsed;
    EXPECT_TRUE(VersionNumber::TryParse("3.4", parsed));
    EXPECT_EQ(parsed.ToString(), "3.4");
}

TEST(VersionNumberTest, ComparesAsIfPaddedWithZeros) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // 1.10 against 1.9 tells numeric from textual order: as text, "1.10" would come first.
    for (const Case& c : {Case{"2.0.0", "2", 0}, Case{"2.0.1", "2", 1}, Case{"-1", "0", -1},
                          Case{"1.10", "1.9", 1}, Case{"1.2", "1.2.1", -1}, Case{"3", "2.99.99", 1}}) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        const VersionNumber a(c.a), b(c.b);
        EXPECT_EQ(a.CompareTo(b), c.expected);
        EXPECT_EQ(b.CompareTo(a), -c.expected);
        EXPECT_EQ(a == b, c.expected == 0);
        EXPECT_EQ(a < b, c.expected < 0);
        EXPECT_EQ(a >= b, c.expected >= 0);
    }
}

TEST(VersionNumberTest, EqualVersionsHashAlike) {
    // Versions that compare equal need equal hashes, or the set would keep both 1.2 and 1.2.0.0.
    std::unordered_set<VersionNumber> set{VersionNumber("1.2"), VersionNumber("1.2.0.0")};
    EXPECT_EQ(set.size(), 1u);
    EXPECT_TRUE(set.contains(VersionNumber("1.2.0")));
}

TEST(VersionNumberTest, ArithmeticChangesTheLastComponent) {
    // There is no carry into the component before: 9 + 2 gives 11, not a new major number.
    EXPECT_EQ((VersionNumber("1.9") + 2).ToString(), "1.11");
    EXPECT_EQ((VersionNumber("3") - 5).ToString(), "-2");
    VersionNumber version("1.2");
    ++version;
    EXPECT_EQ(version.ToString(), "1.3");
    --version;
    --version;
    EXPECT_EQ(version.ToString(), "1.1");
    // The largest component wraps round to the smallest instead of failing.
    EXPECT_EQ((VersionNumber("2147483647") + 1).ToString(), "-2147483648");
}

TEST(VersionNumberTest, TextPadsToALengthButNeverCuts) {
    EXPECT_EQ(VersionNumber("1.2.30").ToString(), "1.2.30");
    EXPECT_EQ(VersionNumber("1").ToString(3), "1.0.0");
    EXPECT_EQ(VersionNumber("1.2").ToString(1), "1.2");
    EXPECT_EQ(VersionNumber(VersionNumber("1.2"), 7).ToString(), "1.2.7");
    EXPECT_EQ(VersionNumber(5).ToString(), "5");
    EXPECT_EQ(VersionNumber::Zero().ToString(), "0");
}

TEST(VersionNumberTest, RoundedDropsTheLastAndCountsUp) {
    // The 3 is dropped and the 2 before it becomes 3. A single component has nothing to drop and
    // stays as it is.
    EXPECT_EQ(VersionNumber("1.2.3").Rounded().ToString(), "1.3");
    EXPECT_EQ(VersionNumber("4.9").Rounded().ToString(), "5");
    EXPECT_EQ(VersionNumber("4").Rounded().ToString(), "4");
}

TEST(VersionNumberTest, SubVersionsAndReplacingTheirOuterPart) {
    const VersionNumber version("1.2.7");
    EXPECT_TRUE(version.IsSubVersion(VersionNumber("1.2")));
    EXPECT_TRUE(version.IsSubVersion(VersionNumber("1")));
    EXPECT_FALSE(version.IsSubVersion(VersionNumber("1.3")));
    // A version is not a sub-version of itself; it needs at least one component more.
    EXPECT_FALSE(VersionNumber("1.2").IsSubVersion(VersionNumber("1.2")));
    // The matching 1.2 gives way to 3 and the rest, 7.4, is kept. Without a match, as below, the
    // version comes back unchanged.
    EXPECT_EQ(VersionNumber("1.2.7.4").ReplaceOuter(VersionNumber("1.2"), VersionNumber("3")).ToString(),
              "3.7.4");
    EXPECT_EQ(VersionNumber("1.3.7").ReplaceOuter(VersionNumber("1.2"), VersionNumber("3")).ToString(),
              "1.3.7");
}

} // namespace
} // namespace Torvane
