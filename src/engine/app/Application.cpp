/*
 * Runs the engine's frame and owns what lives in it: the object table, scenes, update lists,
 * tweens and content. RunFrame advances time, then takes starts, fixed steps, updates, routines
 * and the subscribed stages in a fixed order, and leaves queued destructions and the freeing of
 * released objects to the end. Component hooks, updates and frame work run behind handlers that
 * record an exception and go on, so one failure does not end the frame. Creating and destroying
 * keep the scenes, slots and queues consistent while hooks change them.
 */
#include "engine/app/Application.h"

#include "engine/animation/TweenRunner.h"
#include "engine/base/Errors.h"
#include "engine/content/Resources.h"
#include "engine/object/DataAsset.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fmt/format.h>

namespace Engine {

namespace {

constexpr int MaxFixedStepsPerFrame = 8;

// The index picks the update list, the component's slot and the branch in RunUpdates, so all three
// must agree: 0 for Update, 1 for LateUpdate, 2 for FixedUpdate.
int PhaseIndex(UpdatePhase phase) {
    switch (phase) {
    case UpdatePhase::Update:
        return 0;
    case UpdatePhase::LateUpdate:
        return 1;
    default:
        return 2;
    }
}

constexpr UpdatePhase Phases[3] = {UpdatePhase::Update, UpdatePhase::LateUpdate, UpdatePhase::FixedUpdate};

} // namespace

Application::Application(std::unique_ptr<Clock> appClock) : clock(std::move(appClock)) {
    if (current)
        throw InvalidOperationError("Only one application may run at a time");
    current = this;
    // The table is made current before the first scene is built and adopted. The persistent and
    // template scenes are not put in `scenes`, so they cannot be picked as the active scene when
    // another one unloads.
    ObjectTable::SetCurrent(&objects);
    persistentScene = &static_cast<Scene&>(*objects.Adopt(std::make_unique<Scene>()));
    persistentScene->SetName("Persistent");
    templateScene = &static_cast<Scene&>(*objects.Adopt(std::make_unique<Scene>()));
    templateScene->SetName("Templates");
    CreateScene("Untitled");
    lastRealSeconds = clock->SecondsSinceStart();
}

Application::~Application() {
    // Set first, because it lets UnloadScene take the two kept scenes and stops it from making a
    // new untitled scene when the last one goes. Quit follows while the objects are still there to
    // be told.
    shuttingDown = true;
    Quit();
    tweens.reset();
    // A run ended as a crash would be runs no hook at all: its objects simply go.
    if (!abandoned) {
        // The loop runs over a copy, since UnloadScene erases from `scenes`.
        for (Scene* scene : std::vector<Scene*>(scenes))
            UnloadScene(*scene);
        UnloadScene(*persistentScene);
    }
    resources.reset();
    if (!abandoned)
        UnloadScene(*templateScene);
    objects.FreeReleased();
    // What an abandoned run left behind goes now, while the services its objects hold still exist.
    objects.FreeAll();
    ObjectTable::SetCurrent(nullptr);
    current = nullptr;
}

Application& Application::Current() {
    if (!current)
        throw InvalidOperationError("There is no running application");
    return *current;
}

void Application::SetTimeScale(double scale) {
    // Written as a negated test so that NaN is refused too.
    if (!(scale >= 0))
        throw ArgumentError("The time scale cannot be negative");
    time.timeScale = scale;
}

void Application::SetFixedDeltaTime(double seconds) {
    // NaN is refused as well. A step of 0 would keep the loop in RunFixedSteps from ending, as it
    // would take nothing off the accumulator.
    if (!(seconds > 0))
        throw ArgumentError("A fixed step must last longer than 0 seconds");
    time.fixedDeltaTime = seconds;
}

void Application::UseContent(const std::filesystem::path& root) {
    // The old content goes before the new is built. If building throws, there is no content and
    // GetResources throws until another call succeeds.
    resources.reset();
    resources = std::make_unique<Resources>(*this, root);
}

TweenRunner& Application::Tweens() {
    if (!tweens)
        tweens = std::make_unique<TweenRunner>(*this);
    return *tweens;
}

Resources& Application::GetResources() const {
    if (!resources)
        throw InvalidOperationError("No content folder was given to the application");
    return *resources;
}

Scene& Application::CreateScene(std::string name) {
    auto& scene = static_cast<Scene&>(*objects.Adopt(std::make_unique<Scene>()));
    scene.SetName(std::move(name));
    scenes.push_back(&scene);
    if (!activeScene)
        activeScene = &scene;
    return scene;
}

void Application::SetActiveScene(Scene& scene) {
    if (&scene == persistentScene || !scene.IsLoaded())
        throw ArgumentError(fmt::format("Scene '{}' cannot become the active scene", scene.Name()));
    activeScene = &scene;
}

void Application::UnloadScene(Scene& scene) {
    if ((&scene == persistentScene || &scene == templateScene) && !shuttingDown)
        throw InvalidOperationError("The scene of objects kept across scenes cannot be unloaded");
    if (!scene.loaded)
        return;
    // Destroying a root runs hooks that may change the list or destroy another root, hence the
    // copy and the check on each.
    for (SceneObject* root : std::vector<SceneObject*>(scene.Roots()))
        if (root->IsAlive())
            DestroySceneObject(*root);
    scene.loaded = false;
    std::erase(scenes, &scene);
    // Outside shutdown there is an active scene again after this: the first one left, or a new
    // untitled one.
    if (activeScene == &scene) {
        activeScene = nullptr;
        if (!scenes.empty())
            activeScene = scenes.front();
        else if (!shuttingDown)
            CreateScene("Untitled");
    }
    objects.Release(scene.Handle());
}

void Application::Destroy(Object& object, double delaySeconds) {
    // The entry holds a handle, not a pointer, so an object that goes earlier is simply not found
    // when its time comes. The delay counts scaled time: asked at 10 with a delay of 2, it is due
    // at 12, and it does not come closer while the time scale is 0.
    pendingDestroys.push_back({object.Handle(), time.time + std::max(0.0, delaySeconds)});
}

void Application::DestroyImmediate(Object& object) { DestroyNow(object); }

void Application::DestroyNow(Object& object) {
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object))
        DestroySceneObject(*sceneObject);
    else if (auto* component = dynamic_cast<Component*>(&object))
        DestroyComponent(*component);
    else if (auto* scene = dynamic_cast<Scene*>(&object))
        UnloadScene(*scene);
    else if (auto* asset = dynamic_cast<DataAsset*>(&object))
        DestroyAsset(*asset);
    else
        objects.Release(object.Handle());
}

