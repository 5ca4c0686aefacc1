// The idle economy's sheets as authored: the rules the economy and the game rely on.

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/content/Resources.h"
#include "game/world/airfield/MetaDataStorageIdleHangarsModifier.h"
#include "idle/items/MetaDataStorageIdleHardCurrencyItem.h"
#include "idle/rows/MetaDataStorageIdle.h"
#include "idle/rows/MetaDataStorageIdleAreasModifier.h"
#include "idle/rows/MetaDataStorageIdleDailyReward.h"
#include "idle/rows/MetaDataStorageIdleGlobals.h"
#include "idle/rows/MetaDataStorageIdleModifier.h"
#include "idle/rows/MetaDataStorageIdleRewardedVideo.h"
#include "idle/rows/MetaDataStorageIdleUpgrade.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

using namespace Template;

// GoogleTest builds a new fixture for each test, so each test loads the tables afresh and shares
// no state with the others. A failed load leaves `asset` null without stopping the constructor.
// That is why each test begins with `ASSERT_NE(asset, nullptr)`: `Rows` and `LevelSheets`
// dereference the pointer unchecked. Keep that line first in a new test. Across the tests a row's
// index in its sheet is the stored level, counted from 0.
class IdleTables : public ::testing::Test {
protected:
    IdleTables() {
        // The content root has to be set before the load below, which looks up "data/idle" by a
        // name relative to it.
        app.UseContent(std::filesystem::path(VANTREL_SOURCE_DIR) / "content");
        asset = app.GetResources().Load<MetaDataStorageIdleAsset>("data/idle");
    }

    // Typed view of one sheet in authored order. The tests depend on that order, since they read
    // the index as the level or as the position in the game's sequence.
    template <typename T>
    std::vector<T*> Rows() const {
        return asset->GetDataStorage<T>();
    }

    /// Every level sheet, by the name of its row class.
    std::vector<std::pair<std::string, std::vector<MetaDataStorageIdleUpgrade*>>> LevelSheets() const {
        // Sheets are picked by the type of their rows: the cast drops each row that isn't an
        // upgrade level, so area, gate or globals sheets end up empty here and are left out.
        std::vector<std::pair<std::string, std::vector<MetaDataStorageIdleUpgrade*>>> sheets;
        for (const std::string& key : asset->MapKeys()) {
            std::vector<MetaDataStorageIdleUpgrade*> rows;
            for (const Engine::Ref<Torvane::DataStorageNode>& row : asset->GetSpecificDataStorage(key))
                if (auto* level = dynamic_cast<MetaDataStorageIdleUpgrade*>(row.Get()))
                    rows.push_back(level);
            // Callers use `rows.front()` unchecked, so an empty list must not get in. The price is
            // that a level sheet that lost all its rows vanishes from the result instead of
            // failing; the test of the starting rows covers that case by naming the kinds.
            if (!rows.empty())
                sheets.emplace_back(key, rows);
        }
        return sheets;
    }

    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    // Fetched from the application's resources; the fixture never deletes it.
    MetaDataStorageIdleAsset* asset = nullptr;
};

TEST_F(IdleTables, EveryLevelSheetStartsFreeAndShowsTheLevelFromOne) {
    ASSERT_NE(asset, nullptr);
    const auto sheets = LevelSheets();
    // Without a lower bound the loop would pass with nothing to check if the sheets failed to
    // appear.
    EXPECT_GE(sheets.size(), 20u);
    for (const auto& [sheet, rows] : sheets) {
        EXPECT_EQ(rows.front()->cost, 0) << sheet << ": the first row is the free start";
        for (std::size_t level = 0; level < rows.size(); ++level) {
            // The stored level 0 shows 1 and the stored level 9 shows 10. Whole numbers this small
            // are exact in a double, so plain equality works.
            EXPECT_EQ(rows[level]->display, static_cast<double>(level + 1)) << sheet << " level " << level;
            if (level > 0) {
                EXPECT_GT(rows[level]->cost, 0)
                    << sheet << " level " << level << " is sold, so it has a price";
            }
        }
    }
}

