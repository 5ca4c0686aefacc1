/*
 * Builds a scene's managers at start and carries managers over from the previous scene's
 * initialiser. CompleteStart runs the sequence: take over and deactivate the old managers, acquire
 * in OnInitialise, activate, shut down the old ones not acquired again, then shut down the
 * previous initialiser. For the length of that set-up, activationMap holds the Activation through
 * which each manager is driven. Later look-ups read the managers gathered in managerMap.
 */
#include "core/managers/Initialiser.h"

#include "core/execution/DroppedErrors.h"
#include "core/execution/ExecutionManager.h"
#include "core/notifications/NotificationManager.h"
#include "engine/app/Application.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/object/Scene.h"
#include "engine/types/Register.h"

#include <algorithm>
#include <fmt/format.h>

VANTREL_REGISTER(Torvane::Initialiser)

namespace Torvane {

BaseManager* ManagerMap::Find(std::type_index type) const {
    // Keys match exactly, so a manager acquired under a derived class is not found by its base
    // class.
    for (const Entry& entry : entries)
        if (entry.type == type)
            return entry.manager.Get();
    return nullptr;
}

BaseManager* ManagerMap::Take(std::type_index type) {
    auto found =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.type == type; });
    if (found == entries.end())
        return nullptr;
    // The pointer is read before the erase, which invalidates the iterator.
    BaseManager* manager = found->manager.Get();
    entries.erase(found);
    return manager;
}

void Initialiser::OnCreated() {
    // The engine writes no log output of its own, so there is no engine logger to switch off here.
    EngineBehaviour::OnCreated();
}

void Initialiser::OnStarted() { StartRoutine(RunStart()); }

Engine::Routine Initialiser::RunStart() {
    CompleteStart();
    // This statement makes the function a coroutine, as it has no other suspension or return.
    co_return;
}

void Initialiser::CompleteStart() {
    SetupManagers();
    // Runs after the managers are active, so handlers of InitialiserHasActivated can use them.
    OnActivate();
}

BaseManager& Initialiser::AcquireManager(std::type_index key, const Engine::TypeInfo& type) {
    if (!inInitialise)
        throw Engine::InvalidOperationError(
            "RegisterManager may only be called from the OnInitialise method");
    // Acquiring is repeatable: a manager already held is returned without running its hooks again.
    if (BaseManager* known = managerMap.Find(key))
        return *known;
    // A manager asked for again from its own OnInitialise or OnRegister is the one being acquired.
    for (const Acquiring& entry : acquiring)
        if (entry.type == key)
            return *entry.manager;
    // Take removes the entry from the previous initialiser's map, so what remains there after
    // OnInitialise is what SetupManagers shuts down. A manager taken here already has an
    // Activation from TakeOver; a new one gets its own below.
    BaseManager* manager = transferedManagerMap ? transferedManagerMap->Take(key) : nullptr;
    const bool initial = manager == nullptr;
    if (initial) {
        manager = &CreateManager(type);
        activationMap.emplace_back(*manager, std::make_unique<BaseManager::Activation>(*manager));
    }
    acquiring.push_back({key, manager});
    struct Done {
        std::vector<Acquiring>& list;
        // Runs on a throw as well. Nested acquisitions finish before the outer one, so the last
        // entry is the one this call pushed.
        ~Done() { list.pop_back(); }
    } done{acquiring};
    manager->GetTransform().SetParent(&GetTransform(), true);
    // This refers to the heap object, not to the slot in activationMap, so it stays valid when a
    // nested acquisition makes that vector grow.
    BaseManager::Activation& activation = ActivationOf(*manager);
    activation.InitialiseInitialiser(*this, initial);
    // Adding between the two hooks sets the activation order. If A acquires B in its OnInitialise,
    // the map holds B, A; if A does so in OnRegister, it holds A, B.
    managerMap.Add(key, *manager);
    activation.RegisterInitialiser();
    return *manager;
}

