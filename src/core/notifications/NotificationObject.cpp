#include "core/notifications/NotificationObject.h"

#include "core/execution/UpdateExecutor.h"
#include "core/managers/Initialiser.h"
#include "core/notifications/NotificationManager.h"
#include "engine/types/Register.h"

#include <algorithm>

VANTREL_REGISTER(Torvane::BaseNotificationObject)
VANTREL_REGISTER(Torvane::BaseNotificationController)
VANTREL_REGISTER(Torvane::ControllerGroup)

namespace Torvane {

void BaseNotificationObject::Setup(IInitialiser& value) {
    initialiser = &value;
    notificationManager = value.GetManager<NotificationManager>();
}

IListenAndNotify& BaseNotificationObject::NotificationBus() {
    NotificationManager* bus = notificationManager.Get();
    if (!bus)
        throw Engine::InvalidOperationError(ToString() + " has not been set up with a notification manager");
    return *bus;
}

void BaseNotificationObject::StopListeningIfSetUp() {
    if (NotificationManager* bus = notificationManager.Get())
        bus->StopListener(this);
}

void BaseNotificationObject::Reset() {
    EngineDataObject::Reset();
    StopListeningIfSetUp();
}

void BaseNotificationObject::Dispose() {
    StopListeningIfSetUp();
    EngineDataObject::Dispose();
}

ControllerInitialisationWrapper::ControllerInitialisationWrapper(IController& owner,
                                                                 AsyncExecutorCollection& executors,
                                                                 std::function<void(IController&)> callback)
    : controller(&owner), asyncExecutors(&executors), onInitialised(std::move(callback)) {}

void ControllerInitialisationWrapper::SetInitialised(bool value) {
    if (!value) {
        state = State::Uninitialised;
        CancelPending();
        return;
    }
    if (state != State::Uninitialised || !asyncExecutors)
        return;
    state = State::Initialising;
    completionHandle =
        asyncExecutors->DeferExecution([this] { HandleInitialisationComplete(); }, UpdateType::Update);
}

void ControllerInitialisationWrapper::HandleInitialisationComplete() {
    state = State::Initialised;
    completionHandle.reset();
    if (onInitialised && controller)
        onInitialised(*controller);
}

void ControllerInitialisationWrapper::CancelPending() {
    if (completionHandle && completionHandle->IsExecuting())
        completionHandle->Cancel();
    completionHandle.reset();
}

void ControllerInitialisationWrapper::Reset() {
    CancelPending();
    state = State::Uninitialised;
}

void ControllerInitialisationWrapper::Dispose() {
    Reset();
    onInitialised = nullptr;
    controller = nullptr;
    asyncExecutors = nullptr;
}

void BaseNotificationController::Setup(IInitialiser& initialiser) {
    BaseNotificationObject::Setup(initialiser);
    MakeInitialisationWrapper();
}

void BaseNotificationController::MakeInitialisationWrapper() {
    initialisationWrapper = std::make_unique<ControllerInitialisationWrapper>(
        *this, GetAsynchronousExecutors(), [this](IController& controller) { OnInitialised(controller); });
}

void BaseNotificationController::SetInitialised(bool value) {
    if (initialisationWrapper)
        initialisationWrapper->SetInitialised(value);
}

void BaseNotificationController::OnInitialised(IController& controller) {
    OnInitialisationComplete();
    onInitialisationComplete.Invoke(controller);
}

void BaseNotificationController::Reset() {
    BaseNotificationObject::Reset();
    if (initialisationWrapper)
        initialisationWrapper->Reset();
}

void BaseNotificationController::Dispose() {
    initialisationWrapper.reset();
    onInitialisationComplete.Clear();
    BaseNotificationObject::Dispose();
}

ControllerGroup& ControllerGroup::Create(std::function<void()> onAllInitialised) {
    auto& group = Engine::DataAsset::Create<ControllerGroup>();
    if (onAllInitialised)
        group.onAllControllersInitialised.Subscribe(std::move(onAllInitialised));
    return group;
}

void ControllerGroup::RegisterController(IController& controller) {
    if (allControllersInitialised)
        throw Engine::InvalidOperationError(
            "Cannot add any controllers to a group once it's fully initialised.");
    const std::type_index type = typeid(controller);
    if (std::any_of(controllersByType.begin(), controllersByType.end(),
                    [&](const Entry& e) { return e.type == type; }))
        throw Engine::DuplicateKeyError("The group already holds a controller of class " +
                                        ShortTypeName(type));
    const Engine::SubscriptionId subscription = controller.onInitialisationComplete.Subscribe(
        Token(), [this](IController& done) { OnControllerInitialised(done); });
    controllersByType.push_back({type, &controller, subscription});
    initialisingControllers.push_back(&controller);
}

void ControllerGroup::UnregisterController(IController& controller) {
    if (!allControllersInitialised)
        throw Engine::InvalidOperationError("Cannot unregister controllers during initialisation.");
    std::erase_if(controllersByType, [&](const Entry& entry) {
        if (entry.controller != &controller)
            return false;
        controller.onInitialisationComplete.Unsubscribe(entry.subscription);
        return true;
    });
    std::erase(initialisingControllers, &controller);
}

void ControllerGroup::OnControllerInitialised(IController& controller) {
    std::erase(initialisingControllers, &controller);
    if (initialisingControllers.empty())
        GetAsynchronousExecutors().DeferExecution([this] { Complete(); }, UpdateType::Update);
}

void ControllerGroup::Complete() {
    allControllersInitialised = true;
    onAllControllersInitialised.Invoke();
}

void ControllerGroup::Reset() {
    EngineDataObject::Reset();
    allControllersInitialised = false;
    initialisingControllers.clear();
    for (const Entry& entry : controllersByType) {
        entry.controller->Reset();
        initialisingControllers.push_back(entry.controller);
    }
}

void ControllerGroup::Dispose() {
    const std::vector<Entry> entries = controllersByType;
    for (const Entry& entry : entries)
        entry.controller->Dispose();
    allControllersInitialised = false;
    controllersByType.clear();
    initialisingControllers.clear();
    EngineDataObject::Dispose();
}

} // namespace Torvane
