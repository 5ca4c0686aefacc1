/*
 * Binds the columns of a training area row to its members and labels the row with the name of its
 * area.
 */
#include "idle/rows/MetaDataStorageIdleAreasModifier.h"

#include "engine/types/Register.h"

// The enum is nested in the row class, hence the full qualification at global scope.
VANTREL_ENUM(Template::MetaDataStorageIdleAreasModifier::ProductCurve, Product, Product2, Product3)

namespace Template {

std::string
MetaDataStorageIdleAreasModifier::GetDisplayName(int, const std::vector<Torvane::DataStorageNode*>&) const {
    // The qualified call picks the free function for AreaId and skips any class member called
    // Name. Area id 18 shows as Area_Gym, and an id outside the enum shows as its number.
    return Template::Name(areaId);
}

void MetaDataStorageIdleAreasModifier::Describe(Engine::TypeBuilder<MetaDataStorageIdleAreasModifier>& type) {
    using Row = MetaDataStorageIdleAreasModifier;
    // The two capacity limits are int members and the cost factors beside them are double, so the
    // limits hold whole numbers only.
    type.Field("areaId", &Row::areaId)
        .Field("unlockLevel", &Row::unlockLevel)
        .Field("cost", &Row::cost)
        .Field("productCurve", &Row::productCurve)
        .Field("productValueMultiplier", &Row::productValueMultiplier)
        .Field("productCostMultiplier", &Row::productCostMultiplier)
        .Field("processingRateMultiplier", &Row::processingRateMultiplier)
        .Field("processingCostMultiplier", &Row::processingCostMultiplier)
        .Field("processingCapacity1CostMultiplier", &Row::processingCapacity1CostMultiplier)
        .Field("processingCapacity2CostMultiplier", &Row::processingCapacity2CostMultiplier)
        .Field("processingCapacity1Max", &Row::processingCapacity1Max)
        .Field("processingCapacity2Max", &Row::processingCapacity2Max)
        .Field("premiumProductMultiplier", &Row::premiumProductMultiplier)
        .Field("constructionTimeMultiplier", &Row::constructionTimeMultiplier);
}

} // namespace Template

VANTREL_REGISTER(Template::MetaDataStorageIdleAreasModifier)
