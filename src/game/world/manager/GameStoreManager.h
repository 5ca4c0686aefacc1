#pragma once

#include "engine/object/DataAsset.h"
#include "engine/object/Ref.h"
#include "template/store/TemplateStoreManager.h"

namespace Engine {
class SceneObject;
}

namespace Game {

/// What the game's store shows by default and plays on a purchase.
class GameStoreAsset : public Engine::DataAsset {
    VANTREL_TYPE(GameStoreAsset, Engine::DataAsset)
public:
    std::string defaultIcon; // a sprite's name
    Engine::Ref<Engine::SceneObject> purchaseEffectObject;

private:
    static void Describe(Engine::TypeBuilder<GameStoreAsset>& type);
};

/// The game's rules for the template's store: prices and pages per class of product. The game
/// does not acquire it; it answers for a store that does.
class GameStoreManager : public Template::TemplateStoreManager {
    VANTREL_TYPE(GameStoreManager, Template::TemplateStoreManager)
public:
    [[nodiscard]] int GetProductClassCost(ProductClass productClass) const override;
    [[nodiscard]] std::string GetProductClassTitle(ProductClass productClass) const override;
    [[nodiscard]] std::string GetProductClassSubtitle(ProductClass productClass) const override;
    [[nodiscard]] std::string CombinedMenuSubtitle() const override { return "shop"; }
    [[nodiscard]] std::string GetProductClassMenuSubtitle(ProductClass productClass) const override;
    [[nodiscard]] bool IsProductClassAvailable(ProductClass productClass) const override;
    [[nodiscard]] bool UseCombinedButtonForProductClass(ProductClass productClass) const override;
    [[nodiscard]] SelectMode GetProductClassSelectMode(ProductClass productClass) const override;
    [[nodiscard]] PageMode GetProductClassPageMode(ProductClass productClass) const override;
    [[nodiscard]] std::string GetPurchaseEffectObject(ProductClass productClass) const override;
    [[nodiscard]] bool ShowPurchaseEffect(ProductClass) const override { return true; }
    [[nodiscard]] int DefaultCurrency() const override { return 500; }
    [[nodiscard]] int RewardCurrency() const override { return 25; }
    [[nodiscard]] std::optional<ProductList> Activate() override { return std::nullopt; }

private:
    static void Describe(Engine::TypeBuilder<GameStoreManager>& type);

    Engine::Ref<GameStoreAsset> asset;
};

} // namespace Game
