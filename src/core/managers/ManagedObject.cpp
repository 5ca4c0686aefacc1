#include "core/managers/ManagedObject.h"

#include "core/managers/BaseManager.h"
#include "core/managers/Initialiser.h"
#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::ManagedBehaviourBase)
VANTREL_REGISTER(Torvane::ManagedDataObjectBase)

namespace Torvane {

BaseManager* ManagedLink::Owner() const { return manager.Get(); }

Initialiser* ManagedLink::OwnerInitialiser() const {
    BaseManager* owner = manager.Get();
    return owner ? owner->GetInitialiser() : nullptr;
}

void ManagedLink::Attach(BaseManager& target, bool acceptsManager, const std::string& objectText) {
    if (manager)
        throw Engine::InvalidOperationError("Object has already been registered with a manager");
    if (!acceptsManager)
        throw Engine::ArgumentError(objectText + " cannot be owned by " + target.ToString());
    manager = target;
    registeredWith = target;
}

void ManagedLink::Forget(const IManaged& object) {
    if (BaseManager* owner = registeredWith.Get())
        owner->ForgetManaged(object);
}

IListenAndNotify& ManagedLink::Bus(const std::string& objectText) const {
    BaseManager* owner = manager.Get();
    if (!owner)
        throw Engine::InvalidOperationError(objectText + " has no manager, so it has no notifications");
    owner->ValidateManager();
    return owner->GetInitialiser()->GetNotificationBus();
}

void ManagedLink::StopListening(INotificationListener& listener) const {
    BaseManager* owner = manager.Get();
    Initialiser* initialiser = owner ? owner->GetInitialiser() : nullptr;
    if (initialiser && initialiser->HasNotificationBus())
        initialiser->GetNotificationBus().StopListener(&listener);
}

ManagedObjectBase::~ManagedObjectBase() {
    if (wrapper && Engine::Application::Exists())
        wrapper->Dispose();
}

void ManagedObjectBase::OnInitialise(BaseManager& manager) {
    link.Attach(manager, AcceptsManager(manager), ToString());
    wrapper = std::make_unique<ObjectWrapper>(*this);
}

void ManagedObjectBase::OnShutdown() {
    if (!link.Owner())
        return;
    if (wrapper)
        wrapper->Dispose();
    wrapper.reset();
    link.StopListening(*this);
    link.Detach();
}

ObjectWrapper& ManagedObjectBase::Wrapper() const {
    if (!wrapper)
        throw Engine::InvalidOperationError(ToString() + " is not registered with a manager");
    return *wrapper;
}

AsyncExecutorCollection& ManagedObjectBase::GetAsynchronousExecutors() {
    return Wrapper().GetAsynchronousExecutors();
}

void ManagedObjectBase::Reset() {
    if (wrapper)
        wrapper->Reset();
}

bool ManagedObjectBase::IsRegisteredForUpdate(UpdateType type) const {
    return wrapper && wrapper->IsRegisteredForUpdate(type);
}

void ManagedObjectBase::RegisterForUpdate(UpdateType type) { Wrapper().RegisterForUpdate(type); }

void ManagedObjectBase::UnregisterForUpdate(UpdateType type) { Wrapper().UnregisterForUpdate(type); }

void ManagedBehaviourBase::OnInitialise(BaseManager& manager) {
    link.Attach(manager, AcceptsManager(manager), ToString());
}

void ManagedBehaviourBase::OnShutdown() {
    if (!link.Owner())
        return;
    link.StopListening(*this);
    if (IsAlive())
        App().Destroy(*this);
    link.Detach();
}

void ManagedBehaviourBase::OnDestroyed() {
    if (link.Owner()) {
        link.StopListening(*this);
        link.Detach();
    }
    link.Forget(*this);
    EngineBehaviour::OnDestroyed();
}

void ManagedDataObjectBase::OnInitialise(BaseManager& manager) {
    link.Attach(manager, AcceptsManager(manager), ToString());
}

void ManagedDataObjectBase::OnShutdown() {
    if (!link.Owner())
        return;
    link.StopListening(*this);
    link.Detach();
}

void ManagedDataObjectBase::Dispose() {
    OnShutdown();
    EngineDataObject::Dispose();
}

void ManagedDataObjectBase::OnDisabled() {
    if (link.Owner()) {
        link.StopListening(*this);
        link.Detach();
    }
    link.Forget(*this);
    EngineDataObject::OnDisabled();
}

} // namespace Torvane
