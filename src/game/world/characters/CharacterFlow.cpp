#include "engine/types/Register.h"
#include "game/world/activities/Activity.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/characters/Character.h"

VANTREL_REGISTER(Game::Civilian)
VANTREL_REGISTER(Game::VIPCharacter)

namespace Game {

// The character's road through the buildings.

void Character::StartActivity(Activity& activity) {
    targetActivity = &activity;
    currentState = State::Training;
}

void Character::FinishedActivity(Building&, Activity&) {
    SetTrigger(IdleTrigger);
    targetActivity = nullptr;
}

void Character::QueueNotJoined(Queue&) { targetQueue = nullptr; }

void Character::FinishedWaiting(Building&) {}

void Character::SearchNextBuilding(Queue*) { JoinWorldExit(); }

void Civilian::Describe(Engine::TypeBuilder<Civilian>& type) {
    type.Field("characterPrefabs", &Civilian::characterPrefabs);
}

void Civilian::OnCreated() { Character::OnCreated(); }

void Civilian::Update() { Character::Update(); }

void VIPCharacter::Describe(Engine::TypeBuilder<VIPCharacter>& type) {
    type.Field("walkZoom", &VIPCharacter::walkZoom)
        .Field("activityZoom", &VIPCharacter::activityZoom)
        .Field("zoomDamping", &VIPCharacter::zoomDamping);
}

void VIPCharacter::StartActivity(Activity& activity) { Character::StartActivity(activity); }

void VIPCharacter::FinishedActivity(Building& building, Activity& activity) {
    Character::FinishedActivity(building, activity);
}

void VIPCharacter::OnStarted() { Character::OnStarted(); }

void VIPCharacter::OnDestroyed() { Character::OnDestroyed(); }

void Character::OnStarted() {}

} // namespace Game
