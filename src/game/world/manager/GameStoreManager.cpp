/*
 * Answers the template store's questions with fixed values chosen by product class: cost, texts,
 * button, selection and paging. ClassName supplies the class names for both the texts and the
 * error message. For a value outside the four classes, the cost, button, selection and page
 * answers throw through Unknown, while the text answers use its number instead. The purchase
 * effect comes from the linked asset.
 */
#include "game/world/manager/GameStoreManager.h"

#include "engine/base/Errors.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Game::GameStoreAsset)
VANTREL_REGISTER(Game::GameStoreManager)

namespace Game {

namespace {

using ProductClass = Template::TemplateStoreManager::ProductClass;

std::string ClassName(ProductClass productClass) {
    switch (productClass) {
    case ProductClass::Basic:
        return "Basic";
    case ProductClass::Premium:
        return "Premium";
    case ProductClass::Special:
        return "Special";
    case ProductClass::Environment:
        return "Environment";
    }
    // A value outside the enumerators, say 7, becomes "7", so Unknown can still name it in its
    // message.
    return std::to_string(static_cast<int>(productClass));
}

[[noreturn]] void Unknown(ProductClass productClass) {
    throw Engine::NotSupportedError("No such product class: " + ClassName(productClass));
}

} // namespace

void GameStoreAsset::Describe(Engine::TypeBuilder<GameStoreAsset>& type) {
    type.Field("defaultIcon", &GameStoreAsset::defaultIcon)
        .Field("purchaseEffectObject", &GameStoreAsset::purchaseEffectObject);
}

void GameStoreManager::Describe(Engine::TypeBuilder<GameStoreManager>& type) {
    type.Field("asset", &GameStoreManager::asset);
}

int GameStoreManager::GetProductClassCost(ProductClass productClass) const {
    switch (productClass) {
    case ProductClass::Basic:
        return 10;
    case ProductClass::Premium:
        return 50;
    case ProductClass::Special:
        return 0;
    case ProductClass::Environment:
        return 6000;
    }
    // Unknown never returns, which is why no value follows the switch. A class added to the
    // enumeration needs a case above, or asking its cost throws.
    Unknown(productClass);
}

std::string GameStoreManager::GetProductClassTitle(ProductClass productClass) const {
    return ClassName(productClass);
}

std::string GameStoreManager::GetProductClassSubtitle(ProductClass productClass) const {
    return ClassName(productClass) + " subtitle";
}

std::string GameStoreManager::GetProductClassMenuSubtitle(ProductClass productClass) const {
    return ClassName(productClass) + " shop";
}

bool GameStoreManager::IsProductClassAvailable(ProductClass productClass) const {
    // The classes are listed one by one, so a new one stays unavailable until it is added here,
    // and the three methods below throw for it.
    return productClass == ProductClass::Basic || productClass == ProductClass::Premium ||
           productClass == ProductClass::Special || productClass == ProductClass::Environment;
}

bool GameStoreManager::UseCombinedButtonForProductClass(ProductClass productClass) const {
    if (!IsProductClassAvailable(productClass))
        Unknown(productClass);
    return productClass != ProductClass::Environment;
}

Template::TemplateStoreManager::SelectMode
GameStoreManager::GetProductClassSelectMode(ProductClass productClass) const {
    if (!IsProductClassAvailable(productClass))
        Unknown(productClass);
    // Environment is the one class with a selection, and also the one kept off the combined button
    // above.
    return productClass == ProductClass::Environment ? SelectMode::Single : SelectMode::None;
}

Template::TemplateStoreManager::PageMode
GameStoreManager::GetProductClassPageMode(ProductClass productClass) const {
    if (!IsProductClassAvailable(productClass))
        Unknown(productClass);
    return productClass == ProductClass::Basic || productClass == ProductClass::Premium ? PageMode::Nine
                                                                                        : PageMode::Four;
}

std::string GameStoreManager::GetPurchaseEffectObject(ProductClass) const {
    // Both the asset and its effect object may be unset; either gap leads to an empty name. The
    // class plays no part.
    const GameStoreAsset* store = asset.Get();
    const Engine::SceneObject* effect = store ? store->purchaseEffectObject.Get() : nullptr;
    return effect ? effect->Name() : std::string();
}

} // namespace Game
