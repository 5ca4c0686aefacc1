#pragma once

#include "core/logging/DebugManager.h"
#include "core/managers/Manager.h"
#include "core/notifications/Notification.h"
#include "engine/base/Event.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
class Sprite;
} // namespace Engine

namespace Template {

class TemplateStoreManager;

/// The in-game store: products in classes, bought with an integer store currency kept in the saved
/// game, with a price per class or per product and an optional selection of owned products. A game
/// derives from it to supply its catalogue and its class rules. Every change is saved at once.
class TemplateStoreManager : public Torvane::Manager {
    VANTREL_TYPE(TemplateStoreManager, Torvane::Manager)
public:
    enum class ProductClass { Basic = 0, Premium = 1, Special = 2, Environment = 3 };
    enum class SelectMode { None = 0, Single = 1, Multiple = 2 };
    enum class PageMode { Nine = 0, Four = 1 };
    static constexpr std::array<ProductClass, 4> Classes{ProductClass::Basic, ProductClass::Premium,
                                                         ProductClass::Special, ProductClass::Environment};

    static constexpr const char* CurrencyKey = "StoreManager_Currency";
    static constexpr const char* PurchasedKeyPrefix = "StoreManager_Purchased_";
    static constexpr const char* SelectedKeyPrefix = "StoreManager_Selected_";

    class Product {
    public:
        /// A pre-purchased product is marked bought (and saved) at once.
        Product(TemplateStoreManager& owner, std::string id, std::string name, std::string icon,
                std::string previewIcon, ProductClass productClass, bool prePurchased, int individualCost);

        [[nodiscard]] const std::string& Id() const { return id; }
        [[nodiscard]] const std::string& Name() const { return name; }
        [[nodiscard]] const std::string& Icon() const { return icon; }
        [[nodiscard]] const std::string& PreviewIcon() const { return previewIcon; }
        [[nodiscard]] ProductClass Class() const { return productClass; }
        [[nodiscard]] int IndividualCost() const { return individualCost; }

        [[nodiscard]] bool Available() const;
        [[nodiscard]] bool Purchased() const;
        /// Only true: fails with "Cannot unpurchase products".
        void SetPurchased(bool value);
        [[nodiscard]] bool Selectable() const;
        [[nodiscard]] bool Selected() const;
        void SetSelected(bool value);
        [[nodiscard]] bool Affordable() const;
        /// Fails with "Already purchased", "Product is not available" or "Cannot afford product".
        void Purchase();

    private:
        TemplateStoreManager& manager;
        std::string id, name, icon, previewIcon;
        ProductClass productClass;
        int individualCost;
    };
    using ProductList = std::vector<std::shared_ptr<Product>>;

    /// Raised on the notification bus when the store currency changes.
    class CurrencyChangeNotification final : public Torvane::BaseNotification {
    public:
        CurrencyChangeNotification(TemplateStoreManager& store, int from, int to)
            : Manager(store), From(from), To(to) {}
        TemplateStoreManager& Manager;
        int From, To;
    };
    class NotificationStoreChange final : public Torvane::BaseNotification {};

    // What a concrete store supplies.
    [[nodiscard]] virtual int GetProductClassCost(ProductClass productClass) const = 0;
    [[nodiscard]] virtual std::string GetProductClassTitle(ProductClass productClass) const = 0;
    [[nodiscard]] virtual std::string GetProductClassSubtitle(ProductClass productClass) const = 0;
    [[nodiscard]] virtual std::string CombinedMenuSubtitle() const = 0;
    [[nodiscard]] virtual std::string GetProductClassMenuSubtitle(ProductClass productClass) const = 0;
    [[nodiscard]] virtual bool IsProductClassAvailable(ProductClass productClass) const = 0;
    [[nodiscard]] virtual bool UseCombinedButtonForProductClass(ProductClass productClass) const = 0;
    [[nodiscard]] virtual SelectMode GetProductClassSelectMode(ProductClass productClass) const = 0;
    [[nodiscard]] virtual PageMode GetProductClassPageMode(ProductClass productClass) const = 0;
    [[nodiscard]] virtual std::string GetPurchaseEffectObject(ProductClass productClass) const = 0;
    [[nodiscard]] virtual bool ShowPurchaseEffect(ProductClass productClass) const = 0;
    [[nodiscard]] virtual int DefaultCurrency() const = 0;
    [[nodiscard]] virtual int RewardCurrency() const = 0;
    /// The catalogue, or none while it cannot be had yet.
    [[nodiscard]] virtual std::optional<ProductList> Activate() = 0;

    [[nodiscard]] int Currency() const;
    void SetCurrency(int value);
    void AwardCurrency(int amount) { SetCurrency(Currency() + amount); }
    void DebugAddCurrency() { AwardCurrency(10000); }

    /// Acquires the debug manager and offers "Template/Store/Add 10000 Currency" there.
    void OnInitialise() override;
    void OnShutdown() override;

    /// The available products, in catalogue order; none while `Activate` gives none.
    [[nodiscard]] const ProductList* GetProductList();
    [[nodiscard]] bool Available() { return GetProductList() && !GetProductList()->empty(); }
    [[nodiscard]] const std::map<ProductClass, ProductList>& ProductMap();
    /// Unbought products of each class that has products.
    [[nodiscard]] const std::map<ProductClass, int>& ProductsRemainingMap();
    [[nodiscard]] bool HasProductsOfClass(ProductClass productClass) {
        return !ProductMap().at(productClass).empty();
    }
    [[nodiscard]] bool ShowProductClass(ProductClass productClass) {
        return HasProductsOfClass(productClass) && !UseCombinedButtonForProductClass(productClass);
    }
    [[nodiscard]] bool ShowCombined();
    void ForEachCombined(const std::function<void(ProductClass)>& action);
    /// Fails with InvalidOperationError when no combined class has a price.
    [[nodiscard]] ProductClass CombinedProductClass();
    [[nodiscard]] bool ProductClassHasIndividualCost(ProductClass productClass) const {
        return GetProductClassCost(productClass) == 0;
    }
    [[nodiscard]] bool IsProductClassAffordable(ProductClass productClass) const {
        return Currency() >= GetProductClassCost(productClass);
    }
    [[nodiscard]] int GetAffordableProductCount(ProductClass productClass);
    [[nodiscard]] std::shared_ptr<Product> GetSelectedProduct(ProductClass productClass);
    [[nodiscard]] ProductList GetSelectedProducts(ProductClass productClass);

    /// After each purchase: the product, the currency left and the remaining counts, for analytics.
    Engine::Event<const Product&, int, const std::map<ProductClass, int>&> ProductHasBeenPurchased;

protected:
    [[nodiscard]] bool GetSaved(const std::string& key) const;
    void SetSaved(const std::string& key, bool value);

private:
    void ApplySelectionRule();
    void LogPurchase(const Product& product);

    Torvane::DebugOptionSet debugOptions;

    std::optional<ProductList> cachedProductList;
    std::optional<std::map<ProductClass, ProductList>> cachedProductMap;
    std::optional<std::map<ProductClass, int>> cachedProductsRemainingMap;
    std::map<ProductClass, ProductList> uncataloguedProductMap;
};

} // namespace Template
