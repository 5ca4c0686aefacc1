/*
 * Runs a training station from the first recruit to the end of its cool-down. CharacterEngaged
 * gathers the crew and sets busy when it suffices; Update then starts the run once the whole crew
 * is in the Training state, advances it and ends it. EndActivity switches the component off and
 * schedules BecomeAvailable, which clears busy and the crew. The flag started stays true through
 * the cool-down, until the next engagement or Reset.
 */
#include "game/world/activities/Activity.h"

#include "engine/app/Application.h"
#include "engine/content/Instantiate.h"
#include "engine/types/Register.h"
#include "engine/world/ModelRenderer.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/characters/Character.h"
#include "game/world/levels/ProgressMeter.h"
#include "game/world/queues/Queue.h"
#include "idle/rows/AreaId.h"

#include <algorithm>

VANTREL_REGISTER(Game::Activity)

namespace Game {

namespace {

constexpr double CoolDownSeconds = 3;        // before an ended station takes recruits again
constexpr std::size_t GyroscopeRenderer = 3; // the ring that carries the gyroscope's meter

} // namespace

void Activity::Describe(Engine::TypeBuilder<Activity>& type) {
    // Only authored settings are bound; the state of a run, such as busy or currentTime, is not.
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
    // StartActivity reads characterPosition without a test, so it falls back to the station
    // itself.
    if (!characterPosition)
        characterPosition = &GetTransform();
}

Building* Activity::GetBuilding() const { return building.Get(); }
ProgressMeter* Activity::GetProgressMeter() const { return progressMeter.Get(); }

void Activity::Setup() {
    if (progressMeter)
        return;
    // Without a building, controller or prefab the station simply has no meter, which is why each
    // later use tests for one.
    BuildingsController* controller = building ? building->GetBuildingsController() : nullptr;
    ProgressMeter* prefab = controller ? controller->ProgressMeterPrefab() : nullptr;
    if (!prefab)
        return;
    Engine::SceneObject& copy = Engine::Instantiate(prefab->GetSceneObject(), &GetTransform());
    copy.GetTransform().SetPosition(GetTransform().Position());
    progressMeter = copy.GetComponent<ProgressMeter>();
    if (!progressMeter)
        return;
    std::vector<Engine::ModelRenderer*> renderers;
    GetSceneObject().GetComponentsInChildren(renderers, true);
    // A gyroscope gets one tracker, on the fourth renderer found, so the order of its child
    // renderers matters; with fewer than four it gets none.
    const bool gyroscope = building && building->GetAreaId() == Template::AreaId::Area_Gyroscope;
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (gyroscope && i != GyroscopeRenderer)
            continue;
        auto& tracker = renderers[i]->GetSceneObject().AddComponent<ProgressMeterVisibility>();
        tracker.SetProgressMeter(*progressMeter);
        progressMeterVisibilities.emplace_back(&tracker);
    }
    progressMeter->GetSceneObject().SetActive(false);
}

// The trackers sit on the renderers' objects and refer to the meter, so they go before it.
void Activity::OnDestroyed() {
    for (const auto& tracker : progressMeterVisibilities)
        if (tracker)
            App().Destroy(*tracker);
    if (progressMeter)
        App().Destroy(progressMeter->GetSceneObject());
}

Engine::Transform* Activity::CharacterEngaged(Character& character) {
    SetEnabled(true);
    started = false;
    currentTime = 0;
    currentCharacters.emplace_back(&character);
    bool nobodyNear = true;
    if (!isSolo && building) {
        for (const auto& queue : building->Queues()) {
            if (!queue)
                continue;
            // Once one queue reports somebody near, the && stops asking the others, but every
            // queue is still redirected to this station.
            nobodyNear = nobodyNear && queue->NobodyInRange();
            queue->OverrideTargetActivity(*this);
        }
        if (!walkToIndividualActivityPositions)
            character.SetVisible(false);
    }
    // With 3 required, two recruits leave the station open while someone is near a queue; if
    // nobody is, it counts as full and runs with two. Without queues to ask, nobodyNear stays true
    // and the first recruit is enough.
    busy =
        static_cast<int>(currentCharacters.size()) >= numberOfCharactersRequired || (!isSolo && nobodyNear);
    return &GetTransform();
}

void Activity::Update() {
    if (!started) {
        if (busy && !paused &&
            std::all_of(currentCharacters.begin(), currentCharacters.end(),
                        [](const auto& c) { return c && c->CurrentState() == Character::State::Training; }))
            StartActivity();
        return;
    }
    // The end is tested before the pause, so a run whose time is up ends even while paused. The
    // step that passes the duration is followed by the end on the next Update.
    if (currentTime >= currentDuration)
        EndActivity();
    else if (!paused)
        UpdateActivity();
}

