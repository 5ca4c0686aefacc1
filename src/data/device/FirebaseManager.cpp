/*
 * Runs one dependency check for the service SDK and passes its outcome to the managers that wait
 * for it. The first activation starts the check; the SDK's callback puts the outcome on the
 * execution queue, and the queued action records it and calls the waiting listeners. The
 * crash-report manager acquires the first manager at registration and waits through it at each
 * activation.
 */
#include "data/device/FirebaseManager.h"

#include "core/execution/ExecutionManager.h"
#include "core/managers/Initialiser.h"
#include "data/device/ServiceSdk.h"
#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/types/Register.h"
#include "platform/device/DataFolders.h"

namespace Torvane {

namespace {

// Prefers a service that is already installed; otherwise makes the local one and installs it under
// the interface type, so that later calls find the same object. The arguments are used only when
// the local one is made.
template <typename Service, typename Local, typename... Args>
Service& ServiceOf(Args&&... args) {
    Engine::Services& services = Engine::Application::Current().GetServices();
    if (Service* installed = services.Find<Service>())
        return *installed;
    auto made = std::make_shared<Local>(std::forward<Args>(args)...);
    services.Set<Service>(made);
    return *made;
}

IServiceSdk& Sdk() { return ServiceOf<IServiceSdk, LocalServiceSdk>(); }

ICrashReporter& CrashReporter() {
    // Without registered data folders the local reporter's file goes to the system's temporary
    // directory.
    const auto* folders = Engine::Application::Current().GetServices().Find<Platform::DataFolders>();
    const std::filesystem::path folder = folders ? folders->state : std::filesystem::temp_directory_path();
    return ServiceOf<ICrashReporter, LocalCrashReporter>(folder / LocalCrashReporter::FileName);
}

} // namespace

void FirebaseManager::OnRegister() {
    Manager::OnRegister();
    executionManager = &GetInitialiser()->AcquireManager<ExecutionManager>();
}

void FirebaseManager::OnActivate(bool firstActivation) {
    Manager::OnActivate(firstActivation);
    if (!firstActivation || checkStarted)
        return;
    checkStarted = true;
    const std::shared_ptr<ExecutionQueue> queue = executionManager->SharedQueue();
    const Engine::Ref<FirebaseManager> self(this);
    // Runs on the SDK's thread, which may answer after a restart has destroyed both managers: it
    // only hands the outcome to the main thread through the queue, which it keeps alive.
    Sdk().CheckAndFixDependencies([queue, self](IServiceSdk::DependencyStatus status) {
        // An early way out only: the queue can still shut down between this test and the enqueue,
        // which is why the catch below is needed as well.
        if (queue->IsShutdown())
            return;
        try {
            // The reference is tested when the action runs, not when it is queued, because the
            // manager can be destroyed in between.
            queue->Enqueue(std::make_shared<ExecutionManager::ExecutableAction>([self, status] {
                if (self)
                    self->ActivationComplete(status == IServiceSdk::DependencyStatus::Available);
            }));
        } catch (const Engine::InvalidOperationError&) {
            // Shut down in the meantime: nobody is left to tell.
        }
    });
}

void FirebaseManager::ActivationComplete(bool success) {
    // Set before the listeners run, so that a callback which registers another one gets its answer
    // at once instead of joining the list that is cleared below.
    available = success;
    if (!HasActivated.Empty())
        HasActivated.Invoke(success);
    HasActivated.Clear();
}

void FirebaseManager::RegisterActivation(std::function<void(bool)> callback) {
    if (available)
        callback(*available);
    else
        HasActivated.Subscribe(std::move(callback));
}

void FirebaseCrashlyticsManager::OnRegister() {
    Manager::OnRegister();
    firebaseManager = &GetInitialiser()->AcquireManager<FirebaseManager>();
    // Switched off at registration, ahead of this manager's activation, and left so until Enable
    // is called with true.
    CrashReporter().SetCrashCollectionEnabled(false);
}

void FirebaseCrashlyticsManager::OnActivate(bool firstActivation) {
    Manager::OnActivate(firstActivation);
    // The lambda captures nothing, so it stays valid even if this manager is gone when the outcome
    // arrives.
    firebaseManager->RegisterActivation([](bool available) {
        if (available)
            CrashReporter().Log("FirebaseCrashlyticsManager: Activated");
    });
}

void FirebaseCrashlyticsManager::Enable(bool enabled) { CrashReporter().SetCrashCollectionEnabled(enabled); }

} // namespace Torvane

VANTREL_REGISTER(Torvane::FirebaseManager)
VANTREL_REGISTER(Torvane::FirebaseCrashlyticsManager)
