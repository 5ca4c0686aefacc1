/*
 * Drives BaseDataManager through a derived class that makes its loaders and getters public, and
 * checks when loaded storages become visible and which one answers. The fixture writes sheets,
 * assets and templates, rescans, and starts an application with the manager in it. Loads finish
 * later than the call that asks for them, so the tests run frames until a storage arrives or a
 * load phase ends. One test follows the meta data through loading, lookup and shutdown, the other
 * the choice between two translation tables.
 */
#include "data/rows/BaseDataManager.h"

#include "core/scenes/SceneManager.h"
#include "data/rows/RowsTestApp.h"
#include "engine/object/Transform.h"
#include "engine/types/Register.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace ManagerRowsTest {

class TuningRow : public Torvane::MetaDataStorageNode {
    VANTREL_TYPE(TuningRow, Torvane::MetaDataStorageNode)
public:
    [[nodiscard]] std::string GetDisplayName(int,
                                             const std::vector<Torvane::DataStorageNode*>&) const override {
        return value;
    }
    std::string value;

private:
    // The name given here matches the column heading of the CSV sheets, which is how the cell text
    // reaches value.
    static void Describe(Engine::TypeBuilder<TuningRow>& type) { type.Field("value", &TuningRow::value); }
};

// No sheet of this type is written, so asking for it shows the error for a type that is in none of
// the storages.
class ShopRow : public Torvane::ApplicationDataStorageNode {
    VANTREL_TYPE(ShopRow, Torvane::ApplicationDataStorageNode)
public:
    [[nodiscard]] std::string GetDisplayName(int,
                                             const std::vector<Torvane::DataStorageNode*>&) const override {
        return "shop";
    }
};

class TextRow : public Torvane::LocalisationDataStorageNode {
    VANTREL_TYPE(TextRow, Torvane::LocalisationDataStorageNode)
};

/// The game's data manager, as far as a test needs one.
class TestDataManager final : public Torvane::BaseDataManager {
    VANTREL_TYPE(TestDataManager, Torvane::BaseDataManager)
public:
    // Does nothing and does not call the function it is given.
    void LoadRemoteData(std::function<void()>) override {}
    using BaseDataManager::GetApplicationDataStorage;
    using BaseDataManager::GetAssetManager;
    using BaseDataManager::GetMetaDataStorage;
    using BaseDataManager::LoadApplicationDataStorage;
    using BaseDataManager::LoadLocalisationStorage;
    using BaseDataManager::LoadLocalLocalisationStorage;
    using BaseDataManager::LoadMetaDataStorage;
    using BaseDataManager::LocalLocalisationStorage;
    using BaseDataManager::MainLocalisationStorage;
};

} // namespace ManagerRowsTest

VANTREL_REGISTER(ManagerRowsTest::TuningRow)
VANTREL_REGISTER(ManagerRowsTest::ShopRow)
VANTREL_REGISTER(ManagerRowsTest::TextRow)
VANTREL_REGISTER(ManagerRowsTest::TestDataManager)

namespace {

using ManagerRowsTest::TestDataManager;
using ManagerRowsTest::TuningRow;

class BaseDataManagerTest : public DataTest::ContentTest {
protected:
    BaseDataManagerTest() {
        // Each name gets a chain of three files, the template naming the asset and the asset
        // naming the sheet. The only row holds that same name, so a row read later tells which
        // storage it came from.
        for (const char* name : {"first", "second"}) {
            Write(std::string("tables/") + name + ".csv", std::string("value\n") + name + "\n");
            Write(std::string("data/") + name + ".yaml",
                  std::string("class: MetaDataStorageAsset\nsheets: {TuningRow: tables/") + name + "}\n");
            Write(std::string("templates/") + name + ".yaml",
                  std::string("components:\n  MetaDataStorage: { asset: data/") + name + " }\n");
        }
        // Both sheets use the key hello, but the file name becomes part of the full key, giving
        // loc_game_hello and loc_local_hello.
        Write("texts/game.csv", "Key,en-us\nhello,Hello from the game\n");
        Write("texts/local.csv", "Key,en-us\nhello,Hello from the device\n");
        for (const char* name : {"game", "local"}) {
            Write(std::string("data/") + name + "_texts.yaml",
                  std::string("class: LocalisationDataStorageAsset\nsheets: {TextRow: texts/") + name +
                      "}\n");
            Write(std::string("templates/") + name + "_texts.yaml",
                  std::string("components:\n  LocalisationDataStorage: { asset: data/") + name +
                      "_texts }\n");
        }
        Rescan();
        // The managers are started only after the rescan, so the templates can be found as soon as
        // a test asks for them.
        manager = Start([](DataTest::TestInitialiser& i) {
                      i.AcquireManager<Torvane::SceneManager>(); // as every scene initialiser does first
                      i.AcquireManager<TestDataManager>();
                  }).GetManager<TestDataManager>();
    }

    TestDataManager* manager = nullptr;
};

// Returns the message so that a test can compare the whole text, or "no error" if the call went
// through. An exception of another type is not caught here and fails the test.
std::string ArgumentFailure(const std::function<void()>& call) {
    try {
        call();
    } catch (const Engine::ArgumentError& error) {
        return error.what();
    }
    return "no error";
}

} // namespace

