/*
 * Turns arriving graduates into a saved aircrew count, spends that count on aircraft orders, and
 * plays the landings and take-offs that go with them. Setup gathers the child hangars and runways
 * and subscribes to the hangars, so deliveries and deployments come in as events, while the end of
 * a sortie comes in through ReturnAircraft. A deployment is only noted when it happens: the
 * pending and shown fields carry it across the war screen until WarMenuClosed plays it. Hangar
 * lookups read activeHangars, which RefreshData and the inventory queries replace, so indices and
 * iterators into it do not outlive those calls.
 */
#include "game/world/airfield/Airfield.h"

#include "data/save/SaveGameManager.h"
#include "engine/app/Application.h"
#include "engine/text/NumberFormat.h"
#include "engine/types/Register.h"
#include "engine/ui/graphics/TextLabel.h"
#include "game/war/WarManager.h"
#include "game/world/airfield/AirCrew.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/airfield/Runway.h"
#include "game/world/camera/DragCameraController.h"
#include "game/world/characters/Character.h"
#include "game/world/levels/Localise.h"
#include "game/world/manager/IdleGameManager.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/rows/AreaId.h"
#include "idle/upgrades/IdleUpgrade.h"
#include "template/analytics/TemplateAnalyticsManager.h"

#include <algorithm>

VANTREL_REGISTER(Game::Airfield)

