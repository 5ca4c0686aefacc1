/*
 * Checks the values that editor attributes derive from their constructor arguments: the regular
 * expression for forbidden identifier characters, and the names that fall back to a default.
 */
#include "data/json/EditorAttributes.h"

#include "core/config/ApplicationHelper.h"
#include "data/rows/RowSourceAttributes.h"

#include <gtest/gtest.h>
#include <regex>

namespace Torvane {
namespace {

TEST(EditorAttributesTest, AnIdentifierPatternFindsExactlyTheCharactersItsFlagsDoNotAllow) {
    const struct {
        // The flags come in constructor order, which differs from the order inside the pattern.
        // There the hyphen is put last, where it stands for itself instead of forming a range.
        bool letter, digit, hyphen, underscore, space, tilde;
        const char* pattern;
        const char* allowed;
        const char* refused;
    } cases[] = {
        {true, true, true, true, true, true, "[^a-zA-Z0-9 _~-]", "Base_7 ~-x", "!"},
        {true, false, false, false, false, false, "[^a-zA-Z]", "Base", "7"},
        {false, true, true, false, false, false, "[^0-9-]", "12-40", "a"},
        {true, true, false, true, false, false, "[^a-zA-Z0-9_]", "war_03", "-"},
        {false, false, false, false, true, true, "[^ ~]", " ~ ", "_"},
        {false, false, false, false, false, false, "[^]", "", "a"}, // allows nothing at all
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.pattern);
        EXPECT_EQ(IdentifierStringAttribute::DisallowedPattern(each.letter, each.digit, each.hyphen,
                                                               each.underscore, each.space, each.tilde),
                  each.pattern);
        const IdentifierStringAttribute mark(each.letter, each.digit, each.hyphen, each.underscore,
                                             each.space, each.tilde, "Identifier");
        EXPECT_EQ(mark.label, "Identifier");
        // The pattern describes what is forbidden, so a valid text is one in which nothing is
        // found: "12-40" has no match for "[^0-9-]", whereas "a" has.
        EXPECT_FALSE(std::regex_search(each.allowed, mark.Regex));
        EXPECT_TRUE(std::regex_search(each.refused, mark.Regex));
    }
}

TEST(EditorAttributesTest, MarksThatComputeAValueFromTheirArguments) {
    EXPECT_EQ(UserConfigurationDataAttribute("volume").displayName, "volume") << "the key names it";
    EXPECT_EQ(UserConfigurationDataAttribute("volume", "Sound volume", 2).displayName, "Sound volume");
    // Without an argument the name is taken from the running application's bundle identifier.
    EXPECT_EQ(RowSource::ApplicationSheetAttribute().Name, ApplicationHelper::BundleIdentifier());
}

} // namespace
} // namespace Torvane
