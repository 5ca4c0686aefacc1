#pragma once

#include "engine/base/Event.h"
#include "engine/routine/Routine.h"
#include "engine/types/Codecs.h"
#include "engine/world/Colliders.h"
#include "game/world/airfield/AirCrew.h"
#include "game/world/airfield/AircraftAnimator.h"
#include "game/world/airfield/AircraftId.h"
#include "game/world/airfield/Runway.h"
#include "game/world/manager/WorldExitController.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class TextLabel;
}

namespace Game {

class AircrewBarracks;
class GraduationHangar;
class Hangar;
class Runway;
class RunwayInbound;
class RunwayOutbound;

/// The sprite that stands for an aircraft type on the war screen.
struct PlaneInventoryData {
    AircraftId aircraftId = AircraftId::Area_Null;
    std::string planeSprite;

    static void Describe(Engine::RecordBuilder<PlaneInventoryData>& record) {
        record.Field("aircraftId", &PlaneInventoryData::aircraftId)
            .Field("planeSprite", &PlaneInventoryData::planeSprite);
    }
};

/// Per aircraft type, the aircraft's template and the two runways it uses.
struct AircraftAnimatorPrefab {
    AircraftId aircraftId = AircraftId::Area_Null;
    Engine::Ref<AircraftAnimator> prefab;
    Engine::Ref<RunwayInbound> runwayInbound;
    Engine::Ref<RunwayOutbound> runwayOutbound;

    static void Describe(Engine::RecordBuilder<AircraftAnimatorPrefab>& record) {
        record.Field("aircraftId", &AircraftAnimatorPrefab::aircraftId)
            .Field("prefab", &AircraftAnimatorPrefab::prefab)
            .Field("runwayInbound", &AircraftAnimatorPrefab::runwayInbound)
            .Field("runwayOutbound", &AircraftAnimatorPrefab::runwayOutbound);
    }
};

/// The last station of a recruit's career and the owner of the aircraft: graduates join the aircrew
/// pool (kept in the saved game), aircrew are spent on aircraft orders into the hangars, and the
/// runways show deliveries landing, returns landing and deployments taking off.
class Airfield : public WorldExitController, public Engine::ITriggerReceiver {
    VANTREL_TYPE(Airfield, WorldExitController)
public:
    static constexpr const char* AircrewKey = "Aircrew";
    static constexpr const char* ConstructionNotificationChannel = "constructionHangar";
    static constexpr int CharacterLayer = 10;
    /// Seconds a graduate stays before it is removed.
    static constexpr float ArrivalLinger = 2;
    /// Where the shown take-offs start along their path, and how far apart.
    static constexpr float FirstTakeOffPosition = 0.95f;
    static constexpr float TakeOffSpacing = 0.3f;

    void Setup(Template::IdleTemplateGameManager& manager) override;
    void SetupNotifications();
    /// Finds the runways among the children and tells each it belongs here.
    void CollectRunways();
    void Reset() override;
    void RefreshData() override;
    void OnUpgradeLevelChanged(Template::IdleUpgrade upgrade, int level) override;
    void OnAreaUpgradeLevelChanged(Template::IdleUpgrade, const std::string&, int) override {}
    void OnHardCurrencyItemLevelChanged(const Template::MetaDataStorageIdleHardCurrencyItem&, int) override {}
    [[nodiscard]] int Priority() const override { return 3; }
    bool Add(Character& character) override;
    bool Remove(Character& character) override;
    [[nodiscard]] bool Initialised() const { return GameManager() != nullptr; }

    /// The pool of aircrew; never below 0.
    [[nodiscard]] double Aircrew();
    void SetAircrew(double value);
    [[nodiscard]] double Capacity() const { return capacity; }
    void RefreshCapacity();
    [[nodiscard]] bool AircrewEnabled() const { return aircrewEnabled; }
    void SetAircrewEnabled(bool value) { aircrewEnabled = value; }
    /// A graduate reached the airfield.
    void Arrive(Character& character);
    [[nodiscard]] std::size_t Walking() const { return tmpCharacters.size(); }

