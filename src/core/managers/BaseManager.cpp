/*
 * Drives a manager through its lifecycle and disposes the objects it owns. The manager points back
 * at the Activation driving it, which bars a second one until the first completes or is destroyed.
 * Activation, deactivation, engine pause and quitting share one pause flag, so OnPause runs only
 * when that flag changes.
 */
#include "core/managers/BaseManager.h"

#include "core/managers/Initialiser.h"
#include "engine/base/Errors.h"
#include "engine/types/Register.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

VANTREL_REGISTER(Torvane::BaseManager)

namespace Torvane {

BaseManager::Activation::Activation(BaseManager& target) : manager(target) {
    // The check precedes the assignment, so a refused activation leaves the running one in place.
    if (target.activation)
        throw Engine::InvalidOperationError("Manager is already being activated");
    target.activation = this;
}

BaseManager::Activation::~Activation() {
    // After Complete the reference is null and this does nothing. The comparison keeps this object
    // from clearing a pointer that belongs to another activation.
    if (BaseManager* target = manager.Get(); target && target->activation == this)
        target->activation = nullptr;
}

BaseManager& BaseManager::Activation::Manager() const { return *manager; }

void BaseManager::Activation::InitialiseInitialiser(Initialiser& initialiser, bool initial) {
    // The initialiser is set first so that OnInitialise can already use it. A transferred manager
    // gets only the new initialiser, not a second OnInitialise.
    Manager().SetInitialiser(&initialiser);
    if (initial)
        Manager().OnInitialise();
}

void BaseManager::Activation::RegisterInitialiser() { Manager().OnRegister(); }

void BaseManager::Activation::ActivateInitialiser(bool firstActivation) {
    Manager().OnActivate(firstActivation);
}

void BaseManager::Activation::DeactivateInitialiser() { Manager().OnDeactivate(); }

void BaseManager::Activation::ShutdownInitialiser() {
    BaseManager& target = Manager();
    // OnShutdown runs while the initialiser is still set, so overrides can still call methods that
    // go through ValidateManager.
    target.OnShutdown();
    target.SetEnabled(false);
    target.SetInitialiser(nullptr);
}

void BaseManager::Activation::Complete() {
    if (BaseManager* target = manager.Get(); target && target->activation == this)
        target->activation = nullptr;
    // The lifecycle steps need this reference, so none may be called after Complete.
    manager = nullptr;
}

Initialiser* BaseManager::GetInitialiser() const { return initialiser.Get(); }

void BaseManager::SetInitialiser(Initialiser* value) { initialiser = value; }

void BaseManager::OnActivate(bool) {
    // Ends the pause that OnDeactivate began when a manager is transferred to a new scene.
    if (previousePauseState) {
        previousePauseState = false;
        OnPause(false);
    }
}

void BaseManager::OnDeactivate() {
    if (!previousePauseState) {
        previousePauseState = true;
        OnPause(true);
    }
    // Disposal follows OnPause(true), so a pause handler can still use the normal managed objects.
    // The persistent set stays until OnShutdown.
    DisposeAll(managedObjectMap);
}

void BaseManager::OnShutdown() {
    DisposeAll(persistentManagedObjectMap);
    GetAsynchronousExecutors().Dispose();
}

void BaseManager::DisposeAll(ManagedSet& set) {
    // An error ends the walk and leaves the set as it is.
    const std::vector<std::shared_ptr<IManaged>> items = set.Items();
    // The walk runs over a copy that shares ownership, so a Dispose that removes entries from the
    // set neither disturbs the loop nor frees an object still to be visited.
    for (const std::shared_ptr<IManaged>& each : items)
        each->Dispose();
    set.Clear();
}

void BaseManager::OnPaused(bool paused) {
    if (paused == previousePauseState)
        return;
    previousePauseState = paused;
    OnPause(paused);
}

void BaseManager::OnQuitting() {
    EngineBehaviour::OnQuitting();
    if (!previousePauseState) {
        previousePauseState = true;
        OnPause(true);
    }
}

double BaseManager::RealEpochSeconds() const {
    ValidateManager();
    return GetInitialiser()->RealEpochSeconds();
}

std::int32_t BaseManager::EpochSeconds() const {
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    // Truncation goes toward zero: 1.9 gives 1 and -1.9 gives -1. Clamping comes before the cast
    // because converting an out-of-range double to an integer is undefined; 3000000000.0 becomes
    // 2147483647.
    return static_cast<std::int32_t>(std::clamp(std::trunc(RealEpochSeconds()), low, high));
}

std::string BaseManager::AssetFilename() const {
    std::string name = Type().Name();
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

void BaseManager::ValidateManager() const {
    if (!GetInitialiser())
        throw Engine::InvalidOperationError(
            "Manager has been shut down and cannot be used at this point in time");
}

void BaseManager::RegisterManaged(IManaged* object) {
    if (!object)
        return;
    std::shared_ptr<IManaged> handle = object->ManagedHandle();
    // The object joins the set before its OnInitialise runs, so that hook already finds it among
    // the managed objects. If it was there before, added is false and a failure does not remove
    // it.
    const bool added = managedObjectMap.Add(handle);
    try {
        object->OnInitialise(*this);
    } catch (...) {
        if (added)
            managedObjectMap.Remove(*object); // an object another manager owns stays out of this one's sets
        throw;
    }
}

void BaseManager::PersistManagedObject(IManaged& object) {
    const bool wasNormal = managedObjectMap.Remove(object);
    // Add reports false when the object is already persistent. A first call thus sees normal true
    // and persistent false, a repeated call sees false and true, and both are accepted.
    const bool wasPersistent = !persistentManagedObjectMap.Add(object.ManagedHandle());
    if (!wasNormal && !wasPersistent)
        throw Engine::InvalidOperationError(
            "Managed object cannot be found. Ensure that it is created with CreateManaged*Object()?");
    if (wasNormal && wasPersistent)
        throw Engine::InvalidOperationError("Managed object was both persistent and non-persistent");
}

void BaseManager::ReleaseManagedObject(IManaged& object) {
    const std::shared_ptr<IManaged> keep = object.ManagedHandle(); // the sets may hold the only owner
    object.Dispose();
    const bool wasNormal = managedObjectMap.Remove(object);
    const bool wasPersistent = persistentManagedObjectMap.Remove(object);
    if (!wasNormal && !wasPersistent)
        throw Engine::InvalidOperationError("Object is not owned by this manager. Ensure " + Type().Name() +
                                            ".Create/RegisterManagedObject was called");
    if (wasNormal && wasPersistent)
        throw Engine::InvalidOperationError("Managed object was both persistent and non-persistent");
}

void BaseManager::ForEachManaged(const std::function<void(IManaged&)>& action) const {
    // Both sets are copied before the first action, so an action may add or release objects. Added
    // ones are not visited in this walk; released ones still are.
    const std::vector<std::shared_ptr<IManaged>> normal = managedObjectMap.Items();
    const std::vector<std::shared_ptr<IManaged>> persistent = persistentManagedObjectMap.Items();
    for (const auto& each : normal)
        action(*each);
    for (const auto& each : persistent)
        action(*each);
}

void BaseManager::ForgetManaged(const IManaged& object) {
    // The caller need not know which set holds the object, and an object in neither set is no
    // error.
    managedObjectMap.Remove(object);
    persistentManagedObjectMap.Remove(object);
}

} // namespace Torvane
