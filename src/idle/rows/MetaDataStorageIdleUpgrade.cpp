/*
 * Describes the columns of the idle upgrade tables to the engine's type system and registers the
 * row classes. Each Describe ties a column name to a member through a type builder, and a subclass
 * lists just the members it adds to MetaDataStorageIdleUpgrade. The sheet classes made by the
 * header's macro add no members, so they appear here only in the registration list at the end. Two
 * display names are built here as well, one from a row's index and one from its area id.
 */
#include "idle/rows/MetaDataStorageIdleUpgrade.h"

#include "engine/types/Register.h"

namespace Template {

// Built from the row's position alone, so reordering rows renames them: index 0 gives "Level 0"
// and index 7 gives "Level 7". The displayName and display columns play no part.
std::string MetaDataStorageIdleUpgrade::GetDisplayName(int index,
                                                       const std::vector<Torvane::DataStorageNode*>&) const {
    return "Level " + std::to_string(index);
}

// Here the row is known by its id instead of its index, so moving it within the table keeps its
// name.
std::string
MetaDataStorageIdleInput3Modifier::GetDisplayName(int, const std::vector<Torvane::DataStorageNode*>&) const {
    return Template::Name(id);
}

void MetaDataStorageIdleUpgrade::Describe(Engine::TypeBuilder<MetaDataStorageIdleUpgrade>& type) {
    // The strings are the column names and are separate from the C++ identifiers: renaming a
    // member alone leaves the column name as it was.
    type.Field("cost", &MetaDataStorageIdleUpgrade::cost)
        .Field("display", &MetaDataStorageIdleUpgrade::display)
        .Field("displayName", &MetaDataStorageIdleUpgrade::displayName);
}

void MetaDataStorageIdleRate::Describe(Engine::TypeBuilder<MetaDataStorageIdleRate>& type) {
    type.Field("multiplier", &MetaDataStorageIdleRate::multiplier)
        .Field("time", &MetaDataStorageIdleRate::time);
}

void MetaDataStorageIdleCapacity::Describe(Engine::TypeBuilder<MetaDataStorageIdleCapacity>& type) {
    type.Field("amount", &MetaDataStorageIdleCapacity::amount);
}

namespace {

// The three product classes repeat the same four members without sharing a base that holds them,
// so a template is what lets one list serve them all. A column added here must be declared in each
// of the three, or the instantiation for the class without it fails to compile.
template <typename Row>
void DescribeProduct(Engine::TypeBuilder<Row>& type) {
    type.Field("value", &Row::value)
        .Field("displayMultiplier", &Row::displayMultiplier)
        .Field("nextMilestone", &Row::nextMilestone)
        .Field("lastMilestone", &Row::lastMilestone);
}

} // namespace

void MetaDataStorageIdleProduct::Describe(Engine::TypeBuilder<MetaDataStorageIdleProduct>& type) {
    DescribeProduct(type);
}
void MetaDataStorageIdleProduct2::Describe(Engine::TypeBuilder<MetaDataStorageIdleProduct2>& type) {
    DescribeProduct(type);
}
void MetaDataStorageIdleProduct3::Describe(Engine::TypeBuilder<MetaDataStorageIdleProduct3>& type) {
    DescribeProduct(type);
}

void MetaDataStorageIdlePremiumProductMultiplier::Describe(
    Engine::TypeBuilder<MetaDataStorageIdlePremiumProductMultiplier>& type) {
    type.Field("productMultiplier", &MetaDataStorageIdlePremiumProductMultiplier::productMultiplier)
        .Field("displayMultiplier", &MetaDataStorageIdlePremiumProductMultiplier::displayMultiplier);
}

void MetaDataStorageIdleInput3Modifier::Describe(
    Engine::TypeBuilder<MetaDataStorageIdleInput3Modifier>& type) {
    type.Field("id", &MetaDataStorageIdleInput3Modifier::id)
        .Field("unlockLevel", &MetaDataStorageIdleInput3Modifier::unlockLevel)
        .Field("inputRateCost", &MetaDataStorageIdleInput3Modifier::inputRateCost)
        .Field("inputCapacityCost", &MetaDataStorageIdleInput3Modifier::inputCapacityCost);
}

} // namespace Template

// The names are fully qualified because the list stands outside the namespace. A sheet class added
// with the header's macro needs its own line here too, since the macro only declares the class.
VANTREL_REGISTER(Template::MetaDataStorageIdleUpgrade)
VANTREL_REGISTER(Template::MetaDataStorageIdleRate)
VANTREL_REGISTER(Template::MetaDataStorageIdleCapacity)
VANTREL_REGISTER(Template::MetaDataStorageIdleProduct)
VANTREL_REGISTER(Template::MetaDataStorageIdleProduct2)
VANTREL_REGISTER(Template::MetaDataStorageIdleProduct3)
VANTREL_REGISTER(Template::MetaDataStorageIdlePremiumProductMultiplier)
VANTREL_REGISTER(Template::MetaDataStorageIdleInput3Modifier)
VANTREL_REGISTER(Template::MetaDataStorageIdleInputRate)
VANTREL_REGISTER(Template::MetaDataStorageIdleInput2Rate)
VANTREL_REGISTER(Template::MetaDataStorageIdleInput3Rate)
VANTREL_REGISTER(Template::MetaDataStorageIdleProcessingRate)
VANTREL_REGISTER(Template::MetaDataStorageIdleOutputRate)
VANTREL_REGISTER(Template::MetaDataStorageIdleDeliveryRate)
VANTREL_REGISTER(Template::MetaDataStorageIdleHangarDeliveryTime)
VANTREL_REGISTER(Template::MetaDataStorageIdleInputCapacity1)
VANTREL_REGISTER(Template::MetaDataStorageIdleInputCapacity2)
VANTREL_REGISTER(Template::MetaDataStorageIdleInput2Capacity1)
VANTREL_REGISTER(Template::MetaDataStorageIdleInput2Capacity2)
VANTREL_REGISTER(Template::MetaDataStorageIdleInput3Capacity1)
VANTREL_REGISTER(Template::MetaDataStorageIdleProcessingCapacity1)
VANTREL_REGISTER(Template::MetaDataStorageIdleProcessingCapacity2)
VANTREL_REGISTER(Template::MetaDataStorageIdleOutputCapacity1)
VANTREL_REGISTER(Template::MetaDataStorageIdleOutputCapacity2)
VANTREL_REGISTER(Template::MetaDataStorageIdleDeliveryCapacity1)
VANTREL_REGISTER(Template::MetaDataStorageIdleDeliveryCapacity2)
VANTREL_REGISTER(Template::MetaDataStorageIdleHangarCapacity)
VANTREL_REGISTER(Template::MetaDataStorageIdleAircrewCapacity)
