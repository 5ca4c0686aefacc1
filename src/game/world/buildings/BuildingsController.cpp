/*
 * Keeps lists of the base's buildings and answers questions from them. Setup collects the
 * buildings through GetBuildings, which sets them up, gives them unlock costs and sorts them by
 * cost, and then it restores the saved recruits. RefreshBuiltBuildings reads the build states into
 * two lists, and the built one feeds the choices for recruits. Those lists are snapshots, so they
 * must be rebuilt after a state change, as OnAreaHasUnlocked does. Economy events arrive as an
 * area name or an upgrade and end in RefreshMetadata on the building concerned.
 */
#include "game/world/buildings/BuildingsController.h"

#include "data/save/SaveGameManager.h"
#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "engine/world/Colliders.h"
#include "engine/world/Navigation.h"
#include "game/customisation/BaseCustomizationProfile.h"
#include "game/world/activities/Activity.h"
#include "game/world/buildings/Building.h"
#include "game/world/characters/Character.h"
#include "game/world/entrance/Entrance.h"
#include "game/world/levels/Localise.h"
#include "game/world/levels/ProgressMeter.h"
#include "game/world/levels/Sign.h"
#include "game/world/manager/IdleGameManager.h"
#include "game/world/manager/WorldExitController.h"
#include "game/world/queues/Queue.h"
#include "game/world/spawner/CharacterSpawner.h"
#include "idle/items/MetaDataStorageIdleHardCurrencyItem.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/rows/AreaId.h"
#include "idle/rows/MetaDataStorageIdleModifier.h"
#include "idle/upgrades/IdleUpgrade.h"
#include "template/manager/LocalNotifications.h"

#include <algorithm>
#include <cctype>
#include <glm/gtc/quaternion.hpp>

VANTREL_REGISTER(Game::BuildingsController)

