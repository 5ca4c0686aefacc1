#include "data/rows/BaseDataManager.h"

#include "core/scenes/SceneManager.h"
#include "data/rows/RowsTestApp.h"
#include "engine/types/Register.h"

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
    static void Describe(Engine::TypeBuilder<TuningRow>& type) { type.Field("value", &TuningRow::value); }
};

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
    void LoadRemoteData(std::function<void()>) override {}
    using BaseDataManager::GetApplicationDataStorage;
    using BaseDataManager::GetMetaDataStorage;
    using BaseDataManager::LoadApplicationDataStorage;
    using BaseDataManager::LoadLocalisationStorage;
    using BaseDataManager::LoadLocalLocalisationStorage;
    using BaseDataManager::LoadMetaDataStorage;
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
        for (const char* name : {"first", "second"}) {
            Write(std::string("tables/") + name + ".csv", std::string("value\n") + name + "\n");
            Write(std::string("data/") + name + ".yaml",
                  std::string("class: MetaDataStorageAsset\nsheets: {TuningRow: tables/") + name + "}\n");
            Write(std::string("templates/") + name + ".yaml",
                  std::string("components:\n  MetaDataStorage: { asset: data/") + name + " }\n");
        }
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
        manager = Start([](DataTest::TestInitialiser& i) {
                      i.AcquireManager<Torvane::SceneManager>(); // as every scene initialiser does first
                      i.AcquireManager<TestDataManager>();
                  }).GetManager<TestDataManager>();
    }

    TestDataManager* manager = nullptr;
};

std::string ArgumentFailure(const std::function<void()>& call) {
    try {
        call();
    } catch (const Engine::ArgumentError& error) {
        return error.what();
    }
    return "no error";
}

} // namespace

TEST_F(BaseDataManagerTest, RowsComeFromTheFirstStorageThatHasThemAndTheCopiesBelongToTheManager) {
    Torvane::MetaDataStorage* first = manager->LoadMetaDataStorage("templates/first");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTransform().Parent(), &manager->GetTransform());
    ASSERT_NE(manager->LoadMetaDataStorage("templates/second"), nullptr);
    EXPECT_EQ(manager->LoadMetaDataStorage("templates/missing"), nullptr);
    EXPECT_THROW(manager->LoadMetaDataStorage("templates/first"), Engine::DuplicateKeyError);
    const std::vector<TuningRow*> rows = manager->GetMetaDataStorage<TuningRow>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->value, "first");
    EXPECT_EQ(ArgumentFailure([&] { (void)manager->GetMetaDataStorage<ManagerRowsTest::ShopRow>(); }),
              "The data type you are looking for was not found in any of the meta data sheets: ShopRow");
    EXPECT_EQ(
        ArgumentFailure([&] { (void)manager->GetSingleApplicationDataStorage<ManagerRowsTest::ShopRow>(); }),
        "The data type you are looking for was not found in any of the application data sheets: ShopRow");
    const Engine::Ref<Torvane::MetaDataStorage> kept(first);
    manager->OnShutdown();
    Frame();
    EXPECT_FALSE(kept);
}

TEST_F(BaseDataManagerTest, TranslationUsesTheLocalTableOnlyWithoutAMainOne) {
    Torvane::LocalisationDataStorage* local = manager->LoadLocalLocalisationStorage("templates/local_texts");
    ASSERT_NE(local, nullptr);
    local->SetLanguage("en-us");
    EXPECT_EQ(manager->Translate("loc_local_hello"), "Hello from the device");
    Torvane::LocalisationDataStorage* game = manager->LoadLocalisationStorage("templates/game_texts");
    ASSERT_NE(game, nullptr);
    game->SetLanguage("fr-fr");
    EXPECT_EQ(manager->Translate("loc_game_hello"), "Hello from the game");
    EXPECT_EQ(manager->Translate("loc_local_hello"), "loc_local_hello")
        << "the local table is not asked any more";
}
