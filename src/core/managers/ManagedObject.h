#pragma once

#include "core/execution/EngineBehaviour.h"
#include "core/execution/EngineDataObject.h"
#include "core/execution/ObjectWrapper.h"
#include "core/managers/BaseManager.h"
#include "core/managers/Managed.h"
#include "core/notifications/Notification.h"
#include "engine/object/Ref.h"

#include <memory>

namespace Torvane {

/// The part every managed form shares: the owning manager, reached notification bus and the
/// checks of registration.
class ManagedLink {
public:
    [[nodiscard]] BaseManager* Owner() const;
    [[nodiscard]] Initialiser* OwnerInitialiser() const;
    /// Fails with "Object has already been registered with a manager" while a live manager owns it.
    void Attach(BaseManager& manager, bool acceptsManager, const std::string& objectText);
    void Detach() { manager = nullptr; }
    /// Takes an engine object that is going away out of the sets of the manager it was registered
    /// with, which may still hold it after disposing it.
    void Forget(const IManaged& object);
    /// The owner's notification bus; fails without an owner.
    [[nodiscard]] IListenAndNotify& Bus(const std::string& objectText) const;
    /// Stops the object listening to everything, when there is a bus to stop on.
    void StopListening(INotificationListener& listener) const;

private:
    Engine::Ref<BaseManager> manager;
    Engine::Ref<BaseManager> registeredWith;
};

/// A plain object owned by one manager: disposed at the manager's deactivation (or at its shutdown
/// once persisted). It has its own per-frame registration, made when it is registered.
class ManagedObjectBase : public IManaged,
                          public IObjectWrapperEvents,
                          public INotificationListener,
                          public NotificationForwarder,
                          public std::enable_shared_from_this<ManagedObjectBase> {
public:
    ManagedObjectBase() = default;
    ManagedObjectBase(const ManagedObjectBase&) = delete;
    ManagedObjectBase& operator=(const ManagedObjectBase&) = delete;
    ~ManagedObjectBase() override;

    [[nodiscard]] BaseManager* GetOwningManager() const override { return link.Owner(); }
    [[nodiscard]] Initialiser* GetInitialiser() const override { return link.OwnerInitialiser(); }
    void OnInitialise(BaseManager& manager) override;
    /// Cancels its handlers, stops listening and forgets its manager.
    void OnShutdown() override;
    void Dispose() override { OnShutdown(); }
    [[nodiscard]] std::shared_ptr<IManaged> ManagedHandle() override { return shared_from_this(); }

    AsyncExecutorCollection& GetAsynchronousExecutors() override;
    void Reset() override;
    [[nodiscard]] bool IsRegisteredForUpdate(UpdateType type) const override;
    void RegisterForUpdate(UpdateType type) override;
    void UnregisterForUpdate(UpdateType type) override;
    UpdateState OnUpdate() override { BaseHandlerCalled(); }
    UpdateState OnLateUpdate() override { BaseHandlerCalled(); }
    UpdateState OnFixedUpdate() override { BaseHandlerCalled(); }

protected:
    [[nodiscard]] virtual bool AcceptsManager(BaseManager& manager) const = 0;
    IListenAndNotify& NotificationBus() override { return link.Bus(ToString()); }

private:
    [[nodiscard]] ObjectWrapper& Wrapper() const;

    ManagedLink link;
    std::unique_ptr<ObjectWrapper> wrapper;
};

template <typename TManager>
class ManagedObject : public ManagedObjectBase {
public:
    [[nodiscard]] TManager* Manager() const { return static_cast<TManager*>(GetOwningManager()); }

protected:
    bool AcceptsManager(BaseManager& manager) const override { return dynamic_cast<TManager*>(&manager); }
};

/// A scene component owned by one manager; its disposal destroys it.
class ManagedBehaviourBase : public EngineBehaviour,
                             public IManaged,
                             public INotificationListener,
                             public NotificationForwarder {
    VANTREL_TYPE(ManagedBehaviourBase, EngineBehaviour)
public:
    [[nodiscard]] BaseManager* GetOwningManager() const override { return link.Owner(); }
    [[nodiscard]] Initialiser* GetInitialiser() const override { return link.OwnerInitialiser(); }
    void OnInitialise(BaseManager& manager) override;
    /// Stops listening, destroys the component and forgets the manager.
    void OnShutdown() override;
    void Dispose() override { OnShutdown(); }
    [[nodiscard]] std::shared_ptr<IManaged> ManagedHandle() override {
        return std::shared_ptr<IManaged>(std::shared_ptr<IManaged>(), this);
    }
    /// A component destroyed while still owned leaves its manager's sets.
    void OnDestroyed() override;
    [[nodiscard]] std::string ToString() const override { return EngineBehaviour::ToString(); }

protected:
    [[nodiscard]] virtual bool AcceptsManager(BaseManager& manager) const { return manager.IsAlive(); }
    IListenAndNotify& NotificationBus() override { return link.Bus(ToString()); }

private:
    ManagedLink link;
};

template <typename TManager>
class ManagedBehaviour : public ManagedBehaviourBase {
public:
    [[nodiscard]] TManager* Manager() const { return static_cast<TManager*>(GetOwningManager()); }

protected:
    bool AcceptsManager(BaseManager& manager) const override { return dynamic_cast<TManager*>(&manager); }
};

/// A data asset owned by one manager.
class ManagedDataObjectBase : public EngineDataObject,
                              public IManaged,
                              public INotificationListener,
                              public NotificationForwarder {
    VANTREL_TYPE(ManagedDataObjectBase, EngineDataObject)
public:
    [[nodiscard]] BaseManager* GetOwningManager() const override { return link.Owner(); }
    [[nodiscard]] Initialiser* GetInitialiser() const override { return link.OwnerInitialiser(); }
    void OnInitialise(BaseManager& manager) override;
    /// Stops listening and forgets the manager.
    void OnShutdown() override;
    /// The shutdown, then the data object's disposal.
    void Dispose() override;
    [[nodiscard]] std::shared_ptr<IManaged> ManagedHandle() override {
        return std::shared_ptr<IManaged>(std::shared_ptr<IManaged>(), this);
    }
    /// An asset destroyed while still owned leaves its manager's sets.
    void OnDisabled() override;
    [[nodiscard]] std::string ToString() const override { return EngineDataObject::ToString(); }

protected:
    [[nodiscard]] virtual bool AcceptsManager(BaseManager& manager) const { return manager.IsAlive(); }
    IListenAndNotify& NotificationBus() override { return link.Bus(ToString()); }

private:
    ManagedLink link;
};

template <typename TManager>
class ManagedDataObject : public ManagedDataObjectBase {
public:
    [[nodiscard]] TManager* Manager() const { return static_cast<TManager*>(GetOwningManager()); }

protected:
    bool AcceptsManager(BaseManager& manager) const override { return dynamic_cast<TManager*>(&manager); }
};

} // namespace Torvane
