/*
 * Turns small CSV sheets into typed rows through a YAML asset and checks how those rows are found
 * by class, counted, edited, unloaded and refused. The row classes are registered first, and the
 * asset's `sheets` map names them as its keys. The fixture writes sheets, asset and template,
 * rescans, and only then loads. Two tests use no files: they fill an asset's entry list in code
 * and call its serialisation hooks themselves.
 */
#include "data/rows/DataStorage.h"

#include "data/rows/DataStorageAsset.h"
#include "data/rows/RowsTestApp.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"

#include <gmock/gmock.h>

namespace RowsTest {

/// An upgrade level as a tuning sheet holds it.
class UpgradeRow : public Torvane::MetaDataStorageNode {
    VANTREL_TYPE(UpgradeRow, Torvane::MetaDataStorageNode)
public:
    [[nodiscard]] std::string GetDisplayName(int,
                                             const std::vector<Torvane::DataStorageNode*>&) const override {
        return id;
    }
    std::string id;
    int level = 0;
    // Starts at -1 rather than 0, so a cell left empty can be told from a cost of 0.
    double cost = -1;

private:
    // Binds column names to members. The header "Id,LEVEL,cost" in the upgrades sheet still
    // reaches these three fields, so letter case does not count.
    static void Describe(Engine::TypeBuilder<UpgradeRow>& type) {
        type.Field("id", &UpgradeRow::id).Field("level", &UpgradeRow::level).Field("cost", &UpgradeRow::cost);
    }
};

// Has no fields of its own: its sheet fills the inherited id, level and cost. It is there to tell
// lookups that include subclasses from exact-class ones.
class PremiumUpgradeRow : public UpgradeRow {
    VANTREL_TYPE(PremiumUpgradeRow, UpgradeRow)
};

// The class with exactly one row in the tuning, which lets a single-row query succeed.
class WorldRow : public Torvane::MetaDataStorageNode {
    VANTREL_TYPE(WorldRow, Torvane::MetaDataStorageNode)
public:
    [[nodiscard]] std::string GetDisplayName(int,
                                             const std::vector<Torvane::DataStorageNode*>&) const override {
        return name;
    }
    std::string name;

private:
    static void Describe(Engine::TypeBuilder<WorldRow>& type) { type.Field("name", &WorldRow::name); }
};

// Derives from the application node instead of the meta one, so a MetaDataStorageAsset refuses it
// as a sheet's row class. No test stores a row of it, which also makes it the class with a count
// of zero.
class SettingRow : public Torvane::ApplicationDataStorageNode {
    VANTREL_TYPE(SettingRow, Torvane::ApplicationDataStorageNode)
public:
    [[nodiscard]] std::string GetDisplayName(int,
                                             const std::vector<Torvane::DataStorageNode*>&) const override {
        return "setting";
    }
};

} // namespace RowsTest

VANTREL_REGISTER(RowsTest::UpgradeRow)
VANTREL_REGISTER(RowsTest::PremiumUpgradeRow)
VANTREL_REGISTER(RowsTest::WorldRow)
VANTREL_REGISTER(RowsTest::SettingRow)

namespace {

using RowsTest::PremiumUpgradeRow;
using RowsTest::UpgradeRow;
using RowsTest::WorldRow;
using Torvane::DataStorageAsset;
using Torvane::MetaDataStorageAsset;

std::vector<std::string> Ids(const std::vector<UpgradeRow*>& rows) {
    std::vector<std::string> ids;
    for (const UpgradeRow* row : rows)
        ids.push_back(row->id);
    return ids;
}

class DataStorageTest : public DataTest::ContentTest {
protected:
    /// Upgrades, premium upgrades and worlds in three sheets of one asset, with a template that carries it.
    void WriteTuning() {
        // The second row ends in a comma, so its cost cell is empty.
        Write("tables/upgrades.csv", "Id,LEVEL,cost\nspeed,1,10.5\nspeed,2,\n");
        Write("tables/premium.csv", "id,level,cost\ngems,1,3\n");
        // Ends its lines with CR LF; the name must still come out as "Coast" with no carriage
        // return.
        Write("tables/worlds.csv", "Name\r\nCoast\r\n");
        // Sheets are named without ".csv", and their order here is the order of the keys and rows
        // that the tests expect.
        Write("data/tuning.yaml", "class: MetaDataStorageAsset\n"
                                  "sheets:\n"
                                  "  UpgradeRow: tables/upgrades\n"
                                  "  PremiumUpgradeRow: tables/premium\n"
                                  "  WorldRow: tables/worlds\n");
        Write("templates/Tuning.yaml",
              "components:\n  MetaDataStorage: { asset: data/tuning, assetHash: abc }\n");
        Rescan();
    }

    MetaDataStorageAsset& LoadTuning() {
        WriteTuning();
        auto* asset = Content().Load<MetaDataStorageAsset>("data/tuning");
        EXPECT_NE(asset, nullptr);
        return *asset;
    }

