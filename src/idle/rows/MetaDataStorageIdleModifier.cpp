/*
 * Binds the columns of the shared economy factors and of the two row types built on them, worlds
 * and zones. The factors are listed once, in the base class, and each derived Describe adds only
 * what is its own. Worlds are labelled by their own text and zones by their position in the list.
 */
#include "idle/rows/MetaDataStorageIdleModifier.h"

#include "engine/types/Register.h"

namespace Template {

std::string MetaDataStorageIdleWorld::GetDisplayName(int,
                                                     const std::vector<Torvane::DataStorageNode*>&) const {
    // The index is ignored; the label is the world text, not the id that can end save keys.
    return world;
}

std::string MetaDataStorageIdleZone::GetDisplayName(int index,
                                                    const std::vector<Torvane::DataStorageNode*>&) const {
    // A zone has no name member, so its position stands in. The index is used unshifted: index 0
    // reads Zone 0. Reordering the rows therefore changes their labels.
    return "Zone " + std::to_string(index);
}

void MetaDataStorageIdleModifier::Describe(Engine::TypeBuilder<MetaDataStorageIdleModifier>& type) {
    using Row = MetaDataStorageIdleModifier;
    // Eighteen factors and the unlock level. A factor added to the class needs a line here to be
    // bound to a column; without one it stays at its neutral 1.
    type.Field("unlockLevel", &Row::unlockLevel)
        .Field("inputRateMultiplier", &Row::inputRateMultiplier)
        .Field("inputRateCostMultiplier", &Row::inputRateCostMultiplier)
        .Field("inputCapacity1CostMultiplier", &Row::inputCapacity1CostMultiplier)
        .Field("inputCapacity2CostMultiplier", &Row::inputCapacity2CostMultiplier)
        .Field("productValueMultiplier", &Row::productValueMultiplier)
        .Field("productCostMultiplier", &Row::productCostMultiplier)
        .Field("processingRateMultiplier", &Row::processingRateMultiplier)
        .Field("processingCostMultiplier", &Row::processingCostMultiplier)
        .Field("processingCapacity1CostMultiplier", &Row::processingCapacity1CostMultiplier)
        .Field("processingCapacity2CostMultiplier", &Row::processingCapacity2CostMultiplier)
        .Field("outputRateMultiplier", &Row::outputRateMultiplier)
        .Field("outputRateCostMultiplier", &Row::outputRateCostMultiplier)
        .Field("outputCapacity1CostMultiplier", &Row::outputCapacity1CostMultiplier)
        .Field("outputCapacity2CostMultiplier", &Row::outputCapacity2CostMultiplier)
        .Field("deliveryRateMultiplier", &Row::deliveryRateMultiplier)
        .Field("deliveryRateCostMultiplier", &Row::deliveryRateCostMultiplier)
        .Field("deliveryCapacity1CostMultiplier", &Row::deliveryCapacity1CostMultiplier)
        .Field("deliveryCapacity2CostMultiplier", &Row::deliveryCapacity2CostMultiplier);
}

void MetaDataStorageIdleWorld::Describe(Engine::TypeBuilder<MetaDataStorageIdleWorld>& type) {
    using Row = MetaDataStorageIdleWorld;
    // The inherited factors are not repeated here. unlockCost belongs to the world alone and is
    // separate from the inherited unlockLevel, so a world row can carry both conditions.
    type.Field("world", &Row::world)
        .Field("id", &Row::id)
        .Field("unlockDependency", &Row::unlockDependency)
        .Field("unlockCost", &Row::unlockCost)
        .Field("currencyPrefix", &Row::currencyPrefix)
        .Field("currencySuffix", &Row::currencySuffix)
        .Field("hardCurrencyPrefix", &Row::hardCurrencyPrefix)
        .Field("bonusCurrencyPrefix", &Row::bonusCurrencyPrefix)
        .Field("initialCurrency", &Row::initialCurrency)
        .Field("initialHardCurrency", &Row::initialHardCurrency);
}

void MetaDataStorageIdleZone::Describe(Engine::TypeBuilder<MetaDataStorageIdleZone>& type) {
    // The unlock price is the one column a zone adds to the shared factors.
    type.Field("cost", &MetaDataStorageIdleZone::cost);
}

} // namespace Template

// The base type is registered along with both derived types, since its Describe holds the columns
// they share.
VANTREL_REGISTER(Template::MetaDataStorageIdleModifier)
VANTREL_REGISTER(Template::MetaDataStorageIdleWorld)
VANTREL_REGISTER(Template::MetaDataStorageIdleZone)
