/*
 * Writes a table with one sprite name for each kind of reward and checks which sprite a reward id
 * picks.
 */
#include "data/rows/DailyRVData.h"

#include "data/rows/RowsTestApp.h"

namespace {

class DailyRVDataTest : public DataTest::ContentTest {};

} // namespace

TEST_F(DailyRVDataTest, TheFirstMatchingWordPicksTheSprite) {
    Write("data/dailyrv.yaml",
          "class: DailyRVData\nWarEarnings: war_coin\nRaidEarnings: raid\nWarBoatSpeed: boat\n"
          "WarBoatCapacity: seats_war\nEarnings: coin\nAreaSpeedUp: clock\nBoatSeats: bus\n"
          "WalkSpeedUp: boots\nGateSpeed: gate\n");
    Rescan();
    const auto* table = Content().Load<Torvane::DailyRVData>("data/dailyrv");
    ASSERT_NE(table, nullptr);
    // Order decides when several words match: "war_earnings" also contains "earnings" but takes
    // the war sprite, and "areaspeed_earnings" takes the coin because earnings are tested before
    // area speed. Letter case matters, so "Earnings" matches nothing and, like an empty id, gives
    // an empty name.
    for (const auto& [id, sprite] : std::vector<std::pair<std::string, std::string>>{
             {"war_earnings", "war_coin"},
             {"war_speed", "boat"},
             {"war_capacity", "seats_war"},
             {"war_gate", "gate"}, // the war words are missing, so the tests go on
             {"raid_earnings", "raid"},
             {"areaspeed_earnings", "coin"},
             {"areaspeed", "clock"},
             {"walkspeed", "boots"},
             {"busseats", "bus"},
             {"Earnings", ""},
             {"", ""}})
        EXPECT_EQ(table->GetRewardSprite(id), sprite) << id;
}