// Asks for each kind by its type, because `LevelSheets` skips a sheet without rows and so can't
// report one.
TEST_F(IdleTables, EveryKindTheGameRegistersHasAtLeastItsStartingRow) {
    ASSERT_NE(asset, nullptr);
    EXPECT_FALSE(Rows<MetaDataStorageIdleInputRate>().empty());
    EXPECT_FALSE(Rows<MetaDataStorageIdleInputCapacity1>().empty());
    EXPECT_FALSE(Rows<MetaDataStorageIdleInputCapacity2>().empty());
    EXPECT_FALSE(Rows<MetaDataStorageIdleInput3Rate>().empty());
    EXPECT_FALSE(Rows<MetaDataStorageIdleInput3Capacity1>().empty());
    EXPECT_FALSE(Rows<MetaDataStorageIdleProduct>().empty());
    EXPECT_FALSE(Rows<MetaDataStorageIdleProcessingRate>().empty());
    EXPECT_FALSE(Rows<MetaDataStorageIdlePremiumProductMultiplier>().empty());
    EXPECT_FALSE(Rows<MetaDataStorageIdleOutputRate>().empty());
    EXPECT_FALSE(Rows<MetaDataStorageIdleOutputCapacity1>().empty());
    EXPECT_FALSE(Rows<MetaDataStorageIdleOutputCapacity2>().empty());
    EXPECT_FALSE(Rows<MetaDataStorageIdleDeliveryRate>().empty());
    EXPECT_FALSE(Rows<MetaDataStorageIdleDeliveryCapacity1>().empty());
    EXPECT_FALSE(Rows<MetaDataStorageIdleDeliveryCapacity2>().empty());
    EXPECT_FALSE(Rows<MetaDataStorageIdleHangarCapacity>().empty());
    EXPECT_FALSE(Rows<MetaDataStorageIdleHangarDeliveryTime>().empty());
    EXPECT_FALSE(Rows<MetaDataStorageIdleAircrewCapacity>().empty());
    // This goes together with the loop below: no area may select another curve while this sheet
    // has no rows.
    EXPECT_TRUE(Rows<MetaDataStorageIdleProduct2>().empty()) << "every area pays by the first curve";
    for (const MetaDataStorageIdleAreasModifier* area : Rows<MetaDataStorageIdleAreasModifier>())
        EXPECT_EQ(area->productCurve, MetaDataStorageIdleAreasModifier::ProductCurve::Product);
}

TEST_F(IdleTables, AreaCapacitiesGiveOneStationALevelUpToTheAreasMaximum) {
    ASSERT_NE(asset, nullptr);
    const auto areaCapacity = Rows<MetaDataStorageIdleProcessingCapacity1>();
    const auto queueCapacity = Rows<MetaDataStorageIdleProcessingCapacity2>();
    // Row 0 gives 1, row 4 gives 5: the amount has to rise by exactly one per row, so a repeated
    // or skipped amount fails.
    for (std::size_t level = 0; level < areaCapacity.size(); ++level)
        EXPECT_EQ(areaCapacity[level]->amount, static_cast<int>(level + 1)) << "a level that adds nothing";
    for (std::size_t level = 0; level < queueCapacity.size(); ++level)
        EXPECT_EQ(queueCapacity[level]->amount, static_cast<int>(level + 1)) << "a level that adds nothing";
    // With a sheet of 5 rows a maximum of 5 uses rows 0 to 4, while 6 would reach for row 5.
    for (const MetaDataStorageIdleAreasModifier* area : Rows<MetaDataStorageIdleAreasModifier>()) {
        // The maximum column counts levels; more than the sheet has would sell rows that are not there.
        EXPECT_LE(area->processingCapacity1Max, static_cast<int>(areaCapacity.size())) << Name(area->areaId);
        EXPECT_LE(area->processingCapacity2Max, static_cast<int>(queueCapacity.size())) << Name(area->areaId);
        // Together with the upper bound this also fails an empty capacity sheet, as no maximum can
        // be both at least 1 and at most 0.
        EXPECT_GE(area->processingCapacity1Max, 1);
    }
}

TEST_F(IdleTables, ProductMilestonesAreShownWhereTheValueJumps) {
    ASSERT_NE(asset, nullptr);
    const auto product = Rows<MetaDataStorageIdleProduct>();
    ASSERT_GT(product.size(), 10u);
    // Milestones count levels as the menus show them: the row of stored level 9 reads "Lv. 10".
    for (std::size_t level = 1; level < product.size(); ++level) {
        // Starts from row 1 because each row is compared with the one before it.
        const MetaDataStorageIdleProduct& row = *product[level];
        const int shown = static_cast<int>(row.display);
        // Fatal, because the milestone checks below compare against the shown level and would
        // mislead if it were off.
        ASSERT_EQ(shown, static_cast<int>(level) + 1);
        EXPECT_GT(row.value, product[level - 1]->value) << "level " << level << " pays more";
        EXPECT_LE(row.lastMilestone, shown);
        // A 0 is accepted as having no further milestone; any other value has to lie ahead of the
        // shown level.
        if (row.nextMilestone != 0) {
            EXPECT_GT(row.nextMilestone, shown);
        }
        // A row is a milestone when its last milestone is its own shown level: stored level 9 is
        // one if `lastMilestone` is 10.
        const bool milestone = row.lastMilestone == shown;
        // Growth over the previous row: 200 after 100 gives 2.0 and passes only as a milestone,
        // 110 after 100 gives 1.1 and passes only as an ordinary level. A ratio between 1.5 and
        // 1.9 fails either way.
        const double jump = row.value / product[level - 1]->value;
        if (milestone) {
            EXPECT_GT(jump, 1.9) << "the milestone at " << level << " doubles the value";
        } else {
            EXPECT_LT(jump, 1.5) << "level " << level << " is no milestone";
        }
    }
}

