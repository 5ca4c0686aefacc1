/*
 * Builds one small mapping tree and checks it from several sides: forward queries from values to
 * an asset, reverse queries from an asset to values, and key listings. Parameters branch on a
 * value, while assets and aliases end a path. MakeMapping hands out a fresh tree, so a test that
 * edits its tree cannot disturb another. The last tests take the same tree through JSON text and
 * through a storage that parses that text on first use.
 */
#include "core/assets/AssetMapping.h"

#include "engine/base/Errors.h"

#include <gtest/gtest.h>

namespace Torvane {
namespace {

using Values = std::map<std::string, std::string>;

/// root: language en -> device (phone -> hud_en_phone, default -> hud_en), de -> hud_de,
/// gb -> alias of uk, uk -> hud_uk, default -> hud_en.
AssetMapping MakeMapping() {
    AssetMapping mapping;
    AssetMapping::Parameter& root = *mapping.Root();
    // Names, keys and asset paths go in with mixed case, yet the tests expect "device", "phone"
    // and "ui/hud_en_phone" back, so the tree stores them in lower case.
    auto language = std::make_unique<AssetMapping::Parameter>("Language");
    auto device = std::make_unique<AssetMapping::Parameter>("Device");
    device->AddChild("Phone", std::make_unique<AssetMapping::Asset>("UI/Hud_En_Phone"));
    device->AddChild("default", std::make_unique<AssetMapping::Asset>("ui/hud_en"));
    language->AddChild("en", std::move(device));
    language->AddChild("de", std::make_unique<AssetMapping::Asset>("ui/hud_de"));
    language->AddChild("gb", std::make_unique<AssetMapping::Alias>("uk"));
    language->AddChild("uk", std::make_unique<AssetMapping::Asset>("ui/hud_uk"));
    language->AddChild("default", std::make_unique<AssetMapping::Asset>("ui/hud_en"));
    // Root's single entry is "default", so a query that gives no root value still gets down to the
    // language level.
    root.AddChild("default", std::move(language));
    return mapping;
}

TEST(AssetMappingTest, QueriesWalkByTheirValuesAndFallBackToDefault) {
    const AssetMapping mapping = MakeMapping();
    // For example, language=fr has no entry, so the walk takes the default of that level and ends
    // at ui/hud_en. With language=de it ends at a leaf before device is asked, so phone has no
    // effect.
    const struct {
        std::map<std::string, std::string> values;
        std::optional<std::string> asset;
    } cases[] = {
        {{{"language", "en"}, {"device", "phone"}}, "ui/hud_en_phone"},
        {{{"language", "en"}}, "ui/hud_en"},
        {{{"language", "de"}, {"device", "phone"}}, "ui/hud_de"},
        {{{"language", "fr"}}, "ui/hud_en"},
        {{}, "ui/hud_en"},
        {{{"language", "gb"}}, "ui/hud_uk"}, // an alias stands for its sibling
        {{{"language", "EN"}}, "ui/hud_en"}, // values are compared as given: upper case misses
    };
    for (const auto& each : cases)
        EXPECT_EQ(mapping.Query(each.values), each.asset);
}

TEST(AssetMappingTest, ALevelWithoutDefaultFailsNamingThePathWalked) {
    AssetMapping mapping = MakeMapping();
    auto* language = static_cast<AssetMapping::Parameter*>(mapping.Root()->GetChild("default", true));
    auto* device = static_cast<AssetMapping::Parameter*>(language->GetChild("en", true));
    // Editing by key ignores case: this removes "default", just as "PHONE" collides with "phone"
    // further down. A tablet then has neither its own entry nor a fallback.
    device->RemoveChild("DEFAULT");
    try {
        (void)mapping.Query(Values{{"language", "en"}, {"device", "tablet"}});
        ADD_FAILURE() << "found an asset";
    } catch (const AssetMappingNotFoundException& error) {
        EXPECT_STREQ(error.what(),
                     "Cannot find value for parameter \"device\" (/root=/language=en/device=tablet). "
                     "There must always be an entry in every parameter (if non are applicable, then "
                     "one called \"default\" should be added");
    }
    EXPECT_THROW(device->AddChild("PHONE", std::make_unique<AssetMapping::Asset>("x")),
                 Engine::DuplicateKeyError);
}

TEST(AssetMappingTest, FindAllKeysNeedsTheValuesOfEveryParameterAbove) {
    const AssetMapping mapping = MakeMapping();
    EXPECT_EQ(mapping.FindAllKeys({}, "root"), std::vector<std::string>{"default"});
    // Root has no key "x", so its default is followed. The value must still be given: without it
    // the next call throws, although Query would have fallen back to default.
    EXPECT_EQ(mapping.FindAllKeys(AssetMappingQuery(Values{{"root", "x"}, {"language", "en"}}), "device"),
              (std::vector<std::string>{"phone", "default"}));
    EXPECT_THROW((void)mapping.FindAllKeys(AssetMappingQuery(Values{{"language", "en"}}), "device"),
                 AssetMappingNotFoundException);
    EXPECT_THROW(
        (void)mapping.FindAllKeys(AssetMappingQuery(Values{{"root", "x"}, {"language", "de"}}), "device"),
        AssetMappingNotFoundException); // the walk ends at a leaf
}

TEST(AssetMappingTest, ReverseQueriesFindTheValuesThatLeadToAnAsset) {
    const AssetMapping mapping = MakeMapping();
    // Two paths reach ui/hud_en, through en and the device default and through the language
    // default, and their values are merged per parameter.
    EXPECT_EQ(mapping.ReverseQuery("ui/hud_en"),
              (AssetMapping::Result{
                  {"root", {"default"}}, {"language", {"en", "default"}}, {"device", {"default"}}}));
    EXPECT_EQ(mapping.ReverseQuery(std::string("language"), std::string("ui/hud_uk")),
              (std::set<std::string>{"uk"}));
    // The path to ui/hud_uk does not pass device, which gives nullopt rather than an empty set.
    EXPECT_EQ(mapping.ReverseQuery(std::string("device"), std::string("ui/hud_uk")), std::nullopt);
    const AssetMappingQuery onlyGerman(Values{{"language", "de"}});
    EXPECT_EQ(mapping.ReverseQuery("ui/hud_en", true, &onlyGerman), AssetMapping::Result{});
    EXPECT_EQ(mapping.ReverseQueryGroup(std::string("language"), std::string("device")),
              (std::set<std::string>{"en"}));
}

TEST(AssetMappingTest, TheTreeSurvivesItsJsonForm) {
    const AssetMapping mapping = MakeMapping();
    const std::string json = mapping.Serialise();
    EXPECT_NE(json.find(R"("$type": "alias")"), std::string::npos);
    const AssetMapping read(json);
    EXPECT_EQ(read.Serialise(), json);
    EXPECT_EQ(read.Query(Values{{"language", "gb"}}), "ui/hud_uk");
    EXPECT_EQ(read.Root()->Children().front().second->Parent(), read.Root());

    // In turn: cut-off text, a child without "$type", an unknown "$type" and a repeated key.
    for (const std::string broken :
         {"{", R"({"Name":"root","Values":{"a":{"Name":"x"}}})",
          R"({"Name":"root","Values":{"a":{"$type":"script","Name":"x"}}})",
          R"({"Name":"root","Values":{"a":{"$type":"asset","Name":"x"},"a":1}})"}) {
        AssetMapping kept = MakeMapping();
        EXPECT_THROW(kept.Deserialise(broken), std::exception) << broken;
        // A failed read must leave the earlier tree whole.
        EXPECT_EQ(kept.Query(Values{{"language", "de"}}), "ui/hud_de") << broken;
    }
}

TEST(AssetMappingTest, TheStorageReadsItsTextOnce) {
    AssetMappingStorage storage;
    EXPECT_THROW((void)storage.GetAssetMapping(), Engine::InvalidOperationError);
    storage.asset = MakeMapping().Serialise();
    AssetMapping& first = storage.GetAssetMapping();
    // This text cannot be parsed, so getting the same object back shows that the text is not read
    // again.
    storage.asset = "{";
    EXPECT_EQ(&storage.GetAssetMapping(), &first);
    EXPECT_EQ(first.Query(Values{{"language", "de"}}), "ui/hud_de");
}

} // namespace
} // namespace Torvane
