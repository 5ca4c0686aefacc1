/*
 * Moves one character through the world frame by frame: a destination goes to the navigation
 * agent, the agent's velocity feeds the animator, and arrival turns the figure or starts its
 * training. SetDestination clears inPosition and UpdateArrival sets it again, so the two work as a
 * pair. OnCreated finds the agent and animator, and either may be missing, which the methods allow
 * for. Reuse and Recycle bracket each life taken from the pool. The characters' root and the list
 * of soldiers live in the CharacterRoster that all characters share.
 */
#include "game/world/characters/Character.h"

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/Register.h"
#include "engine/world/Colliders.h"
#include "engine/world/ModelRenderer.h"
#include "engine/world/Navigation.h"
#include "game/world/activities/Activity.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/characters/CharacterRoster.h"
#include "game/world/manager/WorldExitController.h"
#include "game/world/queues/Queue.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

VANTREL_REGISTER(Game::Character)
VANTREL_ENUM(Game::Character::State, Idle, ReachingQueue, Queueing, Engaging, Training, ExitingBuilding,
             ExitingWorld, WalkingOff)

namespace Game {

namespace {

// Heading about the vertical axis in degrees, with pitch and roll dropped: facing +Z gives 0,
// facing +X gives 90, facing -X gives -90.
float YawOf(const glm::quat& rotation) {
    const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    return glm::degrees(std::atan2(forward.x, forward.z));
}

glm::quat YawRotation(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

} // namespace

void Character::Describe(Engine::TypeBuilder<Character>& type) {
    type.Field("toHide", &Character::toHide).Field("characterType", &Character::characterType);
}

Engine::NavigationAgent* Character::Agent() const { return agent.Get(); }
Engine::Animator* Character::Controller() const { return controller.Get(); }

// Pool contract.

void Character::Reuse(const Engine::SceneObject&) {
    GetSceneObject().SetActive(true);
    SetEnabled(true);
    if (agent)
        agent->SetEnabled(true);
    // Also warps the agent to where the transform now stands, so the new life does not begin at
    // the place the last one ended.
    SetAgentActive(true);
    walk = false;
    currentState = State::Idle;
    // Without this the time spent in the pool could count as being stuck: NoteProgress leaves the
    // clock alone for an Idle character reused within a metre of its last noted place.
    progressSince = App().GetTime().time;
    if (controller) {
        controller->SetEnabled(true);
        controller->SetKeepStateOnDisable(true);
        controller->SetTrigger(IdleTrigger);
    }
    JoinSoldiers();
}

// Ends a life and drops its targets, money and retry count. The lists of areas stay as they are
// until SetBuildingsController fills them again.
void Character::Recycle() {
    // Has to precede the deactivation below to be in force for it; Reuse turns it back on.
    if (controller)
        controller->SetKeepStateOnDisable(false);
    GetSceneObject().SetActive(false);
    if (auto* sphere = GetSceneObject().GetComponent<Engine::SphereCollider>())
        App().DestroyImmediate(*sphere);
    currentState = State::Idle;
    inPosition = false;
    targetActivity = nullptr;
    targetQueue = nullptr;
    targetExit = nullptr;
    // The next recruit made from this one walks at the common pace.
    if (agent && tutorialPace != 1)
        agent->SetSpeed(agent->Speed() / tutorialPace);
    tutorialPace = 1;
    if (agent)
        baseWalkSpeed = agent->Speed();
    graduationMoney = 0;
    selfDestroying = false;
    searchRetries = 0;
    LeaveSoldiers();
}

// Navigation and movement.

void Character::SetDestination(const glm::vec3& position, const glm::quat& heading, bool keepHeight) {
    // Arrival is measured in three dimensions against target, so using the character's own height
    // keeps a raised marker from holding it off. A marker at height 0.4 with the character at 0
    // gives a target at 0, while the agent is still sent to the marker itself.
    target = position;
    if (!keepHeight)
        target.y = GetTransform().Position().y;
    if (agent) {
        // Asking again for the destination it already has keeps the path: re-sends are frequent.
        if (glm::distance(agent->Destination(), position) > 0.01f || !agent->HasPath())
            agent->ResetPath();
        agent->SetDestination(position);
    }
    // Only the yaw is kept; TurnToHeading applies it after arrival.
    headingYRotation = YawOf(heading);
    inPosition = false;
}

void Character::StepToDestination(const glm::vec3& position, const glm::quat& heading) {
    SetTrigger(StepTrigger);
    SetDestination(position, heading, false);
}

bool Character::GetHasReachedTheDestination() const {
    if (!agent)
        return true;
    // Tested before HasPath, because an agent still waiting for its path may have none yet and
    // would pass for arrived.
    if (agent->PathPending())
        return false;
    if (!agent->HasPath())
        return true;
    return agent->RemainingDistance() <= agent->StoppingDistance();
}

// Drops the path and puts the agent back on the transform. The stored target and inPosition are
// left alone.
void Character::ResetAgentPosition() {
    if (!agent)
        return;
    agent->ResetPath();
    agent->Warp(GetTransform().Position());
}

bool Character::AgentActive() const { return agent && !agent->IsStopped(); }

// Stopping and the updates of position and rotation switch together, so an inactive agent leaves
// the transform free for others to place.
void Character::SetAgentActive(bool value) {
    if (!agent)
        return;
    agent->SetStopped(!value);
    agent->SetUpdatePosition(value);
    agent->SetUpdateRotation(value);
    if (value) {
        // The transform may have been moved while the agent was detached from it, so the agent
        // catches up before it steers again.
        agent->Warp(GetTransform().Position());
        return;
    }
    // The animator and the cached flag change together, since UpdateWalking writes the parameter
    // only when the flag differs.
    SetBool(WalkParameter, false);
    walk = false;
}

float Character::AgentSpeed() const { return agent ? agent->Speed() : 0.0f; }

void Character::SetAgentSpeed(float value) {
    if (agent)
        agent->SetSpeed(value);
}

// The recruit the tutorial follows keeps its quicker pace through every change of the common one (a
// new soldier's start, a daily buff), or the camera would crawl behind it at walking pace.
void Character::SetAgentSpeedMultiplier(float value) { SetAgentSpeed(baseWalkSpeed * value * tutorialPace); }

Activity* Character::TargetActivity() const { return targetActivity.Get(); }
void Character::SetTargetActivity(Activity* value) { targetActivity = value; }
Queue* Character::TargetQueue() const { return targetQueue.Get(); }
void Character::SetTargetQueue(Queue* value) { targetQueue = value; }
WorldExitController* Character::TargetExit() const { return targetExit.Get(); }
void Character::SetTargetExit(WorldExitController* value) { targetExit = value; }
BuildingsController* Character::GetBuildingsController() const { return buildingsController.Get(); }

const std::vector<WorldExitController*>& Character::WorldExitControllers() const {
    // Static, so the reference returned stays valid and callers can loop without a null check.
    static const std::vector<WorldExitController*> none;
    return worldExits ? *worldExits : none;
}

// Queues and exits.

void Character::JoinQueue(Queue& queue) {
    // Target and state are written before Enqueue, so an answer given during that call through
    // QueueJoined or QueueNotJoined is not overwritten.
    targetQueue = &queue;
    currentState = State::ReachingQueue;
    queue.Enqueue(*this);
}

void Character::OverrideActivity(Activity& activity) {
    // The replacement is only a fallback: FinishedWaiting uses it when the building offers no
    // activity of its own.
    if (currentState == State::Queueing)
        targetActivity = &activity;
}

void Character::RetryBuildingSearch() {
    // A character already leaving stays with its exit, and the refused call does not count as a
    // retry.
    if (currentState == State::ExitingWorld)
        return;
    ++searchRetries;
    SearchNextBuilding(nullptr);
}

void Character::JoinWorldExit() {
    currentState = State::ExitingWorld;
    targetActivity = nullptr;
    targetQueue = nullptr;
    targetExit = nullptr;
    // The first exit in list order that accepts the character wins. If none does, the state is
    // still ExitingWorld and targetExit stays null.
    for (WorldExitController* exit : WorldExitControllers()) {
        if (exit && exit->Add(*this)) {
            targetExit = exit;
            return;
        }
    }
}

void Character::RecalculateExit() {
    Engine::Transform* root = CharactersRoot();
    if (!root)
        return;
    // Leavers are gathered before the first one is moved, so nothing that rejoining does can
    // disturb the loop over the children.
    std::vector<Character*> leavers;
    for (Engine::Transform* child : root->Children()) {
        auto* character = child->GetSceneObject().GetComponent<Character>();
        if (character && character->currentState == State::ExitingWorld && character->TargetExit())
            leavers.push_back(character);
    }
    for (Character* character : leavers) {
        // A leaver whose exit refuses to release it keeps its place. One that is released tries
        // the list from the start and may get the same exit again.
        if (character->TargetExit()->Remove(*character)) {
            character->targetExit = nullptr;
            character->JoinWorldExit();
        }
    }
}

// Animation and visibility.

void Character::SetTrigger(std::string_view name) {
    if (controller)
        controller->SetTrigger(name);
}

void Character::ResetTrigger(std::string_view name) {
    if (controller)
        controller->ResetTrigger(name);
}

void Character::SetBool(std::string_view name, bool value) {
    if (controller)
        controller->SetBool(name, value);
}

void Character::SetInteger(std::string_view name, int value) {
    if (controller)
        controller->SetInteger(name, value);
}

void Character::SetAnimationSpeedMultiplier(float value) {
    if (controller)
        controller->SetFloat(SpeedMultiplierParameter, value);
}

void Character::FinishedMMAMove() { SetInteger("MMA_Movement", 0); }

void Character::SetVisible(bool visible) {
    for (const auto& renderer : toHide)
        if (renderer)
            renderer->SetEnabled(visible);
}

bool Character::IsVisible() const {
    // The first live renderer answers for the rest, as SetVisible switches them together. With
    // none to hide, the character counts as visible.
    for (const auto& renderer : toHide)
        if (renderer)
            return renderer->Enabled();
    return true;
}

void Character::SelfDestroy(float seconds) {
    // Set at once, not after the delay: until the object goes, Update still animates the walk but
    // no longer handles arrival.
    selfDestroying = true;
    App().Destroy(GetSceneObject(), seconds);
}

// Shared state.

Engine::Transform* Character::CharactersRoot() {
    if (!Engine::Application::Exists())
        return nullptr;
    CharacterRoster& roster = CharacterRoster::Of(Engine::Application::Current());
    return roster.root ? &roster.root->GetTransform() : nullptr;
}

std::vector<Character*> Character::Soldiers() {
    // A separate list, so callers may add or remove soldiers while looping. The pointers are plain
    // ones and should not be kept across frames.
    std::vector<Character*> live;
    if (!Engine::Application::Exists())
        return live;
    for (const auto& soldier : CharacterRoster::Of(Engine::Application::Current()).soldiers)
        if (Character* each = soldier.Get())
            live.push_back(each);
    return live;
}

void Character::JoinSoldiers() {
    // OnCreated and Reuse both call this, and the flag keeps a soldier from being listed twice.
    if (IsCivilian() || inSoldiers)
        return;
    CharacterRoster::Of(App()).soldiers.emplace_back(this);
    inSoldiers = true;
}

// Runs on recycling and again on destruction; the flag makes the second call do nothing. Entries
// whose character is gone are swept out as well.
void Character::LeaveSoldiers() {
    if (!inSoldiers)
        return;
    auto& soldiers = CharacterRoster::Of(App()).soldiers;
    std::erase_if(soldiers, [this](const Engine::Ref<Character>& each) { return each == this || !each; });
    inSoldiers = false;
}

// Hooks.

void Character::OnCreated() {
    CharacterRoster& roster = CharacterRoster::Of(App());
    // The first character makes the root. When the root is gone a new one is made, and the list of
    // soldiers starts empty with it.
    if (!roster.root) {
        roster.root = &Engine::SceneObject::Create("Characters");
        roster.soldiers.clear();
    }
    GetTransform().SetParent(&roster.root->GetTransform(), true);
    controller = GetSceneObject().GetComponentInChildren<Engine::Animator>(true);
    agent = GetComponent<Engine::NavigationAgent>();
    // Read before any multiplier is applied. SetAgentSpeedMultiplier works from this base, so
    // factors replace each other: at base 2, a factor of 1.5 gives 3 and a later 1.2 gives 2.4,
    // not 3.6.
    if (agent)
        baseWalkSpeed = agent->Speed();
    if (controller)
        controller->SetFloat(IdleBlendParameter, static_cast<float>(App().GetRandom().Range(0, 6)));
    currentState = State::Idle;
    progressSince = App().GetTime().time;
    JoinSoldiers();
}

void Character::OnDestroyed() { LeaveSoldiers(); }

void Character::Update() {
    NoteProgress();
    UpdateWalking();
    if (selfDestroying)
        return;
    UpdateArrival();
}

double Character::SecondsWithoutProgress() const { return App().GetTime().time - progressSince; }

void Character::NoteProgress() {
    const glm::vec3 here = GetTransform().Position();
    const glm::vec3 moved = here - progressPosition;
    // Distance is taken from the last noted place, not the last frame, and compared squared. Steps
    // of 0.02 metres in a line add up to progress after about fifty frames, while pacing within a
    // metre never does.
    if (progressState == currentState && glm::dot(moved, moved) < 1.0f)
        return;
    progressState = currentState;
    progressPosition = here;
    progressSince = App().GetTime().time;
}

void Character::UpdateWalking() {
    if (!agent)
        return;
    const float speed = glm::length(agent->Velocity());
    // During a general pause the walk animation stops even if the agent still reports some
    // velocity.
    const bool walking = speed > 0 && !CharacterRoster::Of(App()).allAgentsPaused;
    if (walking != walk) {
        walk = walking;
        SetBool(WalkParameter, walk);
    }
    // Share of the agent's full speed: 1.5 at a speed of 3 gives 0.5. The test guards the
    // division, and the clamp catches an agent moving above its set speed.
    if (controller && agent->Speed() > 0)
        controller->SetFloat(SpeedParameter, std::clamp(speed / agent->Speed(), 0.0f, 1.0f));
}

void Character::UpdateArrival() {
    if (!inPosition && GetHasReachedTheDestination()) {
        // An agent without a path also counts as having reached its destination, so the real
        // distance decides. With a stopping distance of 0.5 the limit is 1.0 on the way to an
        // activity and 0.515 otherwise; without an agent, 0.3 stands in for that distance.
        const float tolerance = (targetActivity ? 2.0f : 1.03f) * (agent ? agent->StoppingDistance() : 0.3f);
        inPosition = glm::distance(GetTransform().Position(), target) <= tolerance;
        // A leaver that stopped short asks again; the same destination costs the walker nothing.
        if (!inPosition && currentState == State::ExitingWorld && agent)
            agent->SetDestination(target);
    }
    if (!inPosition)
        return;
    // inPosition stays true until the next SetDestination, so the turn goes on frame after frame.
    // Engaging becomes Training in the same update that finds the character in place.
    if (currentState == State::Queueing || currentState == State::ExitingWorld)
        TurnToHeading();
    else if (currentState == State::Engaging && targetActivity)
        currentState = State::Training;
}

void Character::TurnToHeading() {
    Engine::Transform& transform = GetTransform();
    const float yaw = YawOf(transform.Rotation());
    // DeltaAngle goes the short way round: from 350 to 10 degrees is 20, not 340. Within one
    // degree the turn is finished.
    if (std::abs(Engine::Mathf::DeltaAngle(yaw, headingYRotation)) <= 1.0f)
        return;
    // Covers a share of what remains, so the turn slows towards its end: 90 degrees off with a
    // frame of 0.02 seconds turns 3.6 degrees.
    const float step = Engine::Mathf::LerpAngle(yaw, headingYRotation, 2.0f * App().GetTime().deltaTime);
    transform.SetRotation(YawRotation(step));
}

} // namespace Game
