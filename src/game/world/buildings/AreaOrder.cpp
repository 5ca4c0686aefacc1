/*
 * Decides whether a training area may be bought. The first CanUnlockArea works on plain values;
 * the second feeds it the economy's area table, balance and price, with GetAreaBuilt as the test.
 * Nothing is changed or charged here.
 */
#include "game/world/buildings/AreaOrder.h"

#include "data/save/SaveGameManager.h"
#include "game/world/buildings/ConstructionKeys.h"
#include "idle/manager/IdleTemplateGameManager.h"

namespace Game::AreaOrder {

Answer CanUnlockArea(const std::vector<std::string>& areas, const std::string& asked, bool ignoreCost,
                     const std::function<bool(const std::string&)>& built, double balance, double cost) {
    bool earlierBuilt = true;
    for (const std::string& area : areas) {
        if (area != asked) {
            // One unbuilt area blocks all later ones: with A unbuilt and B built, C is refused.
            // After the first unbuilt area, built is not called again.
            earlierBuilt = earlierBuilt && built(area);
            continue;
        }
        if (!earlierBuilt)
            return Answer::PreviousLocked;
        // A balance equal to the cost is enough.
        return !ignoreCost && balance < cost ? Answer::TooExpensive : Answer::CanUnlock;
    }
    return Answer::PreviousLocked;
}

Answer CanUnlockArea(Template::IdleTemplateGameManager& economy, const std::string& asked, bool ignoreCost) {
    const auto built = [&economy](const std::string& area) { return GetAreaBuilt(economy, area); };
    return CanUnlockArea(economy.GetAreas(), asked, ignoreCost, built, economy.Currency(),
                         economy.GetAreaUnlockCost(asked));
}

bool GetAreaBuilt(Template::IdleTemplateGameManager& economy, const std::string& area) {
    // These two answer before the saved game is read, so they need no stored flag and never block
    // a later area.
    if (area == "BusStop" || area == "Entrance")
        return true;
    return economy.SaveGameManager().GetBoolean(ConstructionKeys::Built(area), false);
}

} // namespace Game::AreaOrder
