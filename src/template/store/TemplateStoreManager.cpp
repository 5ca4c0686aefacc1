/*
 * Answers what is bought, selected and affordable from flags and a balance kept in the saved game.
 * Products hold no such state themselves: they ask their store, which reads the save under a key
 * prefix plus the product id. The catalogue comes from Activate at first need, is filtered by
 * class and then cached as a list and as a map by class. Counts of unbought products are cached
 * too and dropped by Purchase. A class cost of 0 means that the products of that class are priced
 * one by one.
 */
#include "template/store/TemplateStoreManager.h"

#include "core/managers/Initialiser.h"
#include "engine/base/Errors.h"
#include "engine/types/Register.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "template/save/TemplateSaveGameManager.h"

VANTREL_REGISTER(Template::TemplateStoreManager)
VANTREL_ENUM(Template::TemplateStoreManager::ProductClass, Basic, Premium, Special, Environment)
VANTREL_ENUM(Template::TemplateStoreManager::SelectMode, None, Single, Multiple)
VANTREL_ENUM(Template::TemplateStoreManager::PageMode, Nine, Four)

namespace Template {

namespace {

// The enum value is the index into Names, so the names must stay in the order of ProductClass,
// whose values run from 0 to 3 without gaps; ModeName depends on SelectMode in the same way.
const char* ClassName(TemplateStoreManager::ProductClass productClass) {
    static constexpr const char* Names[] = {"Basic", "Premium", "Special", "Environment"};
    return Names[static_cast<int>(productClass)];
}

const char* ModeName(TemplateStoreManager::SelectMode mode) {
    static constexpr const char* Names[] = {"None", "Single", "Multiple"};
    return Names[static_cast<int>(mode)];
}

} // namespace

// ---- Products ----

TemplateStoreManager::Product::Product(TemplateStoreManager& owner, std::string productId,
                                       std::string productName, std::string productIcon, std::string preview,
                                       ProductClass ofClass, bool prePurchased, int cost)
    : manager(owner), id(std::move(productId)), name(std::move(productName)), icon(std::move(productIcon)),
      previewIcon(std::move(preview)), productClass(ofClass), individualCost(cost) {
    // Marking the product bought needs both manager and id, which the initialiser list has set by
    // now. The store is held by reference and must outlive its products.
    if (prePurchased)
        SetPurchased(true);
}

bool TemplateStoreManager::Product::Available() const {
    return manager.IsProductClassAvailable(productClass);
}

bool TemplateStoreManager::Product::Purchased() const { return manager.GetSaved(PurchasedKeyPrefix + id); }

void TemplateStoreManager::Product::SetPurchased(bool value) {
    if (!value)
        throw Engine::InvalidOperationError("Cannot unpurchase products");
    manager.SetSaved(PurchasedKeyPrefix + id, true);
}

bool TemplateStoreManager::Product::Selectable() const {
    return manager.GetProductClassSelectMode(productClass) != SelectMode::None;
}

bool TemplateStoreManager::Product::Selected() const {
    return Selectable() && manager.GetSaved(SelectedKeyPrefix + id);
}

// Clearing works in any mode, while selecting is silently ignored when the class has select mode
// None. In Single mode a new selection also clears the others of its class; in Multiple mode they
// stay.
void TemplateStoreManager::Product::SetSelected(bool value) {
    if (!value) {
        manager.SetSaved(SelectedKeyPrefix + id, false);
        return;
    }
    if (!Selectable())
        return;
    manager.SetSaved(SelectedKeyPrefix + id, true);
    if (manager.GetProductClassSelectMode(productClass) != SelectMode::Single)
        return;
    // The nested calls pass false and return right after saving, so the recursion is one level
    // deep. Testing Selected first spares a save for products that were not selected.
    for (const auto& other : manager.ProductMap().at(productClass))
        if (other.get() != this && other->Selected())
            other->SetSelected(false);
}

// A class price, when there is one, decides for the whole class and individualCost is ignored;
// otherwise the product's own cost is compared with the balance.
bool TemplateStoreManager::Product::Affordable() const {
    if (!manager.ProductClassHasIndividualCost(productClass))
        return manager.IsProductClassAffordable(productClass);
    return manager.Currency() >= individualCost;
}

// The three checks throw before anything is changed, so a refused purchase leaves balance and
// flags as they were. With a balance of 100, a class cost of 40 leaves 60 whatever the product's
// own cost; with a class cost of 0 and an individual cost of 30, 70 is left.
void TemplateStoreManager::Product::Purchase() {
    if (Purchased())
        throw Engine::InvalidOperationError("Already purchased");
    if (!Available())
        throw Engine::InvalidOperationError("Product is not available");
    if (!Affordable())
        throw Engine::InvalidOperationError("Cannot afford product");
    manager.cachedProductsRemainingMap.reset();
    const int classCost = manager.GetProductClassCost(productClass);
    manager.SetCurrency(manager.Currency() - (classCost != 0 ? classCost : individualCost));
    SetPurchased(true);
    // Logging and the event come after payment and marking, so both report the balance that is
    // left.
    manager.LogPurchase(*this);
    manager.ProductHasBeenPurchased.Invoke(*this, manager.Currency(), manager.ProductsRemainingMap());
}

// ---- The store ----

void TemplateStoreManager::OnInitialise() {
    Manager::OnInitialise();
    Torvane::DebugManager* debug = &GetInitialiser()->AcquireManager<Torvane::DebugManager>();
    debugOptions.Add(debug,
                     {{"Template/Store/Add 10000 Currency", Torvane::DebugManager::OptionFlag::HideValue},
                      [this](const std::string&) { DebugAddCurrency(); }});
}

void TemplateStoreManager::OnShutdown() {
    // The debug option's callback captures this, so the options are cleared while the store still
    // exists.
    debugOptions.Clear();
    Manager::OnShutdown();
}

void TemplateStoreManager::LogPurchase(const Product& product) {
    // Analytics is optional: without an initialiser or an analytics manager the purchase simply
    // goes unlogged.
    if (Torvane::Initialiser* initialiser = GetInitialiser())
        if (auto* analytics = initialiser->GetManager<TemplateAnalyticsManager>())
            analytics->LogPurchase(product, Currency(), ProductsRemainingMap());
}

bool TemplateStoreManager::GetSaved(const std::string& key) const {
    // A key that was never written reads as false, so an unknown product counts as neither bought
    // nor selected.
    return TemplateSaveGameManager::Of(*this).GetBoolean(key, false);
}

void TemplateStoreManager::SetSaved(const std::string& key, bool value) {
    Torvane::SaveGameManager& save = TemplateSaveGameManager::Of(*this);
    save.SetBoolean(key, value);
    save.Save();
}

int TemplateStoreManager::Currency() const {
    // Until a balance has been saved the store's default stands in for it; reading does not write
    // that default to the save.
    return TemplateSaveGameManager::Of(*this).GetInt(CurrencyKey, DefaultCurrency());
}

void TemplateStoreManager::SetCurrency(int value) {
    const int old = Currency();
    // An unchanged balance causes neither a save nor a notification.
    if (old == value)
        return;
    Torvane::SaveGameManager& save = TemplateSaveGameManager::Of(*this);
    save.SetInt(CurrencyKey, value);
    save.Save();
    // Sent after the save, so a listener that calls Currency gets the new value.
    Trigger(CurrencyChangeNotification(*this, old, value));
}

// Returns a pointer into the cache, or null while Activate has no catalogue; null is not cached,
// so the next call asks again. After the first success the class filter is not run again.
const TemplateStoreManager::ProductList* TemplateStoreManager::GetProductList() {
    if (cachedProductList)
        return &*cachedProductList;
    std::optional<ProductList> catalogue = Activate();
    if (!catalogue)
        return nullptr;
    ProductList available;
    for (auto& product : *catalogue)
        if (product && IsProductClassAvailable(product->Class()))
            available.push_back(std::move(product));
    // The cache must be filled before ApplySelectionRule, which comes back here through
    // ProductMap; with the cache still empty it would call Activate again without end.
    cachedProductList = std::move(available);
    ApplySelectionRule();
    return &*cachedProductList;
}

// Gives a class in Single mode with a class price a selection when it has none: the first bought
// product in catalogue order. An existing selection is kept, and a class with nothing bought stays
// without one.
void TemplateStoreManager::ApplySelectionRule() {
    for (ProductClass productClass : Classes) {
        if (!IsProductClassAvailable(productClass) || GetProductClassCost(productClass) == 0 ||
            GetProductClassSelectMode(productClass) != SelectMode::Single)
            continue;
        const ProductList& products = ProductMap().at(productClass);
        const bool anySelected =
            std::any_of(products.begin(), products.end(), [](const auto& p) { return p->Selected(); });
        if (anySelected)
            continue;
        for (const auto& product : products)
            if (product->Purchased()) {
                product->SetSelected(true);
                break;
            }
    }
}

const std::map<TemplateStoreManager::ProductClass, TemplateStoreManager::ProductList>&
TemplateStoreManager::ProductMap() {
    if (cachedProductMap)
        return *cachedProductMap;
    std::map<ProductClass, ProductList> made;
    // Creates an entry for each class, even an empty one, so that lookups with at succeed for the
    // four classes.
    for (ProductClass productClass : Classes)
        made[productClass];
    const ProductList* products = GetProductList();
    if (!products) { // empty lists, and another try at the next use
        // Kept in a member of its own because callers receive a reference, while cachedProductMap
        // stays unset so that the catalogue is tried again.
        uncataloguedProductMap = std::move(made);
        return uncataloguedProductMap;
    }
    for (const auto& product : *products)
        made[product->Class()].push_back(product);
    cachedProductMap = std::move(made);
    return *cachedProductMap;
}

const std::map<TemplateStoreManager::ProductClass, int>& TemplateStoreManager::ProductsRemainingMap() {
    if (cachedProductsRemainingMap)
        return *cachedProductsRemainingMap;
    std::map<ProductClass, int> remaining;
    for (const auto& [productClass, products] : ProductMap()) {
        // A class without products gets no entry, whereas a class whose products are all bought
        // has an entry of 0.
        if (products.empty())
            continue;
        remaining[productClass] = static_cast<int>(
            std::count_if(products.begin(), products.end(), [](const auto& p) { return !p->Purchased(); }));
    }
    cachedProductsRemainingMap = std::move(remaining);
    return *cachedProductsRemainingMap;
}

bool TemplateStoreManager::ShowCombined() {
    for (ProductClass productClass : Classes)
        if (HasProductsOfClass(productClass) && UseCombinedButtonForProductClass(productClass))
            return true;
    return false;
}

void TemplateStoreManager::ForEachCombined(const std::function<void(ProductClass)>& action) {
    for (ProductClass productClass : Classes)
        if (HasProductsOfClass(productClass) && UseCombinedButtonForProductClass(productClass))
            action(productClass);
}

// Prefers the dearest combined class the player can pay for, and falls back to the dearest one.
// With class costs 100, 300 and 500, a balance of 350 gives the class at 300 and a balance of 50
// the class at 500. The strict comparisons leave out classes with cost 0 and let the earlier class
// win a tie.
TemplateStoreManager::ProductClass TemplateStoreManager::CombinedProductClass() {
    std::optional<ProductClass> dearest, dearestAffordable;
    int dearestCost = 0, affordableCost = 0;
    ForEachCombined([&](ProductClass productClass) {
        const int cost = GetProductClassCost(productClass);
        if (cost > dearestCost) {
            dearestCost = cost;
            dearest = productClass;
        }
        if (cost > affordableCost && Currency() >= cost) {
            affordableCost = cost;
            dearestAffordable = productClass;
        }
    });
    if (dearestAffordable)
        return *dearestAffordable;
    if (dearest)
        return *dearest;
    throw Engine::InvalidOperationError("Nullable object must have a value.");
}

// With a class price the count is limited by the money and by what is left: balance 250, price 100
// and 5 unbought give 2. With individual prices each product is compared with the whole balance,
// so a balance of 120 counts both a product at 50 and one at 100, though not both could be bought.
int TemplateStoreManager::GetAffordableProductCount(ProductClass productClass) {
    if (const int price = GetProductClassCost(productClass); price != 0)
        return std::min(Currency() / price, ProductsRemainingMap().at(productClass));
    const int currency = Currency();
    const ProductList& products = ProductMap().at(productClass);
    return static_cast<int>(std::count_if(products.begin(), products.end(), [currency](const auto& p) {
        return !p->Purchased() && currency >= p->IndividualCost();
    }));
}

// Returns null when nothing of the class is selected; asking for a class that is not in Single
// mode is an error.
std::shared_ptr<TemplateStoreManager::Product>
TemplateStoreManager::GetSelectedProduct(ProductClass productClass) {
    const SelectMode mode = GetProductClassSelectMode(productClass);
    if (mode != SelectMode::Single)
        throw Engine::ArgumentError(std::string("Product class: ") + ClassName(productClass) + ": mode: " +
                                    ModeName(mode) + ": does not have a single selected product");
    for (const auto& product : ProductMap().at(productClass))
        if (product->Selected())
            return product;
    return nullptr;
}

// Accepts Single as well as Multiple mode and returns the selection in catalogue order, possibly
// empty.
TemplateStoreManager::ProductList TemplateStoreManager::GetSelectedProducts(ProductClass productClass) {
    const SelectMode mode = GetProductClassSelectMode(productClass);
    if (mode == SelectMode::None)
        throw Engine::ArgumentError(std::string("Product class: ") + ClassName(productClass) +
                                    ": mode: " + ModeName(mode) + ": cannot have selected items");
    ProductList selected;
    for (const auto& product : ProductMap().at(productClass))
        if (product->Selected())
            selected.push_back(product);
    return selected;
}

} // namespace Template