TEST_F(IdleTables, TheThirteenTrainingAreasComeInTheBasesOrderAndTheFirstIsFree) {
    ASSERT_NE(asset, nullptr);
    const std::vector<AreaId> order{
        AreaId::Area_Simulator,       AreaId::Area_Gym,          AreaId::Area_PistolRange,
        AreaId::Area_Marshaling,      AreaId::Area_AquaTraining, AreaId::Area_PlaneMaintenance,
        AreaId::Area_Gyroscope,       AreaId::Area_Firefighting, AreaId::Area_EjectionSeat,
        AreaId::Area_BombAssembly,    AreaId::Area_FreeFalling,  AreaId::Area_DroneFlightSchool,
        AreaId::Area_HelicopterRappel};
    const auto areas = Rows<MetaDataStorageIdleAreasModifier>();
    // Fatal, since the loop indexes `order` by the row number of the sheet.
    ASSERT_EQ(areas.size(), order.size());
    for (std::size_t i = 0; i < areas.size(); ++i)
        EXPECT_EQ(areas[i]->areaId, order[i]) << "row " << i;
    const MetaDataStorageIdleAreasModifier& simulator = *areas.front();
    EXPECT_EQ(simulator.cost, 0);
    for (double factor :
         {simulator.productCostMultiplier, simulator.processingCostMultiplier,
          simulator.processingCapacity1CostMultiplier, simulator.processingCapacity2CostMultiplier,
          simulator.premiumProductMultiplier, simulator.productValueMultiplier})
        EXPECT_EQ(factor, 1) << "the tutorial's scripted purchases rely on plain prices";
    // The first area costs 0, so a strict rise also forces a price above 0 on each later one.
    for (std::size_t i = 1; i < areas.size(); ++i)
        EXPECT_GT(areas[i]->cost, areas[i - 1]->cost) << "a later area costs more to unlock";
}

TEST_F(IdleTables, TheParatrooperHangarComesFirstFreeWithASlotAndASecondAtItsFirstUpgrade) {
    ASSERT_NE(asset, nullptr);
    const auto hangars = Rows<Game::MetaDataStorageIdleHangarsModifier>();
    ASSERT_FALSE(hangars.empty());
    EXPECT_EQ(hangars.front()->id, Game::AircraftId::Invasion1_Para) << "the tutorial orders from it";
    EXPECT_LE(hangars.front()->unlockCost, 0) << "unlocked at the first start";
    // The tutorial orders one aircraft, then makes room for a second with the capacity upgrade.
    const auto capacity = Rows<MetaDataStorageIdleHangarCapacity>();
    // Fatal, because rows 0 and 1 are read next: row 0 is the capacity at the start, row 1 the one
    // after the first upgrade.
    ASSERT_GE(capacity.size(), 2u);
    EXPECT_GE(capacity[0]->amount, 1);
    EXPECT_GE(capacity[1]->amount, 2);
}

TEST_F(IdleTables, TenGatesEachWithAPriceFactor) {
    ASSERT_NE(asset, nullptr);
    const auto gates = Rows<MetaDataStorageIdleInput3Modifier>();
    ASSERT_EQ(gates.size(), 10u);
    for (std::size_t i = 0; i < gates.size(); ++i) {
        // Row 3 must be `Gate_01` + 3, so the check relies on the gates having consecutive values
        // in the enum, in the order of the rows.
        EXPECT_EQ(gates[i]->id, static_cast<AreaId>(static_cast<int>(AreaId::Gate_01) + static_cast<int>(i)));
        EXPECT_GT(gates[i]->inputRateCost, 0) << "a factor of 0 makes the gate's upgrades free";
    }
}

TEST_F(IdleTables, OffersZonesAndWorldsAreWhatTheGamePlays) {
    ASSERT_NE(asset, nullptr);
    // A set, so several offers of one type count once and five different types are needed.
    std::set<MetaDataStorageIdleRewardedVideo::VideoType> types;
    for (const MetaDataStorageIdleRewardedVideo* row : Rows<MetaDataStorageIdleRewardedVideo>())
        types.insert(row->type);
    EXPECT_EQ(types.size(), 5u) << "every rewarded-video object has an offer";
    // No row or a single one both pass.
    EXPECT_LT(Rows<MetaDataStorageIdleZone>().size(), 2u) << "zones stay off";
    ASSERT_EQ(Rows<MetaDataStorageIdleWorld>().size(), 1u);
    EXPECT_GT(Rows<MetaDataStorageIdleWorld>().front()->initialCurrency, 0);
    ASSERT_EQ(Rows<MetaDataStorageIdleGlobals>().size(), 1u);
    const MetaDataStorageIdleGlobals& globals = *Rows<MetaDataStorageIdleGlobals>().front();
    EXPECT_GT(globals.cycleTime, 0);
    EXPECT_GT(globals.entryValue, 0);
    // At 10 s a step, the limit of 600 comes to 60 steps.
    for (const MetaDataStorageIdleRate* row : Rows<MetaDataStorageIdleHangarDeliveryTime>())
        EXPECT_LE(row->time, 600) << "deliveries are paid in gems per 10 s, so they stay minutes long";
}

