/*
 * Drives the achievements manager through offering, tracking, claiming and sorting goals, against
 * a fake game held in maps and sets. The manager keeps four slots: 0 to 2 are filled from the base
 * table in row order, and slot 3 from the war table. A test sets a fact in the fake world, tells
 * the manager about it, and then reads slots, saved values, payments and the waiting flag. Saved
 * status 1 marks an offered goal and 3 a claimed one. The world outlives the manager, so a new
 * manager on the same world acts as a restart.
 */
#include "game/achievements/AchievementsManager.h"

#include "engine/base/Errors.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using Game::AchievementRow;
using Game::AchievementsManager;
using Template::IdleUpgrade;
using Template::Achievements::Condition;

/// The game as the goals see it: a key store, a few facts a test sets, and the payments made.
class FakeWorld final : public Game::AchievementsWorld {
public:
    // A missing key gives the caller's fallback, so an empty store looks like a new game.
    std::string GetText(const std::string& key, const std::string& fallback) override {
        const auto found = texts.find(key);
        return found == texts.end() ? fallback : found->second;
    }
    void SetText(const std::string& key, const std::string& value) override { texts[key] = value; }
    int GetNumber(const std::string& key, int fallback) override {
        const auto found = numbers.find(key);
        return found == numbers.end() ? fallback : found->second;
    }
    void SetNumber(const std::string& key, int value) override { numbers[key] = value; }
    bool AreaUnlocked(const std::string& area) override { return unlocked.contains(area); }
    // Indexing creates a missing entry as 0, so an upgrade no test has touched is at level 0.
    // Upgrades that belong to no area are stored under an empty area name.
    int UpgradeLevel(IdleUpgrade upgrade, const std::string& area) override {
        return levels[{upgrade, area}];
    }
    bool HangarUnlocked(const std::string& aircraft) override { return hangars.contains(aircraft); }
    bool WarCompleted(const std::string& warId) override { return wars.contains(warId); }
    // Sums both currencies and notes the id, so a reward paid twice shows in the totals as well as
    // in the list.
    void PayReward(const AchievementRow& row, glm::vec3) override {
        soft += row.rewardSoftCurrency;
        hard += row.rewardHardCurrency;
        paid.push_back(row.id);
    }
    void LogClaim(const std::string& id) override { logged.push_back(id); }
    void SetAchievementWaiting(bool value) override { waiting = value; }

    std::map<std::string, std::string> texts;
    std::map<std::string, int> numbers;
    std::set<std::string> unlocked, hangars, wars;
    std::map<std::pair<IdleUpgrade, std::string>, int> levels;
    double soft = 0, hard = 0;
    std::vector<std::string> paid, logged;
    bool waiting = false;
};

// Takes the values in an order handy for tests and puts them in the order of the row's fields,
// where the element comes before the amount.
AchievementRow Row(std::string id, Condition condition, std::string target, int amount, double soft,
                   double hard = 0, std::string element = "element_null") {
    return {std::move(id), condition, std::move(target), std::move(element), amount, soft, hard};
}

// The order matters: the first three rows fill the base slots of a new game, and the other two
// wait for a free place. The two product rows share condition and target, which makes them tiers
// of one chain.
std::vector<AchievementRow> BaseRows() {
    return {Row("build_gym", Condition::areabuilt, "Area_Gym", 1, 100, 5),
            Row("build_range", Condition::areabuilt, "Area_PistolRange", 1, 200),
            Row("product_gym_5", Condition::Product, "Area_Gym", 5, 300),
            Row("product_gym_10", Condition::Product, "Area_Gym", 10, 400),
            Row("gate_3", Condition::gatebuilt, "Gate_03", 1, 50)};
}

// War rows leave the target empty and name their war in the element.
std::vector<AchievementRow> WarRows() {
    return {Row("win_first", Condition::warwon, "", 1, 0, 20, "war_01"),
            Row("win_second", Condition::warwon, "", 1, 0, 30, "war_02")};
}