void Application::DestroySceneObject(SceneObject& object) {
    if (object.destroying || !object.IsAlive())
        return;
    // Marked before the hooks run, so a hook that destroys the same object again returns at once.
    // The hooks of the whole subtree run before any part of it is released, and a component that
    // was not created gets none.
    object.destroying = true;
    object.RefreshSubtree();
    object.ForEachInSubtree([&](SceneObject& each) {
        for (Component* component : std::vector<Component*>(each.components))
            if (component->created && !component->destroyed)
                Guard("destruction hook", [&] { component->OnDestroyed(); });
    });
    if (object.transform->IsAlive())
        object.transform->DetachFromParent();
    ReleaseSubtree(object);
}

// Releases children before their parent and calls no hooks, as DestroySceneObject has already run
// them. Routines are stopped before their component is released.
void Application::ReleaseSubtree(SceneObject& object) {
    for (Transform* child : std::vector<Transform*>(object.transform->Children()))
        ReleaseSubtree(child->GetSceneObject());
    for (Component* component : object.components) {
        component->destroyed = true;
        routines.StopAllOf(*component);
        objects.Release(component->Handle());
    }
    objects.Release(object.Handle());
}

void Application::DestroyComponent(Component& component) {
    if (component.destroyed || !component.IsAlive())
        return;
    if (&component == component.owner->transform)
        throw InvalidOperationError("A transform goes only with its object: destroy the object");
    // A live component leaves the update lists and gets its disable hook before the destruction
    // hook. `destroyed` is set between the two, so destroying it again from the destruction hook
    // does nothing.
    if (component.live) {
        component.live = false;
        UnregisterUpdates(component);
        Guard("disable hook", [&] { component.OnDisabled(); });
    }
    component.destroyed = true;
    routines.StopAllOf(component);
    if (component.created)
        Guard("destruction hook", [&] { component.OnDestroyed(); });
    std::erase(component.owner->components, &component);
    objects.Release(component.Handle());
}

void Application::DestroyAsset(DataAsset& asset) {
    asset.Disable();
    objects.Release(asset.Handle());
}

void Application::RegisterUpdates(Component& component) {
    const UpdatePhase phases = component.Type().Phases();
    for (UpdatePhase phase : Phases) {
        if (!HasPhase(phases, phase))
            continue;
        auto& list = updateLists[static_cast<std::size_t>(PhaseIndex(phase))];
        // The slot remembers the component's index in the list, so it can be taken out later
        // without a search.
        component.updateSlots[PhaseIndex(phase)] = static_cast<int>(list.size());
        list.push_back(&component);
    }
}

