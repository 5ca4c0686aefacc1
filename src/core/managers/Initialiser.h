#pragma once

#include "core/execution/EngineBehaviour.h"
#include "core/managers/BaseManager.h"
#include "core/notifications/Notification.h"
#include "engine/base/Event.h"
#include "engine/routine/Routine.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {
class TypeInfo;
}

namespace Torvane {

class ExecutionManager;
class NotificationManager;

/// What objects that are not managers use to reach managers.
class IInitialiser {
public:
    virtual ~IInitialiser() = default;
    /// The manager acquired under class T exactly, or null.
    template <typename T>
    [[nodiscard]] T* GetManager() const {
        return static_cast<T*>(FindManager(typeid(T)));
    }
    template <typename T>
    bool TryGetManager(T*& manager) const {
        manager = GetManager<T>();
        return manager != nullptr;
    }

protected:
    [[nodiscard]] virtual BaseManager* FindManager(std::type_index type) const = 0;
};

/// The managers an initialiser holds, by the class they were acquired under, in acquisition order.
class ManagerMap {
public:
    struct Entry {
        std::type_index type;
        Engine::Ref<BaseManager> manager;
    };
    [[nodiscard]] BaseManager* Find(std::type_index type) const;
    void Add(std::type_index type, BaseManager& manager) { entries.push_back({type, manager}); }
    /// Takes the entry out; null when there is none.
    BaseManager* Take(std::type_index type);
    [[nodiscard]] const std::vector<Entry>& Entries() const { return entries; }
    void Clear() { entries.clear(); }

private:
    std::vector<Entry> entries;
};

/// The component of a scene that owns the scene's managers. At start it takes over the managers of
/// the previous scene's initialiser, acquires its own in `OnInitialise` (creating each from its one
/// template in the resource folder "Managers", or as a new object named after its class), activates
/// them in acquisition order and shuts down those it did not take again. It turns the engine's pause
/// and quit calls into `OnPause`.
class Initialiser : public EngineBehaviour, public IInitialiser, public INotificationListener {
    VANTREL_TYPE(Initialiser, EngineBehaviour)
public:
    static constexpr const char* ManagersFolder = "Managers";

    void OnCreated() override;
    void OnStarted() override;
    void OnPaused(bool paused) override;
    void OnQuitting() override;

    /// Acquires the manager of class T; only inside the initialise step.
    template <typename T>
    T& AcquireManager() {
        return static_cast<T&>(AcquireManager(typeid(T), T::StaticType()));
    }
    /// The acquired managers that are of class or interface T, in acquisition order; collected at the
    /// first request for T and kept.
    template <typename T>
    [[nodiscard]] std::vector<T*> GetManagerImplementerList() {
        std::vector<T*> found;
        for (const Engine::Ref<BaseManager>& each :
             ImplementerList(typeid(T), [](BaseManager& m) { return dynamic_cast<T*>(&m) != nullptr; }))
            if (BaseManager* manager = each.Get())
                found.push_back(dynamic_cast<T*>(manager));
        return found;
    }
    [[nodiscard]] std::vector<BaseManager*> AcquiredManagers() const;

    [[nodiscard]] bool Activated() const { return activated; }
    [[nodiscard]] bool InInitialise() const { return inInitialise; }
    [[nodiscard]] const std::string& InitialisationMarker() const { return initialisationMarker; }
    void SetInitialisationMarker(std::string marker) { initialisationMarker = std::move(marker); }
    [[nodiscard]] static Engine::LocalDateTime Epoch() { return {}; }
    /// The current UTC time minus the epoch, in seconds.
    [[nodiscard]] virtual double RealEpochSeconds() const;

    [[nodiscard]] ExecutionManager* GetExecutionManager() const;
    [[nodiscard]] NotificationManager* GetNotificationManager() const;
    [[nodiscard]] bool HasNotificationBus() const;
    /// The notification bus; fails when the initialiser has none.
    [[nodiscard]] IListenAndNotify& GetNotificationBus() const;

    /// Hands `error` to `OnInitialisationException` with the current marker.
    void InitialisationException(std::exception_ptr error);

    Engine::Event<> InitialiserHasActivated;
    Engine::Event<> InitialiserHasDeactivated;

    [[nodiscard]] std::string ToString() const override { return EngineBehaviour::ToString(); }

protected:
    /// The base acquires the execution manager, then the notification bus.
    virtual void OnInitialise();
    virtual void OnShutdown();
    virtual void OnActivate();
    virtual void OnDeactivate();
    virtual void OnPause(bool paused) { (void)paused; }
    /// Told of every error of the set-up before it is passed on.
    virtual void OnInitialisationException(std::exception_ptr error, const std::string& marker) {
        (void)error;
        (void)marker;
    }
    /// The routine run at start. Subclasses run their own steps first, then `CompleteStart`.
    virtual Engine::Routine RunStart();
    /// Sets up the managers, then activates the initialiser.
    void CompleteStart();

    BaseManager* FindManager(std::type_index type) const override { return managerMap.Find(type); }

private:
    struct Acquiring {
        std::type_index type;
        BaseManager* manager;
    };

    BaseManager& AcquireManager(std::type_index key, const Engine::TypeInfo& type);
    BaseManager& CreateManager(const Engine::TypeInfo& type);
    void SetupManagers();
    [[nodiscard]] Initialiser* FindPreviousInitialiser() const;
    void TakeOver(Initialiser& previous);
    /// Runs a step of the set-up, handing its error to `OnInitialisationException` first.
    void Guarded(const std::function<void()>& step);
    BaseManager::Activation& ActivationOf(BaseManager& manager);
    std::vector<Engine::Ref<BaseManager>> ImplementerList(std::type_index type,
                                                          const std::function<bool(BaseManager&)>& isOne);
    static void RaiseSwallowing(Engine::Event<>& event);

    ManagerMap managerMap;
    ManagerMap* transferedManagerMap = nullptr;
    std::vector<std::pair<Engine::Ref<BaseManager>, std::unique_ptr<BaseManager::Activation>>> activationMap;
    std::vector<Engine::Ref<BaseManager>> transferredManagerSet;
    std::vector<std::pair<std::type_index, std::vector<Engine::Ref<BaseManager>>>> implementerManagerMap;
    std::vector<Acquiring> acquiring;
    Engine::Ref<ExecutionManager> executionManager;
    Engine::Ref<NotificationManager> notificationManager;
    std::string initialisationMarker;
    bool activated = false;
    bool previousePauseState = false;
    bool inInitialise = false;
    bool shutDown = false;
};

} // namespace Torvane
