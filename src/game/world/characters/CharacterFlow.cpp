/*
 * Takes a character from queue to activity to the next building, and turns a civilian into a
 * soldier. Queues answer through QueueJoined or QueueNotJoined, FinishedWaiting picks an activity,
 * and FinishedActivity starts the LeaveBuilding routine, which ends in another search or a world
 * exit. areasToVisit shrinks when a queue is joined and areasVisited grows when an activity
 * starts; SearchNextBuilding hands both to the buildings controller.
 */
#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/Register.h"
#include "engine/world/ModelRenderer.h"
#include "engine/world/Navigation.h"
#include "game/world/activities/Activity.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/characters/Character.h"
#include "game/world/characters/CharacterRoster.h"
#include "game/world/entrance/Entrance.h"
#include "game/world/queues/Queue.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace Game {

namespace {

// Height is ignored: from the origin to (3, 5, 0) gives a turn of 90 degrees. Points directly
// above each other have no direction, so they give the identity rotation.
glm::quat Facing(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 flat(to.x - from.x, 0, to.z - from.z);
    if (glm::length(flat) < 1e-5f)
        return glm::quat(1, 0, 0, 0);
    return glm::angleAxis(std::atan2(flat.x, flat.z), glm::vec3(0, 1, 0));
}

} // namespace

// The road through the buildings: queue, activity, the building's exit, the next building.

void Character::SetBuildingsController(BuildingsController* controller) {
    buildingsController = controller;
    std::vector<Template::AreaId> areas;
    // Without a controller both lists end up empty, which GoOnFromBuilding takes as a reason to
    // leave the world.
    if (controller)
        controller->GetUnlockedBuildingIds(areas);
    areasToVisit = std::move(areas);
    areasVisited.clear();
}

void Character::QueueJoined(Queue& queue) {
    // The area is crossed off on joining, not after training, so FullyTrained can already be true
    // while the character waits in its last queue.
    if (Building* building = queue.GetBuilding())
        std::erase(areasToVisit, building->GetAreaId());
    targetQueue = nullptr;
    currentState = State::Queueing;
}

void Character::QueueNotJoined(Queue& queue) {
    targetQueue = nullptr;
    // Refused at an entrance, the character walks off, the state Civilian::Update watches for.
    // Refused elsewhere, it searches again and passes on the queue that turned it away.
    auto* entrance = dynamic_cast<Entrance*>(queue.GetBuilding());
    if (!entrance) {
        currentState = State::Idle;
        SearchNextBuilding(&queue);
        return;
    }
    currentState = State::WalkingOff;
    if (Engine::Transform* point = entrance->GetWalkOffPoint())
        SetDestination(point->Position(), point->Rotation());
}

void Character::FinishedWaiting(Building& building) {
    if (dynamic_cast<Entrance*>(&building)) {
        SearchNextBuilding(nullptr);
        return;
    }
    // The building's own choice comes first; an activity set earlier, as by OverrideActivity, is
    // used only when there is none.
    Activity* activity = building.GetNextAvailableActivity();
    if (!activity)
        activity = targetActivity.Get();
    if (activity)
        EngageInActivity(*activity);
    else
        SearchNextBuilding(nullptr);
}

// A solo activity or one with individual positions is walked to, and UpdateArrival turns Engaging
// into Training. For the others the character is put in place at once.
void Character::EngageInActivity(Activity& activity) {
    targetActivity = &activity;
    Engine::Transform* place = activity.CharacterEngaged(*this);
    if (!place)
        place = &activity.GetTransform();
    const glm::vec3 at = place->Position();
    if (activity.IsSolo()) {
        // A place more than half a unit above or below zero keeps its height for the arrival
        // check: 3.0 is kept, while 0.2 gives way to the character's own height.
        SetDestination(at, place->Rotation(), std::abs(at.y) > 0.5f);
        currentState = State::Engaging;
    } else if (activity.WalkToIndividualActivityPositions()) {
        SetDestination(at, place->Rotation());
        currentState = State::Engaging;
    } else {
        GetTransform().SetPositionAndRotation(at, place->Rotation());
        // No walk takes place, so the target and inPosition are set by hand. Otherwise
        // UpdateArrival would go on measuring against the previous destination.
        target = at;
        inPosition = true;
        currentState = State::Training;
    }
}

void Character::StartActivity(Activity& activity) {
    currentState = State::Training;
    // Nothing is recorded for an activity without a building, and AreasCompleted counts each entry
    // made here.
    if (Building* building = activity.GetBuilding())
        areasVisited.push_back(building->GetAreaId());
}

