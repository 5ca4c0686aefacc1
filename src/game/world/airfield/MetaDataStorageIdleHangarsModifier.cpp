/*
 * Describes the hangar table's rows to the engine and decides whether a hangar may be unlocked.
 * CanUnlockHangar holds no state: the caller hands it the names in table order, a test for built
 * hangars, the area's state and the money. It walks the names only as far as the one asked for.
 */
#include "game/world/airfield/MetaDataStorageIdleHangarsModifier.h"

#include "engine/base/Errors.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Game::MetaDataStorageIdleHangarsModifier)

namespace Game {

std::string
MetaDataStorageIdleHangarsModifier::GetDisplayName(int, const std::vector<Torvane::DataStorageNode*>&) const {
    return Game::Name(id);
}

void MetaDataStorageIdleHangarsModifier::Describe(
    Engine::TypeBuilder<MetaDataStorageIdleHangarsModifier>& type) {
    using Row = MetaDataStorageIdleHangarsModifier;
    type.Field("id", &Row::id)
        .Field("aircraftCost", &Row::aircraftCost)
        .Field("unlockArea", &Row::unlockArea)
        .Field("unlockCost", &Row::unlockCost)
        .Field("capacityCostMultiplier", &Row::capacityCostMultiplier)
        .Field("deliveryTimeCostMultiplier", &Row::deliveryTimeCostMultiplier)
        .Field("deliveryTimeMultiplier", &Row::deliveryTimeMultiplier)
        .Field("constructionTimeMultiplier", &Row::constructionTimeMultiplier);
}

namespace HangarOrder {

Answer CanUnlockHangar(const std::vector<std::string>& names, const std::string& asked,
                       const std::function<bool(const std::string&)>& built, bool areaUnlocked,
                       double balance, double cost) {
    // Starts true because the first hangar has nothing before it.
    bool previousBuilt = true;
    for (const std::string& name : names) {
        if (name != asked) {
            // Overwritten, not combined: with A unbuilt and B built, C passes this test.
            previousBuilt = built(name);
            continue;
        }
        // Tested before the price, so a hangar that is both locked and too dear answers Locked.
        if (!previousBuilt || !areaUnlocked)
            return Answer::Locked;
        return balance >= cost ? Answer::CanUnlock : Answer::TooExpensive;
    }
    throw Engine::KeyNotFoundError("The given key '" + asked + "' was not present in the dictionary.");
}

} // namespace HangarOrder

} // namespace Game