// Lists the ids slot by slot; an empty slot gives an empty string, so positions stay comparable.
std::vector<std::string> Ids(const AchievementsManager& manager) {
    std::vector<std::string> ids;
    for (const auto& slot : manager.CurrentAchievements)
        ids.push_back(slot.id);
    return ids;
}

class Achievements : public ::testing::Test {
protected:
    AchievementsManager& Make() {
        manager = std::make_unique<AchievementsManager>(world, BaseRows(), WarRows());
        return *manager;
    }
    // Declared before the manager and therefore destroyed after it, so the manager never outlives
    // the world it was given.
    FakeWorld world;
    std::unique_ptr<AchievementsManager> manager;
};

TEST_F(Achievements, ANewGameOffersTheFirstRowsOfEachTableAndKeepsThemAcrossARestart) {
    AchievementsManager& first = Make();
    EXPECT_EQ(Ids(first),
              (std::vector<std::string>{"build_gym", "build_range", "product_gym_5", "win_first"}));
    for (const std::string id : {"build_gym", "build_range", "product_gym_5", "win_first"})
        EXPECT_EQ(world.numbers["achievementStatus_" + id], 1) << id;
    // Index 3 is the war slot, whose goal is saved under the same kind of key as the base goals.
    EXPECT_EQ(world.texts["currentAchievementID_3"], "win_first");
    EXPECT_FALSE(world.waiting);
    EXPECT_EQ(Ids(Make()), Ids(first));
}

TEST_F(Achievements, AClaimPaysOnceAndTheNextRowTakesTheFreedPlace) {
    AchievementsManager& goals = Make();
    EXPECT_FALSE(goals.ClaimAchievementReward("build_gym", {})) << "not complete yet";
    // The fact is in place before the manager is told of it, so the manager finds the area
    // unlocked if it asks the world.
    world.unlocked.insert("Area_Gym");
    goals.TrackAchievementAreaUnlock("Area_Gym");
    EXPECT_TRUE(world.waiting);

    EXPECT_TRUE(goals.ClaimAchievementReward("build_gym", {}));
    EXPECT_FALSE(goals.ClaimAchievementReward("build_gym", {})) << "a second press";
    EXPECT_EQ(world.soft, 100);
    EXPECT_EQ(world.hard, 5);
    EXPECT_EQ(world.logged, std::vector<std::string>{"build_gym"});
    EXPECT_EQ(world.numbers["achievementStatus_build_gym"], 3);
    // The remaining base goals move up and product_gym_10, the next row not yet offered, takes
    // slot 2. The war goal does not move.
    EXPECT_EQ(Ids(goals),
              (std::vector<std::string>{"build_range", "product_gym_5", "product_gym_10", "win_first"}));
    EXPECT_FALSE(world.waiting);
}

TEST_F(Achievements, GoalsAlreadyMetWhenOfferedAreCompleteAndChainsStartAtThePreviousTier) {
    world.unlocked.insert("Area_PistolRange");
    world.levels[{IdleUpgrade::Product, "Area_Gym"}] = 6; // level 7 of the gym's product
    AchievementsManager& goals = Make();
    EXPECT_EQ(goals.CurrentAchievements[1].progress, 1);
    // The stored level counts from 0, so 6 becomes 7. Progress is not cut off at the goal's amount
    // of 5.
    EXPECT_EQ(goals.CurrentAchievements[2].progress, 7);
    EXPECT_TRUE(world.waiting);
    EXPECT_EQ(goals.GetAchievementStartingProgress("product_gym_5"), 1);
    // A later tier starts from the amount of the tier before it, here 5; the first tier starts
    // from 1.
    EXPECT_EQ(goals.GetAchievementStartingProgress("product_gym_10"), 5);

    EXPECT_TRUE(goals.ClaimAchievementReward("product_gym_5", {}));
    // Claiming slot 2 frees the place that the next tier then takes, already showing 7 of 10.
    EXPECT_EQ(goals.CurrentAchievements[2].id, "product_gym_10");
    EXPECT_EQ(goals.CurrentAchievements[2].progress, 7) << "the next tier is brought up to date";
    EXPECT_EQ(goals.CurrentAchievements[2].startingProgress, 5);
}

