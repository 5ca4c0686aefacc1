/*
 * Ties a hangar in the scene to its delivery bookkeeping. The slot counts, capacity and delivery
 * length it answers are read straight through from a HangarInventory it owns, while build state,
 * taxi paths, trigger callbacks and the arrow are held here. That inventory does not exist until
 * Setup has made it, so Initialised() tells whether those figures can be asked for. Deliveries
 * advance in passes rather than continuously, so a count can lag the clock until the next pass.
 * Two events carry deliveries and deployments to listeners.
 */
#pragma once

#include "engine/base/Event.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/world/Colliders.h"
#include "engine/world/SplinePath.h"
#include "game/world/airfield/AircraftId.h"
#include "game/world/airfield/HangarInventory.h"
#include "game/world/buildings/BuildingState.h"
#include "game/world/buildings/ConstructionSite.h"
#include "game/world/manager/WorldExitController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
class SplinePath;
class TextLabel;
class Transform;
} // namespace Engine

namespace Game {

class Airfield;
class BuildingUIConstructionHud;
class HangarTimerUi;
class IdleGameManager;

/// One aircraft type's hangar on the airfield: its delivery slots, the chain of deliveries through
/// them, its construction, and the exit that takes the aircrew walking to its door. The runways read
/// its two taxi paths and its busy flags.
class Hangar : public WorldExitController, public ConstructionSite, public Engine::ITriggerReceiver {
    VANTREL_TYPE(Hangar, WorldExitController)
public:
    using BuildingState = Game::BuildingState;
    static constexpr int CharacterLayer = 10;
    static constexpr int AircraftLayer = 17;
    static constexpr float CheckInterval = 0.5f; // game seconds between delivery passes
    static constexpr float CrewReach = 2;        // metres from the door at which a walker is taken in

    void OnCreated() override;
    void Setup(Template::IdleTemplateGameManager& manager) override;
    void Reset() override;
    void RefreshData() override;
    // Deliberately empty: a plain upgrade level change has no effect here, while the area variant
    // below, which also carries an id, has a real override.
    void OnUpgradeLevelChanged(Template::IdleUpgrade, int) override {}
    void OnAreaUpgradeLevelChanged(Template::IdleUpgrade upgrade, const std::string& id, int level) override;
    /// A gem item may shorten the deliveries or add slots: both are read again at once.
    void OnHardCurrencyItemLevelChanged(const Template::MetaDataStorageIdleHardCurrencyItem&, int) override;
    [[nodiscard]] int Priority() const override { return 4; }
    bool Add(Character& character) override;
    // Refuses whichever character is passed, so nobody can be taken back out of the hangar through
    // this call.
    bool Remove(Character&) override { return false; }

    // Slots.
    void OrderAircraft(Airfield& airfield, int quantity, double pricePerAircraft);
    void Deploy(int quantity);
    void ReturnAircrafts(int destroyed, int returned);
    void SpeedupOrders();
    void HackInventory(int ready);
    void Save();
    void StartUpdate();
    void StopUpdate();
    /// One pass of the delivery chain.
    void UpdateSlotsNow();
    // Empty slots within the capacity, and the most that HangarInventory::Order accepts before it
    // throws. With capacity 10 and 3 ready, 2 deployed and 1 queued, this is 4.
    [[nodiscard]] int AvailableSpaces() const { return Slots().AvailableSpaces(); }
    // Counts ready aircraft alone, leaving out deployed ones. HangarInventory::Deploy throws when
    // asked for more than this.
    [[nodiscard]] int AvailableAircrafts() const { return Slots().AvailableAircrafts(); }
    // Ready, deployed and destroyed slots count here; queued and delivering ones count in
    // ActiveOrders() instead. In the example above that makes 5 occupied and 1 active.
    [[nodiscard]] int OccupiedSlots() const { return Slots().OccupiedSlots(); }
    [[nodiscard]] int ActiveOrders() const { return Slots().ActiveOrders(); }
    [[nodiscard]] float NextDeliveryTime() const;
    [[nodiscard]] float NextDeliveryProgress() const;
    [[nodiscard]] float TotalDeliveryTimeLeft() const;
    [[nodiscard]] bool CanDoSomething();
    [[nodiscard]] int Capacity() const { return Slots().Capacity(); }
    [[nodiscard]] double DeliveryTime() const { return Slots().DeliveryTime(); }
    // The inline getters above go through this reference, so they share its precondition that the
    // slots have been made. It is const; changes inside the class go through MutableSlots().
    [[nodiscard]] const HangarInventory& Slots() const;
    /// Whether `Setup` has made the slots.
    [[nodiscard]] bool Initialised() const { return slots != nullptr; }
    void RefreshCapacity();
    void RefreshDeliveryRate();
    void RefreshModel();

