#pragma once

#include "core/execution/EngineBehaviour.h"
#include "core/managers/AssetPhase.h"
#include "core/managers/Managed.h"
#include "core/notifications/Notification.h"
#include "engine/app/Clock.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Torvane {

class Initialiser;

/// A long-lived service of a scene, owned by the scene's initialiser, which drives it through
/// initialise, register, activate, deactivate and shutdown. It also owns managed objects: its normal
/// set is disposed at deactivation, its persistent set at shutdown.
class BaseManager : public EngineBehaviour, public INotificationListener {
    VANTREL_TYPE(BaseManager, EngineBehaviour)
public:
    /// Drives one manager through one set-up of an initialiser; only one at a time per manager.
    class Activation {
    public:
        /// Fails with "Manager is already being activated" while another one drives the manager.
        explicit Activation(BaseManager& manager);
        ~Activation();
        Activation(const Activation&) = delete;
        Activation& operator=(const Activation&) = delete;

        /// Gives the manager its initialiser; a new manager also gets `OnInitialise`.
        void InitialiseInitialiser(Initialiser& initialiser, bool initial);
        void RegisterInitialiser();
        void ActivateInitialiser(bool firstActivation);
        void DeactivateInitialiser();
        /// `OnShutdown`, then the component is disabled and loses its initialiser.
        void ShutdownInitialiser();
        /// Lets the manager be driven by a new activation.
        void Complete();

    private:
        [[nodiscard]] BaseManager& Manager() const;
        Engine::Ref<BaseManager> manager;
    };

    /// Told of failures that a caller may recover from (downloads, for one); `recovery` retries.
    class IErrorHandler {
    public:
        virtual ~IErrorHandler() = default;
        virtual void OnError(BaseManager& manager, const std::string& message,
                             std::function<void()> recovery) = 0;
    };

    [[nodiscard]] Initialiser* GetInitialiser() const;
    void SetInitialiser(Initialiser* initialiser);
    [[nodiscard]] bool IsBeingActivated() const { return activation != nullptr; }

    // The lifecycle, driven by the initialiser. Overrides call the base version.
    virtual void OnInitialise() {}
    virtual void OnRegister() {}
    virtual void OnActivate(bool firstActivation);
    virtual void OnDeactivate();
    virtual void OnShutdown();
    virtual void OnLoadSceneAssets(IAssetHandle& parentHandle) { (void)parentHandle; }
    virtual void OnAssetSceneLoaded(IScene& scene, IAssetHandle& parentHandle) {
        (void)scene;
        (void)parentHandle;
    }
    /// `scene` is null when the scene's asset scene could not be loaded.
    virtual void OnAssetLoadingComplete(IScene* scene) { (void)scene; }
    /// Called once per change of the pause state; quitting counts as pausing.
    virtual void OnPause(bool paused) { (void)paused; }

    void OnPaused(bool paused) override;
    void OnQuitting() override;

    /// 1970-01-01 00:00:00 UTC.
    [[nodiscard]] static Engine::LocalDateTime Epoch() { return {}; }
    /// Seconds since the epoch, with fraction, by the initialiser's clock.
    [[nodiscard]] double RealEpochSeconds() const;
    /// Whole seconds since the epoch, the fraction dropped.
    [[nodiscard]] std::int32_t EpochSeconds() const;
    /// The class name in lower case.
    [[nodiscard]] std::string AssetFilename() const;
    /// Fails with "Manager has been shut down and cannot be used at this point in time" once the
    /// manager has no initialiser.
    void ValidateManager() const;

    /// Constructs a plain managed object, registers it and returns it.
    template <typename TObject, typename... Args>
    std::shared_ptr<TObject> CreateManagedObject(Args&&... args) {
        auto object = std::make_shared<TObject>(std::forward<Args>(args)...);
        RegisterManaged(object.get());
        return object;
    }
    /// Enters the object in the normal set and gives it this manager; a null object is ignored. A
    /// failed registration leaves the object out of the set.
    void RegisterManaged(IManaged* object);
    /// Moves the object to the persistent set, which is disposed only at shutdown.
    void PersistManagedObject(IManaged& object);
    /// Disposes the object and drops it from its set.
    void ReleaseManagedObject(IManaged& object);
    /// The normal set, then the persistent one.
    void ForEachManaged(const std::function<void(IManaged&)>& action) const;
    template <typename T>
    [[nodiscard]] std::vector<T*> GetManagedObjects() const {
        std::vector<T*> found;
        ForEachManaged([&](IManaged& each) {
            if (auto* match = dynamic_cast<T*>(&each))
                found.push_back(match);
        });
        return found;
    }
    [[nodiscard]] int ManagedCount() const {
        return static_cast<int>(managedObjectMap.Size() + persistentManagedObjectMap.Size());
    }
    /// Drops an engine object that went away on its own from the sets, without disposing it.
    void ForgetManaged(const IManaged& object);

    [[nodiscard]] std::string ToString() const override { return EngineBehaviour::ToString(); }

private:
    static void DisposeAll(ManagedSet& set);

    Activation* activation = nullptr;
    Engine::Ref<Initialiser> initialiser;
    ManagedSet managedObjectMap;
    ManagedSet persistentManagedObjectMap;
    bool previousePauseState = false;
};

} // namespace Torvane
