/*
 * Drives a SaveGameManager component on a scene object and checks what its getters and setters
 * leave in the preference store. Most checks go through the component alone; where the stored text
 * matters, the tests read or damage it through the fixture's `preferences`. The last test saves,
 * swaps in a reopened store and reads everything again. A small subclass exists only to raise the
 * replacement events.
 */
#include "data/save/SaveGameManager.h"

#include "../DataTestApp.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"

#include <map>
#include <set>

namespace Torvane {

/// A store that replaces its saved game, as the template's store does.
class ReplacingSave final : public SaveGameManager {
    VANTREL_TYPE(ReplacingSave, SaveGameManager)
public:
    // Replaces nothing: it makes just the two announcements, in the order that handlers rely on.
    void Replace() {
        WillReplaceSaveGame();
        HasReplacedSaveGame();
    }
};

} // namespace Torvane

VANTREL_REGISTER(Torvane::ReplacingSave)

namespace Torvane {
namespace {

class SaveGameManagerTest : public DataTest::AppTest {
protected:
    // Made after the AppTest base is constructed, so the application is there to hold the object.
    // The fixture keeps only a reference.
    SaveGameManager& save = Engine::SceneObject::Create("Save").AddComponent<SaveGameManager>();
};

TEST_F(SaveGameManagerTest, AnEmptyStoreAnswersDefaultsAndGetOrSetStores) {
    // A plain get must not store its default, or the nullable get on the next line would find 7.
    EXPECT_EQ(save.GetInt("n", 7), 7);
    EXPECT_EQ(save.GetNullableInt("n"), std::nullopt);
    EXPECT_EQ(save.GetOrSetInt("n", 7), 7);
    EXPECT_TRUE(save.HasKey("n"));
    EXPECT_EQ(save.GetInt("n", 0), 7);
    // The key now exists, so the new default 9 is ignored.
    EXPECT_EQ(save.GetOrSetInt("n", 9), 7);
    EXPECT_EQ(save.GetNullableInt("n"), 7);
    save.SetNullableDouble("d", 0.25);
    EXPECT_EQ(save.GetNullableDouble("d"), 0.25);
    // Setting no value removes the key instead of storing an empty one.
    save.SetNullableDouble("d", std::nullopt);
    EXPECT_FALSE(save.HasKey("d"));
    EXPECT_EQ(save.GetOrSetString("s", "first"), "first");
    EXPECT_EQ(save.GetOrSetString("s", "second"), "first");
}

TEST_F(SaveGameManagerTest, DisabledSavingWritesNothingButStillReadsAndDeletes) {
    save.SetInt("kept", 1);
    save.DisableSaving();
    // The caller still gets the default 7, but nothing is stored under the key.
    EXPECT_EQ(save.GetOrSetInt("n", 7), 7);
    EXPECT_FALSE(save.HasKey("n"));
    // Setting no value counts as a write, so it is suppressed as well and the key stays. Only
    // DeleteKey below removes it.
    save.SetNullableInt("kept", std::nullopt);
    EXPECT_TRUE(save.HasKey("kept"));
    // All the setters aim at one key, so a single check afterwards covers them: if one had
    // written, "w" would be there.
    for (const auto& write : std::vector<std::function<void()>>{
             [&] { save.SetBoolean("w", true); }, [&] { save.SetString("w", "x"); },
             [&] { save.SetFloat("w", 1); }, [&] { save.SetDouble("w", 1); }, [&] { save.SetLong("w", 1); },
             [&] { save.SetList("w", std::vector<int>{1}); }})
        write();
    EXPECT_FALSE(save.HasKey("w"));
    EXPECT_EQ(save.GetInt("kept", 0), 1);
    save.DeleteKey("kept");
    EXPECT_FALSE(save.HasKey("kept"));
}

TEST_F(SaveGameManagerTest, CollectionsReadBackAndDamagedOnesReadAsNone) {
    const std::map<std::string, double> rates{{"gate", 1.5}};
    save.SetDictionary("rates", rates);
    using Rates = std::map<std::string, double>;
    EXPECT_EQ(save.GetDictionary<Rates>("rates"), rates);
    save.SetHashSet("seen", std::set<std::string>{"b", "a"});
    // A std::set runs in sorted order, so the text is the same whatever order the values were
    // added in.
    EXPECT_EQ(preferences->Get("seen"), R"(["a","b"])");
    using Names = std::vector<std::string>;
    EXPECT_EQ(save.GetList<Names>("absent"), Names{});
    // The first call stores its default, so the second gets "x" and not "y".
    EXPECT_EQ(save.GetOrSetList("list", Names{"x"}), Names{"x"});
    EXPECT_EQ(save.GetOrSetList("list", Names{"y"}), Names{"x"});
    // Cuts off the closing bracket behind the component's back. The read gives no value, unlike
    // the empty list for an absent key.
    preferences->Set("list", R"(["a")");
    EXPECT_EQ(save.GetList<Names>("list"), std::nullopt);
    preferences->Set("list", R"({"a":1})"); // JSON, but not a list
    EXPECT_EQ(save.GetList<Names>("list"), std::nullopt);
}

TEST_F(SaveGameManagerTest, LegacyKeysOnlySupplyTheDefault) {
    save.SetInt("old", 5);
    // "new" is absent, so the 5 under "old" wins over the default 1; from the next write on, "new"
    // decides.
    EXPECT_EQ(save.GetIntLegacy("new", "old", 1), 5);
    save.SetInt("new", 6);
    EXPECT_EQ(save.GetIntLegacy("new", "old", 1), 6);
    EXPECT_EQ(save.GetIntLegacy("a", "b", 1), 1);
    // The old value was stored as an integer and is read here as its text.
    EXPECT_EQ(save.GetStringLegacy("a", "old", "d"), "5");
}

TEST_F(SaveGameManagerTest, VersionNumbersAreDottedTextAndUnreadableOnesGiveTheDefault) {
    // Without a stored value or a default the version is "0".
    EXPECT_EQ(save.GetVersionNumber("v").ToString(), "0");
    save.SetVersionNumber("v", VersionNumber("1.2.30"));
    EXPECT_EQ(save.GetString("v", ""), "1.2.30");
    EXPECT_EQ(save.GetVersionNumber("v").ToString(), "1.2.30");
    // One part that is not a number spoils the whole text: the result is the default, not a
    // version of 1.
    save.SetString("v", "1.x");
    EXPECT_EQ(save.GetVersionNumber("v", VersionNumber("4")).ToString(), "4");
    EXPECT_EQ(save.GetVersionNumber("v").ToString(), "0");
}

TEST_F(SaveGameManagerTest, ReplacementEventsReachTheirHandlers) {
    auto& replacing = Engine::SceneObject::Create("Replacing").AddComponent<ReplacingSave>();
    std::vector<std::string> heard;
    replacing.SaveGameWillBeReplaced.Add([&] { heard.push_back("will"); });
    replacing.SaveGameHasBeenReplaced.Add([&] { heard.push_back("has"); });
    // Both handlers have to be added before this, as the events are raised during the call.
    replacing.Replace();
    EXPECT_EQ(heard, (std::vector<std::string>{"will", "has"}));
}

TEST_F(SaveGameManagerTest, SavedValuesAreThereAfterARestart) {
    save.SetBoolean("b", true);
    save.SetDouble("d", 0.1);
    // This is one past 2 to the 53rd in size, the first integer a double cannot hold, so a detour
    // through a double would show.
    save.SetLong("l", -9007199254740993);
    save.SetFloat("f", 2.5f);
    save.SetString("s", "Grüße");
    save.SetDictionary("m", std::map<std::string, int>{{"x", 3}});
    // Has to come before the store is swapped, since the reads below are about what was saved.
    save.Save();

    // The component stays the same; only the store registered with the services is exchanged.
    app.GetServices().Set(ReopenedStore());
    EXPECT_TRUE(save.GetBoolean("b", false));
    // Exact equality holds only if the stored text keeps every digit the double needs.
    EXPECT_EQ(save.GetDouble("d", 0), 0.1);
    EXPECT_EQ(save.GetLong("l", 0), -9007199254740993);
    EXPECT_EQ(save.GetFloat("f", 0), 2.5f);
    EXPECT_EQ(save.GetString("s", ""), "Grüße");
    EXPECT_EQ((save.GetDictionary<std::map<std::string, int>>("m")), (std::map<std::string, int>{{"x", 3}}));
}

} // namespace
} // namespace Torvane
