/*
 * Reads and writes engine data assets as JSON and watches how many instances are alive. A holder
 * with one asset slot is deserialised, and the tests check that the asset is created through the
 * engine, that a type name is honoured only for subclasses the slot's class lists, and that a
 * failed read leaves no instance behind. A last test covers the export asset and its replaceable
 * action.
 */
#include "data/DataTestApp.h"
#include "data/json/DataStorageExportAsset.h"
#include "data/json/JsonDotNetHelper.h"
#include "engine/types/Register.h"

namespace JsonAssetTest {

/// A data asset that counts the live instances of its family.
class Tuning : public Engine::DataAsset {
    VANTREL_TYPE(Tuning, Engine::DataAsset)
public:
    // One counter for the whole family: subclasses inherit this function, so their instances are
    // counted in the same variable.
    static int& Live() {
        static int live = 0;
        return live;
    }
    void OnEnabled() override { ++Live(); }
    void OnDisabled() override { --Live(); }
    std::string name = "engine";
    double speed = 1;
    static void DescribeJson(Torvane::JsonClass<Tuning>& json);
};

class RareTuning final : public Tuning {
    VANTREL_TYPE(RareTuning, Tuning)
public:
    int rarity = 0;
    static void DescribeJson(Torvane::JsonClass<RareTuning>& json) {
        json.Inherit<Tuning>().Field("rarity", &RareTuning::rarity);
    }
};

/// Registered, but not a class a tuning slot may hold.
class StrangeTuning final : public Tuning {
    VANTREL_TYPE(StrangeTuning, Tuning)
public:
    static void DescribeJson(Torvane::JsonClass<StrangeTuning>& json) { json.Inherit<Tuning>(); }
};

// Defined after RareTuning because listing it as a subclass needs the complete type. StrangeTuning
// is left out on purpose, which is what the refusal test relies on.
void Tuning::DescribeJson(Torvane::JsonClass<Tuning>& json) {
    json.Field("name", &Tuning::name).Field("speed", &Tuning::speed).Subclass<RareTuning>();
}

struct Holder {
    Engine::Ref<Tuning> tuning;
    static void DescribeJson(Torvane::JsonClass<Holder>& json) { json.Field("tuning", &Holder::tuning); }
};

} // namespace JsonAssetTest

VANTREL_REGISTER(JsonAssetTest::Tuning)
VANTREL_REGISTER(JsonAssetTest::RareTuning)
VANTREL_REGISTER(JsonAssetTest::StrangeTuning)

namespace {

using JsonAssetTest::Holder;
using JsonAssetTest::Tuning;
using Torvane::JsonDotNetHelper;
using Torvane::JsonTypeHandling;

class JsonDataAssetTest : public DataTest::AppTest {
protected:
    // The counter is static and outlives each test, so without the reset instances left from an
    // earlier test would shift the counts.
    JsonDataAssetTest() { Tuning::Live() = 0; }
};

TEST_F(JsonDataAssetTest, DataAssetsAreMadeByTheEngineAndKeepTheirEngineMembersOut) {
    // This resolver leaves the name out in both directions: "json" in the input is ignored, and
    // the text written below has only the speed.
    const auto read = JsonDotNetHelper::DeserialiseObjectWith<Holder, Torvane::DataObjectContractResolver>(
        R"({"tuning":{"name":"json","speed":2.5}})", false, JsonTypeHandling::Off);
    ASSERT_TRUE(read && read->tuning);
    EXPECT_TRUE(read->tuning->IsEnabled()) << "made through the engine, which enables what it makes";
    EXPECT_EQ(Tuning::Live(), 1);
    EXPECT_EQ(read->tuning->Type().Name(), "Tuning");
    EXPECT_EQ(read->tuning->speed, 2.5);
    EXPECT_EQ(read->tuning->name, "engine") << "the engine's name is not read";
    EXPECT_EQ((JsonDotNetHelper::SerialiseObjectWith<Torvane::DataObjectContractResolver>(
                  *read, false, JsonTypeHandling::Off, false)),
              R"({"tuning":{"speed":2.5}})");
    EXPECT_EQ(JsonDotNetHelper::SerialiseObject(Holder{}), R"({"tuning":null})");
}

TEST_F(JsonDataAssetTest, ATypeNamePicksOnlyAListedSubclass) {
    Holder rare{Engine::Ref<Tuning>(&Engine::DataAsset::Create<JsonAssetTest::RareTuning>())};
    // Differs from the default of 0, so the value read back proves that the subclass's own field
    // made the trip.
    static_cast<JsonAssetTest::RareTuning&>(*rare.tuning).rarity = 3;
    const std::string json = JsonDotNetHelper::SerialiseObject(rare, false, JsonTypeHandling::Auto);
    // The slot is declared as Tuning but holds a RareTuning; Auto handling adds the type name for
    // such a difference.
    EXPECT_NE(json.find("\"$type\""), std::string::npos) << json;
    const auto read = JsonDotNetHelper::DeserialiseObject<Holder>(json, false, JsonTypeHandling::Auto);
    ASSERT_TRUE(read && read->tuning);
    ASSERT_EQ(read->tuning->Type().Name(), "RareTuning");
    EXPECT_EQ(static_cast<const JsonAssetTest::RareTuning&>(*read->tuning).rarity, 3);
    // Two are alive: the one that was written and the one that was read.
    EXPECT_EQ(Tuning::Live(), 2);

    const std::string strange = R"({"tuning":{"$type":"StrangeTuning","speed":1}})";
    EXPECT_FALSE(JsonDotNetHelper::DeserialiseObject<Holder>(strange, false, JsonTypeHandling::Auto))
        << "a registered class that the slot does not list is an unknown type";
    // Still two, so the refused read left no extra instance.
    EXPECT_EQ(Tuning::Live(), 2);
    app.ClearErrors(); // the failed read was noted
}

TEST_F(JsonDataAssetTest, AnAssetWhoseReadFailsIsDiscarded) {
    // The speed is text where a number is needed, so the whole read yields nothing.
    EXPECT_FALSE(JsonDotNetHelper::DeserialiseObject<Holder>(R"({"tuning":{"speed":"fast"}})"));
    // An asset created before the bad field was met would leave the count at 1 if it were not
    // discarded.
    EXPECT_EQ(Tuning::Live(), 0);
    app.ClearErrors();
}

} // namespace

namespace {

TEST_F(JsonDataAssetTest, TheExportAssetHandsItsSettingsToTheInstalledAction) {
    auto& asset = Engine::DataAsset::Create<Torvane::DataStorageExportAsset>();
    EXPECT_EQ(asset.ExportPath(), std::nullopt);
    asset.Export(); // nothing installed: nothing happens
    asset.tempExportPath = "/tmp/export";
    asset.indented = true;
    EXPECT_EQ(asset.ExportPath(), Torvane::SystemPath("/tmp/export"));
    std::vector<bool> calls;
    // The action receives the asset's indented setting, set to true above, and the single entry
    // shows that the earlier export without an action was not made up for later.
    asset.SetExportAction([&](bool indented) { calls.push_back(indented); });
    asset.Export();
    EXPECT_EQ(calls, std::vector<bool>{true});
}

} // namespace