namespace Game {

using Template::AreaId;
using Template::IdleUpgrade;

namespace {

// Bounds the random draws of GetRandomBuilding, so that a base with no qualifying building cannot
// keep it looping.
constexpr int RandomTries = 10;

bool Contains(const std::vector<AreaId>& areas, AreaId area) {
    return std::find(areas.begin(), areas.end(), area) != areas.end();
}

/// The world-aligned box round a box volume.
std::pair<glm::vec3, glm::vec3> BoundsOf(const Engine::BoxCollider& box) {
    // Each column of the rotation matrix is the world direction of one local axis. Adding the
    // absolute columns, each scaled by its half extent, gives the reach along the world axes: half
    // extents (2, 1, 4) turned 90 degrees about y give a reach of (4, 1, 2).
    const Engine::Shape shape = box.WorldShape();
    const glm::mat3 turn = glm::mat3_cast(shape.rotation);
    glm::vec3 reach(0);
    for (int axis = 0; axis < 3; ++axis)
        reach += glm::abs(turn[axis]) * shape.halfExtents[axis];
    return {shape.position - reach, shape.position + reach};
}

} // namespace

void BuildingTheme::Describe(Engine::RecordBuilder<BuildingTheme>& record) {
    // The quoted text is the field's name, independent of the C++ member, so any change to its
    // spelling makes it a different field.
    record.Field("name", &BuildingTheme::name)
        .Field("themeIcon", &BuildingTheme::themeIcon)
        .Field("primaryColour", &BuildingTheme::primaryColour)
        .Field("secondaryColour", &BuildingTheme::secondaryColour)
        .Field("buildingIDs", &BuildingTheme::buildingIDs)
        .Field("buiildingBackgroundImage", &BuildingTheme::buiildingBackgroundImage)
        .Field("fillColor", &BuildingTheme::fillColor)
        .Field("backgroundColor", &BuildingTheme::backgroundColor);
}

void BuildingsController::Describe(Engine::TypeBuilder<BuildingsController>& type) {
    type.Field("initialCharactersPrefab", &BuildingsController::initialCharactersPrefab)
        .Field("buildingThemes", &BuildingsController::buildingThemes)
        .Field("progressMeterPrefab", &BuildingsController::progressMeterPrefab)
        .Field("enableCharacterClasses", &BuildingsController::enableCharacterClasses)
        .Field("mmaBuilding", &BuildingsController::mmaBuilding)
        .Field("smallConstructionNotificationIcon", &BuildingsController::smallConstructionNotificationIcon)
        .Field("largeConstructionNotificationIcon", &BuildingsController::largeConstructionNotificationIcon);
}

void BuildingsController::Setup(Template::IdleTemplateGameManager& manager) {
    // The order matters. GetBuildings fills the lists that recruits choose from, and the box
    // colliders must be collected before RestoreSoldiers, because SpawnSoldiers returns at once
    // when there are none.
    IdleController::Setup(manager);
    GetBuildings();
    // The flag keeps a repeated Setup from adding a second subscription for the same event.
    if (!unlockSubscribed) {
        unlockSubscribed = true;
        manager.AreaHasUnlocked.Subscribe(Token(),
                                          [this](const std::string& area) { OnAreaHasUnlocked(area); });
    }
    std::vector<Engine::BoxCollider*> boxes;
    GetSceneObject().GetComponents(boxes);
    baseBoxColliders.assign(boxes.begin(), boxes.end());
    RestoreSoldiers();
    RefreshBaseName();
}

void BuildingsController::OnStarted() {
    // GetBuildings reads unlock costs from the game manager, so without one the collection is left
    // to Setup.
    if (GameManager())
        GetBuildings();
}

void BuildingsController::GetBuildings() {
    std::vector<Building*> found;
    GetSceneObject().GetComponentsInChildren(found, true);
    buildings.assign(found.begin(), found.end());
    // Walking backwards keeps the index valid when the bus stop is erased, since only entries
    // already handled move down. If there were several entrances, the one found first would be
    // kept, as it is assigned last.
    for (std::size_t i = buildings.size(); i-- > 0;) {
        Building* building = buildings[i].Get();
        if (auto* gates = dynamic_cast<Entrance*>(building))
            entrance = gates;
        if (auto* stop = dynamic_cast<BusStop*>(building)) {
            busStop = stop;
            // The bus stop leaves the list but is still set up below through the raw pointer. The
            // entrance stays in the list and is also kept in its own reference.
            buildings.erase(buildings.begin() + static_cast<std::ptrdiff_t>(i));
        }
        building->Setup(*this);
    }
    for (const auto& building : buildings) {
        const AreaId area = building->GetAreaId();
        // Costs must be in place before the sort below, which compares them. The entrance is
        // passed over and keeps the cost it has.
        if (area != AreaId::Entrance && area != AreaId::BusStop)
            building->SetUnlockCost(GameManager()->GetAreaUnlockCost(Template::Name(area)));
    }
    // Ascending cost is a rule that GetNumberOfUnlockableAreas depends on. The stable sort leaves
    // buildings of equal cost in the order in which they were found.
    std::stable_sort(buildings.begin(), buildings.end(),
                     [](const auto& a, const auto& b) { return a->UnlockCost() < b->UnlockCost(); });
    RefreshBuiltBuildings();
}

void BuildingsController::RefreshBuiltBuildings() {
    // Both lists are rebuilt from the scene and not from the sorted list, so they follow scene
    // order and can hold the bus stop, which GetBuildings takes out of the other list. Buildings
    // in any other state, such as locked ones, land in neither.
    builtBuildings.clear();
    constructionBuildings.clear();
    std::vector<Building*> found;
    GetSceneObject().GetComponentsInChildren(found, false);
    for (Building* building : found) {
        if (building->BuildState() == BuildingState::Built)
            builtBuildings.emplace_back(building);
        else if (building->BuildState() == BuildingState::Building)
            constructionBuildings.emplace_back(building);
    }
}

void BuildingsController::RestoreSoldiers() {
    // The exits are kept in a member because SpawnSoldiers hands their address to each recruit's
    // spawn. They are sorted first, so the recruits get them in priority order.
    worldExits = App().FindAll<WorldExitController>(true);
    WorldExitController::SortByPriority(worldExits);
    SpawnSoldiers(GameManager()->SaveGameManager().GetInt(SoldiersKey, 0));
}

void BuildingsController::SpawnSoldiers(int count) {
    // Without a box to place them in or a first prefab to copy, no recruit is spawned. Only the
    // first prefab is used, whatever the length of the list.
    if (baseBoxColliders.empty() || initialCharactersPrefab.empty() || !initialCharactersPrefab.front())
        return;
    const Engine::NavigationSurface* surface = Engine::NavigationSurface::Of(App());
    for (int i = 0; i < count; ++i) {
        const glm::vec3 point = GetRandomPointOnNavmesh();
        // GetRandomPointOnNavmesh returns its unsnapped point when the mesh has nothing near, so
        // the point is tested again here. A miss uses up its turn: a count of 5 with one miss
        // spawns 4.
        if (surface && surface->Mesh() && !surface->Mesh()->SamplePosition(point, 1))
            continue;
        const float yaw = static_cast<float>(App().GetRandom().Range(0, 360));
        Character& recruit = CharacterSpawner::Spawn(initialCharactersPrefab.front()->GetSceneObject(), point,
                                                     glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)),
                                                     this, &worldExits, nullptr);
        // A new recruit has no previous queue to avoid, hence the null.
        recruit.SearchNextBuilding(nullptr);
    }
}

