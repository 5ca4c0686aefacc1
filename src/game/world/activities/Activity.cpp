#include "game/world/activities/Activity.h"

#include "engine/types/Register.h"
#include "game/world/buildings/Building.h"
#include "game/world/levels/ProgressMeter.h"

VANTREL_REGISTER(Game::Activity)

namespace Game {

void Activity::Describe(Engine::TypeBuilder<Activity>& type) {
    type.Field("activityDuration", &Activity::activityDuration)
        .Field("numberOfCharactersRequired", &Activity::numberOfCharactersRequired)
        .Field("progressMeterExtraOffset", &Activity::progressMeterExtraOffset)
        .Field("moveProgressMeter", &Activity::moveProgressMeter)
        .Field("characterPosition", &Activity::characterPosition)
        .Field("endNode", &Activity::endNode)
        .Field("walkToIndividualActivityPositions", &Activity::walkToIndividualActivityPositions);
}

void Activity::OnCreated() {
    SetEnabled(false);
    building = GetSceneObject().GetComponentInParent<Building>(true);
    currentDuration = activityDuration;
    isSolo = numberOfCharactersRequired == 1;
}
void Activity::Setup() {}
Engine::Transform* Activity::CharacterEngaged(Character&) { return &GetTransform(); }
void Activity::StartActivity() { started = true; }
void Activity::RefreshSpeedMultiplier() {}
void Activity::EndActivity() {}
void Activity::BecomeAvailable() {
    busy = false;
    BecameAvailable();
    currentCharacters.clear();
}
void Activity::UpdateActivity() {}
void Activity::Pause(bool value) { paused = value; }
void Activity::Reset() {}
std::string Activity::GetIconName() const { return {}; }
float Activity::SpeedMultiplier() const { return 1; }
void Activity::Update() {}
void Activity::OnDestroyed() {}
Engine::Transform* Activity::CharactersRoot() const { return nullptr; }
float Activity::ControllerSpeedup() const { return 1; }
float Activity::DeltaTime() const { return 0; }
Character* Activity::FirstCharacter() const { return nullptr; }

} // namespace Game

namespace Game {
Building* Activity::GetBuilding() const { return building.Get(); }
ProgressMeter* Activity::GetProgressMeter() const { return progressMeter.Get(); }
} // namespace Game
