#pragma once

#include "idle/rows/AreaId.h"
#include "idle/rows/MetaDataStorageIdle.h"

namespace Template {

/// One unlockable training area, in unlock order: its price and the factors on its economy.
class MetaDataStorageIdleAreasModifier : public MetaDataStorageNodeIdle {
    VANTREL_TYPE(MetaDataStorageIdleAreasModifier, MetaDataStorageNodeIdle)
public:
    enum class ProductCurve { Product = 0, Product2 = 1, Product3 = 2 };

    /// The area's name.
    [[nodiscard]] std::string
    GetDisplayName(int index, const std::vector<Torvane::DataStorageNode*>& nodeList) const override;

    AreaId areaId = AreaId::Area_Null;
    int unlockLevel = 0;
    double cost = 1; // unlock price; not above zero means unlocked from the start
    ProductCurve productCurve = ProductCurve::Product;
    double productValueMultiplier = 1;
    double productCostMultiplier = 1;
    double processingRateMultiplier = 1; // divides the area's processing time
    double processingCostMultiplier = 1;
    double processingCapacity1CostMultiplier = 1;
    double processingCapacity2CostMultiplier = 1;
    int processingCapacity1Max = 1; // bounds that capacity and counts its levels
    int processingCapacity2Max = 1;
    double premiumProductMultiplier = 1;
    int constructionTimeMultiplier = 1; // scales construction time and rush cost

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorageIdleAreasModifier>& type);
};

} // namespace Template
