/*
 * Pins the fixed correspondences between upgrade kinds, modifiers and their texts. The first test
 * goes from a kind to the modifier that prices it or gives its value, and expects an error where
 * no such modifier exists. The second turns numbers into names and back, then looks one enum up
 * through the type registry to see that it agrees with the free functions.
 */
#include "engine/base/Errors.h"
#include "engine/types/TypeInfo.h"
#include "idle/rows/AreaId.h"
#include "idle/upgrades/IdleUpgrade.h"

#include <gtest/gtest.h>

namespace {

using namespace Template;

TEST(IdleUpgradeKinds, EveryKindIsPricedByItsOwnModifierButThePremiumMultiplier) {
    // The modifier cannot be found by adding "Cost" to the kind's name: HangarDeliveryTime and
    // HangarCapacity are priced by modifiers of the same name.
    const std::pair<IdleUpgrade, IdleModifier> table[]{
        {IdleUpgrade::InputRate, IdleModifier::InputRateCost},
        {IdleUpgrade::InputCapacity1, IdleModifier::InputCapacity1Cost},
        {IdleUpgrade::Input3Rate, IdleModifier::Input3RateCost},
        {IdleUpgrade::Input3Capacity1, IdleModifier::Input3Capacity1Cost},
        {IdleUpgrade::Input3Modifier, IdleModifier::Input3ModifierCost},
        {IdleUpgrade::Product, IdleModifier::ProductCost},
        {IdleUpgrade::ProcessingRate, IdleModifier::ProcessingRateCost},
        {IdleUpgrade::ProcessingCapacity1, IdleModifier::ProcessingCapacity1Cost},
        {IdleUpgrade::ProcessingCapacity2, IdleModifier::ProcessingCapacity2Cost},
        {IdleUpgrade::HangarDeliveryTime, IdleModifier::HangarDeliveryTime},
        {IdleUpgrade::HangarCapacity, IdleModifier::HangarCapacity},
        {IdleUpgrade::AircrewCapacity, IdleModifier::AircrewCapacityCost},
        {IdleUpgrade::InputCapacity2, IdleModifier::InputCapacity2Cost},
        {IdleUpgrade::OutputRate, IdleModifier::OutputRateCost},
        {IdleUpgrade::OutputCapacity1, IdleModifier::OutputCapacity1Cost},
        {IdleUpgrade::OutputCapacity2, IdleModifier::OutputCapacity2Cost},
        {IdleUpgrade::DeliveryRate, IdleModifier::DeliveryRateCost},
        {IdleUpgrade::DeliveryCapacity1, IdleModifier::DeliveryCapacity1Cost},
        {IdleUpgrade::DeliveryCapacity2, IdleModifier::DeliveryCapacity2Cost},
    };
    for (const auto& [kind, modifier] : table)
        EXPECT_EQ(GetCostModifier(kind), modifier) << Name(kind);
    // PremiumProductMultiplier is the kind left out of the table; asking for its cost modifier is
    // an error, not a default value.
    EXPECT_THROW((void)GetCostModifier(IdleUpgrade::PremiumProductMultiplier), Engine::NotSupportedError);
    EXPECT_EQ(GetValueModifier(IdleUpgrade::Product), IdleModifier::ProductValue);
    EXPECT_THROW((void)GetValueModifier(IdleUpgrade::ProcessingRate), Engine::NotSupportedError);
}

TEST(IdleUpgradeKinds, NamesAreTheStoredVocabularyAndReadBackExactly) {
    // Counting from 0 to the count needs enumerators without gaps, and takes in a newly added one
    // by itself.
    for (int value = 0; value < IdleUpgradeCount; ++value)
        EXPECT_EQ(ParseIdleUpgrade(Name(static_cast<IdleUpgrade>(value))), static_cast<IdleUpgrade>(value));
    for (int value = 0; value < IdleModifierCount; ++value)
        EXPECT_EQ(ParseIdleModifier(Name(static_cast<IdleModifier>(value))),
                  static_cast<IdleModifier>(value));
    EXPECT_EQ(Name(IdleUpgrade::PremiumProductMultiplier), "PremiumProductMultiplier");
    // Fixes the number as well as the name, so an enumerator inserted earlier in the list fails
    // here.
    EXPECT_EQ(static_cast<int>(IdleUpgrade::DeliveryCapacity2), 19);
    EXPECT_EQ(Name(AreaId::Area_AircrewBarracks), "Area_AircrewBarracks");
    EXPECT_EQ(static_cast<int>(AreaId::Area_AircrewBarracks), 26);
    EXPECT_EQ(ParseAreaId("Gate_10"), AreaId::Gate_10);
    EXPECT_EQ(ParseIdleUpgrade("inputrate"), std::nullopt) << "names keep their case";
    // A value outside the enum is named by its decimal digits and does not throw.
    EXPECT_EQ(Name(static_cast<IdleUpgrade>(42)), "42");
    // The registry reads the same names from sheets.
    const Engine::EnumInfo* upgrades = Engine::TypeRegistry::Instance().FindEnum(typeid(IdleUpgrade));
    // Stops the test here, since the next check dereferences the pointer.
    ASSERT_NE(upgrades, nullptr);
    EXPECT_EQ(upgrades->NameOf(12), "PremiumProductMultiplier");
}

} // namespace