glm::vec3 BuildingsController::GetRandomPointOnNavmesh() const {
    if (baseBoxColliders.empty())
        return glm::vec3(0, 0.01f, 0);
    Engine::Random& random = App().GetRandom();
    // The draw is used directly as an index, so it relies on the integer Range leaving out its
    // upper bound, and on the empty check above.
    const auto& box = baseBoxColliders[static_cast<std::size_t>(
        random.Range(0, static_cast<int>(baseBoxColliders.size())))];
    if (!box)
        return glm::vec3(0, 0.01f, 0);
    const auto [low, high] = BoundsOf(*box);
    // Only x and z are random. The height is fixed just above zero, and the mesh, when there is
    // one, then supplies the nearby point that is returned.
    const glm::vec3 point(random.Range(low.x, high.x), 0.01f, random.Range(low.z, high.z));
    const Engine::NavigationSurface* surface = Engine::NavigationSurface::Of(App());
    if (surface && surface->Mesh())
        if (auto found = surface->Mesh()->SamplePosition(point, 1))
            return *found;
    return point;
}

void BuildingsController::RefreshData() {
    // The loop runs over a copy, so a rebuild of the built list during a refresh cannot invalidate
    // the iteration.
    for (const auto& built : std::vector<Engine::Ref<Building>>(builtBuildings))
        if (built)
            if (Building* building = GetBuildingById(built->GetAreaId()))
                building->RefreshMetadata();
    if (entrance)
        entrance->RefreshMetadata();
}

void BuildingsController::RefreshBuildingData(std::string_view areaName) {
    // A name that does not parse to an area is ignored.
    if (const auto area = Template::ParseAreaId(areaName))
        RefreshBuildingData(*area);
}

void BuildingsController::RefreshBuildingData(AreaId area) {
    if (Building* building = GetBuildingById(area))
        building->RefreshMetadata();
}

void BuildingsController::OnAreaHasUnlocked(const std::string& areaName) {
    // The building is refreshed before the lists are rebuilt, so a build state that changes in the
    // refresh is already sorted into the right list.
    RefreshBuildingData(areaName);
    RefreshBuiltBuildings();
}

void BuildingsController::OnAreaBuilt(const std::string& areaName) { OnAreaHasUnlocked(areaName); }

void BuildingsController::OnUpgradeLevelChanged(IdleUpgrade upgrade, int) {
    // Only these three upgrades concern the entrance here; upgrades that belong to an area come in
    // through OnAreaUpgradeLevelChanged.
    if (entrance && (upgrade == IdleUpgrade::Input3Rate || upgrade == IdleUpgrade::Input3Capacity1 ||
                     upgrade == IdleUpgrade::Input3Modifier))
        entrance->RefreshMetadata();
}

void BuildingsController::OnAreaUpgradeLevelChanged(IdleUpgrade, const std::string& areaId, int) {
    RefreshBuildingData(areaId);
}

void BuildingsController::OnHardCurrencyItemLevelChanged(
    const Template::MetaDataStorageIdleHardCurrencyItem& item, int) {
    IdleUpgrade upgrade{};
    // The upgrade is filled in by GetType1Upgrade, so it is compared only after that call has
    // succeeded.
    if (entrance && item.GetType1Upgrade(upgrade) && upgrade == IdleUpgrade::Input3Rate)
        entrance->RefreshMetadata();
}

