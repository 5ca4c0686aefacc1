/*
 * Turns the economy's figures for one area into shown level models, queue lengths, activity places
 * and, in construction mode, a timed build that resumes from the saved game. Setup() has to supply
 * the controller first, because Economy() resolves through it and the economic methods fall back
 * to a default or do nothing without it. RefreshMetadata() is the hub: it chooses between locked,
 * built and under construction, and both the construction timer and FinishBuilding() lead back
 * into it. Recruits enter through GetAvaliableQueue(), and the building's link in each queue's
 * chain holds the head back until an activity is free.
 */
#include "game/world/buildings/Building.h"

#include "data/save/SaveGameManager.h"
#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/types/Register.h"
#include "game/world/activities/Activity.h"
#include "game/world/buildings/BuildingUIConstructionHud.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/buildings/ConstructionKeys.h"
#include "game/world/characters/Character.h"
#include "game/world/levels/Localise.h"
#include "game/world/levels/Sign.h"
#include "game/world/manager/IdleGameManager.h"
#include "game/world/queues/Queue.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/rows/AreaId.h"
#include "idle/rows/MetaDataStorageIdleGlobals.h"
#include "idle/rows/MetaDataStorageIdleUpgrade.h"
#include "idle/upgrades/IdleUpgrade.h"

#include <algorithm>
#include <cmath>
#include <map>

VANTREL_REGISTER(Game::Building)
VANTREL_REGISTER(Game::BuildingExit)

