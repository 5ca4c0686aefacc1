// Product sale, and stepping between the unlocked areas in table order.

#include "engine/base/Errors.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingTheme.h"
#include "game/world/buildings/BuildingsController.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/rows/MetaDataStorageIdleAreasModifier.h"

namespace Template {

// Books product sales and walks through the unlocked areas. A sale runs from the product's value
// to the currency, then to the running totals and last to the event, so listeners find the balance
// already raised. Stepping to a neighbour collects the buildings of the unlocked areas in table
// order, finds the current one by its area id and wraps round at both ends. The buildings
// controller must exist for stepping and for themes; without it those methods throw.
void IdleTemplateGameManager::ProcessProduct(AreaId area, ::Game::Character*, int count,
                                             Engine::Object* reference, int zoneIndex) {
    const double value = GetProductValue(Template::Name(area), zoneIndex);
    SetCurrency(Currency() + value * count);
    AccumulateProduct(count, value * count);
    ProductHasProcessed.Invoke(count, value, reference);
}

// Last means last in table order, not the most recently unlocked. Null when no area is unlocked.
MetaDataStorageIdleAreasModifier* IdleTemplateGameManager::GetLastArea() {
    MetaDataStorageIdleAreasModifier* last = nullptr;
    for (const auto& [name, row] : areaModifyMap)
        if (GetAreaUnlocked(name))
            last = row;
    return last;
}

std::vector<::Game::Building*> IdleTemplateGameManager::UnlockedBuildings() {
    std::vector<::Game::Building*> buildings;
    ::Game::BuildingsController* controller = BuildingsController();
    if (!controller)
        throw Engine::InvalidOperationError("There is no buildings controller");
    // A null building keeps its place in the list, so positions still follow the table.
    for (const auto& [name, row] : areaModifyMap)
        if (GetAreaUnlocked(name))
            buildings.push_back(controller->GetBuildingById(row->areaId));
    return buildings;
}

namespace {

// Throwing when nothing matches also covers an empty list, so the callers never take a remainder
// by zero.
std::size_t IndexOf(const std::vector<::Game::Building*>& buildings, const ::Game::Building& current) {
    for (std::size_t i = 0; i < buildings.size(); ++i)
        if (buildings[i] && buildings[i]->GetAreaId() == current.GetAreaId())
            return i;
    throw Engine::InvalidOperationError("The building of " + Template::Name(current.GetAreaId()) +
                                        " is not among the unlocked areas");
}

} // namespace

::Game::Building& IdleTemplateGameManager::GetNextBuilding(::Game::Building& current) {
    const std::vector<::Game::Building*> buildings = UnlockedBuildings();
    const std::size_t index = IndexOf(buildings, current);
    ::Game::Building* next = buildings[(index + 1) % buildings.size()];
    // A neighbour without a building leaves the caller on the current one; it is not skipped.
    return next ? *next : current;
}

::Game::Building& IdleTemplateGameManager::GetPreviousBuilding(::Game::Building& current) {
    const std::vector<::Game::Building*> buildings = UnlockedBuildings();
    // Adding the size before subtracting keeps the unsigned index from wrapping below zero: with
    // three buildings, index 0 gives (0 + 3 - 1) % 3 = 2.
    const std::size_t index = IndexOf(buildings, current);
    ::Game::Building* previous = buildings[(index + buildings.size() - 1) % buildings.size()];
    return previous ? *previous : current;
}

::Game::BuildingTheme IdleTemplateGameManager::GetBuildingTheme(AreaId area) const {
    // A missing controller and a missing theme both arrive as null, and RequiredTheme turns either
    // into the same error.
    return RequiredTheme(BuildingsController() ? BuildingsController()->GetBuildingTheme(area) : nullptr);
}

::Game::BuildingTheme IdleTemplateGameManager::GetBuildingTheme(const std::string& themeName) const {
    return RequiredTheme(BuildingsController() ? BuildingsController()->GetBuildingTheme(themeName)
                                               : nullptr);
}

::Game::BuildingTheme IdleTemplateGameManager::RequiredTheme(const ::Game::BuildingTheme* theme) {
    if (!theme)
        throw Engine::InvalidOperationError("The buildings controller has no building themes");
    return *theme;
}

} // namespace Template