void Character::FinishedActivity(Building& building, Activity&) {
    SetTrigger(IdleTrigger);
    if (building.Initialised())
        PayProduct(building);
    // Cleared before the routine starts, which also brings the arrival tolerance back from 2 to
    // 1.03 stopping distances.
    targetActivity = nullptr;
    StartRoutine(LeaveBuilding(&building));
}

void Character::GoOnFromBuilding() {
    if (areasToVisit.empty())
        JoinWorldExit();
    else
        SearchNextBuilding(nullptr);
}

Engine::Routine Character::LeaveBuilding(Engine::Ref<Building> building) {
    // The building is held by a Ref because the routine runs over many frames and the building may
    // go in the meantime; it is tested again before its exit is used.
    if (!building || !building->HasExit()) {
        currentState = State::Idle;
        GoOnFromBuilding();
        co_return;
    }
    currentState = State::ExitingBuilding;
    // A stopped agent would not follow a new destination, so the routine waits until it is
    // released.
    while (agent && agent->IsStopped())
        co_await Engine::EndOfFrame();
    while (!inPosition) {
        if (GetHasReachedTheDestination() && building) {
            const glm::vec3 exit = building->exitPosition();
            SetDestination(exit, Facing(GetTransform().Position(), exit));
        }
        co_await Engine::EndOfFrame();
    }
    GoOnFromBuilding();
}

void Character::SearchNextBuilding(Queue* oldQueue) {
    // No controller, no suitable building and no available queue all lead to the world exit.
    BuildingsController* controller = buildingsController.Get();
    Building* next =
        controller ? controller->GetNextAvailableBuilding(areasVisited, &areasToVisit, oldQueue) : nullptr;
    Queue* queue = next ? next->GetAvaliableQueue() : nullptr;
    if (queue)
        JoinQueue(*queue);
    else
        JoinWorldExit();
}

// Civilians.

VANTREL_REGISTER(Game::Civilian)

void Civilian::Describe(Engine::TypeBuilder<Civilian>& type) {
    type.Field("characterPrefabs", &Civilian::characterPrefabs).Field("sRenderer", &Civilian::sRenderer);
}

void Civilian::OnCreated() {
    Character::OnCreated();
    if (!sRenderer)
        sRenderer = GetSceneObject().GetComponentInChildren<Engine::ModelRenderer>(true);
}

void Civilian::Update() {
    Character::Update();
    // The second test keeps a civilian already marked for destruction from being destroyed again.
    if (CurrentState() != State::WalkingOff || SelfDestroying())
        return;
    const Engine::ModelRenderer* renderer = sRenderer.Get();
    // Without a renderer only reaching the walk-off point counts.
    if (InPosition() || (renderer && !renderer->IsVisible()))
        WalkedOff();
}

// Off every camera's view, or at the walk-off point, the civilian is gone.
void Civilian::WalkedOff() {
    SetSelfDestroying(true);
    App().Destroy(GetSceneObject());
}

Character& Civilian::BecomeCharacter() {
    std::vector<const Engine::SceneObject*> prefabs;
    for (const auto& prefab : characterPrefabs)
        if (prefab)
            prefabs.push_back(prefab.Get());
    // Thrown before anything is changed, so a civilian without prefabs stays as it was.
    if (prefabs.empty())
        throw Engine::InvalidOperationError("A civilian has no soldier to become");
    const Engine::SceneObject& prefab =
        *prefabs[static_cast<std::size_t>(App().GetRandom().Range(0, static_cast<int>(prefabs.size())))];
    Engine::Transform& here = GetTransform();
    Character& soldier =
        Template::Pool::GetObject<Character>(prefab, CharactersRoot(), here.Position(), here.Rotation());
    // The agent is detached while the soldier is placed, then warped to that spot with no path.
    // During a general pause it stays inactive.
    soldier.SetAgentActive(false);
    soldier.GetTransform().SetPositionAndRotation(here.Position(), here.Rotation());
    if (!CharacterRoster::Of(App()).allAgentsPaused) {
        soldier.SetAgentActive(true);
        soldier.ResetAgentPosition();
    }
    // Fills the soldier's list with the areas unlocked now; the civilian's own lists are not
    // copied.
    soldier.SetBuildingsController(GetBuildingsController());
    soldier.SetWorldExitControllers(WorldExitList());
    // Must run while the manager still holds this civilian as its first character, since that is
    // what the handover compares.
    HandOverFirstCharacter(soldier);
    // Marked first so that Update does not also treat the civilian as walked off. Callers should
    // go on with the soldier returned, as this object is on its way out.
    SetSelfDestroying(true);
    App().Destroy(GetSceneObject());
    return soldier;
}

} // namespace Game

namespace Game {

bool Activity::WalkToIndividualActivityPositions() const { return walkToIndividualActivityPositions; }

} // namespace Game
