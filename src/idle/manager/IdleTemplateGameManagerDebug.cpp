#include "data/save/SaveGameManager.h"
#include "idle/manager/IdleTemplateGameManager.h"

#include <cmath>

namespace Template {

namespace {

// Halves go to the even neighbour, as a fraction of 0.5 of five levels gives 2.
int NearestLevel(float fraction, int maximum) {
    return static_cast<int>(std::nearbyint(static_cast<double>(fraction) * maximum));
}

} // namespace

void IdleTemplateGameManager::DebugUpgrade(IdleUpgrade kind, int world, int zone, float fraction) {
    const int level = NearestLevel(fraction, GetMaximumUpgradeLevel(kind));
    SaveGameManager().SetInt(GetUpgradeLevelKey(kind, world, zone), level);
    UpgradeHasChangedLevel.Invoke(kind, level);
}

void IdleTemplateGameManager::DebugUpgrade(IdleUpgrade kind, const std::string& extraId, int world, int zone,
                                           float fraction) {
    const int level = NearestLevel(fraction, GetMaximumUpgradeLevel(kind, extraId));
    SaveGameManager().SetInt(GetUpgradeLevelKey(kind, extraId, world, zone), level);
    AreaUpgradeHasChangedLevel.Invoke(kind, extraId, level);
}

} // namespace Template
