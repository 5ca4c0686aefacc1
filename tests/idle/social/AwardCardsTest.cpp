// The awards menu shows a card for every slot that holds a goal, the war goal's included.

#include "engine/object/SceneObject.h"
#include "game/achievements/AchievementsController.h"
#include "game/achievements/AchievementsManager.h"
#include "game/achievements/AchievementsMenu.h"
#include "idle/support/IdleManagerFixture.h"

#include <fstream>
#include <set>
#include <tuple>

namespace {

// The order of calls matters: Goals() writes the sheet and Open() launches the game that reads it,
// so goals added after Open() would come too late. Slots 0 to 2 hold base goals and slot 3 the war
// goal.
class AwardCardsTest : public IdleTest::IdleManagerFixture {
protected:
    // Supplies one war goal that no test here reaches, and the card template that Open() names as
    // templates/Card.
    AwardCardsTest() {
        AddSheet("MetaDataStorageIdleWarAchievements", Header + "win_first,warwon,,war_01,1,boolean,0,20\n");
        const std::filesystem::path card = folder.Path() / "content/templates/Card.yaml";
        // An output stream creates the file but not its folders, so without this step the template
        // would silently not be written.
        std::filesystem::create_directories(card.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the template is complete on disk before a test opens the menu.
        std::ofstream(card) << "name: Card\ncomponents:\n  RectTransform: {}\n  AchievementsCell: {}\n";
    }

    /// Base goals of one level of the simulator's product: `amount` 1 is reached from the start.
    void Goals(const std::vector<std::string>& ids, int amount) {
        // Rewards fall by 10 from one id to the next, four ids giving 40, 30, 20 and 10, so the
        // order of the list is also the order of falling reward. The tests expect the cards in
        // that same order.
        std::string csv = Header;
        double reward = 10.0 * static_cast<double>(ids.size());
        for (const std::string& id : ids) {
            csv += id + ",Product,Area_Simulator,element_null," + std::to_string(amount) + ",total," +
                   std::to_string(reward) + ",0\n";
            reward -= 10;
        }
        AddSheet("MetaDataStorageIdleAchievements", csv);
    }

    void Open() {
        Launch();
        Engine::SceneObject& goals = Engine::SceneObject::Create("Goals");
        // The controller is set up before the menu, which then finds the achievements it has to
        // show; the check at the end confirms it. The cell's template is likewise named before the
        // menu's Setup().
        goals.AddComponent<Game::AchievementsController>().Setup(*manager);
        Engine::SceneObject& awards = Engine::SceneObject::Create("Awards");
        menu = &awards.AddComponent<Game::AchievementsMenu>();
        menu->prefabUpgradeCell = "templates/Card";
        menu->Setup(*manager);
        Frames(1);
        ASSERT_NE(menu->Achievements(), nullptr);
    }

    // Searches inactive children too and returns null if no card has the id. A claimed card that
    // is still leaving can be found as well.
    Game::AchievementsCell* Card(const std::string& id) const {
        std::vector<Game::AchievementsCell*> cards;
        menu->GetSceneObject().GetComponentsInChildren(cards, true);
        for (Game::AchievementsCell* card : cards)
            if (card->id == id)
                return card;
        return nullptr;
    }

    // Static, so it is ready before any fixture is built; the constructor already uses it for the
    // war sheet.
    inline static const std::string Header =
        "achievementID,condition,areaId,element,amount,amountType,rewardSoftCurrency,rewardHardCurrency\n";

    // Lists the ids in the order of the hierarchy, which lets the tests check the cards' order
    // along with their presence. Like Card(), it can include a card on its way out.
    std::vector<std::string> CardIds() const {
        std::vector<Game::AchievementsCell*> cards;
        menu->GetSceneObject().GetComponentsInChildren(cards, true);
        std::vector<std::string> ids;
        for (const Game::AchievementsCell* card : cards)
            ids.push_back(card->id);
        return ids;
    }

    Game::AchievementsMenu* menu = nullptr;
};

// With two goals for three base slots, slot 2 is empty and the war goal follows behind it. A menu
// that stopped at the first empty slot would show two cards instead of three.
TEST_F(AwardCardsTest, OpeningAddsACardForEveryFilledSlotAndTheWarCardShowsBehindAnEmptySlot) {
    Goals({"goal_a", "goal_b"}, 5); // the third base slot stays empty for good
    Open();
    EXPECT_EQ(menu->Achievements()->CurrentAchievements[2].id, "");
    EXPECT_EQ(menu->CardCount(), 3u);
    EXPECT_EQ(CardIds(), (std::vector<std::string>{"goal_a", "goal_b", "win_first"}));
}

// Four base goals fill three slots with one in reserve. Claiming goal_a takes the count from 4 to
// 3 and goal_d brings it back to 4; claiming goal_b takes it to 3 again, where it stays because no
// goal is left.
TEST_F(AwardCardsTest, AClaimedCardIsReplacedAfterAMomentWhileAGoalIsLeft) {
    Goals({"goal_a", "goal_b", "goal_c", "goal_d"}, 1);
    Open();
    ASSERT_EQ(CardIds(), (std::vector<std::string>{"goal_a", "goal_b", "goal_c", "win_first"}));
    // Kept across both rounds, since a card claimed in the first could still be in the hierarchy
    // during the second.
    std::set<std::string> gone;
    for (const auto& [claimed, cards, shown] :
         {std::tuple{"goal_a", 4u, std::vector<std::string>{"goal_b", "goal_c", "goal_d", "win_first"}},
          std::tuple{"goal_b", 3u, std::vector<std::string>{"goal_c", "goal_d", "win_first"}}}) {
        Game::AchievementsCell* card = Card(claimed);
        ASSERT_NE(card, nullptr) << claimed;
        menu->BuyPressed(*card, {0, 0}, Template::IdleUpgrade{});
        gone.insert(claimed);
        EXPECT_EQ(menu->CardCount(), 3u) << "the claimed card leaves at once";
        Frames(60); // the replacement slides in after the spawn delay
        EXPECT_EQ(menu->CardCount(), cards) << claimed;
        // The menu's count drops at once, but the object may linger, so claimed ids are filtered
        // out before the order is compared.
        std::vector<std::string> live;
        for (const std::string& id : CardIds())
            if (!gone.contains(id)) // a claimed card may still be on its way out
                live.push_back(id);
        EXPECT_EQ(live, shown) << claimed;
    }
}

// With the war table used up its slot stays empty, so the four slots are never full again; a claim
// must still bring in the next goal's card.
TEST_F(AwardCardsTest, WithASlotEmptyForGoodAClaimedCardIsStillReplacedAfterAMoment) {
    // Replaces the constructor's sheet with one that has only its header row, so there is no war
    // goal to fill slot 3.
    AddSheet("MetaDataStorageIdleWarAchievements", Header);
    Goals({"goal_a", "goal_b", "goal_c", "goal_d", "goal_e"}, 1);
    Open();
    ASSERT_EQ(menu->Achievements()->CurrentAchievements[3].id, "");
    ASSERT_EQ(CardIds(), (std::vector<std::string>{"goal_a", "goal_b", "goal_c"}));

    menu->BuyPressed(*Card("goal_a"), {0, 0}, Template::IdleUpgrade{});
    // The full count here is 3, not 4: it falls to 2 and returns to 3. A menu that waited for all
    // four slots to be filled would stay at 2.
    EXPECT_EQ(menu->CardCount(), 2u) << "the claimed card leaves at once";
    Frames(60);
    EXPECT_EQ(menu->CardCount(), 3u) << "goal_d, now in the freed slot, has its card";
    ASSERT_NE(Card("goal_d"), nullptr);

    // A second claim shows that the refill works repeatedly; goal_e, the last in reserve, takes
    // the place of goal_b.
    menu->BuyPressed(*Card("goal_b"), {0, 0}, Template::IdleUpgrade{});
    Frames(60);
    EXPECT_EQ(menu->CardCount(), 3u);
    EXPECT_NE(Card("goal_e"), nullptr);
}

} // namespace
