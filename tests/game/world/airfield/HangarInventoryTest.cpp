/*
 * Checks an aircraft inventory and its single slots against a real save component, from an order
 * through delivery to deployment and return. Time is handed in as plain numbers, so a test can
 * jump hours ahead in one call. The path is the same throughout: an order queues slots, a pass of
 * UpdateNow starts or completes them, and the counts and slot states are read afterwards. Slots
 * keep their state under keys in the save, so two inventories built in one test share whatever the
 * first one stored. The timer test at the end needs neither save nor fixture.
 */
#include "game/world/airfield/HangarInventory.h"

#include "data/DataTestApp.h"
#include "data/save/SaveGameManager.h"
#include "engine/base/Errors.h"
#include "engine/object/SceneObject.h"
#include "game/world/airfield/HangarTimerUi.h"

namespace {

using Game::AircraftId;
using Game::HangarInventory;
using State = Game::HangarSlot::State;

class HangarInventoryTest : public DataTest::AppTest {
protected:
    // Loads from the fixture's save, so a second call within one test picks up the slots the first
    // inventory left there. That is how a restart is played out without closing anything.
    HangarInventory Made(int capacity, double deliveryTime) {
        HangarInventory inventory(save, AircraftId::Invasion1_Para);
        inventory.Load(capacity);
        inventory.SetDeliveryTime(deliveryTime);
        return inventory;
    }
    /// Passes every half second from `from` up to `to`; the times of the deliveries made.
    static std::vector<double> Run(HangarInventory& inventory, double from, double to) {
        std::vector<double> due;
        // The tolerance keeps the pass at `to` itself in the run: from 0.5 to 10 makes 20 passes.
        // A pass that delivered twice would list its time twice.
        for (double t = from; t <= to + 1e-9; t += 0.5)
            inventory.UpdateNow(t, [&due, t] { due.push_back(t); });
        return due;
    }
    static std::vector<double> Starts(const HangarInventory& inventory) {
        std::vector<double> starts;
        for (const auto& slot : inventory.Slots())
            starts.push_back(slot.PurchaseTime());
        return starts;
    }

