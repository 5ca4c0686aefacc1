/*
 * Runs the hangar of one aircraft type: its unlock and construction, its slots of ordered, ready
 * and deployed aircraft, and the model, timer and hint arrow that show them. Setup creates the
 * slots and restores the built flag and start time from the saved game; RefreshData then derives
 * the state Locked, Building or Built, and Load resumes open deliveries. Afterwards two routines
 * drive it, one counting down the construction and one collecting due deliveries, which reach the
 * airfield as events. Setup must come first, since access to the slots throws without it.
 */
#include "game/world/airfield/Hangar.h"

#include "data/save/SaveGameManager.h"
#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/world/SplinePath.h"
#include "game/menus/GameMenu.h"
#include "game/menus/GameMenuController.h"
#include "game/menus/GameMenuKeys.h"
#include "game/tutorial/TutorialController.h"
#include "game/world/airfield/AirCrew.h"
#include "game/world/airfield/AircraftAnimator.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/HangarTimerUi.h"
#include "game/world/airfield/Runway.h"
#include "game/world/buildings/BuildingUIConstructionHud.h"
#include "game/world/buildings/ConstructionKeys.h"
#include "game/world/manager/IdleGameManager.h"
#include "idle/rows/MetaDataStorageIdleGlobals.h"
#include "idle/upgrades/IdleUpgrade.h"

#include <algorithm>
#include <cmath>

VANTREL_REGISTER(Game::Hangar)