namespace Game {

namespace {

using Template::IdleUpgrade;

constexpr double LongConstructionSeconds = 900; // constructions this long announce their end
constexpr double LongestTrainingSeconds = 1'000'000;
constexpr float TutorialTrainingSeconds = 15;

template <typename T>
void Gather(const Engine::SceneObject& root, std::vector<Engine::Ref<T>>& into) {
    // The engine fills raw pointers, which are then wrapped in Refs. Because assign() replaces the
    // old contents, gathering again after a level change adds no duplicates.
    std::vector<T*> found;
    root.GetComponentsInChildren(found, true);
    into.assign(found.begin(), found.end());
}

} // namespace

void Building::Describe(Engine::TypeBuilder<Building>& type) {
    type.Field("areaId", &Building::areaId)
        .Field("levels", &Building::levels)
        .Field("builtParent", &Building::builtParent)
        .Field("constructionParent", &Building::constructionParent)
        .Field("minSoundInterval", &Building::minSoundInterval)
        .Field("maxConcurrentSounds", &Building::maxConcurrentSounds);
}

void Building::OnCreated() {
    idleUpgrades = {IdleUpgrade::Product, IdleUpgrade::ProcessingCapacity1, IdleUpgrade::ProcessingCapacity2,
                    IdleUpgrade::PremiumProductMultiplier};
    GetComponents();
    controller = GetComponent<Engine::Animator>();
    constructionHud = GetSceneObject().GetComponentInChildren<BuildingUIConstructionHud>(true);
}

void Building::GetComponents() {
    Gather(GetSceneObject(), activities);
    Gather(GetSceneObject(), queues);
    exit = GetSceneObject().GetComponentInChildren<BuildingExit>(false);
    // This is a snapshot of the queues shown right now, so it has to be rebuilt whenever level
    // objects are switched on or off. SetLevel() does that by calling GetComponents() after
    // ApplyLevels().
    activeQueues.clear();
    // A queue is open while its object is shown; the queue itself sleeps whenever nobody is in it.
    for (const auto& queue : queues)
        if (queue && queue->GetSceneObject().ActiveInHierarchy())
            activeQueues.push_back(queue);
    availableActivities.clear();
}

void Building::OnStarted() {
    // Handlers are appended to a queue's chain, so a second pass would link this building twice.
    if (waitDoneLinked)
        return;
    waitDoneLinked = true;
    Engine::Ref<Building> self(this);
    // The handler holds a Ref instead of a bare pointer because a queue may call it after the
    // building is gone. It then answers true, so that a vanished building doesn't hold up the head
    // of the queue.
    for (const auto& queue : queues)
        if (queue)
            queue->AddWaitDone([self](Queue& at, Engine::Ref<Character>& head) {
                return self ? self->Queue_OnWaitDone(at, head) : true;
            });
}

void Building::AddWaitDoneDelegate(const WaitDoneDelegate& handler) {
    for (const auto& queue : queues)
        if (queue)
            queue->AddWaitDone(handler);
}

// Null until Setup() has stored a controller, and null again if that controller or its game
// manager is missing. Callers have to test the result each time and not keep it across a wait.
Template::IdleTemplateGameManager* Building::Economy() const {
    return buildingsController ? buildingsController->GameManager() : nullptr;
}

bool Building::Initialised() const { return Economy() != nullptr; }

std::string Building::AreaName() const { return Template::Name(areaId); }

void Building::Setup(BuildingsController& value) {
    buildingsController = &value;
    // The overlay finds its animator in its own Setup(), so this has to come before
    // RefreshMetadata(), whose IsBuilding() calls do nothing while the animator is unset.
    if (constructionHud)
        constructionHud->Setup(*this);
    Template::IdleTemplateGameManager* economy = Economy();
    if (economy) {
        Torvane::SaveGameManager& save = economy->SaveGameManager();
        const std::string builtKey = ConstructionKeys::Built(AreaName());
        if (ConstructionKeys::ModeOn(*economy)) {
            // A missing key normally means not built, since SetBuilt(false) deletes it. An area
            // without the key whose Product level is already 2 or more counts as built, though:
            // level 1 without a key gives false, level 3 without a key gives true.
            if (save.HasKey(builtKey) || economy->GetUpgradeLevel(IdleUpgrade::Product, areaId) < 2)
                SetBuilt(save.GetBoolean(builtKey, false));
            else
                SetBuilt(true);
        } else if (economy->GetAreaUnlocked(areaId)) {
            // With construction mode off, an unlocked area is stored as built. If the mode is on
            // at a later set-up, the key is found and the area isn't put under construction.
            SetBuilt(true);
        }
        // The field is assigned directly because the value has just come from the save and needs
        // no writing back. A missing key gives 0, which RefreshMetadata() takes as construction
        // not yet started.
        m_startBuildTime =
            ConstructionKeys::ParseTicks(save.GetString(ConstructionKeys::Time(AreaName()), "0"));
    }
    // Queues and activities are set up before RefreshMetadata(), which sizes the queues and hands
    // out places to the activities.
    for (const auto& queue : queues)
        if (queue)
            queue->SetUp(*this, value);
    for (const auto& activity : activities)
        if (activity)
            activity->Setup();
    // ProcessingRate joins the list only when the economy has data for it. ResetData() walks this
    // list, so an upgrade left out here is not reset with the building.
    if (economy && economy->HasData<Template::MetaDataStorageIdleProcessingRate>())
        idleUpgrades = {IdleUpgrade::Product, IdleUpgrade::ProcessingRate, IdleUpgrade::ProcessingCapacity1,
                        IdleUpgrade::ProcessingCapacity2, IdleUpgrade::PremiumProductMultiplier};
    if (!Initialised())
        return;
    RefreshMetadata();
    if (Sign* sign = GetSceneObject().GetComponentInChildren<Sign>(true))
        sign->Refresh(*this);
    // Setup() runs more than once per scene, and the flag keeps the language handler from being
    // subscribed again.
    if (!languageSubscribed) {
        languageSubscribed = true;
        economy->LanguageHasChanged.Subscribe(Token(), [this] { OnLanguageChanged(); });
    }
}

void Building::OnLanguageChanged() {
    if (Sign* sign = GetSceneObject().GetComponentInChildren<Sign>(true))
        sign->Refresh(*this);
}

namespace {

void ShowParent(const Engine::Ref<Engine::SceneObject>& object, bool show) {
    if (object)
        object->SetActive(show);
}

} // namespace

void Building::RefreshMetadata() {
    Template::IdleTemplateGameManager* economy = Economy();
    if (!economy)
        return;
    const auto overlay = [this](bool building) {
        if (constructionHud)
            constructionHud->IsBuilding(building);
    };
    // The lock is tested first and wins over a stored built flag: a locked area shows neither of
    // its two parents.
    if (!economy->GetAreaUnlocked(areaId)) {
        buildState = BuildingState::Locked;
        ShowParent(builtParent, false);
        ShowParent(constructionParent, false);
        overlay(false);
        return;
    }
    // This branch also ends the recursion from FinishBuilding(), which sets m_built before it
    // calls back here.
    if (m_built || !ConstructionKeys::ModeOn(*economy)) {
        buildState = BuildingState::Built;
        SetBuilt(true);
        // The built parent is shown before SetLevel(), which counts only activities that are
        // active in the hierarchy. Those below a hidden parent would get no places.
        ShowParent(builtParent, true);
        ShowParent(constructionParent, false);
        overlay(false);
        // Two different figures go in: the upgrade level selects the models, while the capacity
        // derived from it is the number of places to share out.
        SetLevel(economy->GetUpgradeLevel(IdleUpgrade::ProcessingCapacity1, areaId), ProcessingCapacity1());
        const int length = ProcessingCapacity2();
        for (const auto& queue : queues)
            if (queue)
                queue->SetSize(length);
        return;
    }
    // Construction has already been entered, so a further refresh only checks whether it is over.
    // Leaving here keeps the start time and avoids a second announcement.
    if (buildState == BuildingState::Building) {
        if (totalBuildTime <= 0 || RemainingBuildTime() <= 0)
            FinishBuilding();
        return;
    }
    buildState = BuildingState::Building;
    ShowParent(builtParent, false);
    ShowParent(constructionParent, true);
    overlay(true);
    totalBuildTime = economy->GetAreaBuildTime(areaId);
    // Only a construction without a start is stamped. One resumed from the save keeps its start,
    // so time away counts: with 3600 seconds in total and a start 1000 seconds ago, 2600 remain.
    if (m_startBuildTime == 0)
        SetStartBuildTime(ConstructionKeys::LocalTicks(App().GetClock()));
    // Nothing left to build: built now, and the controller sends recruits to it from now on.
    if (totalBuildTime <= 0 || RemainingBuildTime() <= 0) {
        FinishBuilding();
        return;
    }
    if (totalBuildTime >= LongConstructionSeconds)
        StartRoutine(AnnounceConstruction(RemainingBuildTime()));
    // A timer that is still waiting out its second picks up the new state by itself, and starting
    // another would run two countdowns side by side.
    if (!timerRunning)
        constructionTimer = StartRoutine(ConstructionTimer());
}

Engine::Routine Building::AnnounceConstruction(double remaining) {
    // The prompt needs the menus, which are set up only once the game is ready.
    while (!GameReady())
        co_await Engine::NextFrame();
    Template::IdleTemplateGameManager* economy = Economy();
    if (!economy || !buildingsController)
        co_return;
    economy->RequestEnableNotifications("enable_notifications_title", "enable_construction_notifications",
                                        "enable_button");
    const double completion = App().GetClock().UtcSeconds() + remaining;
    // The callback may run much later, so it captures the controller as a Ref and the area by
    // value, and never touches the building.
    Engine::Ref<BuildingsController> controllerRef = buildingsController;
    const Template::AreaId area = areaId;
    economy->WhenNotificationManagerInitialised([controllerRef, area, completion] {
        if (controllerRef)
            controllerRef->ScheduleNotification(area, completion);
    });
}

bool Building::GameReady() const {
    // A manager of another type, or none at all, counts as ready. The wait in
    // AnnounceConstruction() therefore can't hang on a missing economy, and the null check after
    // it ends the routine.
    auto* game = dynamic_cast<IdleGameManager*>(Economy());
    return !game || game->GetIsGameReady();
}

Engine::Routine Building::ConstructionTimer() {
    timerRunning = true;
    // The remaining time is worked out from the clock on every pass, so late wake-ups don't add
    // up. Testing m_built ends the countdown within about a second when FinishBuilding() is called
    // early.
    while (RemainingBuildTime() > 0 && !m_built) {
        if (constructionHud)
            constructionHud->UpdateTime(RemainingBuildTime());
        co_await Engine::RealSeconds(1);
    }
    // Cleared before the refresh, so that a refresh which enters construction can start a new
    // timer. When the time has run out, that refresh reaches FinishBuilding() through the branch
    // for a running construction.
    timerRunning = false;
    RefreshMetadata();
    co_await Engine::NextFrame();
}

void Building::FinishBuilding() {
    // The flag has to be set before RefreshMetadata(), or the refresh would take the construction
    // branch again and call back here. The controller is told last, when models, queues and
    // capacities are already in their built state.
    SetBuilt(true);
    buildState = BuildingState::Built;
    RefreshMetadata();
    if (buildingsController) {
        buildingsController->RefreshBuildingData(areaId);
        buildingsController->RefreshBuiltBuildings();
    }
}

void Building::SetBuilt(bool value) {
    m_built = value;
    Template::IdleTemplateGameManager* economy = Economy();
    // Without an economy the flag changes in memory only. False is stored as an absent key, which
    // is why Setup() asks HasKey() before it trusts the value.
    if (!economy)
        return;
    const std::string key = ConstructionKeys::Built(AreaName());
    if (value)
        economy->SaveGameManager().SetBoolean(key, true);
    else
        economy->SaveGameManager().DeleteKey(key);
}

void Building::SetStartBuildTime(std::int64_t value) {
    m_startBuildTime = value;
    Template::IdleTemplateGameManager* economy = Economy();
    if (!economy)
        return;
    const std::string key = ConstructionKeys::Time(AreaName());
    // Zero or less removes the key, which Setup() reads back as 0, so the next entry into
    // construction stamps a fresh start.
    if (value > 0)
        economy->SaveGameManager().SetString(key, std::to_string(value));
    else
        economy->SaveGameManager().DeleteKey(key);
}

double Building::currentBuildTime() const {
    // Both ends have to come from LocalTicks(), the same source that stamped the start. Mixing in
    // UTC would shift the elapsed time by the zone offset.
    return ConstructionKeys::SecondsBetween(m_startBuildTime, ConstructionKeys::LocalTicks(App().GetClock()));
}

int Building::GetRushBuildCost() const {
    const Template::IdleTemplateGameManager* economy = Economy();
    const int costBase =
        economy ? const_cast<Template::IdleTemplateGameManager*>(economy)->Globals().contstructionTimeCostBase
                : 0;
    return ConstructionKeys::RushCost(totalBuildTime - currentBuildTime(), costBase);
}

void Building::SetLevel(int visualLevel, int capacity) {
    if (!levels.empty()) {
        ApplyLevels(visualLevel);
        // Switching levels changes which queues are shown, so activeQueues is gathered again
        // before the places are handed out.
        GetComponents();
    }
    std::vector<Activity*> live;
    for (const auto& activity : activities)
        if (activity && activity->GetSceneObject().ActiveInHierarchy())
            live.push_back(activity.Get());
    SpreadCapacity(live, capacity);
}

void Building::ApplyLevels(int visualLevel) const {
    // Deactivating every level and activating the shown ones would switch their objects off and on
    // at every purchase, restarting what runs under them: work out where each object ends up, and
    // change only those that end up elsewhere.
    std::map<Engine::SceneObject*, bool> final;
    const auto note = [&final](const std::vector<Engine::Ref<Engine::SceneObject>>& list, bool active) {
        for (const auto& object : list)
            if (object)
                final[object.Get()] = active;
    };
    // First comes the state with no level reached. Walking backwards lets the lowest level that
    // names an object decide its starting state.
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
        note(level->disableList, true);
        note(level->enableList, false);
    }
    // Level indices start at 0, so visualLevel 1 shows levels 0 and 1, and the minimum caps
    // upgrades that go beyond the models. Later levels override earlier ones: an object enabled by
    // level 0 and disabled by level 1 is on at visualLevel 0 and off at 1.
    const int shown = std::min(visualLevel + 1, static_cast<int>(levels.size()));
    std::vector<Engine::SceneObject*> effects;
    for (int i = 0; i < shown; ++i) {
        note(levels[i].enableList, true);
        note(levels[i].disableList, false);
    }
    for (const auto& [object, active] : final)
        if (object->ActiveSelf() != active)
            object->SetActive(active);
    // Showing a level object would also show an unlock effect left active below it. The effects
    // are switched off here and wait for an explicit play call.
    for (int i = 0; i < shown; ++i)
        for (const auto& object : levels[i].enableList)
            if (object)
                if (Engine::Transform* effect = object->GetTransform().Find("unlock_vfx"))
                    effect->GetSceneObject().SetActive(false);
}

