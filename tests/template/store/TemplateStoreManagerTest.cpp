/*
 * Checks the store manager's rules for currency, purchases, selection and availability through
 * TestStore, a subclass with fixed prices and modes. Open starts an installation and only then
 * fills the catalogue, which works because the manager does not call Activate until products are
 * needed. A purchase lowers the currency, marks the product and notifies subscribers, and one test
 * follows it into analytics. The balance is kept by the save manager, so tests can compare the
 * store's answer with the saved value.
 */
#include "template/store/TemplateStoreManager.h"

#include "core/logging/DebugManager.h"
#include "engine/base/Errors.h"
#include "engine/types/Register.h"
#include "template/TemplateTest.h"
#include "template/analytics/TemplateAnalyticsTest.h"

namespace StoreTest {

using Store = Template::TemplateStoreManager;
using Class = Store::ProductClass;

/// A store whose rules the test sets: Basic at a class price and single selection, Special with
/// individual prices, Premium and Environment through the combined entry.
class TestStore final : public Store {
    VANTREL_TYPE(TestStore, Store)
public:
    // The 0 for Special means that there is no common price and each product's own cost counts. A
    // class missing from this map would make GetProductClassCost throw.
    std::map<Class, int> prices{
        {Class::Basic, 50}, {Class::Premium, 40}, {Class::Special, 0}, {Class::Environment, 90}};
    // When false, Activate returns nullopt: there is no catalogue yet, which differs from a
    // catalogue without products.
    bool catalogued = true;
    // Product id, class, whether it is bought beforehand, and its own cost, in the order in which
    // Activate unpacks them.
    std::vector<std::tuple<std::string, Class, bool, int>> catalogue;

    int GetProductClassCost(Class c) const override { return prices.at(c); }
    std::string GetProductClassTitle(Class) const override { return "title"; }
    std::string GetProductClassSubtitle(Class) const override { return "subtitle"; }
    std::string CombinedMenuSubtitle() const override { return "combined"; }
    std::string GetProductClassMenuSubtitle(Class) const override { return "menu"; }
    bool IsProductClassAvailable(Class) const override { return true; }
    bool UseCombinedButtonForProductClass(Class c) const override {
        return c == Class::Premium || c == Class::Environment;
    }
    SelectMode GetProductClassSelectMode(Class c) const override {
        // The mode also limits the queries: GetSelectedProduct throws for the Multiple class, and
        // GetSelectedProducts throws for Special, whose mode is None.
        return c == Class::Basic     ? SelectMode::Single
               : c == Class::Premium ? SelectMode::Multiple
                                     : SelectMode::None;
    }
    PageMode GetProductClassPageMode(Class) const override { return PageMode::Nine; }
    std::string GetPurchaseEffectObject(Class) const override { return {}; }
    bool ShowPurchaseEffect(Class) const override { return false; }
    // The balances in the tests start from this value: two Basic purchases at 50 leave 70 and then
    // 20.
    int DefaultCurrency() const override { return 120; }
    int RewardCurrency() const override { return 10; }
    std::optional<ProductList> Activate() override {
        if (!catalogued)
            return std::nullopt;
        // New Product objects are made from the catalogue as it is at this call, so a test can
        // fill it late.
        ProductList products;
        for (const auto& [id, c, pre, cost] : catalogue)
            products.push_back(std::make_shared<Product>(*this, id, id, "", "", c, pre, cost));
        return products;
    }
};

} // namespace StoreTest

VANTREL_REGISTER(StoreTest::TestStore)