    // Orders, the inventory and sorties.
    void OrderAircraft(AircraftId type, int quantity);
    [[nodiscard]] Hangar* GetHangarByType(AircraftId type) const;
    [[nodiscard]] Hangar* GetHangarByType(const std::string& type) const;
    [[nodiscard]] int GetHangarIndexByType(AircraftId type) const;
    [[nodiscard]] Hangar* GetNextHangar(AircraftId type) const;
    [[nodiscard]] Hangar* GetPreviousHangar(AircraftId type) const;
    [[nodiscard]] int GetNumHangarsBuilt() const;
    [[nodiscard]] bool GetAnyHangarUnlocked() const;
    [[nodiscard]] const std::vector<Engine::Ref<Hangar>>& ActiveHangars() const { return activeHangars; }
    /// Ready aircraft per type, every type in order.
    [[nodiscard]] std::array<int, AircraftIdCount> GetAircraftsInventory();
    /// Ready, deployed or lost aircraft per type.
    [[nodiscard]] std::array<int, AircraftIdCount> GetAllAircraft();
    void SaveInventoryState();
    void LoadInventoryState();
    /// The end of a sortie: `returned` aircraft come back ready, `destroyed` are lost.
    void ReturnAircraft(AircraftId type, int destroyed, int returned);
    [[nodiscard]] Runway* GetInboundRunway(AircraftId type) const;
    [[nodiscard]] Runway* GetOutboundRunway(AircraftId type) const;
    [[nodiscard]] const AircraftAnimatorPrefab* GetAircraftPrefab(AircraftId type) const;
    [[nodiscard]] const std::string& GetAircraftSprite(AircraftId type) const;
    bool RushHangarCompletion(Hangar& hangar);
    bool RushHangarCompletion(AircraftId type);
    void OnHangarBuilt(Hangar&) { RefreshData(); }
    void ScheduleNotification(AircraftId type, double completionEpochSeconds);
    void CancelNotification(AircraftId type);
    void WipeInventory();
    void CheckAircrewBarracks();
    void DebugUnlockAllHangars();
    void DebugUpgradeAllHangars(float fraction);
    /// The war screen opened or closed: the take-off show waits for the close.
    void WarMenuOpened();
    void WarMenuClosed();
    /// A returning aircraft of `type` queued to land.
    void ShowReturn(AircraftId type);
    [[nodiscard]] int PendingDeployNumber() const { return pendingDeployNumber; }
    /// Whether an aircraft waits for or moves on an outbound runway.
    [[nodiscard]] bool OutboundTraffic() const;
    [[nodiscard]] Hangar* CurrentHangar() const { return currentHangar.Get(); }
    void SetCurrentHangar(Hangar* hangar) { currentHangar = hangar; }
    [[nodiscard]] AircrewBarracks* Barracks() const { return barracks.Get(); }
    [[nodiscard]] GraduationHangar* GetGraduationHangar() const { return graduationHangar.Get(); }
    /// One step of the hint arrows.
    void RefreshArrows();

    void OnTriggerEntered(Engine::Collider& other) override;
    void OnTriggerExited(Engine::Collider&) override {}

    Engine::Event<double, double> AirCrewHasChanged; // old, new
    Engine::Event<> OnInventoryChanged;
    Engine::Event<AircraftId> AircraftBuilt;
    /// After every refresh of the hangars, which may have finished, started or undone a construction.
    Engine::Event<> HangarsRefreshed;

private:
    static void Describe(Engine::TypeBuilder<Airfield>& type);
    void WriteSign();
    void CollectHangars(bool includeInactive);
    void Hangar_OnAircraftDelivered(AircraftId type);
    void Hangar_OnAircraftDeployed(AircraftId type, int count);
    /// An aircraft of the type from the pool under the airfield, bound for its hangar; null without a
    /// template or hangar.
    AircraftAnimator* TakeAircraft(AircraftId type, AircraftAnimator::Priority priority, bool landing);
    [[nodiscard]] Hangar* StepHangar(AircraftId type, int step) const;
    Engine::Routine Arrows();

    std::vector<PlaneInventoryData> planeInventoryDatas;
    std::vector<AircraftAnimatorPrefab> aircraftPrefabs;
    bool aircrewEnabled = true;
    std::optional<std::array<int, AircraftIdCount>> inventoryState;
    Engine::Ref<Engine::TextLabel> barracksSign;
    Engine::Ref<Engine::Transform> arrivalPoint; // where graduates walk without barracks or graduation hangar
    Engine::Ref<Hangar> currentHangar;
    std::vector<Engine::Ref<RunwayInbound>> runwaysInbound;
    std::vector<Engine::Ref<RunwayOutbound>> runwaysOutbound;
    double capacity = 0;
    Engine::Ref<AircrewBarracks> barracks;
    Engine::Ref<GraduationHangar> graduationHangar;
    double aircrew = 0;
    std::vector<Engine::Ref<Hangar>> activeHangars;
    std::vector<Engine::Ref<Character>> tmpCharacters;
    int pendingDeployNumber = 0;
    // The sortie shown taking off came back while the war screen was open: its landing follows the
    // take-off show.
    bool pendingDeployReturned = false;
    AircraftId shownDeployId = AircraftId::Area_Null; // the type of the take-off show under way
    AircraftId pendingDeployId = AircraftId::Area_Null;
    std::string smallConstructionNotificationIcon;
    std::string largeConstructionNotificationIcon;
    Engine::Ref<Engine::Transform> graduationArrow;
    double cachedCurrency = 0;
    double cachedAircrew = 0;
    bool arrowsRunning = false;
    bool subscribedToHangars = false;
    bool subscribedToWar = false;
};

} // namespace Game