BaseManager& Initialiser::CreateManager(const Engine::TypeInfo& type) {
    const std::vector<Engine::Object*> templates = App().GetResources().LoadAll(ManagersFolder, type);
    if (templates.size() > 1)
        throw Engine::InvalidOperationError(
            fmt::format("There are {} manager prefabs for {}. There must be one only in the project",
                        templates.size(), type.Name()));
    if (templates.size() == 1) {
        const auto& original = static_cast<const Engine::Component&>(*templates.front());
        // The map leads from the template's component to its copy, which is the manager to return.
        Engine::CloneMap map;
        Engine::InstantiateMapped(original.GetSceneObject(), nullptr, false, map);
        return *static_cast<BaseManager*>(map.CopyOf(original));
    }
    Engine::SceneObject& object = Engine::SceneObject::Create(type.Name());
    return static_cast<BaseManager&>(object.AddComponent(type));
}

BaseManager::Activation& Initialiser::ActivationOf(BaseManager& manager) {
    for (auto& [owner, activation] : activationMap)
        if (owner.Get() == &manager)
            return *activation;
    // Reached for a manager outside the current set-up, since activationMap is emptied when a
    // set-up ends.
    throw Engine::InvalidOperationError("Manager " + manager.ToString() +
                                        " has no activation in this set-up");
}

Initialiser* Initialiser::FindPreviousInitialiser() const {
    // Only components on root objects are considered. The shutDown flag excludes an initialiser
    // that has already been replaced but whose scene still exists.
    for (Engine::Scene* scene : App().Scenes())
        for (Engine::SceneObject* root : scene->Roots())
            if (auto* other = root->GetComponent<Initialiser>(); other && other != this && !other->shutDown)
                return other;
    return nullptr;
}

void Initialiser::TakeOver(Initialiser& previous) {
    transferedManagerMap = &previous.managerMap;
    const std::vector<ManagerMap::Entry> entries = previous.managerMap.Entries();
    for (const ManagerMap::Entry& entry : entries) {
        BaseManager* manager = entry.manager.Get();
        if (!manager)
            continue;
        activationMap.emplace_back(*manager, std::make_unique<BaseManager::Activation>(*manager));
        // The manager still has its previous initialiser here; the new one is set only if it is
        // acquired again. The Activation made above is needed for either outcome, transfer or
        // shutdown.
        activationMap.back().second->DeactivateInitialiser();
        transferredManagerSet.emplace_back(*manager);
    }
    // The previous initialiser reports its deactivation only after its managers have been
    // deactivated.
    previous.OnDeactivate();
}

void Initialiser::Guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (...) {
        InitialisationException(std::current_exception());
        // Rethrows the same error, so OnInitialisationException can observe a failure but
        // returning from it does not let the set-up continue.
        throw;
    }
}

void Initialiser::SetupManagers() {
    Initialiser* previous = FindPreviousInitialiser();
    if (previous)
        TakeOver(*previous);
    Guarded([this] {
        // AcquireManager throws while this flag is false, so a manager cannot be acquired from the
        // activation step below.
        inInitialise = true;
        OnInitialise();
        inInitialise = false;
    });
    Guarded([this] {
        const std::vector<ManagerMap::Entry> entries = managerMap.Entries();
        for (const ManagerMap::Entry& entry : entries) {
            BaseManager& manager = *entry.manager;
            const bool transferred =
                std::find(transferredManagerSet.begin(), transferredManagerSet.end(),
                          Engine::Ref<BaseManager>(manager)) != transferredManagerSet.end();
            // New managers receive true and transferred ones false; StatusLoggingManager, for one,
            // creates its handler only on true.
            ActivationOf(manager).ActivateInitialiser(!transferred);
        }
    });
    // Managers that were not acquired again are shut down only after the new set is active. Their
    // Activations were made in TakeOver.
    if (transferedManagerMap) {
        Guarded([this] {
            const std::vector<ManagerMap::Entry> left = transferedManagerMap->Entries();
            for (const ManagerMap::Entry& entry : left)
                if (BaseManager* manager = entry.manager.Get())
                    ActivationOf(*manager).ShutdownInitialiser();
        });
        transferedManagerMap = nullptr;
    }
    // Releases the managers so that the next scene's initialiser can construct Activations for
    // them; a manager still bound to one would make that constructor throw.
    for (auto& [manager, activation] : activationMap)
        activation->Complete();
    activationMap.clear();
    transferredManagerSet.clear();
    // Comes last because transferedManagerMap pointed into the previous initialiser until just
    // above.
    if (previous)
        previous->OnShutdown();
}

