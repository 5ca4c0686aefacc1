#pragma once

#include "core/collections/ReferenceCount.h"
#include "core/execution/EngineDataObject.h"
#include "core/notifications/Notification.h"
#include "engine/base/Event.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace Torvane {

class IInitialiser;
class NotificationManager;
class UpdateExecutor;

/// A run-time data object that is no manager's but uses the notification bus: it is set up with an
/// initialiser and listens and triggers on that initialiser's bus directly.
class BaseNotificationObject : public EngineDataObject,
                               public INotificationListener,
                               public NotificationForwarder {
    VANTREL_TYPE(BaseNotificationObject, EngineDataObject)
public:
    /// A new object of class T, set up with `initialiser`.
    template <typename T>
    static T& Create(IInitialiser& initialiser) {
        T& object = Engine::DataAsset::Create<T>();
        object.Setup(initialiser);
        return object;
    }

    /// Records the initialiser and takes its notification bus.
    virtual void Setup(IInitialiser& initialiser);
    [[nodiscard]] IInitialiser* GetInitialiser() const { return initialiser; }
    /// Cancels everything it started, then stops listening.
    void Reset() override;
    /// Stops listening, then the data object's disposal.
    void Dispose() override;
    [[nodiscard]] std::string ToString() const override { return EngineDataObject::ToString(); }

protected:
    IListenAndNotify& NotificationBus() override;

private:
    void StopListeningIfSetUp();

    IInitialiser* initialiser = nullptr;
    Engine::Ref<NotificationManager> notificationManager;
};

/// A notification object or controller (`TBase`) that acts for another object, its proxy.
template <typename TBase, typename TProxy>
class ProxiedNotificationObject : public TBase {
public:
    template <typename T>
    static T& Create(IInitialiser& initialiser, TProxy& proxy) {
        T& object = Engine::DataAsset::Create<T>();
        object.Setup(initialiser, proxy);
        return object;
    }
    template <typename T>
    static T& Create(IInitialiser&) {
        throw Engine::InvalidOperationError("Call Create(initialiser, proxy) instead.");
    }
    void Setup(IInitialiser&) override {
        throw Engine::InvalidOperationError("Incorrect version of Setup() called.");
    }
    virtual void Setup(IInitialiser& initialiser, TProxy& value) {
        TBase::Setup(initialiser);
        proxy = &value;
    }
    [[nodiscard]] TProxy* Proxy() const { return proxy; }
    void Dispose() override {
        proxy = nullptr;
        TBase::Dispose();
    }

private:
    TProxy* proxy = nullptr;
};

/// A notification object that acts for another object, its proxy.
template <typename TProxy>
using BaseNotificationObjectOf = ProxiedNotificationObject<BaseNotificationObject, TProxy>;

/// Something that reports, once, that its initialisation is complete.
class IController {
public:
    virtual ~IController() = default;
    [[nodiscard]] virtual bool IsInitialised() const = 0;
    virtual void Reset() = 0;
    virtual void Dispose() = 0;
    /// Raised one `Update` pass after the controller declared itself initialised.
    Engine::Event<IController&> onInitialisationComplete;
};

/// The initialisation state of one controller: declaring it initialised reports completion one
/// `Update` pass later, unless it is declared uninitialised again first.
class ControllerInitialisationWrapper {
public:
    enum class State : std::int32_t { Uninitialised = 0, Initialising = 1, Initialised = 2 };

    ControllerInitialisationWrapper(IController& controller, AsyncExecutorCollection& executors,
                                    std::function<void(IController&)> onInitialised);
    ~ControllerInitialisationWrapper() { Dispose(); }
    ControllerInitialisationWrapper(const ControllerInitialisationWrapper&) = delete;
    ControllerInitialisationWrapper& operator=(const ControllerInitialisationWrapper&) = delete;

    [[nodiscard]] bool IsInitialised() const { return state == State::Initialised; }
    void SetInitialised(bool value);
    [[nodiscard]] State GetState() const { return state; }
    void Reset();
    void Dispose();

private:
    void HandleInitialisationComplete();
    void CancelPending();

    IController* controller;
    AsyncExecutorCollection* asyncExecutors;
    std::shared_ptr<UpdateExecutor> completionHandle;
    State state = State::Uninitialised;
    std::function<void(IController&)> onInitialised;
};

/// A notification object with an initialisation state. A subclass sets `SetInitialised(true)` when
/// its work is done and is told in `OnInitialisationComplete` one pass later.
class BaseNotificationController : public BaseNotificationObject, public IController {
    VANTREL_TYPE(BaseNotificationController, BaseNotificationObject)
public:
    void Setup(IInitialiser& initialiser) override;
    [[nodiscard]] bool IsInitialised() const override {
        return initialisationWrapper && initialisationWrapper->IsInitialised();
    }
    void Reset() override;
    void Dispose() override;

protected:
    void SetInitialised(bool value);
    virtual void OnInitialisationComplete() = 0;
    void MakeInitialisationWrapper();

private:
    void OnInitialised(IController& controller);

    std::unique_ptr<ControllerInitialisationWrapper> initialisationWrapper;
};

/// A notification controller that acts for a proxy.
template <typename TProxy>
using BaseNotificationControllerOf = ProxiedNotificationObject<BaseNotificationController, TProxy>;

/// Collects controllers and reports once every one of them has completed.
class ControllerGroup final : public EngineDataObject {
    VANTREL_TYPE(ControllerGroup, EngineDataObject)
public:
    static ControllerGroup& Create(std::function<void()> onAllInitialised = {});

    /// Fails once the group is fully initialised, or for a second controller of one class.
    void RegisterController(IController& controller);
    /// Allowed only once the group is fully initialised.
    void UnregisterController(IController& controller);
    /// Calls `action` with each controller as a T; a controller of another class fails.
    template <typename T>
    void ForeachController(const std::function<void(T&)>& action) {
        for (const Entry& entry : controllersByType) {
            auto* typed = dynamic_cast<T*>(entry.controller);
            if (!typed)
                throw Engine::ArgumentError("A controller of this group is not of the class asked for");
            action(*typed);
        }
    }
    [[nodiscard]] bool AllControllersInitialised() const { return allControllersInitialised; }
    /// Cancels a pending completion and makes every controller pending again.
    void Reset() override;
    void Dispose() override;

    Engine::Event<> onAllControllersInitialised;

private:
    struct Entry {
        std::type_index type;
        IController* controller;
        Engine::SubscriptionId subscription;
    };

    void OnControllerInitialised(IController& controller);
    void Complete();

    std::vector<Entry> controllersByType;
    std::vector<IController*> initialisingControllers;
    bool allControllersInitialised = false;
};

/// Data with a count of its holders.
template <typename T>
class ReferenceCounted final : public IReferenceCount {
public:
    explicit ReferenceCounted(T value) : data(std::move(value)) {}
    [[nodiscard]] int ReferenceCount() const override { return referenceCount; }
    void Acquire() override { ++referenceCount; }
    /// Fails at 0 and leaves the count there.
    void Release() override {
        if (referenceCount == 0)
            throw Engine::InvalidOperationError("Reference count is already 0, cannot release any more.");
        --referenceCount;
    }
    T data;

private:
    std::int32_t referenceCount = 0;
};

} // namespace Torvane