void Building::SpreadCapacity(const std::vector<Activity*>& live, int capacity) {
    std::vector<Activity*> shared;
    for (Activity* activity : live) {
        if (capacity <= 0)
            break;
        // Solo activities get this one place and are left out of the second round. With three live
        // activities and capacity 7, the result is 3, 2, 2; if the middle one is solo it is 3, 1,
        // 3.
        activity->SetNumberOfCharactersRequired(1);
        if (!activity->IsSolo())
            shared.push_back(activity);
        --capacity;
    }
    // If every activity is solo, the remaining capacity goes unused. The empty test also keeps the
    // modulo from dividing by zero.
    for (std::size_t next = 0; capacity > 0 && !shared.empty(); --capacity, next = (next + 1) % shared.size())
        shared[next]->SetNumberOfCharactersRequired(shared[next]->NumberOfCharactersRequired() + 1);
}

// A queue switches itself off while nobody stands in it, so what counts is whether its object is
// shown (its level is built), not whether the queue is running.
Queue* Building::GetAvaliableQueue() {
    // The strict comparison keeps the earlier queue on a tie: with 2, 5 and 5 free places the
    // second queue is chosen.
    Queue* best = nullptr;
    for (const auto& queue : queues)
        if (queue && queue->GetSceneObject().ActiveInHierarchy() && queue->Spaces() > 0 &&
            (!best || queue->Spaces() > best->Spaces()))
            best = queue.Get();
    if (best)
        return best;
    // Every shown queue is full, so a random one from the last gathering is returned. Callers can
    // therefore receive a queue without a free place.
    std::vector<Queue*> live;
    for (const auto& queue : activeQueues)
        if (queue)
            live.push_back(queue.Get());
    if (live.empty())
        return nullptr;
    return live[static_cast<std::size_t>(App().GetRandom().Range(0, static_cast<int>(live.size())))];
}