    /// Rows made in code under one row-class name each.
    DataStorageAsset::Entry Entry(const std::string& key, std::vector<std::string> ids) {
        // With no `ids` this stays a key without rows, the case that the skipping test needs. The
        // key is free text and need not match the class of the rows.
        DataStorageAsset::Entry entry{key, {}};
        for (const std::string& id : ids) {
            auto& row = Engine::DataAsset::Create<UpgradeRow>();
            row.id = id;
            entry.value.emplace_back(&row);
        }
        return entry;
    }
};

} // namespace

TEST_F(DataStorageTest, SheetColumnsAreTheRowClassFieldsAndRowsComeInSheetOrder) {
    MetaDataStorageAsset& asset = LoadTuning();
    EXPECT_EQ(asset.MapKeys(), (std::vector<std::string>{"UpgradeRow", "PremiumUpgradeRow", "WorldRow"}));
    const std::vector<UpgradeRow*> upgrades = asset.GetDataStorage<UpgradeRow>();
    ASSERT_EQ(upgrades.size(), 3u);
    // Asking for the base class also brings in the subclass's entry, placed after the base rows
    // because its sheet is listed later.
    EXPECT_EQ(Ids(upgrades), (std::vector<std::string>{"speed", "speed", "gems"}));
    EXPECT_EQ(upgrades[0]->level, 1);
    EXPECT_EQ(upgrades[0]->cost, 10.5);
    EXPECT_EQ(upgrades[1]->cost, -1) << "an empty cell keeps the field's default";
    // A loaded row knows the asset it belongs to and the key it was stored under.
    EXPECT_EQ(upgrades[0]->Asset(), &asset);
    EXPECT_EQ(upgrades[0]->StorageIdentifier(), "UpgradeRow");
    EXPECT_NE(dynamic_cast<PremiumUpgradeRow*>(upgrades[2]), nullptr);
    // The exact-class lookup leaves the subclass's entry out.
    EXPECT_EQ(asset.GetSpecificDataStorage<UpgradeRow>().size(), 2u);
    // 2 upgrades, 1 premium upgrade and 1 world make 4.
    EXPECT_EQ(asset.GetDataStorage().size(), 4u);
}