void Application::UnregisterUpdates(Component& component) {
    for (int phase = 0; phase < 3; ++phase) {
        int& slot = component.updateSlots[phase];
        if (slot < 0)
            continue;
        // The entry is emptied, not erased, because RunUpdates may be walking this list by index.
        // It closes the gaps after its pass.
        updateLists[static_cast<std::size_t>(phase)][static_cast<std::size_t>(slot)] = nullptr;
        updateListDirty[static_cast<std::size_t>(phase)] = true;
        slot = -1;
    }
}

void Application::QueueStart(Component& component) {
    if (component.started || component.startQueued)
        return;
    component.startQueued = true;
    pendingStarts.emplace_back(&component);
}

void Application::RunStarts() {
    // Starts queued by a start hook run in the same pass.
    for (std::size_t i = 0; i < pendingStarts.size(); ++i) {
        Component* component = pendingStarts[i].Get();
        if (!component)
            continue;
        // Cleared even when the component is not live, so it can be queued again later. `started`
        // is set before the hook, so a hook that throws is not run a second time.
        component->startQueued = false;
        if (!component->live || component->started)
            continue;
        component->started = true;
        Guard("start hook", [&] { component->OnStarted(); });
    }
    pendingStarts.clear();
}

void Application::RunUpdates(int phase) {
    auto& list = updateLists[static_cast<std::size_t>(phase)];
    // The count is taken once, so components registered during the pass wait for the next one.
    // Entries are read through the list each time, as it may grow and move its storage.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (!component)
            continue;
        try {
            if (phase == 0)
                component->Update();
            else if (phase == 1)
                component->LateUpdate();
            else
                component->FixedUpdate();
        } catch (const std::exception& error) {
            RecordError(fmt::format("{} update", component->Type().Name()), error.what());
        } catch (...) {
            RecordError(fmt::format("{} update", component->Type().Name()),
                        "an exception that is not an error");
        }
    }
    if (!updateListDirty[static_cast<std::size_t>(phase)])
        return;
    updateListDirty[static_cast<std::size_t>(phase)] = false;
    // Closing the gaps moves later entries, so their slots are written again: from A, empty, C,
    // the last goes from slot 2 to slot 1. A stale slot would make UnregisterUpdates empty another
    // component's entry.
    std::erase(list, nullptr);
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i]->updateSlots[phase] = static_cast<int>(i);
}

void Application::AdvanceTime(double seconds) {
    seconds = std::max(0.0, seconds);
    time.unscaledDeltaTime = seconds;
    time.unscaledTime += seconds;
    // The limit applies before the scale: 0.5 seconds with a maximum of 0.25 and a scale of 2 give
    // a delta of 0.5. Unscaled time gets the full, unlimited step.
    time.deltaTime = std::min(seconds, time.maximumDeltaTime) * time.timeScale;
    time.time += time.deltaTime;
    time.realTime = clock->SecondsSinceStart();
    ++time.frameCount;
}

// Time left over is carried to the next frame: with a step of 0.25, a delta of 0.625 runs 2 steps
// and keeps 0.125. A delta of 2.5 holds 10 steps; 8 run, and the other 2 are taken off the
// accumulator without running.
void Application::RunFixedSteps() {
    fixedAccumulator += time.deltaTime;
    for (int step = 0; fixedAccumulator >= time.fixedDeltaTime; ++step) {
        fixedAccumulator -= time.fixedDeltaTime;
        if (step >= MaxFixedStepsPerFrame)
            continue; // a long frame catches up no further: the world slows rather than stalls
        time.fixedTime += time.fixedDeltaTime;
        RunUpdates(2);
        routines.RunFixedStep();
    }
}

void Application::RunStage(FrameStage stage) { stages[static_cast<std::size_t>(stage)].Invoke(); }

void Application::RunDestructions() {
    if (pendingDestroys.empty())
        return;
    // Due entries are moved out before anything is destroyed, because a destruction hook may queue
    // more. Those wait for the next frame, even with no delay.
    std::vector<PendingDestroy> due;
    std::erase_if(pendingDestroys, [&](const PendingDestroy& entry) {
        if (entry.due > time.time)
            return false;
        due.push_back(entry);
        return true;
    });
    for (const PendingDestroy& entry : due)
        if (Object* object = objects.Find(entry.handle))
            Guard("destroy", [&] { DestroyNow(*object); });
}