void BuildingsController::Reset() {
    // With the key gone, the next RestoreSoldiers reads the default of 0 and spawns nobody. The
    // save follows at once so that the deletion is written.
    GameManager()->SaveGameManager().DeleteKey(SoldiersKey);
    GameManager()->SaveGameManager().Save();
    // The built list is rebuilt first because RefreshData walks it.
    RefreshBuiltBuildings();
    RefreshData();
}

void BuildingsController::ResetAllBuildings() {
    std::vector<Building*> all;
    GetSceneObject().GetComponentsInChildren(all, true);
    for (Building* building : all) {
        // The metadata is refreshed last, after the data and the queues have been reset. The built
        // and construction lists are not rebuilt here.
        building->ResetData();
        building->ResetQueuesAndActivities();
        building->RefreshMetadata();
    }
}

const BuildingTheme* BuildingsController::GetBuildingTheme(AreaId area) const {
    // The result points into the theme list and is valid only as long as that list is not changed.
    // An area held by two themes gets the earlier one.
    for (const BuildingTheme& theme : buildingThemes)
        if (Contains(theme.buildingIDs, area))
            return &theme;
    return buildingThemes.empty() ? nullptr : &buildingThemes.front();
}

const BuildingTheme* BuildingsController::GetBuildingTheme(std::string_view name) const {
    for (const BuildingTheme& theme : buildingThemes)
        if (theme.name == name)
            return &theme;
    return buildingThemes.empty() ? nullptr : &buildingThemes.front();
}

Building* BuildingsController::GetBuildingById(AreaId area) const {
    // These two have their own references, and the bus stop could not be found in the list below,
    // since GetBuildings removes it.
    if (area == AreaId::Entrance)
        return entrance.Get();
    if (area == AreaId::BusStop)
        return busStop.Get();
    for (const auto& building : buildings)
        if (building && building->GetAreaId() == area)
            return building.Get();
    std::string name = Template::Name(area);
    // The lambda takes an unsigned char because tolower is undefined for negative values other
    // than EOF. Lower case makes the prefix test below accept any capitalisation of the name.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.starts_with("gate") ? entrance.Get() : nullptr;
}

bool BuildingsController::Qualifies(const Building& building, const std::vector<AreaId>& visited,
                                    const std::vector<AreaId>* toVisit, const Queue* previousQueue) const {
    // An empty visited list rules nothing out, and a null or empty toVisit list lets through any
    // area, so "no wishes" means "anywhere" and not "nowhere".
    if (!visited.empty() && Contains(visited, building.GetAreaId()))
        return false;
    if (toVisit && !toVisit->empty() && !Contains(*toVisit, building.GetAreaId()))
        return false;
    // GetAvaliableQueue is not const, hence the cast. A recruit is never sent back to the queue it
    // came from, and the queue must still have room for at least one more.
    Queue* queue = const_cast<Building&>(building).GetAvaliableQueue();
    return queue && queue != previousQueue && queue->PotentialSpaces() > 0;
}

Building* BuildingsController::GetNextAvailableBuilding(const std::vector<AreaId>& visited,
                                                        const std::vector<AreaId>* toVisit,
                                                        const Queue* previousQueue) {
    // With classes on, the recruit's own list restricts the choice and the first match in list
    // order wins. With classes off that list is ignored and a random pick comes first; the ordered
    // scan then catches what the random tries missed.
    const std::vector<AreaId>* classes = enableCharacterClasses ? toVisit : nullptr;
    if (!enableCharacterClasses)
        if (Building* building = GetRandomBuilding(visited, nullptr, previousQueue))
            return building;
    return GetBuildingWithQueueSpaces(visited, classes, previousQueue);
}

void BuildingsController::GetUnlockedBuildingIds(std::vector<AreaId>& result) const {
    // Areas are appended and the caller's existing entries stay. The entrance and the bus stop are
    // included when they are built.
    for (const auto& building : builtBuildings)
        if (building)
            result.push_back(building->GetAreaId());
}