TEST_F(DataStorageTest, TheComponentAnswersByClassAndCountsForSingleRows) {
    WriteTuning();
    auto* storage = Content().Load<Torvane::MetaDataStorage>("templates/Tuning");
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(storage->Hash(), "abc");
    // Loading the asset by its own path must give the one that the template's component refers to.
    EXPECT_TRUE(storage->IsOwner(*Content().Load<MetaDataStorageAsset>("data/tuning")));
    EXPECT_EQ(storage->GetSingleDataStorage<WorldRow>().name, "Coast");
    EXPECT_EQ(storage->GetSingleDataStorage<PremiumUpgradeRow>().id, "gems");
    EXPECT_TRUE(storage->HasDataStorage<UpgradeRow>());
    EXPECT_FALSE(storage->HasDataStorage<RowsTest::SettingRow>());
    // Returns the message of the expected error, or "no error" when the query succeeds, so a
    // missing throw shows up as a plain text mismatch. Other exception types pass through and fail
    // the test.
    const auto countFailure = [&](auto query) {
        try {
            query();
        } catch (const Engine::InvalidOperationError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    // The count is 3 because the premium row is an UpgradeRow too: two "speed" rows and "gems".
    EXPECT_EQ(countFailure([&] { (void)storage->GetSingleDataStorage<UpgradeRow>(); }),
              "There must be exactly 1: UpgradeRow data entry (currently 3)");
    EXPECT_EQ(countFailure([&] { (void)storage->GetSingleDataStorage<RowsTest::SettingRow>(); }),
              "There must be exactly 1: SettingRow data entry (currently 0)");
}

TEST_F(DataStorageTest, QueryResultsAreNewListsButTheExactClassListIsTheStoredOne) {
    MetaDataStorageAsset& asset = LoadTuning();
    std::vector<UpgradeRow*> copy = asset.GetDataStorage<UpgradeRow>();
    copy.clear();
    EXPECT_EQ(asset.GetDataStorage<UpgradeRow>().size(), 3u);
    // This edits the asset's own list: the level 2 "speed" row goes, and the wider query then
    // finds 2 rows instead of 3.
    asset.GetSpecificDataStorage<UpgradeRow>().pop_back();
    EXPECT_EQ(asset.GetDataStorage<UpgradeRow>().size(), 2u);
    // For a class without an entry the list handed out is not kept, so the null added here is gone
    // at the next call and no entry springs up.
    asset.GetSpecificDataStorage<RowsTest::SettingRow>().emplace_back(nullptr);
    EXPECT_TRUE(asset.GetSpecificDataStorage<RowsTest::SettingRow>().empty());
}

TEST_F(DataStorageTest, EmptyEntriesAreSkippedOnLoadAndOnSave) {
    auto& asset = Engine::DataAsset::Create<DataStorageAsset>();
    // The entry list is the serialised form. OnAfterDeserialize turns it into the keyed rows that
    // the queries read.
    asset.MapEntryList() = {Entry("A", {"a1", "a2"}), Entry("B", {}), Entry("C", {"c1"})};
    asset.OnAfterDeserialize();
    EXPECT_EQ(asset.MapKeys(), (std::vector<std::string>{"A", "C"}));
    std::vector<std::string> all;
    // The static_cast holds because Entry() makes nothing but UpgradeRow objects.
    for (Torvane::DataStorageNode* row : asset.GetDataStorage())
        all.push_back(static_cast<UpgradeRow*>(row)->id);
    EXPECT_EQ(all, (std::vector<std::string>{"a1", "a2", "c1"}));
    // Emptying the list first shows that OnBeforeSerialize rebuilds it from the stored rows. B was
    // dropped on load, so A and C come back and C sits at index 1.
    asset.MapEntryList().clear();
    asset.OnBeforeSerialize();
    ASSERT_EQ(asset.MapEntryList().size(), 2u);
    EXPECT_EQ(asset.MapEntryList()[1].key, "C");
}

TEST_F(DataStorageTest, ARowClassEnteredTwiceFailsAndConversionsFailOnTheFirstStranger) {
    auto& asset = Engine::DataAsset::Create<DataStorageAsset>();
    asset.MapEntryList() = {Entry("A", {"a1"}), Entry("A", {"a2"})};
    EXPECT_THROW(asset.OnAfterDeserialize(), Engine::DuplicateKeyError);
    // The same asset takes a new list after the failed attempt and ends up with just the one row.
    asset.MapEntryList() = {Entry("A", {"a1"})};
    asset.OnAfterDeserialize();
    EXPECT_EQ(asset.GetDataStorageList<UpgradeRow>().size(), 1u);
    // The stored row is a plain UpgradeRow. This conversion throws on it, where the class queries
    // pass over rows of other classes.
    EXPECT_THROW((void)asset.GetDataStorageList<PremiumUpgradeRow>(), Engine::InvalidOperationError);
}

TEST_F(DataStorageTest, UnloadDestroysTheRowsAndTheAssetButTheMapStays) {
    MetaDataStorageAsset& asset = LoadTuning();
    // These references turn false once their objects are destroyed, which is how the test sees the
    // end of both. `asset` itself must not be touched after that point.
    const Engine::Ref<UpgradeRow> row(asset.GetDataStorage<UpgradeRow>().front());
    const Engine::Ref<MetaDataStorageAsset> held(&asset);
    asset.Unload();
    EXPECT_FALSE(asset.HasOriginalNodeAssetList());
    // Destruction is checked only after a frame, while the cleared node list already shows right
    // after Unload().
    Frame();
    EXPECT_FALSE(row);
    EXPECT_FALSE(held);
}

TEST_F(DataStorageTest, BadSheetsAreReportedWithFileLineAndName) {
    struct Case {
        std::string sheet;
        std::string rowClass;
        std::string expected;
    };
    // Positions are file:line:column, counted from 1. In "speed,red" the value starts at column 7,
    // so even an unknown column is reported at its first value and not at the header. The file
    // names in `expected` contain the case's index, so a case that moves needs its number changed.
    const std::vector<Case> cases = {
        {"id,colour\nspeed,red\n", "UpgradeRow", "bad0.csv:2:7: column 'colour': UpgradeRow has no field"},
        {"id,level\nspeed,high\n", "UpgradeRow", "bad1.csv:2:7"},
        {"id\nspeed\n", "Unknown", "there is no row class 'Unknown'"},
        {"id\nspeed\n", "SettingRow", "'SettingRow' is not a concrete row class of MetaDataStorageNode"},
        {"", "UpgradeRow", "there is no sheet 'tables/bad4'"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string sheet = "tables/bad" + std::to_string(i);
        // An empty sheet text stands for a sheet that does not exist: no file is written, and the
        // asset points at nothing.
        if (!cases[i].sheet.empty())
            Write(sheet + ".csv", cases[i].sheet);
        Write("data/bad" + std::to_string(i) + ".yaml",
              "class: MetaDataStorageAsset\nsheets:\n  " + cases[i].rowClass + ": " + sheet + "\n");
    }
    // One rescan serves all the cases, so every file has to be written before it.
    Rescan();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        auto* asset = Content().Load<MetaDataStorageAsset>("data/bad" + std::to_string(i));
        // The asset itself still loads when its sheet is bad; it merely has no rows.
        ASSERT_NE(asset, nullptr);
        EXPECT_TRUE(asset->GetDataStorage().empty()) << "a sheet loads whole or not at all";
        // Taking the errors also clears them, so each case sees only its own, and there must be
        // exactly one.
        const std::vector<std::string> errors = TakeErrors();
        ASSERT_EQ(errors.size(), 1u) << cases[i].expected;
        EXPECT_THAT(errors[0], ::testing::HasSubstr(cases[i].expected));
    }
}
