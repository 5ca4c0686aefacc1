#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Template {

/// What can be upgraded. The value names are written in save keys, data sheets and analytics, so a
/// renamed value breaks stored games and authored tables.
enum class IdleUpgrade {
    InputRate = 0,
    InputCapacity1 = 1,
    Input3Rate = 2,
    Input3Capacity1 = 3,
    Input3Modifier = 4,
    Product = 5,
    ProcessingRate = 6,
    ProcessingCapacity1 = 7,
    ProcessingCapacity2 = 8,
    HangarDeliveryTime = 9,
    HangarCapacity = 10,
    AircrewCapacity = 11,
    PremiumProductMultiplier = 12,
    InputCapacity2 = 13,
    OutputRate = 14,
    OutputCapacity1 = 15,
    OutputCapacity2 = 16,
    DeliveryRate = 17,
    DeliveryCapacity1 = 18,
    DeliveryCapacity2 = 19,
};

/// What a hard-currency item or a daily reward can modify: the cost of a kind's levels, or a value.
enum class IdleModifier {
    InputRateCost = 0,
    InputCapacity1Cost = 1,
    InputCapacity2Cost = 2,
    Input3RateCost = 3,
    Input3Capacity1Cost = 4,
    Input3ModifierCost = 5,
    ProductValue = 6,
    ProductCost = 7,
    ProcessingRateCost = 8,
    ProcessingCapacity1Cost = 9,
    ProcessingCapacity2Cost = 10,
    OutputRateCost = 11,
    OutputCapacity1Cost = 12,
    OutputCapacity2Cost = 13,
    DeliveryRateCost = 14,
    DeliveryCapacity1Cost = 15,
    DeliveryCapacity2Cost = 16,
    AircrewCapacityCost = 17,
    HangarCapacity = 18,
    HangarDeliveryTime = 19,
};

inline constexpr int IdleUpgradeCount = 20;
inline constexpr int IdleModifierCount = 20;

/// The declared name; a value outside the enumeration gives its number.
[[nodiscard]] std::string Name(IdleUpgrade kind);
[[nodiscard]] std::string Name(IdleModifier modifier);
/// The value of that exact name (case kept), or none.
[[nodiscard]] std::optional<IdleUpgrade> ParseIdleUpgrade(std::string_view text);
[[nodiscard]] std::optional<IdleModifier> ParseIdleModifier(std::string_view text);

/// The modifier whose multiplier prices the kind's levels; `PremiumProductMultiplier` has none and
/// fails with NotSupportedError.
[[nodiscard]] IdleModifier GetCostModifier(IdleUpgrade kind);
/// `ProductValue` for `Product`; every other kind fails with NotSupportedError.
[[nodiscard]] IdleModifier GetValueModifier(IdleUpgrade kind);

} // namespace Template