namespace {

using StoreTest::Class;
using StoreTest::Store;
using StoreTest::TestStore;

class StoreManagerTest : public TemplateTest::Installation {
protected:
    TestStore& Open(std::vector<std::tuple<std::string, Class, bool, int>> catalogue,
                    bool catalogued = true) {
        // self has a deduced type, so the word template is needed for the compiler to read the <
        // as the start of template arguments.
        auto& initialiser = Start(true, [](auto& self) { self.template AcquireManager<TestStore>(); });
        TestStore& made = *initialiser.GetManager<TestStore>();
        made.catalogue = std::move(catalogue);
        made.catalogued = catalogued;
        save = initialiser.GetManager<Template::TemplateSaveGameManager>();
        return made;
    }
    // Null until Open has run. Tests use it to see what the store manager has saved.
    Template::TemplateSaveGameManager* save = nullptr;
};

TEST_F(StoreManagerTest, ANewPlayerHasTheDefaultCurrencyWithoutAWrite) {
    TestStore& store = Open({});
    EXPECT_EQ(store.Currency(), 120);
    // The 120 is only a fallback used when reading. The first change writes the whole balance, 120
    // + 5 = 125, and not just the difference.
    EXPECT_FALSE(save->HasKey(Store::CurrencyKey));
    store.AwardCurrency(5);
    EXPECT_EQ(save->GetInt(Store::CurrencyKey, 0), 125);
}

TEST_F(StoreManagerTest, BuyingAtAClassPriceSpendsMarksAndReports) {
    TestStore& store = Open({{"hat", Class::Basic, false, 0}, {"cap", Class::Basic, false, 0}});
    std::vector<int> left;
    store.ProductHasBeenPurchased.Subscribe([&](const auto&, int currency, const auto& remaining) {
        left.push_back(currency);
        // The purchase being reported is already in left, so the first call expects 2 - 1 = 1
        // product and the second expects 0. The counts therefore have to be taken after the
        // product is marked as bought.
        EXPECT_EQ(remaining.at(Class::Basic), 2 - static_cast<int>(left.size()));
    });
    const auto hat = store.GetProductList()->front();
    hat->Purchase();
    EXPECT_EQ(store.Currency(), 70);
    EXPECT_TRUE(hat->Purchased());
    EXPECT_EQ(left, std::vector<int>{70});
    // A bought product can be neither bought again nor given back. Both attempts leave the 70
    // untouched, as the next purchase, ending at 20, shows.
    EXPECT_THROW(hat->Purchase(), Engine::InvalidOperationError);
    EXPECT_THROW(hat->SetPurchased(false), Engine::InvalidOperationError);
    store.GetProductList()->back()->Purchase();
    EXPECT_EQ(store.Currency(), 20);
    // The 20 coins left are below the class price of 50.
    EXPECT_FALSE(store.IsProductClassAffordable(Class::Basic));
}

TEST_F(StoreManagerTest, APurchaseIsLoggedWithTheCoinsAndProductsLeft) {
    // Started by hand and not through Open, because this test also needs the analytics manager.
    auto& initialiser = Start(true, [](auto& self) {
        self.template AcquireManager<Template::TemplateAnalyticsManager>();
        self.template AcquireManager<TestStore>();
    });
    TestStore& store = *initialiser.GetManager<TestStore>();
    store.catalogue = {
        {"hat", Class::Basic, false, 0}, {"cap", Class::Basic, false, 0}, {"orb", Class::Special, false, 30}};
    auto& analytics = *initialiser.GetManager<Template::TemplateAnalyticsManager>();
    analytics.Activate();
    store.GetProductList()->front()->Purchase();
    const TemplateTest::RecordingController* recorder = nullptr;
    // The controllers are reached through their base type, so a cast picks out the one that
    // records events.
    for (const auto& controller : analytics.Controllers())
        if (const auto* found = dynamic_cast<const TemplateTest::RecordingController*>(controller.get()))
            recorder = found;
    ASSERT_NE(recorder, nullptr);
    ASSERT_FALSE(recorder->events.empty());
    const auto& event = recorder->events.back();
    EXPECT_EQ(event.name, "Purchase");
    const auto text = [&](const std::string& key) {
        const auto* value = event.data.Find(key);
        return value ? Torvane::Analytics::EventValueText(*value) : "<none>";
    };
    EXPECT_EQ(text("Product"), "hat");
    EXPECT_EQ(text("Product_Class"), "Basic");
    EXPECT_EQ(text("Coins"), "70");
    EXPECT_EQ(text("Basic_Products_Left"), "1");
    EXPECT_EQ(text("Special_Products_Left"), "1");
    // Premium has no product in this catalogue, so its entry is left out and not reported as 0.
    EXPECT_EQ(text("Premium_Products_Left"), "<none>");
}

TEST_F(StoreManagerTest, TheDebugSwitchAddsCurrency) {
    auto& initialiser = Start(true, [](auto& self) { self.template AcquireManager<TestStore>(); });
    auto& debug = *initialiser.GetManager<Torvane::DebugManager>();
    // The option acts like a button: its value is empty, and triggering it adds to the starting
    // 120.
    ASSERT_TRUE(debug.SetOption("Template/Store/Add 10000 Currency", ""));
    EXPECT_EQ(initialiser.GetManager<TestStore>()->Currency(), 10120);
    // The option acts on this manager, so it has to be withdrawn at shutdown; otherwise the debug
    // menu would still offer it afterwards.
    initialiser.GetManager<TestStore>()->OnShutdown();
    EXPECT_EQ(debug.FindOption("Template/Store/Add 10000 Currency"), nullptr);
}

TEST_F(StoreManagerTest, AffordableCountsUseTheClassPriceOrEachProductsCost) {
    TestStore& store = Open({{"a", Class::Premium, false, 0},
                             {"b", Class::Premium, false, 0},
                             {"c", Class::Special, false, 30},
                             {"d", Class::Special, false, 200}});
    store.SetCurrency(130);
    EXPECT_EQ(store.GetAffordableProductCount(Class::Premium), 2);
    // Special has no class price, so each cost is compared with the balance: 30 fits into 130 and
    // 200 does not.
    EXPECT_EQ(store.GetAffordableProductCount(Class::Special), 1);
    store.SetCurrency(3);
    EXPECT_EQ(store.GetAffordableProductCount(Class::Premium), 0);
    // Index 3 is "d" at 200. With 3 coins the purchase throws and does not take the balance below
    // zero.
    EXPECT_THROW(store.GetProductList()->at(3)->Purchase(), Engine::InvalidOperationError);
}

TEST_F(StoreManagerTest, ASingleClassSelectsItsFirstBoughtProductAndOneAtATime) {
    TestStore& store =
        Open({{"a", Class::Basic, false, 0}, {"b", Class::Basic, true, 0}, {"c", Class::Basic, true, 0}});
    // "a" is not bought, and "b" and "c" are. Nothing has been selected yet, so the first bought
    // one in catalogue order is returned.
    EXPECT_EQ(store.GetSelectedProduct(Class::Basic)->Id(), "b");
    // Selecting "c" has to deselect "b", or the count below would be 2.
    store.GetProductList()->at(2)->SetSelected(true);
    EXPECT_EQ(store.GetSelectedProducts(Class::Basic).size(), 1u);
    EXPECT_EQ(store.GetSelectedProduct(Class::Basic)->Id(), "c");
    EXPECT_THROW((void)store.GetSelectedProduct(Class::Premium), Engine::ArgumentError);
    EXPECT_THROW((void)store.GetSelectedProducts(Class::Special), Engine::ArgumentError);
}

TEST_F(StoreManagerTest, TheCombinedEntryOpensTheDearestClassThePlayerCanPay) {
    TestStore& store = Open({{"p", Class::Premium, false, 0}, {"e", Class::Environment, false, 0}});
    EXPECT_TRUE(store.ShowCombined());
    // Premium is reached through the combined entry, so it gets no entry of its own.
    EXPECT_FALSE(store.ShowProductClass(Class::Premium));
    store.SetCurrency(100);
    // 100 pays for both Premium at 40 and Environment at 90, and the dearer one wins. With 50,
    // only Premium can be paid.
    EXPECT_EQ(store.CombinedProductClass(), Class::Environment);
    store.SetCurrency(50);
    EXPECT_EQ(store.CombinedProductClass(), Class::Premium);
    store.SetCurrency(10);
    EXPECT_EQ(store.CombinedProductClass(), Class::Environment); // none affordable: the dearest
}

TEST_F(StoreManagerTest, WithoutACatalogueNothingIsAvailableAndItIsAskedForAgain) {
    TestStore& store = Open({{"a", Class::Basic, false, 0}}, false);
    EXPECT_FALSE(store.Available());
    // The map has an entry for the class even without a catalogue, so at() finds an empty list and
    // does not throw.
    EXPECT_TRUE(store.ProductMap().at(Class::Basic).empty());
    EXPECT_FALSE(store.ShowCombined());
    store.catalogued = true;
    // The earlier nullopt is not kept as a final answer: this call asks Activate again and now
    // gets the product.
    EXPECT_TRUE(store.Available());
    EXPECT_EQ(store.ProductMap().at(Class::Basic).size(), 1u);
}

TEST_F(StoreManagerTest, ACurrencyChangeIsTriggeredOnTheBus) {
    TestStore& store = Open({});
    std::vector<std::pair<int, int>> seen;
    // The listener has no code of its own. It serves as the identity under which the function is
    // registered and later removed.
    struct Listener : Torvane::INotificationListener {
    } listener;
    store.Listen<Store::CurrencyChangeNotification>(
        &listener, std::function<void(const Store::CurrencyChangeNotification&)>(
                       [&](const auto& change) { seen.emplace_back(change.From, change.To); }));
    // Setting the same amount changes nothing and must not trigger, so only the step from 120 to
    // 20 is seen.
    store.SetCurrency(120); // unchanged
    store.SetCurrency(20);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{120, 20}}));
    // The function refers to seen, and both it and the listener are locals, so the registration
    // has to end before they go out of scope.
    store.StopListener(&listener);
}

} // namespace
