/*
 * Translates upgrade kinds and modifiers to and from their names, and maps an upgrade kind to the
 * modifier that affects its cost or value. The work is done by constant tables indexed by
 * enumerator value, so the enumerations must run from 0 without gaps and the tables must keep
 * their order. Names fall back to a number for values outside the tables, parsing returns none for
 * unknown text, and the modifier lookups throw for kinds that have no modifier.
 */
#include "idle/upgrades/IdleUpgrade.h"

#include "engine/base/Errors.h"
#include "engine/types/Register.h"

#include <array>
#include <string>

// Both lists repeat the enumerators of the header, so a value added, renamed or removed there has
// to be changed here and in the name tables below as well.
VANTREL_ENUM(Template::IdleUpgrade, InputRate, InputCapacity1, Input3Rate, Input3Capacity1, Input3Modifier,
             Product, ProcessingRate, ProcessingCapacity1, ProcessingCapacity2, HangarDeliveryTime,
             HangarCapacity, AircrewCapacity, PremiumProductMultiplier, InputCapacity2, OutputRate,
             OutputCapacity1, OutputCapacity2, DeliveryRate, DeliveryCapacity1, DeliveryCapacity2)
VANTREL_ENUM(Template::IdleModifier, InputRateCost, InputCapacity1Cost, InputCapacity2Cost, Input3RateCost,
             Input3Capacity1Cost, Input3ModifierCost, ProductValue, ProductCost, ProcessingRateCost,
             ProcessingCapacity1Cost, ProcessingCapacity2Cost, OutputRateCost, OutputCapacity1Cost,
             OutputCapacity2Cost, DeliveryRateCost, DeliveryCapacity1Cost, DeliveryCapacity2Cost,
             AircrewCapacityCost, HangarCapacity, HangarDeliveryTime)

namespace Template {

namespace {

// Entry i is the name of the enumerator with value i, for example 5 is Product. Too many names
// fail to compile, but too few do not: the missing ones at the end become empty strings. A new
// kind therefore needs its name here as well as a higher IdleUpgradeCount.
constexpr std::array<std::string_view, IdleUpgradeCount> upgradeNames{"InputRate",
                                                                      "InputCapacity1",
                                                                      "Input3Rate",
                                                                      "Input3Capacity1",
                                                                      "Input3Modifier",
                                                                      "Product",
                                                                      "ProcessingRate",
                                                                      "ProcessingCapacity1",
                                                                      "ProcessingCapacity2",
                                                                      "HangarDeliveryTime",
                                                                      "HangarCapacity",
                                                                      "AircrewCapacity",
                                                                      "PremiumProductMultiplier",
                                                                      "InputCapacity2",
                                                                      "OutputRate",
                                                                      "OutputCapacity1",
                                                                      "OutputCapacity2",
                                                                      "DeliveryRate",
                                                                      "DeliveryCapacity1",
                                                                      "DeliveryCapacity2"};

// The order is that of IdleModifier, which differs from IdleUpgrade: InputCapacity2Cost stands at
// 2, while InputCapacity2 is kind 13. HangarCapacity and HangarDeliveryTime occur in both name
// tables, so such a text can be parsed as either type, and the caller has to know which one is
// meant.
constexpr std::array<std::string_view, IdleModifierCount> modifierNames{"InputRateCost",
                                                                        "InputCapacity1Cost",
                                                                        "InputCapacity2Cost",
                                                                        "Input3RateCost",
                                                                        "Input3Capacity1Cost",
                                                                        "Input3ModifierCost",
                                                                        "ProductValue",
                                                                        "ProductCost",
                                                                        "ProcessingRateCost",
                                                                        "ProcessingCapacity1Cost",
                                                                        "ProcessingCapacity2Cost",
                                                                        "OutputRateCost",
                                                                        "OutputCapacity1Cost",
                                                                        "OutputCapacity2Cost",
                                                                        "DeliveryRateCost",
                                                                        "DeliveryCapacity1Cost",
                                                                        "DeliveryCapacity2Cost",
                                                                        "AircrewCapacityCost",
                                                                        "HangarCapacity",
                                                                        "HangarDeliveryTime"};

// Indexed by IdleUpgrade; the premium multiplier's entry is never read.
constexpr std::array<IdleModifier, IdleUpgradeCount> costModifiers{
    IdleModifier::InputRateCost,           IdleModifier::InputCapacity1Cost,
    IdleModifier::Input3RateCost,          IdleModifier::Input3Capacity1Cost,
    IdleModifier::Input3ModifierCost,      IdleModifier::ProductCost,
    IdleModifier::ProcessingRateCost,      IdleModifier::ProcessingCapacity1Cost,
    IdleModifier::ProcessingCapacity2Cost, IdleModifier::HangarDeliveryTime,
    IdleModifier::HangarCapacity,          IdleModifier::AircrewCapacityCost,
    IdleModifier::InputRateCost,           IdleModifier::InputCapacity2Cost,
    IdleModifier::OutputRateCost,          IdleModifier::OutputCapacity1Cost,
    IdleModifier::OutputCapacity2Cost,     IdleModifier::DeliveryRateCost,
    IdleModifier::DeliveryCapacity1Cost,   IdleModifier::DeliveryCapacity2Cost};

// Takes the value as a signed int so that a negative one fails the range test instead of becoming
// a large index. With 20 names, 19 gives the last name and 20 gives the text "20".
template <std::size_t N>
std::string NameIn(const std::array<std::string_view, N>& names, int value) {
    if (value >= 0 && value < static_cast<int>(N))
        return std::string(names[static_cast<std::size_t>(value)]);
    return std::to_string(value);
}

// E comes first because it cannot be deduced and callers must name it, while N follows from the
// table. The position found is cast straight to E, which is right just as long as position and
// enumerator value agree. Comparison is exact, and the numbers that NameIn writes for unknown
// values are not read back: "20" gives none.
template <typename E, std::size_t N>
std::optional<E> ParseIn(const std::array<std::string_view, N>& names, std::string_view text) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == text)
            return static_cast<E>(i);
    return std::nullopt;
}

} // namespace