void Application::RunFrame(double seconds) {
    const double real = clock->SecondsSinceStart();
    // A negative value asks for the time measured since the last call. The clock reading is stored
    // before the pause test, so the time spent paused does not arrive as one long step on
    // resuming.
    if (seconds < 0)
        seconds = real - lastRealSeconds;
    lastRealSeconds = real;
    if (paused || quitting)
        return;
    AdvanceTime(seconds);
    RunStage(FrameStage::Input);
    // Starts come before this frame's updates; one queued after this pass waits for the next
    // frame.
    RunStarts();
    RunFixedSteps();
    RunUpdates(0);
    routines.RunFrameStep();
    RunStage(FrameStage::Navigation);
    RunStage(FrameStage::Animation);
    // Late updates follow the animation stage, so they see the values tweens set in this frame.
    RunUpdates(1);
    RunStage(FrameStage::Triggers);
    RunStage(FrameStage::Layout);
    if (hasGraphics) {
        const auto drawStarted = std::chrono::steady_clock::now();
        RunStage(FrameStage::Draw);
        lastDrawSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - drawStarted).count();
    }
    routines.RunEndOfFrame();
    RunDestructions();
    objects.FreeReleased();
}

void Application::SetPaused(bool value) {
    if (paused == value || quitting)
        return;
    paused = value;
    NotifyComponents([value](Component& component) { component.OnPaused(value); });
}

void Application::Quit() {
    if (quitting)
        return;
    // Set before the hooks, so a hook that quits again returns at once. The frame in progress
    // still finishes; later calls to RunFrame do nothing beyond reading the clock.
    quitting = true;
    NotifyComponents([](Component& component) { component.OnQuitting(); });
}

void Application::NotifyComponents(const std::function<void(Component&)>& call) {
    // The live components are gathered first and called afterwards, so a hook may destroy or add
    // objects without upsetting the walk. One destroyed meanwhile is skipped, but one merely
    // disabled by an earlier hook is still called.
    std::vector<Ref<Component>> live;
    ForEachSceneObject(
        [&](SceneObject& object) {
            for (Component* component : object.components)
                if (component->live)
                    live.emplace_back(component);
        },
        false);
    for (const Ref<Component>& each : live)
        if (Component* component = each.Get())
            Guard("pause or quit hook", [&] { call(*component); });
}

SubscriptionId Application::AddFrameWork(FrameStage stage, OwnerToken owner, std::function<void()> work) {
    // Each piece of work is wrapped on its own, so an error in one does not keep the rest of the
    // stage from running.
    return stages[static_cast<std::size_t>(stage)].Subscribe(
        std::move(owner), [this, work = std::move(work)] { Guard("frame work", work); });
}

void Application::RemoveFrameWork(FrameStage stage, SubscriptionId work) {
    stages[static_cast<std::size_t>(stage)].Unsubscribe(work);
}

// Gives false when the call threw. The exception goes no further than the error list, so a caller
// that needs to know must look at the result.
bool Application::Guard(const char* where, const std::function<void()>& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        RecordError(where, error.what());
    } catch (...) {
        RecordError(where, "an exception that is not an error");
    }
    return false;
}

void Application::RecordError(std::string where, std::string message) {
    // Printed before the strings are moved into the list, which would leave nothing reliable to
    // print.
    if (verbose)
        std::fprintf(stderr, "error in %s: %s\n", where.c_str(), message.c_str());
    errors.push_back({std::move(where), std::move(message)});
}

void Application::NoteSwallowedError(std::string_view where, std::string_view message) const {
    // The lengths are passed along because a string view need not end in a zero. Nothing is added
    // to the error list here.
    if (verbose)
        std::fprintf(stderr, "passed over in %.*s: %.*s\n", static_cast<int>(where.size()), where.data(),
                     static_cast<int>(message.size()), message.data());
}

void Application::ForEachSceneObject(const std::function<void(SceneObject&)>& visit,
                                     bool includeInactive) const {
    // Works on copies, so a visit may change the scenes or their roots. The template scene is left
    // out, which keeps templates out of the searches below and out of the pause and quit hooks.
    std::vector<Scene*> all = scenes;
    all.push_back(persistentScene);
    for (Scene* scene : all)
        for (SceneObject* root : std::vector<SceneObject*>(scene->Roots()))
            if (root->IsAlive())
                root->ForEachInSubtree(visit, includeInactive);
}

// Gives the first match among active objects, with the persistent scene searched last, or null.
// The walk cannot be stopped early, so later matches are passed over.
SceneObject* Application::FindByName(std::string_view name) const {
    SceneObject* found = nullptr;
    ForEachSceneObject(
        [&](SceneObject& object) {
            if (!found && object.Name() == name)
                found = &object;
        },
        false);
    return found;
}

std::vector<SceneObject*> Application::FindByTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    ForEachSceneObject(
        [&](SceneObject& object) {
            if (object.Tag() == tag)
                found.push_back(&object);
        },
        false);
    return found;
}

} // namespace Engine