TEST_F(Achievements, GateGoalsFollowOnlyTheGateUpgrade) {
    // With three rows marked as claimed, the base slots get what is left: product_gym_10 in slot 0
    // and gate_3 in slot 1.
    world.numbers["achievementStatus_build_gym"] = 3;
    world.numbers["achievementStatus_build_range"] = 3;
    world.numbers["achievementStatus_product_gym_5"] = 3;
    AchievementsManager& goals = Make();
    ASSERT_EQ(goals.CurrentAchievements[1].id, "gate_3");
    // A high level of another upgrade must not count towards the gate, however large it is.
    world.levels[{IdleUpgrade::InputRate, ""}] = 9;
    goals.TrackAchievementUpgrade(IdleUpgrade::InputRate, 9);
    EXPECT_EQ(goals.CurrentAchievements[1].progress, 0);
    world.levels[{IdleUpgrade::Input3Modifier, ""}] = 1; // two gates
    goals.TrackAchievementUpgrade(IdleUpgrade::Input3Modifier, 1);
    EXPECT_EQ(goals.CurrentAchievements[1].progress, 0);
    // Level 0 stands for one gate, so Gate_03 needs level 2.
    world.levels[{IdleUpgrade::Input3Modifier, ""}] = 2; // the third gate
    goals.TrackAchievementUpgrade(IdleUpgrade::Input3Modifier, 2);
    EXPECT_EQ(goals.CurrentAchievements[1].progress, 1);
}

TEST_F(Achievements, AWarGoalCountsOnlyItsOwnWar) {
    AchievementsManager& goals = Make();
    world.wars.insert("war_02");
    goals.TrackWarAchievementWarWon("war_02");
    // Slot 3 holds win_first, which belongs to war_01, so winning war_02 leaves it at 0.
    EXPECT_EQ(goals.CurrentAchievements[3].progress, 0);
    EXPECT_FALSE(world.waiting);
    world.wars.insert("war_01");
    goals.TrackWarAchievementWarWon("war_01");
    EXPECT_EQ(goals.CurrentAchievements[3].progress, 1);
    EXPECT_TRUE(goals.ClaimAchievementReward("win_first", {}));
    // The freed war slot goes to the next war row, and the win recorded earlier completes it
    // without another call.
    EXPECT_EQ(goals.CurrentAchievements[3].id, "win_second");
    EXPECT_EQ(goals.CurrentAchievements[3].progress, 1) << "its war was already won";
}

TEST_F(Achievements, ACompletedWarGoalStaysInTheWarSlotWhenSortedAndKeepsItsReward) {
    AchievementsManager& goals = Make();
    world.wars.insert("war_01");
    goals.TrackWarAchievementWarWon("war_01");
    world.unlocked.insert("Area_PistolRange");
    goals.TrackAchievementAreaUnlock("Area_PistolRange");

    goals.SortCurrentAchievements();
    // The completed build_range moves to the front, while the unfinished goals keep their order.
    // The war goal is complete too but must stay in slot 3.
    EXPECT_EQ(Ids(goals),
              (std::vector<std::string>{"build_range", "build_gym", "product_gym_5", "win_first"}));
    // The numbers are slot indexes: completed slots 0 and 3 come first, then 1 and 2. Just the
    // display order mixes war and base goals.
    EXPECT_EQ(goals.DisplayOrder(), (std::vector<int>{0, 3, 1, 2}))
        << "the cards show it after the base goal";
    EXPECT_TRUE(goals.ClaimAchievementReward("build_range", {}));
    EXPECT_EQ(Ids(goals),
              (std::vector<std::string>{"build_gym", "product_gym_5", "product_gym_10", "win_first"}));
    EXPECT_TRUE(goals.ClaimAchievementReward("win_first", {}));
    EXPECT_EQ(world.paid, (std::vector<std::string>{"build_range", "win_first"}));
}