Activity* Building::GetNextAvailableActivity() {
    // The list holds raw pointers and is refilled on each call, so its contents mean nothing
    // afterwards. The chosen activity isn't reserved: until it reports Busy(), another call may
    // return it again.
    availableActivities.clear();
    for (const auto& activity : activities)
        if (activity && activity->GetSceneObject().ActiveInHierarchy() && !activity->Busy())
            availableActivities.push_back(activity.Get());
    if (availableActivities.empty())
        return nullptr;
    const int index = App().GetRandom().Range(0, static_cast<int>(availableActivities.size()));
    return availableActivities[static_cast<std::size_t>(index)];
}

bool Building::Queue_OnWaitDone(Queue&, Engine::Ref<Character>&) {
    // Only the existence of a free activity matters here. The random pick is thrown away, and
    // whoever places the recruit has to choose again.
    return GetNextAvailableActivity() != nullptr;
}

float Building::GetProcessingSpeed(const std::vector<Engine::Ref<Character>>& characters) const {
    Template::IdleTemplateGameManager* economy = Economy();
    if (economy) {
        Character* first = economy->FirstCharacter();
        // The economy's first character, when training alone, gets the short fixed time whatever
        // the area's upgrades say. In a larger group the normal time applies.
        if (characters.size() == 1 && first && characters.front() == first)
            return TutorialTrainingSeconds;
        const double time = economy->GetTime(IdleUpgrade::ProcessingRate, AreaName());
        // A time above the limit is treated as no usable rate: 12 seconds is returned as it is,
        // while 2,000,000 gives way to the general cycle time.
        if (time <= LongestTrainingSeconds)
            return static_cast<float>(time);
        return economy->CycleTime();
    }
    return 30; // the globals' cycle time is out of reach before set-up
}