namespace Game {

namespace {

using QueuePriority = AircraftAnimator::Priority;
using Template::IdleUpgrade;

// Collects raw pointers to the components below the root, then builds one Ref from each through
// the vector's range constructor. With includeInactive false, components on inactive objects are
// left out.
template <typename T>
std::vector<Engine::Ref<T>> Gather(const Engine::SceneObject& root, bool includeInactive) {
    std::vector<T*> found;
    root.GetComponentsInChildren(found, includeInactive);
    return {found.begin(), found.end()};
}

} // namespace

// Only these six members are described by name. The runways, hangars, barracks and graduation
// hangar are looked up among the children in Setup instead.
void Airfield::Describe(Engine::TypeBuilder<Airfield>& type) {
    type.Field("planeInventoryDatas", &Airfield::planeInventoryDatas)
        .Field("aircraftPrefabs", &Airfield::aircraftPrefabs)
        .Field("barracksSign", &Airfield::barracksSign)
        .Field("arrivalPoint", &Airfield::arrivalPoint)
        .Field("smallConstructionNotificationIcon", &Airfield::smallConstructionNotificationIcon)
        .Field("largeConstructionNotificationIcon", &Airfield::largeConstructionNotificationIcon);
}

// Set-up: the barracks, the graduation hangar, the runways and the hangars below the airfield.
void Airfield::Setup(Template::IdleTemplateGameManager& manager) {
    WorldExitController::Setup(manager);
    graduationHangar = GetSceneObject().GetComponentInChildren<GraduationHangar>(true);
    barracks = GetSceneObject().GetComponentInChildren<AircrewBarracks>(true);
    CollectRunways();
    // Inactive hangars are included here so that they too are set up and subscribed to below;
    // RefreshData later narrows the list to the active ones.
    CollectHangars(true);
    for (const auto& hangar : activeHangars) {
        hangar->Setup(manager);
        for (const auto& label : hangar->AircraftNames())
            if (Engine::TextLabel* text = label.Get())
                text->SetText(Localise(manager, text->Text(), "airfield"));
    }
    // Setup can run again on the same airfield. Without this flag a second run would subscribe
    // twice, and one delivery would then queue two landings.
    if (!subscribedToHangars) {
        subscribedToHangars = true;
        for (const auto& hangar : activeHangars) {
            hangar->OnAircraftDelivered.Subscribe(
                Token(), [this](AircraftId type) { Hangar_OnAircraftDelivered(type); });
            hangar->OnAircraftDeployed.Subscribe(
                Token(), [this](AircraftId type, int count) { Hangar_OnAircraftDeployed(type, count); });
        }
    }
    // Has to follow the subscriptions, because it replaces the full list of hangars with the
    // active ones only.
    RefreshData();
    // Loads the saved count into the field. The sign was already written during RefreshData, from
    // the field's earlier value, so it is written once more afterwards.
    aircrew = Aircrew();
    WriteSign();
    // The routine sets arrowsRunning itself and loops without end, so a repeated Setup does not
    // start a second one.
    if (!arrowsRunning)
        StartRoutine(Arrows());
    // The war: its screen holds the take-off show back, and its per-frame update runs from now on.
    if (WarManager* war = manager.WarManager(); war && !subscribedToWar) {
        subscribedToWar = true;
        war->warMenuOpened.Subscribe(Token(), [this] { WarMenuOpened(); });
        war->warMenuClosed.Subscribe(Token(), [this] { WarMenuClosed(); });
        war->RegisterForUpdate(Torvane::UpdateType::Update);
    }
}

// Inactive runways are gathered as well, and both lists are replaced on each call. The deployment
// and war screen handlers use these lists to clear queues, so they must be filled before the first
// such event.
void Airfield::CollectRunways() {
    runwaysOutbound = Gather<RunwayOutbound>(GetSceneObject(), true);
    runwaysInbound = Gather<RunwayInbound>(GetSceneObject(), true);
    for (const auto& runway : runwaysOutbound)
        runway->Setup(*this);
    for (const auto& runway : runwaysInbound)
        runway->Setup(*this);
}

void Airfield::SetupNotifications() {
    // The channel name is the link to ScheduleNotification and CancelNotification, which pass the
    // same constant.
    GameManager()->RegisterNotificationChannel(
        ConstructionNotificationChannel, "construction_name", "construction_hangar_description",
        Template::NotificationStyle::Default, true, false, true, false, Template::NotificationPrivacy::Public,
        std::vector<std::int64_t>{500});
}

// Replaces the whole list, so a loop over activeHangars must not reach this call; RefreshData
// walks a copy for that reason.
void Airfield::CollectHangars(bool includeInactive) {
    activeHangars = Gather<Hangar>(GetSceneObject(), includeInactive);
}

void Airfield::RefreshData() {
    CollectHangars(false);
    // A hangar whose construction ends here refreshes the airfield again, which gathers the list anew.
    const std::vector<Engine::Ref<Hangar>> hangars = activeHangars;
    for (const auto& hangar : hangars)
        if (hangar)
            hangar->RefreshData();
    // Capacity is read again after the hangars, and the sign is rewritten with it. The sign's
    // visibility depends on the build states that the loop has just updated.
    RefreshCapacity();
    // When a construction ends inside the loop, the nested refresh raises this event first and it
    // is raised again here, so listeners must cope with more than one call per refresh.
    HangarsRefreshed.Invoke();
}

// Caches the limit that Arrive compares against. A pool already above a lowered limit is not
// trimmed; it merely stops growing.
void Airfield::RefreshCapacity() {
    capacity = GameManager()->GetCapacity(IdleUpgrade::AircrewCapacity);
    WriteSign();
}

void Airfield::OnUpgradeLevelChanged(IdleUpgrade upgrade, int) {
    if (upgrade == IdleUpgrade::AircrewCapacity)
        RefreshCapacity();
}

// More than a getter: it reads the saved game, with 0 for a missing key, and brings the cached
// field into line with it. WriteSign uses that field without reading the save.
double Airfield::Aircrew() {
    aircrew = GameManager()->SaveGameManager().GetDouble(AircrewKey, 0);
    return aircrew;
}

// The save and the field are both updated before the event, so a listener that calls Aircrew()
// already gets the new count. Setting the same value again rewrites the save and the sign but
// raises no event.
void Airfield::SetAircrew(double value) {
    const double old = aircrew;
    // A pool of 3 charged 5 would become -2 and is stored as 0. There is no upper limit here;
    // Arrive applies the capacity.
    const double stored = std::max(value, 0.0);
    GameManager()->SaveGameManager().SetDouble(AircrewKey, stored);
    aircrew = stored;
    WriteSign();
    if (old != stored)
        AirCrewHasChanged.Invoke(old, stored);
}

// Writes the count as "aircrew/capacity", such as 4/10. The text is set even while the sign is
// hidden, so it is current when the first finished hangar brings the sign into view.
void Airfield::WriteSign() {
    Engine::TextLabel* sign = barracksSign.Get();
    if (!sign)
        return;
    sign->SetText(Engine::FormatNumber(aircrew) + "/" + Engine::FormatNumber(capacity));
    const bool shown = GetAnyHangarUnlocked();
    if (sign->GetSceneObject().ActiveSelf() != shown)
        sign->GetSceneObject().SetActive(shown);
}

// The world exit: graduates walk to the barracks (or the graduation hangar) and are counted there.

bool Airfield::Add(Character& character) {
    // Aircrew are characters too, but they walk to a hangar, whose own Add accepts them. Taking
    // them here would send them back to the barracks.
    if (dynamic_cast<AirCrew*>(&character))
        return false;
    tmpCharacters.emplace_back(&character);
    // The airfield's own position is the last resort, used when there is no barracks, no
    // graduation hangar and no arrival point, in that order of preference.
    const Engine::Transform* target = &GetTransform();
    if (barracks)
        target = &barracks->GetTransform();
    else if (graduationHangar)
        target = graduationHangar->GetEntranceTransform();
    else if (arrivalPoint)
        target = arrivalPoint.Get();
    character.SetDestination(target->Position(), target->Rotation());
    // Arrivals are noticed through colliders in OnTriggerEntered, so a character without a sphere
    // collider gets one. An existing one is kept as it is.
    if (!character.GetComponent<Engine::SphereCollider>()) {
        auto& body = character.GetSceneObject().AddComponent<Engine::SphereCollider>();
        body.radius = 1;
        body.SetRole(Engine::ColliderRole::Mover);
    }
    return true;
}

// Only takes the character off the list of walkers; the object itself is left alone. Returns false
// for one that is not listed, which Arrive ignores.
bool Airfield::Remove(Character& character) {
    const auto found = std::find(tmpCharacters.begin(), tmpCharacters.end(), &character);
    if (found == tmpCharacters.end())
        return false;
    tmpCharacters.erase(found);
    return true;
}

void Airfield::OnTriggerEntered(Engine::Collider& other) {
    // Aircraft and other layers pass through the trigger unnoticed, and so do aircrew, since they
    // have already been counted once as graduates.
    if (other.GetSceneObject().Layer() != CharacterLayer)
        return;
    Character* character = other.GetComponent<Character>();
    if (character && !dynamic_cast<AirCrew*>(character))
        Arrive(*character);
}

void Airfield::Arrive(Character& character) {
    // Comes before the early return, so that Walking() no longer includes a character that is
    // already on its way out.
    Remove(character);
    // The character stays around for ArrivalLinger seconds after being counted; this check keeps
    // another arrival in that time from adding it twice.
    if (character.SelfDestroying())
        return;
    Template::IdleTemplateGameManager& economy = *GameManager();
    // The economy's first character counts even while the aircrew are switched off.
    const bool counts = aircrewEnabled || economy.FirstCharacter() == &character;
    // With a full pool the graduate is not added, yet the steps below still run: the graduation
    // hangar still spawns its aircraft and the character still leaves.
    if (counts && Aircrew() < capacity)
        SetAircrew(Aircrew() + 1);
    if (graduationHangar)
        graduationHangar->SpawnAircraft();
    character.SelfDestroy(ArrivalLinger);
}

// Orders.

void Airfield::OrderAircraft(AircraftId type, int quantity) {
    // A type without an active hangar, or a manager that is not an IdleGameManager, drops the
    // order before anything has been paid.
    Hangar* hangar = GetHangarByType(type);
    auto* game = dynamic_cast<IdleGameManager*>(GameManager());
    if (!hangar || !game)
        return;
    // The price is in aircrew per aircraft. It is read once and serves both the charge and the
    // number of walkers: 2 aircraft at 5 aircrew take 10 from the pool and ask the barracks for 10
    // walkers.
    const double cost = game->GetAircraftCost(Game::Name(type));
    hangar->OrderAircraft(*this, quantity, cost);
    WriteSign();
    Character::RecalculateExit();
    if (barracks)
        barracks->SpawnAircrew(quantity * static_cast<int>(cost), *hangar);
    Character::RecalculateExit();
    game->AnalyticsManager().LogDesignEvent({"Aircraft Ordered", Game::Name(type)});
    // The war's hint to buy a first aircraft has done its work.
    if (WarManager* war = game->WarManager())
        war->AircraftOrdered();
}

// Returns null for a type whose hangar was inactive when the list was last gathered, so callers
// must test the result.
Hangar* Airfield::GetHangarByType(AircraftId type) const {
    for (const auto& hangar : activeHangars)
        if (hangar && hangar->AircraftType() == type)
            return hangar.Get();
    return nullptr;
}

// A name that ParseAircraftId does not recognise gives null, the same answer as a type without a
// hangar.
Hangar* Airfield::GetHangarByType(const std::string& type) const {
    const std::optional<AircraftId> id = ParseAircraftId(type);
    return id ? GetHangarByType(*id) : nullptr;
}

// The index is a position in the current list and goes stale at the next CollectHangars; -1 means
// the type has no hangar there.
int Airfield::GetHangarIndexByType(AircraftId type) const {
    for (std::size_t i = 0; i < activeHangars.size(); ++i)
        if (activeHangars[i] && activeHangars[i]->AircraftType() == type)
            return static_cast<int>(i);
    return -1;
}

// Walks the list in a circle from the type's hangar, with a step of 1 or -1, and returns the first
// built one. The starting hangar is never returned, so null also means that no other hangar is
// built.
Hangar* Airfield::StepHangar(AircraftId type, int step) const {
    const int start = GetHangarIndexByType(type);
    const int count = static_cast<int>(activeHangars.size());
    if (start < 0)
        return nullptr;
    // Adding count keeps the left side from going negative, since % keeps the sign in C++. With 4
    // hangars, start 0 and step -1 the first index is (0 - 1 + 4) % 4 = 3, then 2, then 1, and the
    // walk stops on reaching 0.
    for (int i = (start + step + count) % count; i != start; i = (i + step + count) % count)
        if (activeHangars[static_cast<std::size_t>(i)]->Built())
            return activeHangars[static_cast<std::size_t>(i)].Get();
    return nullptr;
}

Hangar* Airfield::GetNextHangar(AircraftId type) const { return StepHangar(type, 1); }
Hangar* Airfield::GetPreviousHangar(AircraftId type) const { return StepHangar(type, -1); }

int Airfield::GetNumHangarsBuilt() const {
    return static_cast<int>(std::count_if(activeHangars.begin(), activeHangars.end(),
                                          [](const auto& hangar) { return hangar && hangar->Built(); }));
}

// Looks at the build state, so a hangar that is unlocked but still under construction does not
// count. The barracks sign stays hidden until one is finished.
bool Airfield::GetAnyHangarUnlocked() const {
    return std::any_of(activeHangars.begin(), activeHangars.end(), [](const auto& hangar) {
        return hangar && hangar->BuildState() == BuildingState::Built;
    });
}

// The array is indexed by the numeric value of AircraftId, and a type without an active hangar
// stays at 0. The list is gathered anew first, so do not call this from a loop over activeHangars.
std::array<int, AircraftIdCount> Airfield::GetAircraftsInventory() {
    CollectHangars(false);
    std::array<int, AircraftIdCount> counts{};
    for (int i = 0; i < AircraftIdCount; ++i)
        if (const Hangar* hangar = GetHangarByType(static_cast<AircraftId>(i)))
            counts[static_cast<std::size_t>(i)] = hangar->AvailableAircrafts();
    return counts;
}

// Counts occupied slots rather than ready aircraft, so a type with 1 ready and 2 deployed gives 3
// here and 1 in GetAircraftsInventory.
std::array<int, AircraftIdCount> Airfield::GetAllAircraft() {
    CollectHangars(false);
    std::array<int, AircraftIdCount> counts{};
    for (int i = 0; i < AircraftIdCount; ++i)
        if (const Hangar* hangar = GetHangarByType(static_cast<AircraftId>(i)))
            counts[static_cast<std::size_t>(i)] = hangar->OccupiedSlots();
    return counts;
}

// The snapshot is held in memory only and is replaced by the next call; it is not written to the
// saved game.
void Airfield::SaveInventoryState() { inventoryState = GetAircraftsInventory(); }

void Airfield::LoadInventoryState() {
    if (!inventoryState)
        throw Engine::InvalidOperationError("No inventory state was saved");
    for (int i = 0; i < AircraftIdCount; ++i) {
        Hangar* hangar = GetHangarByType(static_cast<AircraftId>(i));
        const int saved = (*inventoryState)[static_cast<std::size_t>(i)];
        // Only a hangar with nothing ready is refilled. With 3 saved, a hangar at 0 goes back to
        // 3, while one at 1 stays at 1.
        if (hangar && hangar->AvailableAircrafts() == 0 && saved != 0)
            hangar->HackInventory(saved);
    }
}

// Aircraft on the runways.

const AircraftAnimatorPrefab* Airfield::GetAircraftPrefab(AircraftId type) const {
    // The loop does not stop at a match, so of several entries for one type the last is used.
    const AircraftAnimatorPrefab* found = nullptr;
    for (const AircraftAnimatorPrefab& entry : aircraftPrefabs)
        if (entry.aircraftId == type)
            found = &entry;
    return found;
}

Runway* Airfield::GetInboundRunway(AircraftId type) const {
    const AircraftAnimatorPrefab* entry = GetAircraftPrefab(type);
    return entry ? entry->runwayInbound.Get() : nullptr;
}

Runway* Airfield::GetOutboundRunway(AircraftId type) const {
    const AircraftAnimatorPrefab* entry = GetAircraftPrefab(type);
    return entry ? entry->runwayOutbound.Get() : nullptr;
}

// Unlike the other lookups by type, a missing entry throws. The returned reference points into
// planeInventoryDatas and is valid only while that vector is unchanged.
const std::string& Airfield::GetAircraftSprite(AircraftId type) const {
    for (const PlaneInventoryData& entry : planeInventoryDatas)
        if (entry.aircraftId == type)
            return entry.planeSprite;
    throw Engine::InvalidOperationError("No Sprite found for aircraft " + Game::Name(type));
}

// Only prepares the aircraft and points it at its hangar; the caller still has to enqueue it on a
// runway.
AircraftAnimator* Airfield::TakeAircraft(AircraftId type, QueuePriority priority, bool landing) {
    const AircraftAnimatorPrefab* entry = GetAircraftPrefab(type);
    Hangar* hangar = GetHangarByType(type);
    if (!entry || !entry->prefab || !hangar)
        return nullptr;
    // A pooled aircraft may have flown before under another type, so priority and type are set
    // anew before it is told to land or take off.
    auto& aircraft =
        Template::Pool::GetObject<AircraftAnimator>(entry->prefab->GetSceneObject(), &GetTransform());
    aircraft.SetQueuePriority(priority);
    aircraft.SetAircraftId(type);
    if (landing)
        aircraft.Land(*hangar);
    else
        aircraft.TakeOff(*hangar);
    return &aircraft;
}

void Airfield::Hangar_OnAircraftDelivered(AircraftId type) {
    // The landing is queued before the model is refreshed, because RefreshModel subtracts nothing
    // and simply compares counts: 1 ready against 1 arriving hides the parked aircraft until the
    // landing is over.
    if (AircraftAnimator* aircraft = TakeAircraft(type, QueuePriority::Delivery, true))
        if (Runway* runway = GetInboundRunway(type))
            runway->Enqueue(*aircraft, 0);
    // The hangar showed its parked aircraft as the delivery was collected; it is still in the air.
    if (Hangar* hangar = GetHangarByType(type))
        hangar->RefreshModel();
    OnInventoryChanged.Invoke();
    AircraftBuilt.Invoke(type);
}

void Airfield::Hangar_OnAircraftDeployed(AircraftId type, int count) {
    // Nothing is shown yet. The count and type wait for WarMenuClosed, and a later deployment
    // overwrites them, so only the latest one is played.
    pendingDeployNumber = count;
    pendingDeployId = type;
    pendingDeployReturned = false;
    for (const auto& runway : runwaysInbound)
        runway->ClearQueue(QueuePriority::Return);
}

// A take-off show cut short by the war screen (a flight's arrival opens it) plays again once it
// closes.
void Airfield::WarMenuOpened() {
    // A newer deployment that is still pending takes precedence over replaying the earlier show.
    if (pendingDeployNumber == 0 && shownDeployId != AircraftId::Area_Null)
        if (const Runway* outbound = GetOutboundRunway(shownDeployId)) {
            // Has to be read before the Deploy queues are cleared below. If 3 were sent and 1 has
            // already left the runway, 2 are replayed; if all have left, the count is 0 and
            // nothing is.
            pendingDeployNumber = outbound->GetAircraftCount(shownDeployId);
            pendingDeployId = shownDeployId;
        }
    shownDeployId = AircraftId::Area_Null;
    for (const auto& runway : runwaysInbound)
        runway->ClearQueue(QueuePriority::Return);
    for (const auto& runway : runwaysOutbound)
        runway->ClearQueue(QueuePriority::Deploy);
}

// The player, back on the base, is shown the runway where the aircraft sent, spread along their
// way out, line up and take off one after another; a sortie already back lands once they are gone.
void Airfield::WarMenuClosed() {
    if (pendingDeployNumber > 0) {
        // Leftovers of an earlier show are cleared first, so the new line of aircraft starts on
        // empty queues.
        for (const auto& runway : runwaysOutbound)
            runway->ClearQueue(QueuePriority::Deploy);
        for (const auto& runway : runwaysInbound)
            runway->ClearQueue();
        Runway* outbound = GetOutboundRunway(pendingDeployId);
        if (outbound && outbound->TakeoffPoint())
            if (DragCameraController* camera = GameManager()->CameraController())
                camera->PanToTarget(*outbound->TakeoffPoint(), 0);
        // Each aircraft starts 0.3 further back than the one before: three of them are placed at
        // 0.95, 0.65 and 0.35 along the path.
        for (int i = 0; i < pendingDeployNumber && outbound; ++i)
            if (AircraftAnimator* aircraft = TakeAircraft(pendingDeployId, QueuePriority::Deploy, false))
                outbound->Enqueue(*aircraft, FirstTakeOffPosition - TakeOffSpacing * static_cast<float>(i));
        if (pendingDeployReturned)
            ShowReturn(pendingDeployId);
        // Remembering the type is what lets WarMenuOpened pick the show up again if it is
        // interrupted.
        shownDeployId = pendingDeployId;
    }
    // Cleared whether or not a show was played, so closing the screen again does not repeat it.
    pendingDeployNumber = 0;
    pendingDeployReturned = false;
}

bool Airfield::OutboundTraffic() const {
    return std::any_of(runwaysOutbound.begin(), runwaysOutbound.end(),
                       [](const auto& runway) { return runway && runway->HasTraffic(); });
}

void Airfield::ReturnAircraft(AircraftId type, int destroyed, int returned) {
    // Aircraft that came back from a flight begun on the war screen still open are first shown
    // leaving; those all lost, or spent on an errand, are not shown at all.
    const WarManager* war = GameManager()->WarManager();
    // A sortie of a pending type with 2 survivors, ending while the war screen is open, keeps its
    // take-off show. With 0 survivors, or with the screen closed, the show is dropped.
    const bool showTakeOffFirst =
        pendingDeployNumber > 0 && type == pendingDeployId && returned > 0 && war && war->WarMenuOpen();
    if (!showTakeOffFirst)
        pendingDeployNumber = 0;
    pendingDeployReturned = showTakeOffFirst;
    // A sortie that is back must not have its take-off replayed when the war screen next opens.
    if (type == shownDeployId)
        shownDeployId = AircraftId::Area_Null;
    Hangar* hangar = GetHangarByType(type);
    if (Runway* inbound = GetInboundRunway(type)) {
        inbound->ClearQueue(QueuePriority::Return);
        // Checked before the hangar takes the survivors back, so the count covers only aircraft
        // that were ready without them. With none ready, a queued delivery landing has no parked
        // aircraft to stand for.
        if (hangar && hangar->AvailableAircrafts() == 0)
            inbound->ClearQueue(QueuePriority::Delivery);
    }
    if (returned > 0) {
        // When the take-off comes first, WarMenuClosed queues the landing, guided by
        // pendingDeployReturned.
        if (!showTakeOffFirst)
            ShowReturn(type);
        OnInventoryChanged.Invoke();
    }
    // Comes after ShowReturn because the hangar refreshes its model here: with the landing already
    // queued, a single survivor is seen as arriving and not yet parked.
    if (hangar)
        hangar->ReturnAircrafts(destroyed, returned);
    GameManager()->AnalyticsManager().LogDesignEvent({"Aircraft Returned", Game::Name(type)});
    // By now the hangar's slots hold the result of the sortie, so listeners that query the
    // inventory read the final counts.
    OnInventoryChanged.Invoke();
}

void Airfield::ShowReturn(AircraftId type) {
    // One aircraft lands for the whole sortie, however many came back.
    Runway* inbound = GetInboundRunway(type);
    if (AircraftAnimator* aircraft = TakeAircraft(type, QueuePriority::Return, true); aircraft && inbound)
        inbound->Enqueue(*aircraft, 0);
}

// Construction and debugging.

bool Airfield::RushHangarCompletion(Hangar& hangar) {
    Template::IdleTemplateGameManager& economy = *GameManager();
    // The price depends on the remaining build time, so it is read once and the same amount is
    // checked, charged and logged. A balance exactly equal to the price is enough.
    const int cost = hangar.GetRushBuildCost();
    if (economy.HardCurrency() < cost || hangar.BuildState() != BuildingState::Building)
        return false;
    hangar.FinishBuilding();
    economy.SetHardCurrency(economy.HardCurrency() - cost);
    economy.LogHardCurrencySink("Rush_Construction", Game::Name(hangar.AircraftType()), cost);
    return true;
}

bool Airfield::RushHangarCompletion(AircraftId type) {
    Hangar* hangar = GetHangarByType(type);
    return hangar && RushHangarCompletion(*hangar);
}

// Turns a point in time into a delay: completion at 1000 with the clock at 400 gives 600 seconds.
// The type's number serves as the notification id, so CancelNotification can find it by type.
void Airfield::ScheduleNotification(AircraftId type, double completionEpochSeconds) {
    const double delay = completionEpochSeconds - App().GetClock().UtcSeconds();
    GameManager()->ScheduleNotification(
        true, ConstructionNotificationChannel, static_cast<std::uint32_t>(type), delay, "construction_title",
        "construction_hangar_body", smallConstructionNotificationIcon, largeConstructionNotificationIcon);
}

void Airfield::CancelNotification(AircraftId type) {
    GameManager()->CancelNotification(ConstructionNotificationChannel, static_cast<std::uint32_t>(type));
}

// Empties the hangars but leaves the aircrew, the runways and the capacity upgrade alone; Reset
// covers those too. Hangar::Reset never goes through OnHangarBuilt, so the list is not replaced
// during the loop.
void Airfield::WipeInventory() {
    for (const auto& hangar : activeHangars)
        hangar->Reset();
}

// The barracks object is active only while its area is unlocked.
void Airfield::CheckAircrewBarracks() {
    if (barracks)
        barracks->GetSceneObject().SetActive(
            GameManager()->GetAreaUnlocked(Template::AreaId::Area_AircrewBarracks));
}

void Airfield::DebugUnlockAllHangars() {
    auto* game = dynamic_cast<IdleGameManager*>(GameManager());
    if (!game)
        return;
    // Each unlock refreshes the airfield, which rebuilds the list of hangars: read the types first.
    std::vector<std::string> types;
    for (const auto& hangar : activeHangars)
        types.push_back(Game::Name(hangar->AircraftType()));
    for (const std::string& type : types)
        game->DebugUnlockHangar(type);
}

void Airfield::DebugUpgradeAllHangars(float fraction) {
    Template::IdleTemplateGameManager& economy = *GameManager();
    for (const auto& hangar : activeHangars) {
        const std::string type = Game::Name(hangar->AircraftType());
        economy.DebugUpgrade(IdleUpgrade::HangarCapacity, type, economy.World(), economy.Zone(), fraction);
        economy.DebugUpgrade(IdleUpgrade::HangarDeliveryTime, type, economy.World(), economy.Zone(),
                             fraction);
        hangar->RefreshData();
    }
    RefreshData();
}

// The hint arrows: over the graduation hangar while something of the airfield can be bought, and
// over each hangar that can act.

Engine::Routine Airfield::Arrows() {
    arrowsRunning = true;
    cachedCurrency = 0;
    cachedAircrew = 0;
    graduationArrow = nullptr;
    if (graduationHangar)
        for (Engine::Transform* child : graduationHangar->GetTransform().Children())
            if (child->GetSceneObject().Name() == "prefab_arrow") {
                // Only direct children are searched and the first match is taken. It starts hidden
                // and RefreshArrows decides from there.
                graduationArrow = child;
                child->GetSceneObject().SetActive(false);
                break;
            }
    while (true) {
        RefreshArrows();
        co_await Engine::Seconds(1);
    }
}

void Airfield::RefreshArrows() {
    auto* game = dynamic_cast<IdleGameManager*>(GameManager());
    if (!game)
        return;
    // Only the graduation arrow is hidden during a tutorial. The cached values stay untouched, so
    // a change made meanwhile is still noticed afterwards.
    if (game->TutorialRunning()) {
        if (graduationArrow)
            graduationArrow->GetSceneObject().SetActive(false);
        return;
    }
    const double currency = game->Currency();
    // The routine comes by every second, so the upgrade and unlock checks below are skipped unless
    // the currency or the aircrew differ from the last pass.
    if (currency == cachedCurrency && Aircrew() == cachedAircrew)
        return;
    cachedCurrency = currency;
    // The arrow shows when the capacity upgrade is both available and affordable, or when some
    // locked hangar can be unlocked; a GetCanUnlockHangar result of 0 is what counts as a yes.
    bool show = game->CanUpgrade(IdleUpgrade::AircrewCapacity, false) &&
                game->GetUpgradeCost(IdleUpgrade::AircrewCapacity) <= cachedCurrency;
    for (const std::string& type : game->GetHangarsList())
        if (!game->IsHangarUnlocked(type) && game->GetCanUnlockHangar(type) == 0)
            show = true;
    if (graduationArrow && graduationArrow->GetSceneObject().ActiveSelf() != show)
        graduationArrow->GetSceneObject().SetActive(show);
    cachedAircrew = aircrew;
    for (const auto& hangar : activeHangars) {
        if (hangar->CanDoSomething())
            hangar->ShowArrow();
        else
            hangar->HideArrow();
    }
}

void Airfield::Reset() {
    // An entry may refer to a character that is already gone, hence the test. The list is cleared
    // afterwards because no listed walker will arrive any more.
    for (const auto& character : tmpCharacters)
        if (character)
            App().Destroy(character->GetSceneObject());
    tmpCharacters.clear();
    if (graduationHangar)
        graduationHangar->Reset();
    for (const auto& runway : runwaysInbound)
        runway->Reset();
    for (const auto& runway : runwaysOutbound)
        runway->Reset();
    SetAircrew(0);
    for (const auto& hangar : activeHangars)
        hangar->Reset();
    // The upgrade is reset before RefreshData so that the capacity read there, and written on the
    // sign, is the one after the reset.
    GameManager()->ResetUpgrade(IdleUpgrade::AircrewCapacity);
    RefreshData();
}

} // namespace Game
