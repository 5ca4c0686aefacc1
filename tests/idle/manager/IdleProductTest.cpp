/*
 * Checks one sale from the balance change through the two announcements to the analytics event,
 * which waits until the batch is flushed.
 */
#include "idle/IdleEconomyTest.h"

#include <gmock/gmock.h>

namespace {

using IdleTest::Economy;
using Template::AreaId;
using testing::ElementsAre;

class IdleProducts : public Economy {};

TEST_F(IdleProducts, ASalePaysAtOnceJoinsTheBatchAndIsAnnouncedAfterTheBalance) {
    Start();
    std::vector<std::string> heard;
    economy->CurrencyHasChanged.Subscribe([&](double from, double to) {
        heard.push_back("currency " + std::to_string(int(from)) + " " + std::to_string(int(to)));
    });
    economy->ProductHasProcessed.Subscribe([&](int count, double value, Engine::Object* reference) {
        heard.push_back("sold " + std::to_string(count) + " at " + std::to_string(int(value)) +
                        (reference ? " with" : " without"));
    });
    // Three units at 5 each add 15 to the opening 100; the null reference makes the second
    // listener write "without".
    economy->ProcessProduct(AreaId::Area_Simulator, nullptr, 3, nullptr, 0);
    EXPECT_THAT(heard, ElementsAre("currency 100 115", "sold 3 at 5 without"));
    EXPECT_TRUE(Events().empty()) << "no event per sale";
    // The sale stayed in the batch until this call writes it as one summed event, so the emptiness
    // check has to come before it.
    economy->LogAccumulatedProduct();
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_THAT(Events()[0], testing::HasSubstr("ItemType=Product ItemID=3 Amount=15"));
}

} // namespace
