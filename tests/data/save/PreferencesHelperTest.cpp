/*
 * Writes typed values through PreferencesHelper into a store in a temporary folder and checks both
 * the text that is kept and the value that is read back. Typed setters are compared with the raw
 * text from store.Get, and odd or damaged text is planted with store.Set before a typed read.
 * Absent or unreadable values mostly give the caller's default. The exceptions tested here are
 * non-finite doubles, which read as 0, and damaged collections, which read as no value at all.
 */
#include "data/save/PreferencesHelper.h"

#include "engine/types/Register.h"
#include "platform/store/FileSystem.h"
#include "support/TempFolder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <set>

namespace Torvane {
namespace {

enum class Phase { Intro, Combat, Done };
// Lists the names that are used as the stored text, so renaming an enumerator changes what saved
// values must say.
VANTREL_ENUM(Phase, Intro, Combat, Done)

class PreferencesHelperTest : public ::testing::Test {
protected:
    // The store is built from the two members above it, so it has to stay the last of the three.
    TestSupport::TempFolder folder;
    Platform::PosixFileSystem files;
    Platform::PreferenceStore store{files, folder.Path()};
};

TEST_F(PreferencesHelperTest, BooleansAreOneAndZeroAndAnyOtherIntegerIsTrue) {
    PreferencesHelper::SetBoolean(store, "on", true);
    PreferencesHelper::SetBoolean(store, "off", false);
    EXPECT_EQ(store.Get("on"), "1");
    EXPECT_EQ(store.Get("off"), "0");
    PreferencesHelper::SetInt(store, "two", 2);
    // Each default here is the opposite of the expected answer, so falling back to it by mistake
    // would fail the check.
    EXPECT_TRUE(PreferencesHelper::GetBoolean(store, "two", false));
    EXPECT_FALSE(PreferencesHelper::GetBoolean(store, "off", true));
    EXPECT_TRUE(PreferencesHelper::GetBoolean(store, "absent", true));
}

TEST_F(PreferencesHelperTest, DoublesAreStoredAsRoundTripTextAndReadLeniently) {
    // Doubles are written with up to 17 significant digits, enough to get the same value back: 0.1
    // becomes 0.10000000000000001, while 2.5 needs no more than it has. Large and small magnitudes
    // take an exponent with a sign and at least two digits.
    const std::pair<double, const char*> written[] = {{0.1, "0.10000000000000001"},
                                                      {2.5, "2.5"},
                                                      {-3, "-3"},
                                                      {1e21, "1E+21"},
                                                      {1e-5, "1.0000000000000001E-05"}};
    for (const auto& [value, text] : written) {
        PreferencesHelper::SetDouble(store, "d", value);
        EXPECT_EQ(store.Get("d"), text);
        EXPECT_EQ(PreferencesHelper::GetDouble(store, "d", 99), value);
    }
    // With a default of 7, a result of 0 means the text was understood as non-finite, and 7 means
    // it was not a number. Brackets or a trailing minus make a value negative, and grouping commas
    // and outer spaces are ignored, so " (1,234.5) " gives -1234.5. Two signs are refused. The
    // literal with hex escapes is split because a 5 directly after the escape would be read as
    // part of it.
    const std::pair<const char*, double> read[] = {{"NaN", 0},
                                                   {"Infinity", 0},
                                                   {"-Infinity", 0},
                                                   {"no number", 7},
                                                   {" (1,234.5) ", -1234.5},
                                                   {"12-", -12},
                                                   {"\xC2\xA4"
                                                    "5",
                                                    5},
                                                   {"1e3", 1000},
                                                   {"--1", 7}};
    for (const auto& [text, value] : read) {
        store.Set("d", text);
        EXPECT_EQ(PreferencesHelper::GetDouble(store, "d", 7), value) << text;
    }
    // The default goes through the same rule as stored text: NaN becomes 0, a finite default comes
    // back unchanged.
    EXPECT_EQ(PreferencesHelper::GetDouble(store, "absent", std::nan("")), 0);
    EXPECT_EQ(PreferencesHelper::GetDouble(store, "absent", 2.5), 2.5);
}

TEST_F(PreferencesHelperTest, LongsAreExactDecimalTextAndOverflowReadsAsTheDefault) {
    // This is -9007199254740992 - 7. Beyond 2 to the 53rd a double can hold only even integers, so
    // this odd value would change if it passed through one.
    const std::int64_t big = -(std::int64_t{1} << 53) - 7;
    PreferencesHelper::SetLong(store, "l", big);
    EXPECT_EQ(store.Get("l"), "-9007199254740999");
    EXPECT_EQ(PreferencesHelper::GetLong(store, "l", 0), big);
    // Twenty digits, more than 64 bits can hold; the result is the default and not a clamped or
    // wrapped number.
    store.Set("l", "99999999999999999999");
    EXPECT_EQ(PreferencesHelper::GetLong(store, "l", 5), 5);
    store.Set("l", " +42 ");
    EXPECT_EQ(PreferencesHelper::GetLong(store, "l", 5), 42);
    EXPECT_EQ(PreferencesHelper::GetLong(store, "absent", -1), -1);
}

TEST_F(PreferencesHelperTest, EnumerationsAreStoredByNameInExactCase) {
    PreferencesHelper::SetEnumeration(store, "p", Phase::Combat);
    EXPECT_EQ(store.Get("p"), "Combat");
    EXPECT_EQ(PreferencesHelper::GetEnumeration(store, "p", Phase::Intro), Phase::Combat);
    // A name in the wrong case matches nothing and gives the default.
    store.Set("p", "combat");
    EXPECT_EQ(PreferencesHelper::GetEnumeration(store, "p", Phase::Intro), Phase::Intro);
    // Digits are taken as the enumerator's value: Intro is 0, Combat 1 and Done 2.
    store.Set("p", "2");
    EXPECT_EQ(PreferencesHelper::GetEnumeration(store, "p", Phase::Intro), Phase::Done);
    EXPECT_EQ(PreferencesHelper::GetEnumeration(store, "absent", Phase::Done), Phase::Done);
}

TEST_F(PreferencesHelperTest, CollectionsAreJsonAndDamagedJsonReadsAsNone) {
    const std::map<std::string, double> rates{{"a", 0.5}};
    PreferencesHelper::SetCollection(store, "rates", rates);
    EXPECT_EQ(store.Get("rates"), R"({"a":0.5})");
    using Rates = std::map<std::string, double>;
    EXPECT_EQ(PreferencesHelper::GetCollection<Rates>(store, "rates"), rates);

    using Names = std::vector<std::string>;
    // An absent key gives an empty collection, or the caller's default, and never nullopt. That
    // leaves nullopt to mean that something was stored but could not be read.
    EXPECT_EQ(PreferencesHelper::GetCollection<Names>(store, "absent"), Names{});
    EXPECT_EQ(PreferencesHelper::GetCollection<Names>(store, "absent", Names{"x"}), Names{"x"});
    // The closing bracket is left out on purpose.
    store.Set("list", R"(["a","b")");
    EXPECT_EQ(PreferencesHelper::GetCollection<Names>(store, "list"), std::nullopt);
    EXPECT_EQ(store.Get("list"), R"(["a","b")"); // nothing is repaired
}

TEST_F(PreferencesHelperTest, LegacyKeysOnlySupplyTheDefault) {
    store.Set("old", "5");
    // The old key's 5 takes the place of the default 1 while "new" is absent. Once "new" exists,
    // "old" is not consulted.
    EXPECT_EQ(PreferencesHelper::GetIntLegacy(store, "new", "old", 1), 5);
    store.Set("new", "6");
    EXPECT_EQ(PreferencesHelper::GetIntLegacy(store, "new", "old", 1), 6);
    EXPECT_EQ(PreferencesHelper::GetIntLegacy(store, "n", "o", 1), 1);
    EXPECT_EQ(PreferencesHelper::GetStringLegacy(store, "n", "old", "d"), "5");
    // Reading through a legacy key does not remove it.
    EXPECT_TRUE(store.Has("old"));
}

TEST_F(PreferencesHelperTest, IntegersAndFloatsOfAnotherKindReadAsTheDefault) {
    store.Set("t", "text");
    EXPECT_EQ(PreferencesHelper::GetInt(store, "t", 3), 3);
    EXPECT_EQ(PreferencesHelper::GetFloat(store, "t", 1.5f), 1.5f);
    PreferencesHelper::SetFloat(store, "f", 0.1f);
    // A float is written in its own short form, not widened to the longer text that the double 0.1
    // gets, and it still reads back exactly.
    EXPECT_EQ(store.Get("f"), "0.1");
    EXPECT_EQ(PreferencesHelper::GetFloat(store, "f", 0), 0.1f);
}

} // namespace
} // namespace Torvane