std::string Name(IdleUpgrade kind) { return NameIn(upgradeNames, static_cast<int>(kind)); }
std::string Name(IdleModifier modifier) { return NameIn(modifierNames, static_cast<int>(modifier)); }

std::optional<IdleUpgrade> ParseIdleUpgrade(std::string_view text) {
    return ParseIn<IdleUpgrade>(upgradeNames, text);
}
std::optional<IdleModifier> ParseIdleModifier(std::string_view text) {
    return ParseIn<IdleModifier>(modifierNames, text);
}

// The two enumerations are ordered differently, so a table does the mapping and a plain cast would
// not. DeliveryRate is kind 17 and maps to DeliveryRateCost, modifier 14, whereas modifier 17 is
// AircrewCapacityCost. A new kind needs an entry in costModifiers too: one missing at the end
// would be zero, which is InputRateCost.
IdleModifier GetCostModifier(IdleUpgrade kind) {
    const int index = static_cast<int>(kind);
    // The premium multiplier is refused by name because its slot holds a filler, InputRateCost,
    // that would otherwise be returned as if it were valid. The range test must precede the table
    // access, and Name can still word the error for an unknown kind, as it falls back to the
    // number.
    if (kind == IdleUpgrade::PremiumProductMultiplier || index < 0 || index >= IdleUpgradeCount)
        throw Engine::NotSupportedError("There is no cost modifier for: " + Name(kind));
    return costModifiers[static_cast<std::size_t>(index)];
}

IdleModifier GetValueModifier(IdleUpgrade kind) {
    // Callers going through several kinds have to pick out Product first, since the others throw
    // here instead of giving a neutral modifier.
    if (kind != IdleUpgrade::Product)
        throw Engine::NotSupportedError("There is no value modifier for: " + Name(kind));
    return IdleModifier::ProductValue;
}

} // namespace Template