namespace Game {

namespace {

using Template::IdleUpgrade;

constexpr double LongConstructionSeconds = 900; // constructions this long announce their end
// The number asked so far is kept in the saved game under one key, so all hangars share the three
// prompts.
constexpr int MaximumNotificationPrompts = 3;
constexpr const char* NotificationsRequestsKey = "NotificationsRequests";

// Leaves an object alone that is unset or already in the wanted state, so repeated refreshes do
// not toggle it again.
void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

} // namespace

void Hangar::Describe(Engine::TypeBuilder<Hangar>& type) {
    type.Field("aircraftType", &Hangar::aircraftType)
        .Field("aircraftsRoot", &Hangar::aircraftsRoot)
        .Field("capacity", &Hangar::capacity)
        .Field("aircraftNames", &Hangar::aircraftNames)
        .Field("takeOffPath", &Hangar::takeOffPath)
        .Field("landingPath", &Hangar::landingPath)
        .Field("hangarTimer", &Hangar::hangarTimer)
        .Field("crewEntry", &Hangar::crewEntry)
        .Field("builtParent", &Hangar::builtParent)
        .Field("constructionParent", &Hangar::constructionParent);
}

void Hangar::OnCreated() {
    WorldExitController::OnCreated();
    idleUpgrades = {IdleUpgrade::Product, IdleUpgrade::HangarDeliveryTime, IdleUpgrade::HangarCapacity};
    constructionHud = GetSceneObject().GetComponentInChildren<BuildingUIConstructionHud>(true);
}

// Null without a manager or with one of another type; RefreshData treats that as a locked hangar.
IdleGameManager* Hangar::Game() const { return dynamic_cast<IdleGameManager*>(GameManager()); }

Airfield* Hangar::GetAirfield() const { return GetSceneObject().GetComponentInParent<Airfield>(); }

// Throws rather than returning an empty inventory, so use before Setup shows up at once. Methods
// that may be called earlier test slots themselves.
const HangarInventory& Hangar::Slots() const {
    if (!slots)
        throw Engine::InvalidOperationError("The hangar has not been set up");
    return *slots;
}

// Shares the check in Slots(). The cast is well defined because the inventory is created as a
// non-const object.
HangarInventory& Hangar::MutableSlots() { return const_cast<HangarInventory&>(Slots()); }

double Hangar::Now() const { return GameManager() ? GameManager()->RealEpochSeconds() : 0; }

// A running tutorial phase holds the deliveries.
bool Hangar::TutorialRunning() const { return Tutorial::TutorialController::active; }

void Hangar::SetPaths(Engine::SplinePath* takeOff, Engine::SplinePath* landing) {
    takeOffPath = takeOff;
    landingPath = landing;
}

void Hangar::Setup(Template::IdleTemplateGameManager& manager) {
    WorldExitController::Setup(manager);
    // Created once and kept, so a repeated Setup does not discard the inventory that other calls
    // work on.
    if (!slots)
        slots = std::make_unique<HangarInventory>(manager.SaveGameManager(), aircraftType);
    if (constructionHud)
        constructionHud->Setup(*this);
    Torvane::SaveGameManager& save = manager.SaveGameManager();
    const std::string builtKey = ConstructionKeys::Built(TypeName());
    IdleGameManager* game = Game();
    // With construction mode on, a stored flag decides. Without one, a hangar whose Product level
    // is above 1 counts as built: level 3 with no key gives built, level 1 with no key gives not
    // built.
    if (ConstructionKeys::ModeOn(manager)) {
        if (save.HasKey(builtKey) || manager.GetUpgradeLevel(IdleUpgrade::Product, TypeName()) <= 1)
            SetBuilt(save.GetBoolean(builtKey, false));
        else
            SetBuilt(true);
    } else if (game && game->IsHangarUnlocked(TypeName())) {
        SetBuilt(true);
    }
    // Must be read before RefreshData. Otherwise EnterConstruction would find no start time and
    // begin the countdown again at each launch.
    m_startBuildTime = ConstructionKeys::ParseTicks(save.GetString(ConstructionKeys::Time(TypeName()), "0"));
    // A hangar that costs nothing is unlocked on first sight and skips construction altogether.
    if (game && game->GetHangarUnlockPrice(TypeName()) <= 0) {
        if (!game->HasHangarBeenUnlocked(TypeName()))
            game->UnlockHangar(TypeName(), false);
        SetBuilt(true);
    }
    // Comes before Load, which needs the timer found here.
    RefreshData();
    FindArrow();
    Load();
}

// Looks through the direct children first and goes one level deeper only if none matches. A hangar
// without an arrow is fine: ShowArrow and HideArrow test for it.
void Hangar::FindArrow() {
    arrow = nullptr;
    Engine::Transform& self = GetTransform();
    for (Engine::Transform* child : self.Children())
        if (child->GetSceneObject().Name() == "prefab_arrow") {
            arrow = child;
            break;
        }
    if (!arrow)
        for (Engine::Transform* child : self.Children()) {
            for (Engine::Transform* grandchild : child->Children())
                if (grandchild->GetSceneObject().Name() == "prefab_arrow") {
                    arrow = grandchild;
                    break;
                }
            if (arrow)
                break;
        }
    if (arrow)
        arrow->GetSceneObject().SetActive(false);
}

void Hangar::Load() {
    // Stops a running delivery routine before the slots are loaded again; StartUpdate below then
    // starts a new one if orders remain.
    StopUpdate();
    if (HangarTimerUi* timer = hangarTimer.Get()) {
        timer->ToggleTimer(false);
        // Load runs with every Setup, and a second subscription would open the popup twice for one
        // press.
        if (!timerSubscribed) {
            timerSubscribed = true;
            timer->speedUpPressed.Subscribe(Token(), [this] {
                if (GameManager())
                    GameManager()->OpenSpeedUpDeliveryPopup(this);
            });
        }
    }
    MutableSlots().Load(GameManager()->GetCapacity(IdleUpgrade::HangarCapacity, TypeName()));
    // Orders placed before the game was closed are still in the loaded slots, so their polling has
    // to be started here as well as in OrderAircraft.
    if (ActiveOrders() > 0)
        StartUpdate();
    RefreshModel();
}

void Hangar::RefreshData() {
    Template::IdleTemplateGameManager* economy = GameManager();
    IdleGameManager* game = Game();
    if (!economy || !slots)
        return;
    if (!hangarTimer)
        hangarTimer = GetSceneObject().GetComponentInChildren<HangarTimerUi>(true);
    const auto overlay = [this](bool building) {
        if (constructionHud)
            constructionHud->IsBuilding(building);
    };
    // The unlock is tested first, so a hangar without it is shown as locked even if its built flag
    // is set.
    const bool unlocked = game && game->IsHangarUnlocked(TypeName());
    if (!unlocked) {
        buildState = BuildingState::Locked;
        Show(builtParent, false);
        Show(constructionParent, false);
        overlay(false);
    } else if (m_built || !ConstructionKeys::ModeOn(*economy)) {
        buildState = BuildingState::Built;
        // Stores the flag even while construction mode is off, so that the hangar still counts as
        // built if the mode is on at a later Setup.
        SetBuilt(true);
        Show(builtParent, true);
        Show(constructionParent, false);
        overlay(false);
    } else if (buildState == BuildingState::Building) {
        if (totalBuildTime <= 0 || RemainingBuildTime() <= 0) {
            // FinishBuilding calls RefreshData itself, and that inner call takes the built branch
            // and refreshes capacity and delivery time, so nothing is left to do here.
            FinishBuilding();
            return;
        }
    } else {
        EnterConstruction();
        // A construction that was over as soon as it was entered has already been refreshed in
        // full by the inner call.
        if (buildState == BuildingState::Built)
            return;
    }
    RefreshCapacity();
    RefreshDeliveryRate();
}

void Hangar::EnterConstruction() {
    buildState = BuildingState::Building;
    Show(builtParent, false);
    Show(constructionParent, true);
    if (constructionHud)
        constructionHud->IsBuilding(true);
    // Game() is used without a test because RefreshData comes here only for an unlocked hangar,
    // which requires a game.
    totalBuildTime = Game()->GetHangarBuildTime(aircraftType);
    // A start of 0 or less (a reset leaves none) is unset: the construction starts now.
    if (m_startBuildTime <= 0)
        SetStartBuildTime(ConstructionKeys::LocalTicks(App().GetClock()));
    // Covers a build time of 0 and a construction that ran out while the game was closed. The flag
    // is set before RefreshData so that it takes the built branch and does not enter construction
    // again. The airfield is not called back here, unlike in FinishBuilding.
    if (totalBuildTime <= 0 || RemainingBuildTime() <= 0) {
        SetBuilt(true);
        buildState = BuildingState::Built;
        RefreshData();
        return;
    }
    if (totalBuildTime >= LongConstructionSeconds)
        AnnounceConstruction();
    // The routine sets timerRunning and clears it at its end, so one countdown runs at a time.
    if (!timerRunning)
        StartRoutine(ConstructionTimer());
}

void Hangar::AnnounceConstruction() {
    Template::IdleTemplateGameManager& economy = *GameManager();
    // ScheduleNotification expects a point in time, so the remaining seconds are added to the
    // current UTC time; it turns the sum back into a delay.
    if (economy.NotificationsEnabled()) {
        if (Airfield* airfield = GetAirfield())
            airfield->ScheduleNotification(aircraftType,
                                           App().GetClock().UtcSeconds() + RemainingBuildTime());
        return;
    }
    Torvane::SaveGameManager& save = economy.SaveGameManager();
    const int asked = save.GetInt(NotificationsRequestsKey, 0);
    // Stored counts of 0, 1 and 2 still open the request and 3 does not. The count goes up even
    // when there is no menu controller to show it.
    if (asked < MaximumNotificationPrompts) {
        if (auto* menus = economy.GameMenuController())
            menus->OpenMenu(GameMenuKeys::NotificationRequest);
        save.SetInt(NotificationsRequestsKey, asked + 1);
    }
}

Engine::Routine Hangar::ConstructionTimer() {
    timerRunning = true;
    // The built flag is tested as well, so a rushed construction ends the countdown although time
    // would remain.
    while (RemainingBuildTime() > 0 && !m_built) {
        if (constructionHud)
            constructionHud->UpdateTime(RemainingBuildTime());
        co_await Engine::RealSeconds(1);
    }
    // Cleared before RefreshData, so that a construction entered from there could start its own
    // timer. If the time simply ran out, that call finishes the building.
    timerRunning = false;
    RefreshData();
}

void Hangar::RefreshCapacity() {
    MutableSlots().Resize(GameManager()->GetCapacity(IdleUpgrade::HangarCapacity, TypeName()));
    RefreshModel();
}

void Hangar::RefreshDeliveryRate() {
    MutableSlots().SetDeliveryTime(GameManager()->GetTime(IdleUpgrade::HangarDeliveryTime, TypeName()));
    RefreshModel();
}

// Writes the occupied and total slots, such as 3/5, and decides whether the parked aircraft is
// seen. Does nothing before Setup, so the airfield can call it at any point.
void Hangar::RefreshModel() {
    if (!slots)
        return;
    if (Engine::TextLabel* text = capacity.Get())
        text->SetText(std::to_string(OccupiedSlots()) + "/" + std::to_string(slots->SlotCount()));
    if (Engine::Transform* parked = aircraftsRoot.Get()) {
        int arriving = 0;
        if (Airfield* airfield = GetAirfield())
            if (Runway* inbound = airfield->GetInboundRunway(aircraftType))
                arriving = inbound->GetAircraftCount(aircraftType);
        // Aircraft still landing are in the slots already but must not be seen parked. With 2
        // ready and 1 arriving the model shows; with 1 ready and 1 arriving it stays hidden.
        const bool shown = AvailableAircrafts() > 0 && arriving < AvailableAircrafts();
        if (parked->GetSceneObject().ActiveSelf() != shown)
            parked->GetSceneObject().SetActive(shown);
    }
}

// The area name and level are ignored: a change of either upgrade makes the hangar read its own
// value again, whichever area it was for.
void Hangar::OnAreaUpgradeLevelChanged(Template::IdleUpgrade upgrade, const std::string&, int) {
    if (!slots)
        return;
    if (upgrade == IdleUpgrade::HangarDeliveryTime)
        RefreshDeliveryRate();
    else if (upgrade == IdleUpgrade::HangarCapacity)
        RefreshCapacity();
}

void Hangar::OnHardCurrencyItemLevelChanged(const Template::MetaDataStorageIdleHardCurrencyItem&, int) {
    if (!slots)
        return;
    // Which item changed is not looked at, so both values that depend on the economy are read
    // again.
    RefreshDeliveryRate();
    RefreshCapacity();
}

// Slots.

void Hangar::OrderAircraft(Airfield& airfield, int quantity, double pricePerAircraft) {
    // The slots are filled before the pool is charged, so listeners to the aircrew change already
    // find the order in place. StartUpdate does nothing if earlier orders keep the routine
    // running.
    MutableSlots().Order(quantity);
    airfield.SetAircrew(airfield.Aircrew() - quantity * pricePerAircraft);
    StartUpdate();
    RefreshModel();
}

void Hangar::Deploy(int quantity) {
    // The event carries the number the inventory reports back, not the quantity asked for; the
    // airfield uses it as the number of take-offs to show.
    const int animated = MutableSlots().Deploy(quantity);
    OnAircraftDeployed.Invoke(aircraftType, animated);
    RefreshModel();
}

void Hangar::ReturnAircrafts(int destroyed, int returned) {
    MutableSlots().ReturnAircrafts(destroyed, returned);
    RefreshData();
    RefreshModel();
}

void Hangar::SpeedupOrders() {
    // Dates the orders back so they are due now, then runs a pass at once instead of waiting for
    // the next interval. During a tutorial phase that pass collects nothing.
    MutableSlots().DateAllBack(Now());
    UpdateSlotsNow();
}

void Hangar::HackInventory(int ready) {
    MutableSlots().HackInventory(ready);
    RefreshData();
    RefreshModel();
}

void Hangar::Save() {
    for (const HangarSlot& slot : Slots().Slots())
        const_cast<HangarSlot&>(slot).Save();
}

void Hangar::StartUpdate() {
    // UpdateSlots sets the flag itself, which keeps a second order from starting a second routine
    // over the same slots.
    if (!updating)
        updateCoroutine = StartRoutine(UpdateSlots());
}

void Hangar::StopUpdate() {
    if (updating)
        StopRoutine(updateCoroutine);
    updating = false;
}

Engine::Routine Hangar::UpdateSlots() {
    updating = true;
    if (HangarTimerUi* timer = hangarTimer.Get())
        timer->ToggleTimer(true);
    // Waits one interval before the first pass, so an order is never collected in the middle of
    // the call that placed it.
    co_await Engine::Seconds(CheckInterval);
    while (updating) {
        UpdateSlotsNow();
        // The pass clears the flag once the last order is in, and the routine then ends without
        // another wait.
        if (!updating)
            co_return;
        co_await Engine::Seconds(CheckInterval);
    }
}

void Hangar::UpdateSlotsNow() {
    HangarTimerUi* timer = hangarTimer.Get();
    // While a tutorial phase runs, the timer stands at the full delivery time and no order is
    // collected. The flag stays set, so polling goes on and deliveries resume afterwards.
    if (TutorialRunning()) {
        if (timer)
            timer->UpdateHangarTimer(static_cast<int>(DeliveryTime()));
        if (Template::IdleTemplateGameManager* economy = GameManager())
            if (GameMenuController* menus = economy->GameMenuController())
                menus->SetHangarTutorialProgress();
        return;
    }
    // The model is refreshed before the event, so the parked aircraft may appear for a moment; the
    // airfield's handler queues the landing and refreshes the model again.
    const HangarInventory::Pass pass = MutableSlots().UpdateNow(Now(), [this] {
        RefreshModel();
        OnAircraftDelivered.Invoke(aircraftType);
    });
    // A negative value means there is no time to show, and the timer keeps its last text.
    if (timer && pass.timerSeconds >= 0)
        timer->UpdateHangarTimer(pass.timerSeconds);
    if (pass.finished) {
        updating = false;
        if (timer)
            timer->ToggleTimer(false);
    }
}

float Hangar::NextDeliveryTime() const { return Slots().NextDeliveryTime(Now()); }
float Hangar::NextDeliveryProgress() const { return Slots().NextDeliveryProgress(Now()); }
float Hangar::TotalDeliveryTimeLeft() const { return Slots().TotalDeliveryTimeLeft(Now()); }

bool Hangar::CanDoSomething() {
    IdleGameManager* game = Game();
    Airfield* airfield = GetAirfield();
    if (!m_built || !game || !slots)
        return false;
    // Needs a free slot and aircrew for one aircraft: at a price of 5, a pool of 5 is enough. If
    // not, an available delivery time or capacity upgrade still counts as something to do.
    if (AvailableSpaces() > 0 && airfield && airfield->Aircrew() >= game->GetAircraftCost(TypeName()))
        return true;
    return game->CanUpgrade(IdleUpgrade::HangarDeliveryTime, TypeName(), false) ||
           game->CanUpgrade(IdleUpgrade::HangarCapacity, TypeName(), false);
}

// Arrow.

void Hangar::ShowArrow() {
    if (arrow && !arrow->GetSceneObject().ActiveSelf())
        arrow->GetSceneObject().SetActive(true);
}

void Hangar::HideArrow() {
    if (arrow && arrow->GetSceneObject().ActiveSelf())
        arrow->GetSceneObject().SetActive(false);
}

// Construction.

void Hangar::SetBuilt(bool value) {
    // The field is set even without a manager; only the saving is skipped then. An unbuilt hangar
    // has its key deleted, not stored as false, and Setup tells the two apart with HasKey.
    m_built = value;
    if (!GameManager())
        return;
    Torvane::SaveGameManager& save = GameManager()->SaveGameManager();
    if (value)
        save.SetBoolean(ConstructionKeys::Built(TypeName()), true);
    else
        save.DeleteKey(ConstructionKeys::Built(TypeName()));
}

void Hangar::SetStartBuildTime(std::int64_t ticks) {
    m_startBuildTime = ticks;
    if (!GameManager())
        return;
    Torvane::SaveGameManager& save = GameManager()->SaveGameManager();
    // Values below 1 stand for no start time and remove the key, which Setup then reads as "0".
    if (ticks >= 1)
        save.SetString(ConstructionKeys::Time(TypeName()), std::to_string(ticks));
    else
        save.DeleteKey(ConstructionKeys::Time(TypeName()));
}

// Elapsed seconds since the start, or 0 when none is set. Both ends use the local clock; mixing in
// UTC would shift the result by the time zone.
double Hangar::currentBuildTime() const {
    if (m_startBuildTime <= 0)
        return 0;
    return ConstructionKeys::SecondsBetween(m_startBuildTime, ConstructionKeys::LocalTicks(App().GetClock()));
}

int Hangar::GetRushBuildCost() const {
    Template::IdleTemplateGameManager* economy = GameManager();
    const int costBase = economy ? economy->Globals().contstructionTimeCostBase : 0;
    return ConstructionKeys::RushCost(RemainingBuildTime(), costBase);
}

void Hangar::FinishBuilding() {
    // Flag and state are set before the refresh so that it takes the built branch. The airfield is
    // told last and gathers its hangars anew, so whoever triggers this from a loop must walk a
    // copy of the airfield's list.
    SetBuilt(true);
    buildState = BuildingState::Built;
    RefreshData();
    if (Airfield* airfield = GetAirfield())
        airfield->OnHangarBuilt(*this);
}

void Hangar::Reset() {
    if (slots)
        MutableSlots().Reset();
    // Drops the stored start, so a later construction begins its countdown from that moment.
    SetStartBuildTime(-1);
    // A hangar that is still unlocked (a world change resets it before its unlock goes) counts as
    // built long ago. It goes there at once: passing through construction would show its building
    // site, start a construction timer and may ask to announce the end of a construction that never runs.
    const bool unlocked = Game() && Game()->IsHangarUnlocked(TypeName());
    SetBuilt(unlocked);
    buildState = unlocked ? BuildingState::Built : BuildingState::Locked;
    RefreshData();
}

// The world exit and the trigger.

bool Hangar::Add(Character& character) {
    // Accepts only aircrew whose destination is this very hangar; the false result leaves the
    // others unclaimed.
    auto* crew = dynamic_cast<AirCrew*>(&character);
    if (!crew || crew->Destination() != this || !crewEntry)
        return false;
    const Engine::Transform& door = crewEntry->GetTransform();
    // Turns the box's offset into world space and drops it to the ground. A door at (10, 0, 4)
    // turned 90 degrees about y, with its box centre at (0, 1, 2), gives (12, 1, 4) and so a
    // destination of (12, 0, 4).
    glm::vec3 centre = door.Position() + door.Rotation() * crewEntry->Centre();
    centre.y = 0;
    character.SetDestination(centre, crewEntry->GetTransform().Rotation());
    return true;
}

void Hangar::Trigger(Engine::Collider& other, bool entered) {
    const int layer = other.GetSceneObject().Layer();
    // Only aircraft taking off matter here. One that belongs to this hangar sets busy, one of
    // another hangar sets hangarAreaBusy, and leaving the trigger clears the same flag.
    if (layer == AircraftLayer) {
        const AircraftAnimator* aircraft = other.GetComponent<AircraftAnimator>();
        if (!aircraft || aircraft->CurrentState() != AircraftAnimator::State::TakingOff)
            return;
        (aircraft->TargetHangar() == this ? busy : hangarAreaBusy) = entered;
        return;
    }
    if (layer != CharacterLayer || !entered || !crewEntry)
        return;
    auto* crew = other.GetComponent<AirCrew>();
    if (!crew || crew->SelfDestroying())
        return;
    // The walker's distance to the door's box, in the door's own frame, heights ignored.
    const Engine::Transform& door = crewEntry->GetTransform();
    const glm::vec3 local =
        glm::inverse(door.Rotation()) * (crew->GetTransform().Position() - door.Position()) -
        crewEntry->Centre();
    const glm::vec3 half = crewEntry->size * 0.5f;
    // Each axis gives how far the walker is beyond the box, or 0 within it. With half sizes 1 and
    // 0.5, a walker at x 1.5 and z 0.2 is 0.5 outside in x and 0 in z, so its distance is 0.5.
    const glm::vec2 outside{std::max(std::abs(local.x) - half.x, 0.0f),
                            std::max(std::abs(local.z) - half.z, 0.0f)};
    if (glm::length(outside) < CrewReach)
        crew->SelfDestroy(2);
}

} // namespace Game
