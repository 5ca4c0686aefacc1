/*
 * Checks the piggy bank's starting amount, its cap and the events it raises. The fixture gives the
 * bank a data row that starts at 10 and is capped at 100, then records each change and each spill,
 * so the expected numbers in the tests follow from that row.
 */
#include "template/wallet/TemplatePiggyBankManager.h"

#include "template/TemplateTest.h"

namespace {

using Template::TemplatePiggyBankManager;

class PiggyBankTest : public TemplateTest::Installation {
protected:
    PiggyBankTest() {
        auto& initialiser =
            Start(true, [](auto& self) { self.template AcquireManager<TemplatePiggyBankManager>(); });
        bank = initialiser.GetManager<TemplatePiggyBankManager>();
        save = initialiser.GetManager<Template::TemplateSaveGameManager>();
        auto& row = Engine::DataAsset::Create<Template::MetaDataStorageIdlePiggyBank>();
        row.initialPiggyBankCurrency = 10;
        row.piggyBankCap = 100;
        bank->SetPiggyBankData(&row);
        bank->PiggyBankHasChanged.Subscribe(
            [this](double from, double to) { changes.emplace_back(from, to); });
        bank->PiggyBankFull.Subscribe([this](double spill) { overflows.push_back(spill); });
    }

    TemplatePiggyBankManager* bank = nullptr;
    Template::TemplateSaveGameManager* save = nullptr;
    std::vector<std::pair<double, double>> changes;
    std::vector<double> overflows;
};

TEST_F(PiggyBankTest, ANewBankReadsItsStartingAmountWithoutWriting) {
    // The 10 comes from the data row; reading it does not create the save entry.
    EXPECT_EQ(bank->PiggyBank(), 10);
    EXPECT_FALSE(save->HasKey(TemplatePiggyBankManager::AmountKey));
}

TEST_F(PiggyBankTest, OverfillingCapsTheAmountAndReportsTheSpill) {
    bank->SetPiggyBank(90);
    // 130 is 30 over the cap: the bank stores 100, reports 30 as the spill, and raises the change
    // as 90 to 100, not 90 to 130.
    bank->SetPiggyBank(130);
    EXPECT_EQ(overflows, std::vector<double>{30});
    EXPECT_EQ(changes, (std::vector<std::pair<double, double>>{{10, 90}, {90, 100}}));
    EXPECT_EQ(save->GetDouble(TemplatePiggyBankManager::AmountKey, 0), 100);
    EXPECT_TRUE(bank->IsPiggyBankFull());
    // Already full: only the spill is reported.
    bank->SetPiggyBank(120);
    EXPECT_EQ(overflows, (std::vector<double>{30, 20}));
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(PiggyBankTest, ASetBeforeAnyReadComparesWithTheStoredAmount) {
    // Written straight to the save, behind the bank's back. Had the next set compared with the
    // starting 10, it would have raised a change from 10 to 40.
    save->SetDouble(TemplatePiggyBankManager::AmountKey, 40);
    bank->SetPiggyBank(40);
    EXPECT_TRUE(changes.empty());
    bank->SetPiggyBank(45);
    EXPECT_EQ(changes, (std::vector<std::pair<double, double>>{{40, 45}}));
}

} // namespace
