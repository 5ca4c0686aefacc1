#pragma once

#include "engine/routine/Routine.h"
#include "game/menus/AcademyRows.h"
#include "game/menus/GameMenu.h"

#include <string>
#include <vector>

namespace Engine {
class RecyclingList;
}

namespace Template {
enum class AreaId;
}

namespace Game {

class Building;
class IdleGameManager;
class ManagementCell;
enum class AircraftId;

/// The academy on a page of its own: the aircrew capacity first, then one row for each hangar in
/// the hangar table's order.
class AcademyMenu : public GameMenu {
    VANTREL_TYPE(AcademyMenu, GameMenu)
public:
    static constexpr const char* AircrewCapacityId = AcademyRows::AircrewCapacityId;

    void Setup(Template::IdleTemplateGameManager& gameManager) override;
    void OnMenuEnabled() override;
    void OnMenuDisabled() override;
    void UpdateCell(UpgradeCell& cell, int index) override;
    void Close(bool focusingOnBuilding) override;
    bool BuyPressed(UpgradeCell& cell, glm::vec2 position, Template::IdleUpgrade upgrade) override;
    void UpdateCells() override;

    /// Finishes the cell's hangar at once for gems.
    bool BuyRushPressed(UpgradeCell& cell, glm::vec2 position);
    /// The hangar type at `index` of the hangar table, or none past its end.
    [[nodiscard]] AircraftId GetAircraftIdByIndex(int index) const;

    Engine::Ref<ThemeCollection> themes;

private:
    static void Describe(Engine::TypeBuilder<AcademyMenu>& type);
    void UpdateCapacityCell(ManagementCell& cell);
    void UpdateHangarCell(ManagementCell& cell, const std::string& type);
    void StopRefresh();
    Engine::Routine PeriodicRefresh();

    IdleGameManager* gameManager = nullptr; // the game's manager outlives its menus
    std::vector<std::string> hangarIDs;
    std::string stringBuilder;
    Engine::RoutineHandle refresh;
};

/// The training areas on a page of their own, in a recycling list that fills each row in view from
/// the area table.
class ManagementMenu : public GameMenu {
    VANTREL_TYPE(ManagementMenu, GameMenu)
public:
    void OnMenuEnabled() override;
    void OnMenuDisabled() override;
    void UpdateCell(UpgradeCell& cell, int index) override;
    bool BuyPressed(UpgradeCell& cell, glm::vec2 position, Template::IdleUpgrade upgrade) override;
    void UpdateCells() override;

    /// Finishes the cell's building at once for gems.
    bool BuyRushPressed(UpgradeCell& cell, glm::vec2 position);
    /// The area at `index` of the area table, or `Area_Null` past its end.
    [[nodiscard]] Template::AreaId GetAreaIdByIndex(int index) const;

private:
    static void Describe(Engine::TypeBuilder<ManagementMenu>& type);
    void StopRefresh();
    Engine::Routine PeriodicRefresh();

    Engine::Ref<Engine::RecyclingList> scrollRect;
    std::string stringBuilder;
    Engine::RoutineHandle refresh;
    Engine::SubscriptionId cellShown = 0;
};

/// A room's row; it has nothing to show of its own.
class RoomCell : public Engine::Component {
    VANTREL_TYPE(RoomCell, Engine::Component)

private:
    static void Describe(Engine::TypeBuilder<RoomCell>&) {}
};

} // namespace Game
