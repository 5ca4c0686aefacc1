#pragma once

#include "idle/rows/MetaDataStorageIdle.h"

namespace Template {

/// A set of factors on the economy, shared by worlds and zones. Every factor starts neutral, so a
/// column left out changes nothing.
class MetaDataStorageIdleModifier : public MetaDataStorageNodeIdle {
    VANTREL_TYPE(MetaDataStorageIdleModifier, MetaDataStorageNodeIdle)
public:
    int unlockLevel = 0;
    double inputRateMultiplier = 1;
    double inputRateCostMultiplier = 1;
    double inputCapacity1CostMultiplier = 1;
    double inputCapacity2CostMultiplier = 1;
    double productValueMultiplier = 1;
    double productCostMultiplier = 1;
    double processingRateMultiplier = 1;
    double processingCostMultiplier = 1;
    double processingCapacity1CostMultiplier = 1;
    double processingCapacity2CostMultiplier = 1;
    double outputRateMultiplier = 1;
    double outputRateCostMultiplier = 1;
    double outputCapacity1CostMultiplier = 1;
    double outputCapacity2CostMultiplier = 1;
    double deliveryRateMultiplier = 1;
    double deliveryRateCostMultiplier = 1;
    double deliveryCapacity1CostMultiplier = 1;
    double deliveryCapacity2CostMultiplier = 1;

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorageIdleModifier>& type);
};

/// One world: a separate economy with its starting balances and currency symbols.
class MetaDataStorageIdleWorld : public MetaDataStorageIdleModifier {
    VANTREL_TYPE(MetaDataStorageIdleWorld, MetaDataStorageIdleModifier)
public:
    [[nodiscard]] std::string
    GetDisplayName(int index, const std::vector<Torvane::DataStorageNode*>& nodeList) const override;

    std::string world;
    std::string id; // the save keys' suffix when worlds are keyed by id
    std::string unlockDependency;
    double unlockCost = 0;
    std::string currencyPrefix = "$";
    std::string currencySuffix;
    std::string hardCurrencyPrefix = "£";
    std::string bonusCurrencyPrefix = "£";
    double initialCurrency = 0;
    double initialHardCurrency = 0;

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorageIdleWorld>& type);
};

/// One zone: a further set of the same areas with its own levels. Zones exist only with two rows.
class MetaDataStorageIdleZone : public MetaDataStorageIdleModifier {
    VANTREL_TYPE(MetaDataStorageIdleZone, MetaDataStorageIdleModifier)
public:
    /// "Zone " and the index.
    [[nodiscard]] std::string
    GetDisplayName(int index, const std::vector<Torvane::DataStorageNode*>& nodeList) const override;

    double cost = 0; // unlock price

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorageIdleZone>& type);
};

} // namespace Template