Building* BuildingsController::GetRandomBuilding(const std::vector<AreaId>& visited,
                                                 const std::vector<AreaId>* toVisit,
                                                 const Queue* previousQueue) {
    if (builtBuildings.empty())
        return nullptr;
    // Draws may repeat, so null does not prove that nothing qualifies. If 1 building in 5
    // qualifies, ten even draws miss it with a chance of 0.8^10, about 11 percent.
    for (int attempt = 0; attempt < RandomTries; ++attempt) {
        const auto index = App().GetRandom().Range(0, static_cast<int>(builtBuildings.size()));
        Building* building = builtBuildings[static_cast<std::size_t>(index)].Get();
        if (building && Qualifies(*building, visited, toVisit, previousQueue))
            return building;
    }
    return nullptr;
}

Building* BuildingsController::GetBuildingWithQueueSpaces(const std::vector<AreaId>& visited,
                                                          const std::vector<AreaId>* toVisit,
                                                          const Queue* previousQueue) const {
    // Checks the built buildings in order, so null here does mean that none of them qualifies.
    for (const auto& building : builtBuildings)
        if (building && Qualifies(*building, visited, toVisit, previousQueue))
            return building.Get();
    return nullptr;
}

Building* BuildingsController::GetMostAvailableBuilding(const std::vector<AreaId>& visited,
                                                        const std::vector<AreaId>* toVisit) const {
    Building* best = nullptr;
    for (const auto& building : builtBuildings) {
        if (!building || (!visited.empty() && Contains(visited, building->GetAreaId())))
            continue;
        if (toVisit && !toVisit->empty() && !Contains(*toVisit, building->GetAreaId()))
            continue;
        // The strict comparison keeps the earlier building on a tie: free counts of 2, 3 and 3
        // choose the second. Buildings with no free activity are never chosen, and queues play no
        // part here.
        if (building->AvailableActivities() > 0 &&
            (!best || building->AvailableActivities() > best->AvailableActivities()))
            best = building.Get();
    }
    return best;
}

bool BuildingsController::RushBuildingCompletion(Building& building) {
    // The price is read once, before FinishBuilding changes the building, so the amount checked,
    // charged and logged is the same. A balance equal to the price is enough.
    const int cost = building.GetRushBuildCost();
    Template::IdleTemplateGameManager& economy = *GameManager();
    if (economy.HardCurrency() < cost || building.BuildState() != BuildingState::Building)
        return false;
    building.FinishBuilding();
    economy.SetHardCurrency(economy.HardCurrency() - cost);
    economy.LogHardCurrencySink("Rush_Construction", Template::Name(building.GetAreaId()), cost);
    return true;
}

void BuildingsController::RushBuildingCompletion(AreaId area) {
    if (Building* building = GetBuildingById(area))
        RushBuildingCompletion(*building);
}

int BuildingsController::GetNumAreasBuilt() const {
    return static_cast<int>(
        std::count_if(builtBuildings.begin(), builtBuildings.end(), [](const auto& building) {
            // The built list can hold the entrance and the bus stop, which do not count as built
            // areas.
            return building && building->GetAreaId() != AreaId::Entrance &&
                   building->GetAreaId() != AreaId::BusStop;
        }));
}

bool BuildingsController::CanUnlockSomething() const { return GetNumberOfUnlockableAreas() > 0; }

// Cheapest first, over the locked areas the player may buy now: an area waits until every area
// before it is built, so while one is under construction nothing counts.
int BuildingsController::GetNumberOfUnlockableAreas() const {
    Template::IdleTemplateGameManager& economy = *GameManager();
    // Takes each cost from the balance in ascending order. With 100 to spend and costs of 30, 40
    // and 50, it falls to 70, 30 and then -20, so the result is 2; a cost that brings it to
    // exactly 0 still counts.
    double budget = economy.Currency();
    int count = 0;
    for (const auto& building : buildings) {
        if (!building || building->BuildState() != BuildingState::Locked || building->UnlockCost() <= 0)
            continue;
        if (economy.CanUnlockArea(Template::Name(building->GetAreaId()), true) !=
            Template::IdleTemplateGameManager::AreaUnlockState::CanUnlock)
            continue;
        budget -= building->UnlockCost();
        // Later buildings cost at least as much as this one, so none of them could fit either and
        // the loop can stop.
        if (budget < 0)
            break;
        ++count;
    }
    return count;
}

void BuildingsController::SetSpeedupMultiplier(float value) {
    // The value is stored before the buildings are told, so code that reads SpeedupMultiplier
    // during the refresh gets the new one.
    speedMultiplier = value;
    for (const auto& building : builtBuildings)
        if (building)
            building->RefreshActivitiesSpeedMultiplier();
}

