/*
 * Runs the save manager on a preference store and checks both what it returns and the text it
 * writes under the contents key. Tests start it through Save, change values, and read them back
 * through the manager or as raw text with Stored. Relaunch followed by Save(false) sends the
 * values through their JSON text, which is where their kinds can change. Tests that need older
 * data put it in the store before the manager starts, because the start is when a document is
 * loaded or legacy entries are moved.
 */
#include "data/save/PreferencesHelper.h"
#include "engine/base/Errors.h"
#include "template/TemplateTest.h"

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <vector>

namespace {

using Template::TemplateSaveGameManager;
using Key = TemplateSaveGameManager;

class SaveStoreTest : public TemplateTest::Installation {
protected:
    // The flag decides the starting document: a first session creates an empty one, while a later
    // session works with what the store holds and may have no document at all.
    TemplateSaveGameManager& Save(bool firstSession = false) { return StartSave(firstSession); }
};

TEST_F(SaveStoreTest, AFirstLaunchWritesAnEmptyDocumentToDiskAtOnce) {
    store->Set("BaseTemplateInitialiser_Launched", "1"); // set by the initialiser before the store starts
    TemplateSaveGameManager& save = Save(true);
    EXPECT_EQ(Stored(Key::ContentsKey), "{}");
    ASSERT_NE(save.CurrentGame(), nullptr);
    // A crash now still finds the launch mark and the document together.
    Platform::PreferenceStore reopened(files, folder.Path());
    // The first store could answer from memory; a second one on the same folder has to read the
    // disk.
    EXPECT_EQ(reopened.Get(Key::ContentsKey), "{}");
    EXPECT_TRUE(reopened.Has("BaseTemplateInitialiser_Launched"));
}

TEST_F(SaveStoreTest, WithoutDocumentOrLegacyListTheGameRunsOnThePreferenceStore) {
    TemplateSaveGameManager& save = Save(false);
    EXPECT_EQ(save.CurrentGame(), nullptr);
    save.SetInt("Level", 5);
    save.Save();
    EXPECT_EQ(Stored("Level"), "5");
    EXPECT_FALSE(store->Has(Key::ContentsKey));
    EXPECT_EQ(save.GetInt("Level", 0), 5);
    // There is no document to measure, which is reported as -1 and not as a size of 0.
    EXPECT_EQ(save.DebugSize(), -1);
}

TEST_F(SaveStoreTest, AStoredDocumentIsNotRewrittenUntilTheFirstSave) {
    // The extra spaces differ from the manager's own formatting, so a rewrite during the start or
    // the three frames would be visible. The first Save then removes them.
    store->Set(Key::ContentsKey, R"({ "Coins" : 12.5 })");
    TemplateSaveGameManager& save = Save(false);
    Frames(3);
    EXPECT_EQ(Stored(Key::ContentsKey), R"({ "Coins" : 12.5 })");
    EXPECT_EQ(save.GetDouble("Coins", 0), 12.5);
    save.Save();
    EXPECT_EQ(Stored(Key::ContentsKey), R"({"Coins":12.5})");
}

TEST_F(SaveStoreTest, ReadsAreStrictAboutKindsAndAReloadWidensThem) {
    // A pointer and not a reference, because after Relaunch it has to be set to the manager of the
    // next run.
    TemplateSaveGameManager* save = &Save(true);
    save->SetInt("Int", 7);
    save->SetLong("Long", 1LL << 40);
    save->SetLong("SmallLong", 9);
    save->SetDouble("Whole", 5);
    save->SetFloat("Single", 0.1f);
    save->SetBoolean("Flag", true);
    save->SetString("Text", "Grüße");
    // In the same run each value keeps the kind it was set as.
    EXPECT_EQ(save->GetLong("Int", -1), -1);
    // An int read accepts a 64-bit value that fits into 32 bits, as 9 does. The reverse does not
    // hold: the long read of "Int" above gives its fallback.
    EXPECT_EQ(save->GetInt("SmallLong", -1), 9);
    EXPECT_EQ(save->GetInt("Long", -1), -1); // does not fit
    EXPECT_EQ(save->GetDouble("Int", -1), -1);
    // Float and double count as different kinds within a run, so even this widening read gives the
    // fallback.
    EXPECT_EQ(save->GetDouble("Single", -1), -1);
    EXPECT_EQ(save->GetString("Int", "none"), "none");
    EXPECT_EQ(save->GetBoolean("Text", false), false);
    save->Save();
    const std::string contents = Stored(Key::ContentsKey);
    // The ".0" keeps a whole double real in the text. A bare 5 would be read back as an integer,
    // as happens to "Int" after the relaunch.
    EXPECT_NE(contents.find(R"("Whole":5.0)"), std::string::npos) << contents;
    EXPECT_NE(contents.find(R"("Single":0.1)"), std::string::npos) << contents;

    Relaunch();
    save = &Save(false);
    EXPECT_EQ(save->GetLong("Int", -1), 7); // now a 64-bit integer
    EXPECT_EQ(save->GetInt("Int", -1), 7);
    EXPECT_EQ(save->GetLong("Long", -1), 1LL << 40);
    EXPECT_EQ(save->GetDouble("Whole", -1), 5.0);
    EXPECT_EQ(save->GetLong("Whole", -1), -1); // 5.0 is not 5
    // The text 0.1 narrowed to a float gives exactly 0.1f again, so an exact comparison works.
    EXPECT_EQ(save->GetFloat("Single", -1), 0.1f);
    EXPECT_TRUE(save->GetBoolean("Flag", false));
    EXPECT_EQ(save->GetString("Text", ""), "Grüße");
}

TEST_F(SaveStoreTest, NotANumberKeepsThePreviousValueAndInfinitiesStayFinite) {
    TemplateSaveGameManager& save = Save(true);
    save.SetDouble("Coins", 42);
    // Setting NaN is ignored: it neither overwrites the 42 nor creates the key "Fresh".
    save.SetDouble("Coins", std::nan(""));
    save.SetDouble("Fresh", std::nan(""));
    save.SetDouble("Up", std::numeric_limits<double>::infinity());
    save.SetFloat("Down", -std::numeric_limits<float>::infinity());
    // Here the NaN is an element of a collection, so a check on single values alone would miss it.
    // The text search below covers this case.
    save.SetDictionary("Rates", std::map<std::string, double>{{"a", std::nan("")}, {"b", 1.5}});
    EXPECT_EQ(save.GetDouble("Coins", 0), 42);
    EXPECT_FALSE(save.HasKey("Fresh"));
    EXPECT_EQ(save.GetDouble("Up", 0), std::numeric_limits<double>::max());
    // lowest() is the most negative float; min() would be the smallest positive normal one.
    EXPECT_EQ(save.GetFloat("Down", 0), std::numeric_limits<float>::lowest());
    save.Save();
    const std::string contents = Stored(Key::ContentsKey);
    // JSON has no number for NaN or infinity, and writers tend to put one of these words in its
    // place.
    for (const char* never : {"null", "NaN", "Infinity"})
        EXPECT_EQ(contents.find(never), std::string::npos) << contents;
    Relaunch();
    // The largest double has to pass through the text exactly. Printed with too few digits it
    // could round up and overflow when read.
    EXPECT_EQ(Save(false).GetDouble("Up", 0), std::numeric_limits<double>::max());
}

TEST_F(SaveStoreTest, CollectionsComeBackAsTheirOwnClassAfterAReload) {
    TemplateSaveGameManager* save = &Save(true);
    save->SetHashSet("Seen", std::set<std::string>{"a", "b"});
    save->SetList("Order", std::vector<std::string>{"z", "y"});
    save->SetDictionary("Levels", std::map<std::string, std::int32_t>{{"gate", 3}});
    // 2.0 is whole, so this also checks that a double inside a dictionary does not come back as an
    // integer.
    save->SetDictionary("Rates", std::map<std::string, double>{{"gate", 2.0}});
    // A list of int has no stored class, and the call throws at once instead of leaving a value
    // that a reload could not read.
    EXPECT_THROW(save->SetList("Numbers", std::vector<int>{1}), Engine::NotSupportedError);
    save->Save();
    Relaunch();
    save = &Save(false);
    EXPECT_EQ(save->GetHashSet<std::set<std::string>>("Seen"), (std::set<std::string>{"a", "b"}));
    EXPECT_EQ(save->GetList<std::vector<std::string>>("Order"), (std::vector<std::string>{"z", "y"}));
    EXPECT_EQ((save->GetDictionary<std::map<std::string, std::int32_t>>("Levels")),
              (std::map<std::string, std::int32_t>{{"gate", 3}}));
    EXPECT_EQ((save->GetDictionary<std::map<std::string, double>>("Rates")),
              (std::map<std::string, double>{{"gate", 2.0}}));
    // Another class is not the stored one.
    EXPECT_EQ(save->GetList<std::vector<std::string>>("Seen"), std::nullopt);
    // Absent keys give the default, or an empty collection.
    EXPECT_EQ(save->GetList<std::vector<std::string>>("Missing"), std::vector<std::string>{});
}

TEST_F(SaveStoreTest, APreferenceKeyShowsUntilTheDocumentShadowsItAndDeleteRemovesBoth) {
    store->Set(Key::ContentsKey, "{}");
    // "Old" exists only as a preference beside an empty document, so the first read has to fall
    // through to the store.
    store->Set("Old", "3");
    TemplateSaveGameManager& save = Save(false);
    EXPECT_TRUE(save.HasKey("Old"));
    EXPECT_EQ(save.GetInt("Old", 0), 3);
    save.SetInt("Old", 8);
    EXPECT_EQ(save.GetInt("Old", 0), 8);
    // Both copies must go: removing only the document's 8 would let the stored 3 show again.
    save.DeleteKey("Old");
    EXPECT_FALSE(save.HasKey("Old"));
    EXPECT_FALSE(store->Has("Old"));
}

TEST_F(SaveStoreTest, DeleteAllLeavesNoDocumentTextUntilTheNextStore) {
    TemplateSaveGameManager& save = Save(true);
    save.SetInt("A", 1);
    save.DeleteAll();
    EXPECT_FALSE(store->Has(Key::ContentsKey));
    EXPECT_FALSE(save.HasKey("A"));
    // The manager still has an empty document in memory after DeleteAll, and Store writes it out
    // as "{}".
    save.Store();
    EXPECT_EQ(Stored(Key::ContentsKey), "{}");
}

TEST_F(SaveStoreTest, WhilePausedEverySetAndDeleteStoresTheWholeDocument) {
    TemplateSaveGameManager& save = Save(true);
    save.SetInt("A", 1);
    EXPECT_EQ(Stored(Key::ContentsKey), "{}"); // in the foreground it waits for a save
    // Pausing writes the waiting change, and from then on nothing waits for a save, since the
    // system may end a paused app without further notice.
    save.OnPaused(true);
    EXPECT_EQ(Stored(Key::ContentsKey), R"({"A":1})");
    save.SetInt("B", 2);
    EXPECT_EQ(Stored(Key::ContentsKey), R"({"A":1,"B":2})");
    save.DeleteKey("A");
    EXPECT_EQ(Stored(Key::ContentsKey), R"({"B":2})");
    EXPECT_FALSE(store->IsDirty()); // and on disk
}

TEST_F(SaveStoreTest, DisabledSavingWritesNothing) {
    TemplateSaveGameManager& save = Save(true);
    save.DisableSaving();
    save.SetInt("A", 1);
    save.Save();
    // The set is refused in memory too, not only on disk. The "{}" below was written by the
    // first-session start, before saving was disabled.
    EXPECT_FALSE(save.HasKey("A"));
    EXPECT_EQ(Stored(Key::ContentsKey), "{}");
}

// Every damaged text starts an empty game, keeps the text for support, and lets the cloud offer
// its copy again.
TEST_F(SaveStoreTest, ADamagedDocumentIsSetAsideBeforeAnEmptyGameReplacesIt) {
    // The brackets balance, so this text is not refused for its syntax.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    // The cases fail at different stages: text that does not parse, a root that is not an object,
    // and members or elements whose kind or class is not accepted.
    const std::vector<std::pair<const char*, std::string>> damaged{
        {"cut short", R"({"Coins":12.5,"Seen":{"$type":"HashSet<Str)"},
        {"not an object", R"([1,2,3])"},
        {"a member of no kind", R"({"Coins":[1,2]})"},
        {"elements of the wrong kind", R"({"Seen":{"$type":"HashSet<String>","$values":[1]}})"},
        {"an unknown class", R"({"Seen":{"$type":"System.Diagnostics.Process","$values":[]}})"},
        {"a class without its name", R"({"Seen":{"$values":["a"]}})"},
        {"very deep", R"({"Deep":)" + deep + "}"},
        {"not UTF-8", "{\"Name\":\"caf\xE9\"}"},
    };
    for (const auto& [what, text] : damaged) {
        SCOPED_TRACE(what);
        // The previous case's run has to end before the store is emptied and given the next text.
        Relaunch();
        store->DeleteAll();
        store->Set(Key::ContentsKey, text);
        // Set to true so that the reset is visible; without this line PlatformStored could be
        // false for lack of a value.
        Torvane::PreferencesHelper::SetBoolean(*store, Key::PlatformStoredKey, true);
        TemplateSaveGameManager& save = Save(false);
        ASSERT_NE(save.CurrentGame(), nullptr);
        EXPECT_EQ(save.CurrentGame()->Size(), 0u);
        EXPECT_FALSE(save.PlatformStored());
        save.SetInt("Fresh", 1);
        save.Save();
        EXPECT_EQ(Stored(Key::ContentsKey), R"({"Fresh":1})");
        // Checked after a relaunch, so the copy has to outlast both the save of the new game and
        // the run that made it.
        Relaunch();
        EXPECT_EQ(Stored(Key::UnreadableKey), text);
    }
}

TEST_F(SaveStoreTest, AReadableDocumentWithUnexpectedKindsStartsAndReadsFallbacks) {
    // These members have kinds that the loader accepts, so the document is kept and only the typed
    // reads miss. A null member counts as absent.
    store->Set(Key::ContentsKey,
               R"({"Coins":"many","Level":2.5,"Gone":null,"Seen":{"$type":"List<String>","$values":[]}})");
    TemplateSaveGameManager& save = Save(false);
    EXPECT_EQ(save.GetDouble("Coins", 7), 7);
    EXPECT_EQ(save.GetInt("Level", 1), 1);
    EXPECT_FALSE(save.HasKey("Gone"));
    EXPECT_EQ(save.GetHashSet<std::set<std::string>>("Seen"), std::nullopt);
    EXPECT_FALSE(store->Has(Key::UnreadableKey));
}

TEST_F(SaveStoreTest, ALegacyKeyListMovesOldEntriesIntoANewDocumentOnce) {
    // The two lists pair up by position: Coins is a Double, the pattern covers two Int keys, and
    // Rates and Broken are both dictionaries.
    WriteContent("SaveGame/Data.yaml", "class: TemplateSaveGameManagerData\n"
                                       "complete: true\n"
                                       "keyList: [Coins, \"Level[1-2]\", Name, Rates, Broken]\n"
                                       "valueList: [Double, Int, String, Dictionary, Dictionary]\n");
    Torvane::PreferencesHelper::SetDouble(*store, "Coins", 12.5);
    store->Set("Level2", "4");
    store->Set("Name", "Base");
    store->Set("Rates", R"({"gate":1.5})");
    store->Set("Broken", "{not json");
    store->Set("Unlisted", "1");
    TemplateSaveGameManager& save = Save(false);
    ASSERT_NE(save.CurrentGame(), nullptr);
    EXPECT_EQ(save.GetDouble("Coins", 0), 12.5);
    EXPECT_EQ(save.GetInt("Level2", 0), 4);
    // The pattern names Level1, but the store has no such entry, so no key with a default value is
    // made up for it.
    EXPECT_FALSE(save.HasKey("Level1"));
    EXPECT_EQ(save.GetString("Name", ""), "Base");
    EXPECT_EQ((save.GetDictionary<std::map<std::string, double>>("Rates")),
              (std::map<std::string, double>{{"gate", 1.5}}));
    for (const char* moved : {"Coins", "Level2", "Name", "Rates"})
        EXPECT_FALSE(store->Has(moved)) << moved;
    EXPECT_TRUE(store->Has("Broken")); // unreadable: neither copied nor deleted
    EXPECT_TRUE(store->Has("Unlisted"));
    // The document is already stored without a call to Save. It has to be, because the moved
    // entries are gone from the store.
    EXPECT_NE(Stored(Key::ContentsKey).find("Coins"), std::string::npos);
}

TEST_F(SaveStoreTest, AnIncompleteLegacyListLeavesTheGameOnThePreferenceStore) {
    // The list is otherwise valid, with one key and one type, so "complete: false" alone stops the
    // move.
    WriteContent(
        "SaveGame/Data.yaml",
        "class: TemplateSaveGameManagerData\ncomplete: false\nkeyList: [Coins]\nvalueList: [Double]\n");
    store->Set("Coins", "3");
    TemplateSaveGameManager& save = Save(false);
    EXPECT_EQ(save.CurrentGame(), nullptr);
    EXPECT_TRUE(store->Has("Coins"));
    EXPECT_FALSE(store->Has(Key::ContentsKey));
}

TEST_F(SaveStoreTest, TheManagerOutlivesATakeOverAndUsesItsNewInitialiser) {
    TemplateTest::HostInitialiser& first = Start(true);
    auto* save = first.GetManager<TemplateSaveGameManager>();
    save->SetInt("Kept", 1);
    // There is no Relaunch in between, so the running manager is taken over. "Kept" was never
    // saved, which shows that the memory contents survive, and GetInitialiser must not go on
    // returning the first initialiser.
    TemplateTest::HostInitialiser& second = Start(false);
    EXPECT_EQ(second.GetManager<TemplateSaveGameManager>(), save);
    EXPECT_EQ(save->GetInitialiser(), &second);
    EXPECT_EQ(save->GetInt("Kept", 0), 1);
}

TEST_F(SaveStoreTest, AdvancedDeleteRemovesTheKeysAPatternMatches) {
    TemplateSaveGameManager& save = Save(true);
    for (const char* key : {"Level1", "Level2", "Level3", "Other"})
        save.SetInt(key, 1);
    // The range includes both ends, so Level1 and Level2 go and Level3 stays.
    save.AdvancedDelete("Level[1-2]");
    EXPECT_EQ(save.AdvancedKeys(), (std::vector<std::string>{"Level3", "Other"}));
}

} // namespace
