#include "game/world/buildings/Building.h"

#include "engine/animation/Animator.h"
#include "engine/types/Register.h"
#include "game/world/activities/Activity.h"
#include "game/world/buildings/BuildingUIConstructionHud.h"
#include "game/world/buildings/BuildingsController.h"

VANTREL_REGISTER(Game::Building)
VANTREL_REGISTER(Game::BuildingExit)

namespace Game {

void Building::Describe(Engine::TypeBuilder<Building>& type) {
    type.Field("levels", &Building::levels)
        .Field("builtParent", &Building::builtParent)
        .Field("constructionParent", &Building::constructionParent)
        .Field("minSoundInterval", &Building::minSoundInterval)
        .Field("maxConcurrentSounds", &Building::maxConcurrentSounds);
}

void Building::OnCreated() { GetComponents(); }
void Building::OnStarted() {}
void Building::OnDestroyed() {}
void Building::Setup(BuildingsController& value) { buildingsController = &value; }
void Building::RefreshMetadata() {}
Queue* Building::GetAvaliableQueue() { return nullptr; }
void Building::GetComponents() {}
Activity* Building::GetNextAvailableActivity() { return nullptr; }
bool Building::Queue_OnWaitDone(Queue&, Engine::Ref<Character>&) {
    return GetNextAvailableActivity() != nullptr;
}
void Building::AddWaitDoneDelegate(const WaitDoneDelegate&) {}
float Building::GetProcessingSpeed(const std::vector<Engine::Ref<Character>>&) const { return 1; }
int Building::ProcessingCapacity1() const { return 0; }
int Building::ProcessingCapacity2() const { return 0; }
int Building::GetRushBuildCost() const { return 0; }
double Building::currentBuildTime() const { return 0; }
void Building::SetBuilt(bool value) { m_built = value; }
void Building::SetStartBuildTime(std::int64_t value) { m_startBuildTime = value; }
void Building::FinishBuilding() {}
void Building::SetLevel(int, int) {}
void Building::RefreshActivitiesSpeedMultiplier() {}
void Building::SetActiveActivities(int value) { activeActivities = value < 0 ? 0 : value; }
int Building::TotalActivities() const { return 0; }
int Building::AvailableActivities() const { return 0; }
glm::vec3 Building::exitPosition() const { return glm::vec3(0); }
glm::quat Building::exitRotation() const { return glm::quat(1, 0, 0, 0); }
std::string Building::GetLocalisedName() const { return {}; }
void Building::PlayUnlockVFX() {}
void Building::PlayCapacityVFX(int, int) {}
bool Building::SoundRequest(const Engine::AudioClip*) { return false; }
void Building::SoundPlayed(const Engine::AudioClip*) {}
void Building::ResetData() {}
void Building::ResetQueuesAndActivities() {}
bool Building::Initialised() const { return false; }
Engine::Animator* Building::Controller() const { return controller.Get(); }
Template::IdleTemplateGameManager* Building::Economy() const { return nullptr; }
std::string Building::AreaName() const { return {}; }
Engine::Routine Building::ConstructionTimer() { co_return; }
void Building::OnLanguageChanged() {}

} // namespace Game

namespace Game {
BuildingsController* Building::GetBuildingsController() const { return buildingsController.Get(); }
BuildingUIConstructionHud* Building::ConstructionHud() const { return constructionHud.Get(); }
} // namespace Game