    // Arrow.
    void ShowArrow();
    void HideArrow();
    // There is no separate visibility flag: the arrow counts as visible exactly while the
    // reference is set, so code that hides it must also clear the reference.
    [[nodiscard]] bool GetIsArrowVisible() const { return static_cast<bool>(arrow); }

    // Construction.
    [[nodiscard]] bool Built() const { return m_built; }
    void SetBuilt(bool value);
    [[nodiscard]] std::int64_t StartBuildTime() const { return m_startBuildTime; }
    void SetStartBuildTime(std::int64_t ticks);
    [[nodiscard]] double currentBuildTime() const override;
    [[nodiscard]] double TotalBuildTime() const override { return totalBuildTime; }
    // Not clamped here: a total of 600 with 540 elapsed gives 60, but an elapsed time beyond the
    // total gives a negative figure. The total is 0 until it is assigned.
    [[nodiscard]] double RemainingBuildTime() const { return totalBuildTime - currentBuildTime(); }
    [[nodiscard]] int GetRushBuildCost() const;
    void FinishBuilding();
    [[nodiscard]] BuildingState BuildState() const { return buildState; }

    [[nodiscard]] AircraftId AircraftType() const { return aircraftType; }
    void SetAircraftType(AircraftId value) { aircraftType = value; }
    [[nodiscard]] const std::vector<Template::IdleUpgrade>& IdleUpgrades() const { return idleUpgrades; }
    // Hands out a plain pointer taken from the held reference; ownership does not pass to the
    // caller.
    [[nodiscard]] Engine::SplinePath* TakeOffPath() const { return takeOffPath.Get(); }
    [[nodiscard]] Engine::SplinePath* LandingPath() const { return landingPath.Get(); }
    void SetPaths(Engine::SplinePath* takeOff, Engine::SplinePath* landing);
    [[nodiscard]] const std::vector<Engine::Ref<Engine::TextLabel>>& AircraftNames() const {
        return aircraftNames;
    }
    [[nodiscard]] bool Busy() const { return busy; }
    [[nodiscard]] bool HangarAreaBusy() const { return hangarAreaBusy; }
    [[nodiscard]] Airfield* GetAirfield() const;

    // Entering and leaving share one handler, told apart by the flag, so a change to the collider
    // handling there affects both directions.
    void OnTriggerEntered(Engine::Collider& other) override { Trigger(other, true); }
    void OnTriggerExited(Engine::Collider& other) override { Trigger(other, false); }

    // Both events carry the aircraft type, so one listener can serve several hangars and still
    // tell which type is meant.
    Engine::Event<AircraftId> OnAircraftDelivered;
    Engine::Event<AircraftId, int> OnAircraftDeployed;

private:
    static void Describe(Engine::TypeBuilder<Hangar>& type);
    [[nodiscard]] IdleGameManager* Game() const;
    [[nodiscard]] HangarInventory& MutableSlots();
    [[nodiscard]] double Now() const;
    [[nodiscard]] bool TutorialRunning() const;
    [[nodiscard]] std::string TypeName() const { return Game::Name(aircraftType); }
    void Load();
    void FindArrow();
    void EnterConstruction();
    void AnnounceConstruction();
    void Trigger(Engine::Collider& other, bool entered);
    Engine::Routine UpdateSlots();
    Engine::Routine ConstructionTimer();

    // Starts as the null type until SetAircraftType is called. TypeName() is worked out from this
    // value on each call, so a later change of type also changes the name.
    AircraftId aircraftType = AircraftId::Area_Null;
    Engine::Ref<Engine::Transform> aircraftsRoot;
    Engine::Ref<Engine::TextLabel> capacity;
    std::vector<Engine::Ref<Engine::TextLabel>> aircraftNames;
    Engine::Ref<Engine::SplinePath> takeOffPath;
    Engine::Ref<Engine::SplinePath> landingPath;
    Engine::Ref<HangarTimerUi> hangarTimer;
    Engine::Ref<Engine::BoxCollider> crewEntry;
    bool busy = false;
    bool hangarAreaBusy = false;
    Engine::Ref<Engine::Transform> arrow;
    BuildingState buildState = BuildingState::Locked;
    std::vector<Template::IdleUpgrade> idleUpgrades;
    // Sole owner of the inventory. Replacing or resetting it invalidates references obtained
    // earlier from Slots().
    std::unique_ptr<HangarInventory> slots;
    Engine::RoutineHandle updateCoroutine{};
    bool updating = false;
    Engine::Ref<BuildingUIConstructionHud> constructionHud;
    bool m_built = false;
    std::int64_t m_startBuildTime = 0;
    Engine::Ref<Engine::SceneObject> builtParent;
    Engine::Ref<Engine::SceneObject> constructionParent;
    double totalBuildTime = 0;
    bool timerRunning = false;
    bool timerSubscribed = false;
};

} // namespace Game
