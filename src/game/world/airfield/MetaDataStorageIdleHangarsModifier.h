#pragma once

#include "game/world/airfield/AircraftId.h"
#include "idle/rows/AreaId.h"
#include "idle/rows/MetaDataStorageIdle.h"

#include <functional>
#include <string>
#include <vector>

namespace Game {

/// One hangar type, in unlock order: the aircrew an aircraft costs, what unlocks the hangar, and
/// the factors on its upgrades and construction.
class MetaDataStorageIdleHangarsModifier : public Template::MetaDataStorageNodeIdle {
    VANTREL_TYPE(MetaDataStorageIdleHangarsModifier, Template::MetaDataStorageNodeIdle)
public:
    [[nodiscard]] std::string
    GetDisplayName(int index, const std::vector<Torvane::DataStorageNode*>& nodeList) const override;

    AircraftId id = AircraftId::Area_Null;
    double aircraftCost = 1;
    Template::AreaId unlockArea = Template::AreaId::Area_Null;
    double unlockCost = 0; // not above zero: free, unlocked at set-up
    float capacityCostMultiplier = 1;
    float deliveryTimeCostMultiplier = 1;
    double deliveryTimeMultiplier = 1;
    int constructionTimeMultiplier = 1;

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorageIdleHangarsModifier>& type);
};

/// The order in which hangars unlock: each once its training area is unlocked and the hangar just
/// before it in the table is built (not every earlier one).
namespace HangarOrder {

enum class Answer { CanUnlock = 0, Locked = 1, TooExpensive = 2 };

/// The answer for `asked` among `names` (table order); a name not in the table throws.
[[nodiscard]] Answer CanUnlockHangar(const std::vector<std::string>& names, const std::string& asked,
                                     const std::function<bool(const std::string&)>& built, bool areaUnlocked,
                                     double balance, double cost);

} // namespace HangarOrder

} // namespace Game
