/*
 * Checks how currency balances are named, stored and announced by the wallet manager. The fixture
 * starts an installation with that manager, keeps the save manager beside it, and records the
 * changes raised, so a test can compare what the wallet returns with what is in the save. Both
 * share the key "PurchaseManager_Currency_" followed by the currency id.
 */
#include "template/wallet/PurchaseManager.h"

#include "engine/base/Errors.h"
#include "engine/types/Register.h"
#include "template/TemplateTest.h"

namespace WalletTest {
enum class CurrencyType { Hard = 0, Soft = 1 };
}
VANTREL_ENUM(WalletTest::CurrencyType, Hard, Soft)

namespace {

using Template::PurchaseManager;
using WalletTest::CurrencyType;

class PurchaseManagerTest : public TemplateTest::Installation {
protected:
    PurchaseManagerTest() {
        auto& initialiser = Start(true, [](auto& self) { self.template AcquireManager<PurchaseManager>(); });
        wallet = initialiser.GetManager<PurchaseManager>();
        save = initialiser.GetManager<Template::TemplateSaveGameManager>();
        wallet->CurrencyHasChanged.Subscribe([this](const std::string& id, double from, double to) {
            changes.push_back({id, from, to});
        });
    }
    struct Change {
        std::string id;
        double from, to;
        // Lets a whole list of changes be compared in one expectation.
        bool operator==(const Change&) const = default;
    };

    PurchaseManager* wallet = nullptr;
    Template::TemplateSaveGameManager* save = nullptr;
    std::vector<Change> changes;
};

TEST_F(PurchaseManagerTest, ACurrencyIsNamedByItsEnumerationAndValue) {
    EXPECT_EQ(PurchaseManager::GetEnumId(CurrencyType::Soft), "CurrencyType.Soft");
    // A value with no named enumerator falls back to its number, so 7 gives "CurrencyType.7". The
    // namespace is not part of the id.
    EXPECT_EQ(PurchaseManager::GetEnumId(static_cast<CurrencyType>(7)), "CurrencyType.7");
}

TEST_F(PurchaseManagerTest, ReadingANewBalanceCreatesItWithTheDefault) {
    EXPECT_EQ(wallet->GetCurrency("CurrencyType.Soft", 250), 250);
    save->Save();
    EXPECT_NE(Stored(Template::TemplateSaveGameManager::ContentsKey)
                  .find(R"("PurchaseManager_Currency_CurrencyType.Soft":250.0)"),
              std::string::npos);
    // The fallback is 0 this time, so 250 can only come from the balance the first read created.
    // It also shows that the enumeration and the text id reach the same entry.
    EXPECT_EQ(wallet->GetCurrency(CurrencyType::Soft, 0), 250);
}

TEST_F(PurchaseManagerTest, ASetRaisesTheChangeOnceAndOnlyWhenTheValueDiffers) {
    wallet->SetCurrency(CurrencyType::Hard, 0); // created as 0: no change
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(save->HasKey("PurchaseManager_Currency_CurrencyType.Hard"));
    wallet->SetCurrency(CurrencyType::Soft, 5);
    wallet->SetCurrency(CurrencyType::Soft, 5);
    // The first set creates the balance and reports 0 to 5; the second finds 5 already there and
    // stays silent.
    EXPECT_EQ(changes, (std::vector<Change>{{"CurrencyType.Soft", 0, 5}}));
    EXPECT_EQ(wallet->GetCurrency(CurrencyType::Soft, 0), 5);
}

TEST_F(PurchaseManagerTest, AListenerHearsOnlyItsOwnCurrencyUntilUnregistered) {
    std::vector<std::pair<double, double>> heard;
    // The shared pointer identifies the listener: registering the same one twice for a currency
    // throws, and unregistering takes that same pointer.
    auto action = std::make_shared<const std::function<void(double, double)>>(
        [&](double from, double to) { heard.emplace_back(from, to); });
    wallet->RegisterCurrencyChangedAction(CurrencyType::Hard, action);
    EXPECT_THROW(wallet->RegisterCurrencyChangedAction(CurrencyType::Hard, action),
                 Engine::DuplicateKeyError);
    EXPECT_THROW(wallet->RegisterCurrencyChangedAction(CurrencyType::Hard, nullptr), Engine::ArgumentError);
    wallet->SetCurrency(CurrencyType::Soft, 10);
    wallet->SetCurrency(CurrencyType::Hard, 3);
    // Of the three sets only Hard from 0 to 3 is heard: Soft is another currency, and Hard from 3
    // to 4 comes after this call.
    wallet->UnregisterCurrencyChangedAction(action);
    wallet->SetCurrency(CurrencyType::Hard, 4);
    EXPECT_EQ(heard, (std::vector<std::pair<double, double>>{{0, 3}}));
}

TEST_F(PurchaseManagerTest, ABalanceStoredAsAnotherKindReadsAsTheFallbackAndStays) {
    // The wallet keeps balances as doubles, so an integer under its key does not count as one. The
    // read returns the fallback 1 but, unlike a read of a missing key, writes nothing, and the 9
    // survives.
    save->SetInt("PurchaseManager_Currency_CurrencyType.Soft", 9);
    EXPECT_EQ(wallet->GetCurrency(CurrencyType::Soft, 1), 1);
    EXPECT_EQ(save->GetInt("PurchaseManager_Currency_CurrencyType.Soft", 0), 9);
}

} // namespace