    Torvane::SaveGameManager& save =
        Engine::SceneObject::Create("Save").AddComponent<Torvane::SaveGameManager>();
};

TEST_F(HangarInventoryTest, EachQueuedOrderStartsWhenThePreviousEndedWhateverThePhaseOfThePasses) {
    HangarInventory inventory = Made(3, 60);
    inventory.Order(3);
    EXPECT_EQ(inventory.ActiveOrders(), 3);
    // Orders take their space as soon as they are queued, before the first pass has started one.
    EXPECT_EQ(inventory.AvailableSpaces(), 0);
    inventory.UpdateNow(0.5, nullptr); // the first pass starts slot 0
    EXPECT_EQ(inventory.Slots()[0].CurrentState(), State::Delivering);
    EXPECT_EQ(inventory.Slots()[0].PurchaseTime(), 0.5);
    // Passes land at 0.5 + k/2 + 0.25 here, never on a due time: the chain keeps its own dates.
    const std::vector<double> due = Run(inventory, 0.75, 200);
    // Slot 0 started at 0.5 and is due at 60.5, which the pass at 60.75 is the first to see. The
    // other two fall due at 120.5 and 180.5 and are likewise seen a quarter second later.
    EXPECT_EQ(due, (std::vector<double>{60.75, 120.75, 180.75}));
    EXPECT_EQ(inventory.AvailableAircrafts(), 3);
    EXPECT_EQ(inventory.ActiveOrders(), 0);
}

TEST_F(HangarInventoryTest, ABacklogLeftWhileClosedIsCaughtUpOnePerPassWithItsTrueDates) {
    {
        HangarInventory before = Made(3, 60);
        before.Order(3);
        // These passes start slot 0 at 0.5 and stop long before it is due at 60.5, so one order is
        // under way and two still wait when this inventory goes out of scope.
        Run(before, 0.5, 10);
    }
    HangarInventory after = Made(3, 60); // the next run reads every slot from its keys
    EXPECT_EQ(after.Slots()[0].CurrentState(), State::Delivering);
    EXPECT_EQ(after.Slots()[1].CurrentState(), State::Queued);
    int delivered = 0;
    for (int pass = 1; pass <= 3; ++pass) {
        // By 1000.5 all three orders are overdue, yet each pass completes one. The second is then
        // dated 60.5 and the third 120.5, as if the passes had never paused.
        after.UpdateNow(1000 + 0.5 * pass, [&delivered] { ++delivered; });
        EXPECT_EQ(delivered, pass) << "pass " << pass;
        // After the third pass there is no next slot: index 3 would lie past the end of a
        // three-slot hangar.
        if (pass < 3) {
            EXPECT_EQ(after.Slots()[static_cast<std::size_t>(pass)].PurchaseTime(), 0.5 + 60.0 * pass)
                << "the next order starts where the last ended, not at the reopening";
        }
    }
    EXPECT_EQ(after.AvailableAircrafts(), 3);
}

TEST_F(HangarInventoryTest, CountsTimesAndASpeedUpThatDeliversEverythingInOnePass) {
    HangarInventory inventory = Made(4, 60);
    inventory.Order(3);
    inventory.UpdateNow(100, nullptr);
    // The first order started at 100 and takes 60, so at 115 it has 45 left. Its progress at 101
    // would be 1/60, which is raised to 0.1; at 130 it is 30/60. The total adds a full 60 for each
    // order still queued.
    EXPECT_FLOAT_EQ(inventory.NextDeliveryTime(115), 45);
    EXPECT_FLOAT_EQ(inventory.NextDeliveryProgress(101), 0.1f) << "the bar never shows less than a tenth";
    EXPECT_FLOAT_EQ(inventory.NextDeliveryProgress(130), 0.5f);
    EXPECT_FLOAT_EQ(inventory.TotalDeliveryTimeLeft(115), 45 + 60 + 60);
    EXPECT_EQ(inventory.AvailableSpaces(), 1);
    // Once dated back, all three orders complete in a single pass, where an ordinary backlog needs
    // one pass for each.
    inventory.DateAllBack(130);
    int delivered = 0;
    inventory.UpdateNow(130, [&delivered] { ++delivered; });
    EXPECT_EQ(delivered, 3);
    EXPECT_EQ(inventory.AvailableAircrafts(), 3);
    EXPECT_EQ(inventory.OccupiedSlots(), 3);
    EXPECT_FLOAT_EQ(inventory.NextDeliveryTime(130), 0);
}

TEST_F(HangarInventoryTest, DeploymentsAndReturnsWorkFromTheRightEndAndRefuseWhatCannotBe) {
    HangarInventory inventory = Made(3, 60);
    EXPECT_THROW(inventory.Order(4), Engine::InvalidOperationError);
    EXPECT_EQ(inventory.ActiveOrders(), 0) << "a refused order changes nothing";
    inventory.HackInventory(3);
    EXPECT_THROW(inventory.Deploy(4), Engine::InvalidOperationError);
    // Deploy returns how many planes to show, not how many left: three aircraft fall in the band
    // that the table below shows as one.
    EXPECT_EQ(inventory.Deploy(3), 1);
    // All three slots are deployed here. Working from the right, slot 2 comes back ready, slot 1
    // is emptied and slot 0 stays out.
    inventory.ReturnAircrafts(1, 1);
    EXPECT_EQ(inventory.Slots()[2].CurrentState(), State::Ready);
    EXPECT_EQ(inventory.Slots()[1].CurrentState(), State::Empty);
    EXPECT_EQ(inventory.Slots()[0].CurrentState(), State::Deployed);
    // The pairs sit on both sides of two band edges: 7 shows one plane and 8 two, 12 shows two and
    // 13 three.
    for (const auto& [quantity, shown] :
         {std::pair{1, 1}, {7, 1}, {8, 2}, {12, 2}, {13, 3}, {22, 4}, {30, 5}})
        EXPECT_EQ(HangarInventory::PlanesToAnimate(quantity), shown) << quantity;
}

TEST_F(HangarInventoryTest, SlotsKeepTheirKeysAndRefuseWrongChanges) {
    Game::HangarSlot slot(save, AircraftId::Invasion1_Para, 0);
    // An empty slot can only be ordered, and an ordered one cannot be ordered again. Each wrong
    // step throws instead of being ignored.
    EXPECT_THROW(slot.StartOrder(1), Engine::InvalidOperationError);
    EXPECT_THROW(slot.CollectAircraft(), Engine::InvalidOperationError);
    EXPECT_THROW(slot.DeployAircraft(), Engine::InvalidOperationError);
    slot.OrderAircraft();
    EXPECT_THROW(slot.OrderAircraft(), Engine::InvalidOperationError);
    slot.StartOrder(42.5);
    // The slot writes its keys as it changes, with no separate call to store them. A key is built
    // from the field, the aircraft type and the slot index.
    EXPECT_EQ(save.GetInt("CurrentState_Invasion1_Para_0", 0), 2);
    EXPECT_EQ(save.GetDouble("PurchaseTime_Invasion1_Para_0", 0), 42.5);
    save.SetInt("CurrentState_Invasion1_Para_1", 5); // a stored lost aircraft still takes its slot
    HangarInventory inventory = Made(3, 60);
    EXPECT_EQ(inventory.OccupiedSlots(), 1);
    EXPECT_EQ(inventory.ActiveOrders(), 1);
    // Shrinking drops slots from the list but not their keys, and growing does not read those keys
    // back. Slot 1 is therefore empty although its old number is still stored.
    inventory.Resize(1);
    inventory.Resize(3);
    EXPECT_EQ(inventory.Slots()[1].CurrentState(), State::Empty) << "grown slots start empty";
    EXPECT_TRUE(save.HasKey("CurrentState_Invasion1_Para_1")) << "a shortened list keeps the keys";
    inventory.Load(2147483647); // a capacity without a table row
    EXPECT_EQ(inventory.SlotCount(), HangarInventory::MaximumSlots);
    inventory.Reset();
    EXPECT_FALSE(save.HasKey("CurrentState_Invasion1_Para_0"));
}

TEST_F(HangarInventoryTest, AStoredNumberThatNamesNoStateReadsAsAnEmptySlot) {
    for (const auto& [stored, read] : {std::pair{3, State::Ready},
                                       {5, State::Destroyed},
                                       {6, State::Empty},
                                       {-1, State::Empty},
                                       {1000, State::Empty}}) {
        // Each row overwrites the same key and reads it through a fresh slot, so no row depends on
        // the one before. Numbers outside the known states, negative ones included, fall back to
        // empty.
        save.SetInt("CurrentState_Invasion1_Para_0", stored);
        Game::HangarSlot slot(save, AircraftId::Invasion1_Para, 0);
        slot.Load();
        EXPECT_EQ(slot.CurrentState(), read) << stored;
    }
}

TEST(HangarTimer, TimesReadAsTheBoardShowsThem) {
    // A unit rolls over only past its full count: 60 seconds still reads "00:60" and 61 becomes
    // "00:01:01". In the same way 86400 stays at 24 hours, while 90061, a day and 3661 seconds,
    // gains the day part. A negative time gives an empty text.
    for (const auto& [seconds, text] : std::vector<std::pair<int, std::string>>{{0, "00:00"},
                                                                                {45, "00:45"},
                                                                                {60, "00:60"},
                                                                                {61, "00:01:01"},
                                                                                {3600, "00:60:00"},
                                                                                {3661, "01:01:01"},
                                                                                {86400, "24:00:00"},
                                                                                {90061, "1d 01:01:01"},
                                                                                {-5, ""}})
        EXPECT_EQ(Game::HangarTimerUi::ConvertIntToTimer(seconds), text) << seconds;
}

} // namespace