int Building::ProcessingCapacity1() const {
    Template::IdleTemplateGameManager* economy = Economy();
    return economy ? economy->GetAreaProcessingCapacity(IdleUpgrade::ProcessingCapacity1, areaId) : 0;
}

int Building::ProcessingCapacity2() const {
    Template::IdleTemplateGameManager* economy = Economy();
    return economy ? economy->GetAreaProcessingCapacity(IdleUpgrade::ProcessingCapacity2, areaId) : 0;
}

void Building::RefreshActivitiesSpeedMultiplier() {
    for (const auto& activity : activities)
        if (activity && activity->GetSceneObject().ActiveInHierarchy())
            activity->RefreshSpeedMultiplier();
}

void Building::SetActiveActivities(int value) {
    // The clamp keeps an unmatched ActivityEnded() from driving the count below zero, which would
    // leave the animator off after the next start.
    activeActivities = std::max(0, value);
    if (Engine::Animator* animator = controller.Get()) {
        animator->SetBool("on", activeActivities > 0);
        animator->SetFloat("speed", activeActivities > 0 ? 1.0f : 0.0f);
    }
}

int Building::TotalActivities() const {
    return static_cast<int>(std::count_if(activities.begin(), activities.end(), [](const auto& activity) {
        return activity && activity->GetSceneObject().ActiveInHierarchy();
    }));
}