TEST_F(Achievements, AUsedUpTableLeavesItsSlotEmptyAndTheSortKeepsTheWarGoalCounting) {
    AchievementsManager& goals = Make();
    world.unlocked = {"Area_Gym", "Area_PistolRange"};
    goals.TrackAchievementAreaUnlock("Area_Gym");
    goals.TrackAchievementAreaUnlock("Area_PistolRange");
    ASSERT_TRUE(goals.ClaimAchievementReward("build_gym", {}));
    ASSERT_TRUE(goals.ClaimAchievementReward("build_range", {}));
    // Two claims have used up the waiting rows, so the base slots now hold the last three rows of
    // the table.
    EXPECT_EQ(Ids(goals),
              (std::vector<std::string>{"product_gym_5", "product_gym_10", "gate_3", "win_first"}));
    world.levels[{IdleUpgrade::Input3Modifier, ""}] = 2;
    goals.TrackAchievementUpgrade(IdleUpgrade::Input3Modifier, 2);
    ASSERT_TRUE(goals.ClaimAchievementReward("gate_3", {}));
    // No base row is left for the freed slot, which stays empty and is not filled from the war
    // table.
    EXPECT_EQ(Ids(goals), (std::vector<std::string>{"product_gym_5", "product_gym_10", "", "win_first"}));

    goals.SortCurrentAchievements();
    EXPECT_EQ(Ids(goals), (std::vector<std::string>{"product_gym_5", "product_gym_10", "", "win_first"}))
        << "the empty base slot sorts last among the base slots; the unfinished war goal keeps slot 3";
    world.wars.insert("war_01");
    goals.TrackWarAchievementWarWon("war_01");
    EXPECT_EQ(goals.CurrentAchievements[3].progress, 1) << "the war goal still counts after a sort";
    // An update must neither drop the empty slot nor move the war goal into it.
    goals.UpdateCurrentAchievements();
    EXPECT_EQ(Ids(goals), (std::vector<std::string>{"product_gym_5", "product_gym_10", "", "win_first"}));
}

TEST_F(Achievements, GraduationsAddUpWithoutOverflowing) {
    std::vector<AchievementRow> rows{
        Row("soldiers_10", Condition::soldiercomplete, "Area_Null", 10, 10, 0, "soldierclass_all")};
    // Built with its own single row and an empty war table, so slot 0 is the soldier goal.
    AchievementsManager goals(world, rows, {});
    goals.TrackStatSoldierGraduated(4);
    goals.TrackStatSoldierGraduated(4);
    EXPECT_EQ(goals.CurrentAchievements[0].progress, 8);
    EXPECT_FALSE(world.waiting);
    // Adding the largest int to 8 would overflow; progress stops at the largest int instead, which
    // also passes the goal of 10.
    goals.TrackStatSoldierGraduated(2147483647);
    EXPECT_EQ(goals.CurrentAchievements[0].progress, 2147483647);
    EXPECT_TRUE(world.waiting);
}

TEST(AchievementTables, AWarGoalIdThatTwoRowsShareIsAnError) {
    FakeWorld world;
    std::vector<AchievementRow> war = WarRows();
    // The new row differs in war and reward but repeats an id from the table, and the id alone is
    // enough for the error.
    war.push_back(Row("win_first", Condition::warwon, "", 1, 0, 40, "war_03"));
    EXPECT_THROW(AchievementsManager(world, BaseRows(), war), Engine::DuplicateKeyError);
    EXPECT_TRUE(world.texts.empty()) << "nothing is offered from a faulty table";
}

// Skipping five characters turns Gate_03 into 03, which reads as 3. Area_Null leaves letters and
// Gate is too short, and both give 0.
TEST(AchievementGates, TheGateNumberIsReadAfterTheFirstFiveCharacters) {
    EXPECT_EQ(Game::GateNumber("Gate_03"), 3);
    EXPECT_EQ(Game::GateNumber("Gate_10"), 10);
    EXPECT_EQ(Game::GateNumber("Area_Null"), 0);
    EXPECT_EQ(Game::GateNumber("Gate"), 0);
}

} // namespace
