#include "data/save/SaveGameManager.h"
#include "idle/manager/IdleTemplateGameManager.h"

#include <algorithm>
#include <cmath>

namespace Template {

namespace {

// Halves go to the even neighbour, as a fraction of 0.5 of five levels gives 2; a fraction outside
// 0 to 1 is clamped, as the interpolation between 0 and the maximum does.
int NearestLevel(float fraction, int maximum) {
    const double clamped = std::clamp(static_cast<double>(fraction), 0.0, 1.0);
    return static_cast<int>(std::nearbyint(clamped * maximum));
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
