/*
 * Checks how the patterns of a legacy key list expand to concrete keys, and how SetLists pairs
 * patterns with value types to build one map. The pattern functions are static and work on plain
 * strings, while the map is tested on a data asset.
 */
#include "template/save/TemplateSaveGameManagerData.h"

#include "engine/base/Errors.h"
#include "template/TemplateTest.h"

#include <gtest/gtest.h>

namespace {

using Data = Template::TemplateSaveGameManagerData;
using Keys = std::vector<std::string>;

TEST(LegacyKeyPatternTest, PatternsExpandToTheirConcreteKeys) {
    // The quoted "00" sets the width of the number, so 1 becomes 01, and the set in braces varies
    // fastest. A malformed pattern gives no keys at all, not its literal text.
    const std::vector<std::pair<std::string, Keys>> cases{
        {"Coins", {"Coins"}},
        {"Level[1-3]", {"Level1", "Level2", "Level3"}},
        {"Slot[\"00\"1-2]_{a,b}", {"Slot01_a", "Slot01_b", "Slot02_a", "Slot02_b"}},
        {"Area{Gate,Bus}", {"AreaGate", "AreaBus"}},
        {"Neg[-1-1]", {}}, // the first "-" is the separator, so the lower bound is empty
        {"Bad[3-1]", {}},
        {"Bad[1]", {}},
        {"Bad[a-2]", {}},
        {"Bad{a,b", {}},
    };
    for (const auto& [pattern, expected] : cases)
        EXPECT_EQ(Data::ExpandKey(pattern), expected) << pattern;
    EXPECT_TRUE(Data::MatchKey("Level[1-3]", "Level2"));
    EXPECT_FALSE(Data::MatchKey("Level[1-3]", "Level4"));
    EXPECT_TRUE(Data::IsRangeKey("Level[1-3]"));
    EXPECT_FALSE(Data::IsRangeKey("Bad[1]"));
    EXPECT_TRUE(Data::IsSetKey("A{x}"));
}

class LegacyKeyListTest : public TemplateTest::Installation {};

TEST_F(LegacyKeyListTest, ListsBuildTheExpandedMapAndOverlapsFail) {
    auto& data = Engine::DataAsset::Create<Data>();
    data.SetLists({"Level[1-2]", "Name"}, {Data::ValueType::Int, Data::ValueType::String}, true);
    EXPECT_EQ(data.Keys(), (Keys{"Level1", "Level2", "Name"}));
    Data::ValueType type{};
    ASSERT_TRUE(data.TryGetValueType("Level2", type));
    EXPECT_EQ(type, Data::ValueType::Int);
    data.SetLists({"A"}, {}, true); // lists of different lengths give no keys
    EXPECT_TRUE(data.Keys().empty());
    // The pattern expands to Level1 and Level2, so the second entry collides with it even though
    // both have the same type.
    EXPECT_THROW(data.SetLists({"Level[1-2]", "Level2"}, {Data::ValueType::Int, Data::ValueType::Int}, true),
                 Engine::DuplicateKeyError);
}

} // namespace
