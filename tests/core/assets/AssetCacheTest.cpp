/*
 * Checks loading assets as a batch by name, keeping them in a cache, and comparing or rewriting
 * asset names. A gathering collects names and loads them over later frames, reporting failures one
 * by one and then handing over a dictionary of what did load. The cache takes such a gathering,
 * and afterwards answers lookups by name until it is reset. The name rules at the end are plain
 * functions and need neither the fixture nor any frames.
 */
#include "core/assets/AssetCache.h"

#include "core/assets/AssetNameHelper.h"
#include "core/scenes/SceneFixture.h"

namespace {

using SceneTest::Crate;
using SceneTest::Tuning;
using Torvane::AssetNameHelper;
using Torvane::AssetManagement::AssetCache;
using Torvane::AssetManagement::AssetDictionary;
using Torvane::AssetManagement::AssetNameGathering;
using Rule = Torvane::AssetNameHelper::CompareRule;

class Cache : public SceneFixture {
protected:
    Cache() { Start(); }
    // Writes the loaded names into the log as one string, each followed by a semicolon. The names
    // come in the dictionary's own order, so the expected strings pin that order as well.
    Torvane::DefaultAsynchronousOperationOf<std::shared_ptr<AssetDictionary>> Into(Strings& log) {
        return Recording<std::shared_ptr<AssetDictionary>>(log, "names",
                                                           [](std::shared_ptr<AssetDictionary> loaded) {
                                                               std::string keys;
                                                               auto names = loaded->Keys().Enumerate();
                                                               while (names.MoveNext())
                                                                   keys += names.Current() + ";";
                                                               return keys;
                                                           });
    }
    Strings log;
};

} // namespace

TEST_F(Cache, AGatheringCompletesOnceWithWhatLoadedAfterReportingWhatDidNot) {
    AssetNameGathering names;
    // Two names that load, one empty and one without an asset. The empty one is neither loaded nor
    // reported as a failure.
    for (const char* name : {"tuning/Fast", "", "tuning/Slow", "templates/Crate"})
        names.Add(name);
    names.LoadAssets(Assets(), Into(log));
    Frames(2);
    EXPECT_EQ(log, (Strings{"names: failed Failed to load asset: 'tuning/Slow'.",
                            "names: complete tuning/Fast;templates/Crate;"}));
    // A gathering without names has nothing to complete with and throws at once instead of calling
    // back.
    EXPECT_THROW(AssetNameGathering().LoadAssets(Assets(), {}), Engine::InvalidOperationError);
}

TEST_F(Cache, TheCacheHandsOutWhatItLoadedByName) {
    AssetCache& cache = AssetCache::Create(*initialiser);
    AssetNameGathering names;
    names.Add("tuning/Fast");
    names.Add("templates/Crate");
    cache.LoadAssets(names, Into(log));
    Frames(2);
    ASSERT_EQ(log, (Strings{"names: complete tuning/Fast;templates/Crate;"}));
    EXPECT_TRUE(cache.Contains("tuning/Fast"));
    EXPECT_EQ(cache.GetAsset<Tuning>("tuning/Fast")->speed, 4.5);
    EXPECT_EQ(cache.GetComponent<Crate>("templates/Crate")->size, 3);
    // The asset is cached but has no such component, which gives null. A wrong type asked of
    // GetAsset throws instead, and with a different error from that for a name that is not cached.
    EXPECT_EQ(cache.GetComponent<Tuning>("templates/Crate"), nullptr);
    EXPECT_THROW((void)cache.GetAsset<Tuning>("tuning/Slow"), Engine::KeyNotFoundError);
    EXPECT_THROW((void)cache.GetAsset<Tuning>("templates/Crate"), Engine::InvalidOperationError);
    Tuning* tuning = nullptr;
    // The Try form answers false for an empty or uncached name, where GetAsset throws for an
    // uncached one.
    EXPECT_FALSE(cache.TryGetAsset("", tuning));
    EXPECT_FALSE(cache.TryGetAsset("tuning/Slow", tuning));
    Tuning* noComponent = nullptr;
    EXPECT_TRUE(cache.TryGetComponent("templates/Crate", noComponent)); // found, without that component
    EXPECT_EQ(noComponent, nullptr);

    // Names already cached are taken out, so a request for only those has nothing to load.
    EXPECT_THROW(cache.LoadAssets(names, Into(log)), Engine::InvalidOperationError);
    // The caller's own gathering was changed by the cache, although the call threw; a gathering
    // has to be filled again before it is reused.
    EXPECT_TRUE(names.AssetNames().Empty());
    cache.Reset();
    EXPECT_FALSE(cache.Contains("tuning/Fast"));
}

TEST(AssetNames, RulesMatchUnderscoreSeparatedParts) {
    struct Case {
        const char* name;
        Rule rule;
        std::vector<std::string> components;
        bool expected;
    };
    // Parts are compared without regard to case, and all the listed components have to be found.
    // Under AnyOrder a part of the name is used up by its match: "gate" twice fails because the
    // name holds it once. The MustNot rules turn the answer of their counterpart around, as the
    // second and third kind of row show for the same name.
    const std::vector<Case> cases = {
        {"Building_Gate_Large", Rule::EndsWith, {"gate", "large"}, true},
        {"Building_Gate_Large", Rule::EndsWith, {"small", "large"}, false},
        {"Building_Gate_Large", Rule::MustNotEndWith, {"gate", "large"}, false},
        {"Building_Gate_Large", Rule::MustMatchOrder, {"gate"}, false},
        {"Building_Gate_Large", Rule::MustMatchOrder, {"gate", "large"}, true},
        {"gate_x_gate_large", Rule::MustMatchOrder, {"gate", "x"}, false}, // from the last "gate" only
        {"Building_Gate_Large", Rule::AnyOrder, {"gate", "gate"}, false},
        {"Building_Gate_Large", Rule::AnyOrder, {"large", "BUILDING"}, true},
        {"Building_Gate_Large", Rule::MustMatchOrderFromStart, {"building", "gate"}, true},
        {"Building_Gate_Large", Rule::MustNotMatchOrderFromStart, {"gate"}, true},
    };
    for (const Case& each : cases)
        EXPECT_EQ(AssetNameHelper::CompareAssetName(each.name, each.rule, each.components), each.expected)
            << each.name << " rule " << static_cast<int>(each.rule);
    // An empty list of components is an error, not a match.
    EXPECT_THROW(AssetNameHelper::CompareAssetName("a_b", Rule::AnyOrder, {}), Engine::ArgumentError);
    EXPECT_TRUE(
        AssetNameHelper::CompareAssetName("a_b_c", {{Rule::AnyOrder, {"c"}}, {Rule::EndsWith, {"c"}}}));
    // With several rules all have to hold: "c" is found in a_b_c, but the name does not end with
    // "b".
    EXPECT_FALSE(
        AssetNameHelper::CompareAssetName("a_b_c", {{Rule::AnyOrder, {"c"}}, {Rule::EndsWith, {"b"}}}));
    EXPECT_EQ(AssetNameHelper::SubstituteAssetName("ui_Button_Red", "button_red", "icon"), "ui_icon");
    // Each occurrence is replaced, whatever its case, and the new text is put in as it is written.
    EXPECT_EQ(AssetNameHelper::SubstituteAssetName("Red_ui_RED", "red", "Blue"), "Blue_ui_Blue");
}