TEST_F(IdleTables, GemItemsStartNeutralGrowByTotalsAndTargetOnlyWhatActs) {
    ASSERT_NE(asset, nullptr);
    const auto items = Rows<MetaDataStorageIdleHardCurrencyItem>();
    ASSERT_FALSE(items.empty());
    // The modifiers an item may target without naming an upgrade, besides `ProductValue`, which
    // the check below lets through.
    const std::set<IdleModifier> actingCosts{IdleModifier::Input3ModifierCost,
                                             IdleModifier::AircrewCapacityCost};
    for (const MetaDataStorageIdleHardCurrencyItem* item : items) {
        // Level 0 is the neutral state before any purchase, so an item needs a second level to be
        // sold at all.
        ASSERT_GE(item->LevelCount(), 2) << item->id << " has something to buy";
        const auto& levels = item->levelList;
        EXPECT_EQ(levels[0].cost, 0) << item->id;
        EXPECT_EQ(levels[0].multiplier, 1) << item->id;
        EXPECT_EQ(levels[0].offset, 0) << item->id;
        // The last level sets the direction for the whole list: 1, 0.9, 0.8 is a discount and may
        // never rise, 1, 1.5, 2 may never fall. If the last multiplier is 1, all of them must be
        // 1, and each level has to raise the offset instead.
        const bool discount = levels.back().multiplier < 1;
        for (std::size_t i = 1; i < levels.size(); ++i) {
            // Each entry is the total at its level, so the values move one way.
            EXPECT_TRUE(discount ? levels[i].multiplier <= levels[i - 1].multiplier
                                 : levels[i].multiplier >= levels[i - 1].multiplier)
                << item->id << " level " << i;
            EXPECT_GE(levels[i].offset, levels[i - 1].offset) << item->id << " level " << i;
            EXPECT_TRUE(levels[i].multiplier != levels[i - 1].multiplier ||
                        levels[i].offset != levels[i - 1].offset)
                << item->id << " level " << i << " must change something";
            EXPECT_GT(levels[i].cost, 0);
        }
        // Runs both target slots of an item through the same checks. The bindings go by position,
        // so the tuple fields must keep this order.
        for (const auto& [hasModifier, modifier, hasUpgrade, id] :
             {std::tuple{item->type1ModifierHasValue, item->type1Modifier, item->type1UpgradeHasValue,
                         item->type1Id},
              std::tuple{item->type2ModifierHasValue, item->type2Modifier, item->type2UpgradeHasValue,
                         item->type2Id}}) {
            if (hasModifier && modifier != IdleModifier::ProductValue && !hasUpgrade) {
                EXPECT_TRUE(actingCosts.count(modifier))
                    << item->id << ": per-area prices take no gem factor";
            }
            EXPECT_NE(id, "passoutbonus") << "nothing pays the graduation bonus";
        }
    }
}

TEST_F(IdleTables, EveryDailySlotCanBeDrawnAndTheGemSlotsHaveGems) {
    ASSERT_NE(asset, nullptr);
    const auto rewards = Rows<MetaDataStorageIdleDailyReward>();
    // Slots are numbered from 1, matching the `level` column.
    for (int slot = 1; slot <= 10; ++slot) {
        int candidates = 0, buffs = 0, gems = 0;
        for (const MetaDataStorageIdleDailyReward* reward : rewards) {
            if (reward->level != slot)
                continue;
            ++candidates;
            std::string id;
            // The conditional covers the whole `&&`: a reward adds 0 only if it has a first
            // identifier and that is "currency". One without an identifier adds 1. The call must
            // come first, as it fills `id`.
            buffs += reward->GetType1Identifier(id) && id == "currency" ? 0 : 1;
            gems += reward->type == ::Game::DailyCellType::Gems_ ? 1 : 0;
        }
        EXPECT_GT(candidates, 0) << "slot " << slot;
        EXPECT_GT(buffs, 0) << "slot " << slot << " has a reward outside the currency families";
        if (slot == 3 || slot == 8) {
            EXPECT_GT(gems, 0) << "slot " << slot << " guarantees gems";
        }
    }
}

} // namespace