int Building::AvailableActivities() const {
    return static_cast<int>(std::count_if(activities.begin(), activities.end(), [](const auto& activity) {
        return activity && activity->GetSceneObject().ActiveInHierarchy() && !activity->Busy();
    }));
}

// Without an exit this gives the world origin, and exitRotation() the identity rotation, so
// callers that need a real exit should ask HasExit() first.
glm::vec3 Building::exitPosition() const { return exit ? exit->GetTransform().Position() : glm::vec3(0); }

glm::quat Building::exitRotation() const {
    return exit ? exit->GetTransform().Rotation() : glm::quat(1, 0, 0, 0);
}

std::string Building::GetLocalisedName() const {
    Template::IdleTemplateGameManager* economy = Economy();
    return economy ? Localise(*economy, AreaName(), "buildings") : std::string();
}

void Building::PlayUnlockVFX() {
    if (!builtParent)
        return;
    if (Engine::Transform* effect = builtParent->GetTransform().Find("unlock_vfx"))
        effect->GetSceneObject().SetActive(true);
}

void Building::PlayCapacityVFX(int startIndex, int count) {
    // The end is measured from the unclamped start: startIndex -1 with count 3 plays levels 0 and
    // 1, not three levels.
    for (int i = std::max(0, startIndex); i < startIndex + count && i < static_cast<int>(levels.size()); ++i)
        levels[static_cast<std::size_t>(i)].PlayUnlockVFX();
}

bool Building::SoundRequest(const Engine::AudioClip* clip) {
    if (currentSoundsPlaying >= maxConcurrentSounds)
        return false;
    // The gap has to be strictly longer than the interval. With 0.2 seconds and a sound at 5.0, a
    // request at 5.1 is refused and one at 5.3 passes. Granting a request also books it, so
    // callers must not call SoundPlayed() again for the same sound.
    if (!(App().GetTime().unscaledTime > lastSoundPlayed + minSoundInterval))
        return false;
    SoundPlayed(clip);
    return true;
}

void Building::SoundPlayed(const Engine::AudioClip* clip) {
    ++currentSoundsPlaying;
    lastSoundPlayed = App().GetTime().unscaledTime;
    // The slot is freed after the clip's length, or after one second when there is no clip.
    // Calling this method directly skips the limits but still uses up the budget.
    CallLater(clip ? clip->Length() : 1.0,
              [this] { currentSoundsPlaying = std::max(0, currentSoundsPlaying - 1); });
}

void Building::ResetData() {
    Template::IdleTemplateGameManager* economy = Economy();
    if (!economy)
        return;
    // Only the economy is told to reset. Nothing here refreshes the building, so its models and
    // capacities follow at the next RefreshMetadata().
    economy->ResetBuildingUnlocked(areaId);
    for (IdleUpgrade upgrade : idleUpgrades)
        economy->ResetUpgrade(upgrade, areaId);
}

void Building::ResetQueuesAndActivities() {
    for (const auto& queue : queues)
        if (queue)
            queue->Reset();
    for (const auto& activity : activities)
        if (activity)
            activity->Reset();
}

Engine::Animator* Building::Controller() const { return controller.Get(); }
BuildingsController* Building::GetBuildingsController() const { return buildingsController.Get(); }
BuildingUIConstructionHud* Building::ConstructionHud() const { return constructionHud.Get(); }

} // namespace Game