void Activity::StartActivity() {
    started = true;
    const float speed = SpeedMultiplier(); // still from the previous run's duration
    // Walks a copy, because the calls on a character lead outside this class and could change
    // currentCharacters during the loop.
    for (const auto& character : std::vector<Engine::Ref<Character>>(currentCharacters)) {
        if (!character)
            continue;
        character->GetTransform().SetParent(&GetTransform(), true);
        character->SetAnimationSpeedMultiplier(speed);
        character->StartActivity(*this);
    }
    // The result is used as a length in seconds, not a rate: a larger number makes a longer run.
    // It is set before the event so that listeners read the new duration.
    if (building)
        currentDuration = building->GetProcessingSpeed(currentCharacters);
    ActivityStarted.Invoke();
    if (building)
        building->ActivityStarted();
    if (ProgressMeter* meter = progressMeter.Get()) {
        meter->GetSceneObject().SetActive(true);
        meter->SetExtraOffset(progressMeterExtraOffset);
        meter->SetPosition(characterPosition->Position());
    }
}

void Activity::UpdateActivity() {
    // Update comes here only while currentTime is below currentDuration, and time starts at 0, so
    // the divisor is above zero.
    if (ProgressMeter* meter = progressMeter.Get())
        meter->SetProgress(std::clamp(currentTime / currentDuration, 0.0f, 1.0f));
    // The speed-up stretches the time step: at 2, a frame of 0.1 s counts as 0.2 s and a 30-second
    // run takes 15.
    currentTime += DeltaTime() * ControllerSpeedup();
}

void Activity::EndActivity() {
    if (ProgressMeter* meter = progressMeter.Get())
        meter->SetProgress(1);
    // With started still true, an enabled component would end the run again on the next Update.
    SetEnabled(false);
    for (const auto& character : std::vector<Engine::Ref<Character>>(currentCharacters)) {
        if (!character)
            continue;
        if (building)
            character->FinishedActivity(*building, *this);
        character->GetTransform().SetParent(CharactersRoot(), true);
        character->SetAnimationSpeedMultiplier(1);
    }
    // Leaves one pending call at most, so an older one cannot cut this cool-down short.
    CancelCall(availableCall);
    availableCall = CallLater(CoolDownSeconds, [this] { BecomeAvailable(); });
    ActivityEnded.Invoke();
    if (building)
        building->ActivityEnded();
    if (ProgressMeter* meter = progressMeter.Get())
        meter->GetSceneObject().SetActive(false);
}

void Activity::BecomeAvailable() {
    availableCall = 0;
    busy = false;
    // The hook runs with busy already false but the crew still listed, so an override can read who
    // trained.
    BecameAvailable();
    currentCharacters.clear();
}

void Activity::Reset() {
    SetEnabled(false);
    // A call left pending would later clear a crew engaged after the reset.
    CancelCall(availableCall);
    availableCall = 0;
    currentCharacters.clear();
    currentTime = 0;
    started = false;
    busy = false;
    std::vector<Character*> left;
    // StartActivity hangs the recruits under the station, so those in the middle of a run are
    // found here and destroyed with their objects.
    GetSceneObject().GetComponentsInChildren(left, true);
    for (Character* character : left)
        App().Destroy(character->GetSceneObject());
}

void Activity::Pause(bool value) { paused = value; }

void Activity::RefreshSpeedMultiplier() {
    const float speed = SpeedMultiplier();
    for (const auto& character : currentCharacters)
        if (character)
            character->SetAnimationSpeedMultiplier(speed);
}

float Activity::SpeedMultiplier() const {
    // An authored 30 seconds in a run of 15 gives 30 / 15 = 2, so animations play at double speed.
    // A duration of 0 skips the division.
    return currentDuration > 0 ? activityDuration / currentDuration * ControllerSpeedup()
                               : ControllerSpeedup();
}

std::string Activity::GetIconName() const {
    std::string name = GetSceneObject().Name();
    // "Bench_02 (1)" becomes "Bench_02" and then "Bench". When the separator is missing, find
    // returns npos and substr keeps the whole name.
    name = name.substr(0, name.find(' '));
    return name.substr(0, name.find('_'));
}

float Activity::ControllerSpeedup() const {
    const BuildingsController* controller = building ? building->GetBuildingsController() : nullptr;
    return controller ? controller->SpeedupMultiplier() : 1.0f;
}

float Activity::DeltaTime() const { return static_cast<float>(App().GetTime().deltaTime); }

Engine::Transform* Activity::CharactersRoot() const { return Character::CharactersRoot(); }

Character* Activity::FirstCharacter() const {
    // The answer is also null when the first recruit's reference has emptied, so callers test it
    // even with a crew listed.
    return currentCharacters.empty() ? nullptr : currentCharacters.front().Get();
}

} // namespace Game
