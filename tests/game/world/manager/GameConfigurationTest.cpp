/*
 * Checks small rules of configuration on their own: store prices and page modes, the scene chosen
 * for an experiment mode, the skin chosen for a saved index, and statistics that read back as
 * zero. The store and the environment loader are added to fresh scene objects, while skins and
 * statistics are reached through static functions. The loader's fields are filled through its
 * registered type information.
 */
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/object/SceneObject.h"
#include "game/world/manager/CustomizationData.h"
#include "game/world/manager/EnvironmentLoader.h"
#include "game/world/manager/GameStoreManager.h"
#include "game/world/manager/Statistics.h"

#include <gtest/gtest.h>

namespace {

using ProductClass = Template::TemplateStoreManager::ProductClass;

class GameConfiguration : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture for each test, so each one starts with an application of its
    // own.
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
};

TEST_F(GameConfiguration, TheStorePricesItsClassesAndRefusesAClassItDoesNotKnow) {
    auto& store = Engine::SceneObject::Create("Store").AddComponent<Game::GameStoreManager>();
    struct Case {
        ProductClass productClass;
        int cost;
        bool combined;
        Template::TemplateStoreManager::PageMode page;
    };
    using Page = Template::TemplateStoreManager::PageMode;
    // Price, button and page vary independently: Special costs 0 and still uses the combined
    // button, while Environment shares its page of four but not the button.
    for (const Case& each :
         {Case{ProductClass::Basic, 10, true, Page::Nine}, Case{ProductClass::Premium, 50, true, Page::Nine},
          Case{ProductClass::Special, 0, true, Page::Four},
          Case{ProductClass::Environment, 6000, false, Page::Four}}) {
        EXPECT_EQ(store.GetProductClassCost(each.productClass), each.cost);
        EXPECT_EQ(store.UseCombinedButtonForProductClass(each.productClass), each.combined);
        EXPECT_EQ(store.GetProductClassPageMode(each.productClass), each.page);
    }
    EXPECT_EQ(store.GetProductClassSubtitle(ProductClass::Premium), "Premium subtitle");
    // The cast makes a value that the store has no entry for; both lookups must throw rather than
    // answer with a default.
    const auto unknown = static_cast<ProductClass>(7);
    EXPECT_THROW((void)store.GetProductClassCost(unknown), Engine::NotSupportedError);
    EXPECT_THROW((void)store.GetProductClassSelectMode(unknown), Engine::NotSupportedError);
    EXPECT_FALSE(store.Activate().has_value());
}

TEST_F(GameConfiguration, AnEnvironmentWithoutAListedModeLoadsTheDefaultScene) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Environment");
    auto& loader = object.AddComponent<Game::EnvironmentLoader>();
    // The field is found by its registered name and its address is taken from an Engine::Object
    // pointer, hence the cast to that base. The cast back from the untyped address checks nothing,
    // so the type named there must match the field's own.
    const auto& type = loader.Type();
    *static_cast<std::string*>(
        type.FindField("defaultScene")->address(static_cast<Engine::Object*>(&loader))) = "Base";
    EXPECT_EQ(loader.SceneFor(std::nullopt), "Base");
    // A mode that is given but not listed is treated like no mode at all.
    EXPECT_EQ(loader.SceneFor(Game::ExperimentMode::BuildingConstruction), "Base");
    // A reference to the loader's own vector, so the entry added below is seen by the next
    // SceneFor call.
    auto& scenes = *static_cast<std::vector<Game::EnvironmentLoader::EnvironmentSceneTest>*>(
        type.FindField("scenes")->address(static_cast<Engine::Object*>(&loader)));
    scenes.push_back({Game::ExperimentMode::BuildingConstruction, "Construction"});
    EXPECT_EQ(loader.SceneFor(Game::ExperimentMode::BuildingConstruction), "Construction");
}

TEST_F(GameConfiguration, ASavedSkinIndexThatNoLongerExistsFallsBackToTheFirstSkin) {
    const std::vector<Game::CustomizationData::Skin> skins{{"uniform_a", "a", {}}, {"uniform_b", "b", {}}};
    EXPECT_EQ(Game::CustomizationData::SkinAt(skins, 1)->name, "uniform_b");
    // With two skins, 5 lies past the end and -1 below the start; both give index 0.
    EXPECT_EQ(Game::CustomizationData::SkinAt(skins, 5)->name, "uniform_a");
    EXPECT_EQ(Game::CustomizationData::SkinAt(skins, -1)->name, "uniform_a");
    // An empty list has no first skin to fall back to, so the result is null and a caller has to
    // check for it.
    EXPECT_EQ(Game::CustomizationData::SkinAt({}, 0), nullptr);
}

TEST_F(GameConfiguration, StatisticsAreReportedButNotKept) {
    using namespace Game::Statistics;
    StatisticsManager::IncrementStat(StatisticID::busesArrived, 3);
    EXPECT_EQ(StatisticsManager::GetStat(StatisticID::busesArrived), 0);
}

} // namespace
