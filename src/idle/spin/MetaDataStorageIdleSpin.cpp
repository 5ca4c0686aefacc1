/*
 * Supplies the texts and the field description of the daily wheel's prize rows. A row's display
 * name joins its type's name and its value, while a segment's caption is looked up by a separate
 * text key. The two lookups treat a type outside their lists differently: SpinTypeName falls back
 * to a number, SpinTextKey throws.
 */
#include "idle/spin/MetaDataStorageIdleSpin.h"

#include "engine/base/Errors.h"
#include "engine/types/Register.h"

#include <iterator>

VANTREL_REGISTER(Template::MetaDataStorageIdleSpin)

namespace Template {

std::string SpinTypeName(IdleSpinType type) {
    // A name's position is the numeric value of its type, so a type added to IdleSpinType needs
    // its name at the matching place, or the later names shift.
    static constexpr const char* names[] = {"FreeSpin",         "Reward",          "HardCurrency",
                                            "RecruitsCargo",    "ActivitySpeedup", "ExpressCheckIn",
                                            "DeploymentSpeedup"};
    // The unsigned cast turns a negative type into a huge index, so the single upper bound check
    // below covers both ends.
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(names) ? names[index] : std::to_string(index);
}

std::string MetaDataStorageIdleSpin::GetDisplayName(int,
                                                    const std::vector<Torvane::DataStorageNode*>&) const {
    return SpinTypeName(type) + " " + std::to_string(value);
}

const char* SpinTextKey(IdleSpinType type) {
    switch (type) {
    case IdleSpinType::FreeSpin:
        return "spin_free";
    case IdleSpinType::Reward:
        return "spin_reward";
    case IdleSpinType::HardCurrency:
        return "spin_hardcurrency";
    case IdleSpinType::RecruitsCargo:
        return "spin_addition";
    // Shares its key with DeploymentSpeedup, so the key alone does not tell the two prizes apart.
    case IdleSpinType::ActivitySpeedup:
        return "spin_duration";
    case IdleSpinType::ExpressCheckIn:
        return "spin_duration_gate";
    case IdleSpinType::DeploymentSpeedup:
        return "spin_duration";
    }
    throw Engine::NotSupportedError("No wheel prize of type " + std::to_string(static_cast<int>(type)));
}

void MetaDataStorageIdleSpin::Describe(Engine::TypeBuilder<MetaDataStorageIdleSpin>& type) {
    using Row = MetaDataStorageIdleSpin;
    type.Field("type", &Row::type)
        .Field("value", &Row::value)
        .Field("probability", &Row::probability)
        .Field("icon", &Row::icon)
        .Field("backgroundColour", &Row::backgroundColour)
        .Field("rewardPrefab", &Row::rewardPrefab)
        .Field("rewardMultipliedPrefab", &Row::rewardMultipliedPrefab);
}

} // namespace Template