TEST_F(BaseDataManagerTest, StoragesArriveUnderTheirParentHandleAndRowsComeFromTheFirstAskedFor) {
    // Asked for while the phase is under way, as a scene's managers are, so that the phase has
    // nothing else to wait for.
    bool finalised = false;
    std::size_t rowsWhenFinalised = 0;
    // Declared ahead of the call because the start function captures it by reference. That
    // function reads the handle when it runs, which has to be after the assignment below.
    std::shared_ptr<Torvane::IAssetHandle> phase;
    phase = manager->GetAssetManager()->CreateAssetLoadGroup(
        Torvane::DefaultAsynchronousOperation([&] {
            manager->LoadMetaDataStorage(phase.get(), "templates/first");
            // No such template was written. Its failure must neither hold up the end of the phase
            // nor stop the load that follows.
            manager->LoadMetaDataStorage(phase.get(), "templates/missing");
            manager->LoadMetaDataStorage(phase.get(), "templates/second");
            EXPECT_THROW(manager->LoadMetaDataStorage(phase.get(), "templates/first"),
                         Engine::DuplicateKeyError)
                << "a name on its way counts as loaded";
            EXPECT_THROW((void)manager->GetMetaDataStorage<TuningRow>(), Engine::ArgumentError)
                << "no rows before the copies arrive";
        }),
        nullptr, [&] {
            finalised = true;
            // Counted inside the function that ends the phase; a count taken afterwards would also
            // pass if the storages arrived too late.
            rowsWhenFinalised = manager->GetMetaDataStorage<TuningRow>().size();
        });

    ASSERT_TRUE(RunUntil([&] { return finalised; }));
    EXPECT_EQ(rowsWhenFinalised, 1u) << "the phase ends only once the storages are kept";
    const std::vector<TuningRow*> rows = manager->GetMetaDataStorage<TuningRow>();
    // Two storages hold a TuningRow each, but the rows are not merged: the storage asked for first
    // answers alone.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->value, "first");
    std::vector<Torvane::MetaDataStorage*> copies;
    for (const Engine::Transform* child : manager->GetTransform().Children())
        copies.push_back(child->GetSceneObject().GetComponent<Torvane::MetaDataStorage>());
    // Three names were asked for, and the one that failed left no child behind.
    ASSERT_EQ(copies.size(), 2u) << "the copies lie under the manager";
    for (const Torvane::MetaDataStorage* loaded :
         {Content().Load<Torvane::MetaDataStorage>("templates/first"),
          Content().Load<Torvane::MetaDataStorage>("templates/second")})
        EXPECT_EQ(std::ranges::count(copies, loaded), 0) << "copies, not the loaded templates";
    // The message gives the type's name without its namespace, and its wording differs between
    // meta data and application data.
    EXPECT_EQ(ArgumentFailure([&] { (void)manager->GetMetaDataStorage<ManagerRowsTest::ShopRow>(); }),
              "The data type you are looking for was not found in any of the meta data sheets: ShopRow");
    EXPECT_EQ(
        ArgumentFailure([&] { (void)manager->GetSingleApplicationDataStorage<ManagerRowsTest::ShopRow>(); }),
        "The data type you are looking for was not found in any of the application data sheets: ShopRow");
    // A loaded name stays taken after its phase has ended. Passing nullptr asks for a load outside
    // any phase.
    EXPECT_THROW(manager->LoadMetaDataStorage(nullptr, "templates/second"), Engine::DuplicateKeyError);
    EXPECT_NO_THROW(manager->LoadMetaDataStorage(nullptr, "templates/missing"))
        << "a failed load kept nothing, so the name may be asked for again";
    (void)TakeErrors();

    // A Ref turns false once its object is destroyed, which a plain pointer could not show.
    const Engine::Ref<Torvane::MetaDataStorage> kept(copies.front());
    manager->OnShutdown();
    // The copies are looked at only after one more frame, so the shutdown need not destroy them on
    // the spot.
    Frame();
    EXPECT_FALSE(kept);
}

TEST_F(BaseDataManagerTest, TranslationUsesTheLocalTableOnlyWithoutAMainOne) {
    // With no table at all the key comes back unchanged, and no exception is thrown.
    EXPECT_EQ(manager->Translate("loc_local_hello"), "loc_local_hello") << "no table yet";
    manager->LoadLocalLocalisationStorage(nullptr, "templates/local_texts");
    // The table has to arrive first, since the next line calls SetLanguage through the pointer. A
    // table without a language refuses to translate.
    ASSERT_TRUE(RunUntil([&] { return manager->LocalLocalisationStorage() != nullptr; }));
    manager->LocalLocalisationStorage()->SetLanguage("en-us");
    EXPECT_EQ(manager->Translate("loc_local_hello"), "Hello from the device");
    manager->LoadLocalisationStorage(nullptr, "templates/game_texts");
    ASSERT_TRUE(RunUntil([&] { return manager->MainLocalisationStorage() != nullptr; }));
    // The sheet has no French column, so the text is found by falling back from fr-fr through fr
    // to en-us.
    manager->MainLocalisationStorage()->SetLanguage("fr-fr");
    EXPECT_EQ(manager->Translate("loc_game_hello"), "Hello from the game");
    // The main table does not know this key and returns it as it is, although the local table
    // still holds a text for it.
    EXPECT_EQ(manager->Translate("loc_local_hello"), "loc_local_hello")
        << "the local table is not asked any more";
}