void Initialiser::InitialisationException(std::exception_ptr error) {
    OnInitialisationException(std::move(error), initialisationMarker);
}

void Initialiser::OnInitialise() {
    // An override that skips this base version leaves both references null, and GetNotificationBus
    // then throws.
    executionManager = AcquireManager<ExecutionManager>();
    notificationManager = AcquireManager<NotificationManager>();
}

void Initialiser::OnShutdown() {
    shutDown = true;
    // The bus may live on under the next scene's initialiser, so this listener has to be withdrawn
    // from it.
    if (NotificationManager* bus = notificationManager.Get())
        bus->StopListener(this);
}

void Initialiser::OnActivate() {
    // The flag changes before the event, so handlers already see Activated() return true.
    activated = true;
    RaiseSwallowing(InitialiserHasActivated);
}

void Initialiser::OnDeactivate() {
    activated = false;
    RaiseSwallowing(InitialiserHasDeactivated);
}

void Initialiser::RaiseSwallowing(Engine::Event<>& event) {
    try {
        event.Invoke();
    } catch (const std::exception& error) {
        DropError("initialiser event handler", error);
    }
}

void Initialiser::OnPaused(bool paused) {
    if (paused == previousePauseState)
        return;
    // The state is recorded even before activation, while OnPause is held back until the
    // initialiser is active.
    previousePauseState = paused;
    if (activated)
        OnPause(paused);
}

void Initialiser::OnQuitting() {
    EngineBehaviour::OnQuitting();
    // An application that is already paused gets no second OnPause(true) on quitting. Unlike
    // OnPaused, this does not depend on activated.
    if (!previousePauseState) {
        previousePauseState = true;
        OnPause(true);
    }
}

double Initialiser::RealEpochSeconds() const { return App().GetClock().UtcSeconds(); }

std::vector<BaseManager*> Initialiser::AcquiredManagers() const {
    std::vector<BaseManager*> managers;
    for (const ManagerMap::Entry& entry : managerMap.Entries())
        if (BaseManager* manager = entry.manager.Get())
            managers.push_back(manager);
    return managers;
}

std::vector<Engine::Ref<BaseManager>>
Initialiser::ImplementerList(std::type_index type, const std::function<bool(BaseManager&)>& isOne) {
    // The first request fixes the list: one made during OnInitialise holds only the managers
    // acquired by then. Copies are returned because a later request for another type can
    // reallocate the cache.
    for (const auto& [key, list] : implementerManagerMap)
        if (key == type)
            return list;
    std::vector<Engine::Ref<BaseManager>> list;
    for (BaseManager* manager : AcquiredManagers())
        if (isOne(*manager))
            list.emplace_back(*manager);
    implementerManagerMap.emplace_back(type, std::move(list));
    return implementerManagerMap.back().second;
}

ExecutionManager* Initialiser::GetExecutionManager() const { return executionManager.Get(); }

NotificationManager* Initialiser::GetNotificationManager() const { return notificationManager.Get(); }

bool Initialiser::HasNotificationBus() const { return notificationManager.Get() != nullptr; }

IListenAndNotify& Initialiser::GetNotificationBus() const {
    NotificationManager* bus = notificationManager.Get();
    // Callers that can do without a bus can ask HasNotificationBus first.
    if (!bus)
        throw Engine::InvalidOperationError(ToString() + " has no notification manager");
    return *bus;
}

} // namespace Torvane