void BuildingsController::SetExpressCheckinEnabled(bool value) {
    if (entrance)
        entrance->SetExpressCheckinEnabled(value);
}

bool BuildingsController::GetExpressCheckinEnabled() const {
    // Without an entrance the answer is false, and the setter above does nothing.
    return entrance && entrance->GetExpressCheckinActive();
}

void BuildingsController::PauseTraining(bool pause) {
    std::vector<Activity*> all;
    GetSceneObject().GetComponentsInChildren(all, false);
    for (Activity* activity : all)
        activity->Pause(pause);
}

void BuildingsController::SetupNotifications() {
    // ScheduleNotification and CancelNotification use the same channel constant, so the three must
    // stay in step.
    GameManager()->RegisterNotificationChannel(
        ConstructionNotificationChannel, "construction_name", "construction_description",
        Template::NotificationStyle::Default, true, false, true, false, Template::NotificationPrivacy::Public,
        std::vector<std::int64_t>{500});
}

void BuildingsController::ScheduleNotification(AreaId area, double completionEpochSeconds) {
    // Turns a point in time into a wait: completion at 1000 with the clock at 400 gives 600
    // seconds. The area's number is the notification's id, and CancelNotification must pass the
    // same one.
    const double delay = completionEpochSeconds - App().GetClock().UtcSeconds();
    GameManager()->ScheduleNotification(
        true, ConstructionNotificationChannel, static_cast<std::uint32_t>(area), delay, "construction_title",
        "construction_body", smallConstructionNotificationIcon, largeConstructionNotificationIcon);
}

void BuildingsController::CancelNotification(AreaId area) {
    GameManager()->CancelNotification(ConstructionNotificationChannel, static_cast<std::uint32_t>(area));
}

void BuildingsController::RefreshBaseName() {
    Template::IdleTemplateGameManager& economy = *GameManager();
    const auto* world = economy.GetWorld(economy.World());
    // The world's localised name is the default and a custom name from the profile replaces it.
    // With neither, the signs get an empty text.
    std::string name = world ? Localise(economy, world->id, "worlds") : std::string();
    if (auto* game = dynamic_cast<IdleGameManager*>(&economy))
        if (const BaseCustomizationProfile& profile = game->GetBaseCustomizationProfile();
            profile.HasCustomName())
            name = profile.CustomName();
    std::vector<NameSign*> signs;
    GetSceneObject().GetComponentsInChildren(signs, false);
    for (NameSign* sign : signs)
        sign->SetName(name);
}

void BuildingsController::DebugUnlockAllAreas() {
    // Unlocking can lead to OnAreaHasUnlocked, which rebuilds the built and construction lists but
    // leaves this one alone, so it can be walked directly.
    for (const auto& building : buildings)
        if (building && building->BuildState() == BuildingState::Locked)
            GameManager()->DebugUnlockArea(Template::Name(building->GetAreaId()));
}

void BuildingsController::DebugUpgradeAllAreas(float fraction) {
    Template::IdleTemplateGameManager& economy = *GameManager();
    for (const auto& building : buildings)
        if (building && building->BuildState() == BuildingState::Built)
            for (IdleUpgrade upgrade : building->IdleUpgrades())
                economy.DebugUpgrade(upgrade, Template::Name(building->GetAreaId()), economy.World(),
                                     economy.Zone(), fraction);
    // The bus reads its interval and its load under the bus stop's name.
    const std::string stop = Template::Name(AreaId::BusStop);
    // The bus stop is not in the building list, so the loop above never reaches it and its two
    // upgrades are raised here.
    economy.DebugUpgrade(IdleUpgrade::InputRate, stop, economy.World(), economy.Zone(), fraction);
    economy.DebugUpgrade(IdleUpgrade::InputCapacity1, stop, economy.World(), economy.Zone(), fraction);
}

Entrance* BuildingsController::GetEntrance() const { return entrance.Get(); }
BusStop* BuildingsController::GetBusStop() const { return busStop.Get(); }
ProgressMeter* BuildingsController::ProgressMeterPrefab() const { return progressMeterPrefab.Get(); }

} // namespace Game
