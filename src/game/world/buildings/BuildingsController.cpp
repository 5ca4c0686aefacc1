#include "game/world/buildings/BuildingsController.h"

#include "engine/types/Register.h"
#include "engine/world/Colliders.h"
#include "game/world/buildings/Building.h"
#include "game/world/levels/ProgressMeter.h"

VANTREL_REGISTER(Game::BuildingsController)

namespace Game {

void BuildingTheme::Describe(Engine::RecordBuilder<BuildingTheme>& record) {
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
    type.Field("buildingThemes", &BuildingsController::buildingThemes)
        .Field("progressMeterPrefab", &BuildingsController::progressMeterPrefab)
        .Field("enableCharacterClasses", &BuildingsController::enableCharacterClasses)
        .Field("smallConstructionNotificationIcon", &BuildingsController::smallConstructionNotificationIcon)
        .Field("largeConstructionNotificationIcon", &BuildingsController::largeConstructionNotificationIcon);
}

void BuildingsController::Setup(Template::IdleTemplateGameManager& manager) { gameManager = &manager; }
void BuildingsController::Reset() {}
void BuildingsController::RefreshData() {}
void BuildingsController::OnUpgradeLevelChanged(Template::IdleUpgrade, int) {}
void BuildingsController::OnAreaUpgradeLevelChanged(Template::IdleUpgrade, const std::string&, int) {}
void BuildingsController::OnHardCurrencyItemLevelChanged(const Template::MetaDataStorageIdleHardCurrencyItem&,
                                                         int) {}
void BuildingsController::SetupNotifications() {}
void BuildingsController::RefreshBuildingData(std::string_view) {}
void BuildingsController::RefreshBuildingData(Template::AreaId) {}
void BuildingsController::OnAreaHasUnlocked(const std::string&) {}
void BuildingsController::OnAreaBuilt(const std::string&) {}
void BuildingsController::ResetAllBuildings() {}
void BuildingsController::RefreshBaseName() {}
void BuildingsController::RefreshBuiltBuildings() {}
const BuildingTheme* BuildingsController::GetBuildingTheme(Template::AreaId) const { return nullptr; }
const BuildingTheme* BuildingsController::GetBuildingTheme(std::string_view) const { return nullptr; }
Building* BuildingsController::GetBuildingById(Template::AreaId) const { return nullptr; }
Building* BuildingsController::GetNextAvailableBuilding(const std::vector<Template::AreaId>&,
                                                        const std::vector<Template::AreaId>*, const Queue*) {
    return nullptr;
}
void BuildingsController::GetUnlockedBuildingIds(std::vector<Template::AreaId>&) const {}
Building* BuildingsController::GetRandomBuilding(const std::vector<Template::AreaId>&,
                                                 const std::vector<Template::AreaId>*, const Queue*) {
    return nullptr;
}
Building* BuildingsController::GetBuildingWithQueueSpaces(const std::vector<Template::AreaId>&,
                                                          const std::vector<Template::AreaId>*,
                                                          const Queue*) const {
    return nullptr;
}
Building* BuildingsController::GetMostAvailableBuilding(const std::vector<Template::AreaId>&,
                                                        const std::vector<Template::AreaId>*) const {
    return nullptr;
}
bool BuildingsController::RushBuildingCompletion(Building&) { return false; }
void BuildingsController::RushBuildingCompletion(Template::AreaId) {}
int BuildingsController::GetNumAreasBuilt() const { return 0; }
bool BuildingsController::CanUnlockSomething() const { return false; }
int BuildingsController::GetNumberOfUnlockableAreas() const { return 0; }
void BuildingsController::SetSpeedupMultiplier(float value) { speedMultiplier = value; }
void BuildingsController::SetExpressCheckinEnabled(bool) {}
bool BuildingsController::GetExpressCheckinEnabled() const { return false; }
void BuildingsController::PauseTraining(bool) {}
void BuildingsController::ScheduleNotification(Template::AreaId, double) {}
void BuildingsController::CancelNotification(Template::AreaId) {}
glm::vec3 BuildingsController::GetRandomPointOnNavmesh() const { return glm::vec3(0, 0.01f, 0); }
void BuildingsController::DebugUnlockAllAreas() {}
void BuildingsController::DebugUpgradeAllAreas(float) {}
void BuildingsController::OnStarted() {}
void BuildingsController::GetBuildings() {}
bool BuildingsController::Qualifies(const Building&, const std::vector<Template::AreaId>&,
                                    const std::vector<Template::AreaId>*, const Queue*) const {
    return false;
}

} // namespace Game

namespace Game {
Entrance* BuildingsController::GetEntrance() const { return nullptr; }
BusStop* BuildingsController::GetBusStop() const { return nullptr; }
ProgressMeter* BuildingsController::ProgressMeterPrefab() const { return progressMeterPrefab.Get(); }
} // namespace Game
