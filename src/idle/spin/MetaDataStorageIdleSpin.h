#pragma once

#include "idle/hud/IdleHudSelectors.h"
#include "idle/rows/MetaDataStorageIdle.h"

#include <string>

namespace Template {

/// One segment of the daily wheel, in table order around the wheel.
class MetaDataStorageIdleSpin : public MetaDataStorageNodeIdle {
    VANTREL_TYPE(MetaDataStorageIdleSpin, MetaDataStorageNodeIdle)
public:
    using Prize = IdleSpinType;

    /// The type's name, a blank and the value.
    [[nodiscard]] std::string
    GetDisplayName(int index, const std::vector<Torvane::DataStorageNode*>& nodeList) const override;

    Prize type = Prize::FreeSpin;
    int value = 0;       // spins, seconds of offline earnings, gems, recruits or seconds of effect
    int probability = 0; // weight in the draw
    std::string icon;
    std::string backgroundColour = "#ffffff";
    std::string rewardPrefab;
    std::string rewardMultipliedPrefab;

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorageIdleSpin>& type);
};

/// The name of a prize type ("FreeSpin" ...), or its number for a type outside the table.
[[nodiscard]] std::string SpinTypeName(IdleSpinType type);
/// The segment text key of a prize type ("spin_free" ...); a type outside the table is refused.
[[nodiscard]] const char* SpinTextKey(IdleSpinType type);

} // namespace Template
