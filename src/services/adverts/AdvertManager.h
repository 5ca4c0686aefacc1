#pragma once

#include "core/execution/CallbackList.h"
#include "core/execution/ExecutionManager.h"
#include "core/execution/ExecutionQueue.h"
#include "core/logging/DebugManager.h"
#include "core/managers/Manager.h"
#include "core/util/VersionNumber.h"
#include "data/json/JsonContract.h"
#include "services/adverts/AdvertTypes.h"
#include "services/analytics/AnalyticsTypes.h"

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Torvane {
class SaveGameManager;
class Initialiser;
} // namespace Torvane

namespace Torvane::Utilities::Adverts {

/// The game's one doorway to adverts. It drives one advert platform, which its subclass creates:
/// activation (start the platform, wait for it, settle consent, become ready), queries, requests,
/// display and the banner. Every report of the platform, from whatever thread, reaches game code on
/// the main thread through the main-thread queue, in the order the platform made it. It also keeps
/// the hourly accounting of fully watched rewarded videos for a week, the advertising identifier and
/// the stored tracking status.
class AdvertManager : public Manager {
    VANTREL_TYPE(AdvertManager, Manager)
public:
    static constexpr const char* TrackingWindowListKey = "AdvertManager_TrackingWindowList";
    static constexpr const char* RewardedVideoCompleteKey = "AdvertManager_RewardedVideoComplete";
    static constexpr const char* TrackingStatusKey = "AdvertManager_TrackingStatus";
    static constexpr const char* DebugForceGdprKey = "AdvertManager_Debug_ForceGDPR";
    static constexpr const char* DebugForceNonGdprKey = "AdvertManager_Debug_ForceNonGDPR";
    static constexpr const char* DebugForceCcpaKey = "AdvertManager_Debug_ForceCCPA";
    static constexpr const char* DebugForceAttKey = "AdvertManager_Debug_ForceATT";
    static constexpr int HoursInDay = 24;
    static constexpr int HoursInWeek = 168;

    /// One hour of accounting.
    struct TrackingWindow {
        TrackingWindow() = default;
        explicit TrackingWindow(int hour) : epochHour(hour) {}
        int epochHour = 0; // whole hours since the Unix epoch
        int rewardedCount = 0;
        static void DescribeJson(JsonClass<TrackingWindow>& json);
    };

    // The main-thread handover of the platform's callbacks.
    class IDeactivableAction {
    public:
        virtual ~IDeactivableAction() = default;
        virtual void Deactivate() = 0;
    };
    /// A wrapper of one callback handed to the platform. It holds one pending call: `Invoke` (any
    /// thread) replaces it and queues the wrapper, `Execute` (main thread) runs it once.
    class ManagedSafeAction : public IDeactivableAction,
                              public IExecutable,
                              public std::enable_shared_from_this<ManagedSafeAction> {
    public:
        explicit ManagedSafeAction(AdvertManager& manager) : owner(manager) {}
        void Deactivate() override;
        void Execute() override;

    protected:
        virtual void Clear() = 0;
        /// Stores `call` as the pending call and queues this wrapper.
        void Post(std::function<void()> call);

        Engine::Ref<AdvertManager> owner;

    private:
        std::atomic<std::shared_ptr<std::function<void()>>> completionAction;
    };
    template <typename... Args>
    class SafeAction final : public ManagedSafeAction {
    public:
        SafeAction(AdvertManager& manager, std::function<void(Args...)> call)
            : ManagedSafeAction(manager), action(std::move(call)) {}
        void Invoke(Args... values) {
            Post([this, values...] {
                if (action)
                    action(values...);
            });
        }

    protected:
        void Clear() override { action = nullptr; }

    private:
        std::function<void(Args...)> action;
    };

    AdvertManager();
    ~AdvertManager() override;

    /// The platform version from which a tracking-permission prompt applies.
    [[nodiscard]] virtual VersionNumber TransparencyTrackingVersion() const = 0;

    // Lifecycle.
    void OnInitialise() override;
    /// Registers the debug switches with the debug manager of the initialiser now in charge.
    void OnActivate(bool firstActivation) override;
    void OnPause(bool paused) override;
    void OnDeactivate() override;
    void OnShutdown() override;
    void Update() override;

    /// Starts the advert layer; answers `Available`.
    bool Activate(std::function<void()> onComplete, std::function<void()> onFailed);
    void RegisterActivatedAction(std::function<void()> action);
    void RegisterFailedAction(std::function<void()> action);
    void RegisterReadyAction(std::function<void()> action);

    void RequestConsent();
    void UpdateConsent(bool ageConfirmed, bool consentGiven);
    void UpdateCcpa(bool doNotSell);
    [[nodiscard]] bool GdprApplicable() const;
    [[nodiscard]] bool CcpaApplicable() const;

    [[nodiscard]] bool CanRequestAdvert(AdType type);
    bool RequestAdvert(AdType type, std::function<void()> onComplete = {},
                       std::function<void(const std::string&)> onFailed = {});
    [[nodiscard]] bool RequestingAdvert(AdType adType) const;
    [[nodiscard]] bool HasAdvert(AdType adType);
    bool AdvertCapped(AdType adType, const std::string& placement, std::function<void()> onUncapped = {});
    [[nodiscard]] bool DisplayingAdvert(AdType type) const;
    [[nodiscard]] bool DisplayingConflictingAdvert(AdType adType) const;
    bool DisplayAdvert(AdType adType, std::function<void()> completeAction,
                       std::function<void()> cancelledAction,
                       std::function<void(const std::string&)> failedAction,
                       std::function<void(const std::string&, double)> rewardGiven,
                       const std::string& placement);
    void HideBannerAdvert(bool hide);
    void SetBannerPosition(BannerPosition bannerPosition);

    [[nodiscard]] bool Available() const { return available; }
    [[nodiscard]] bool Failed() const { return failed; }
    [[nodiscard]] bool Activated() const { return activated; }
    [[nodiscard]] bool Ready() const { return ready; }
    [[nodiscard]] int RequestCount() const { return requestCount; }
    [[nodiscard]] bool BannerAdvertHidden() const { return bannerAdvertHidden; }
    [[nodiscard]] float BannerHeight() const { return bannerHeight; }

    Engine::Event<AdType, bool> AdvertHasBecomeAvailable;
    Engine::Event<bool> BannerAdvertHasToggled;
    Engine::Event<AdType> AdvertHasCompleted;
    Engine::Event<bool> AdvertVisiblityHasChanged;
    Engine::Event<float> BannerHeightHasChanged;
    Engine::Event<Analytics::Tracking> TrackingStatusHasChanged;

    // Accounting of fully watched rewarded videos.
    [[nodiscard]] int EpochHour() const;
    /// Days ago (0 covers the current hour and the 23 before it) to videos watched.
    [[nodiscard]] std::map<int, int> DailyVideoRewardCount();
    /// Videos watched from the hour of `startTime` to the hour of `endTime`, both included.
    [[nodiscard]] int GetVideoRewardCount(double startTime, double endTime);
    /// Counts a simulated rewarded video.
    void TrackDebugAdvert(AdType type);
    [[nodiscard]] double TimeSinceVideoRewardComplete();

    [[nodiscard]] Analytics::Tracking TrackingStatus() const;
    void SetTrackingStatus(Analytics::Tracking value);

    // The advertising identifier.
    [[nodiscard]] bool IdentifierReady() const { return identifierReady; }
    [[nodiscard]] std::size_t IdentifierReadyActionCount() const { return IdentifierReadyAction.Size(); }
    [[nodiscard]] bool IdentifierSupported() const { return identifierSupported; }
    [[nodiscard]] bool TrackingEnabled() const { return trackingEnabled; }
    [[nodiscard]] const std::string& Identifier() const { return identifier; }
    /// Called at each answer of the identifier service, also at once when one has arrived.
    CallbackList<>::Id RegisterIdentifierReadyAction(std::function<void()> action);
    void UnregisterIdentifierReadyAction(CallbackList<>::Id action);

    // Tracking permission: never asked for on this platform.
    [[nodiscard]] bool UsingTransparencyTracking() const { return false; }
    [[nodiscard]] bool RequestTrackingOnLaunch() const { return false; }
    bool RequestTracking(const std::function<void()>& onComplete) {
        (void)onComplete;
        return false;
    }

protected:
    /// Creates, configures and starts the platform with `onActivated` as its initialisation
    /// callback; false when nothing was started.
    virtual bool Activate(std::function<void(bool)> onActivated,
                          std::unique_ptr<IAdvertPlatform>& advertPlatform) = 0;
    /// Detaches the subclass's own subscriptions from the platform.
    virtual void Deactivate(IAdvertPlatform& advertPlatform) = 0;
    /// Whether adverts of the type are blocked (neither requested nor shown).
    [[nodiscard]] virtual bool AdvertBlocked(AdType adType) {
        (void)adType;
        return false;
    }

    void ShowDebugger();
    void SafeInvoke(std::function<void()> action);
    template <typename T>
    void SafeInvoke(T value, std::function<void(T)> action);
    template <typename T1, typename T2>
    void SafeInvoke(T1 firstValue, T2 secondValue, std::function<void(T1, T2)> action);

    /// The owning initialiser's main-thread queue; throws when the manager has none.
    [[nodiscard]] ExecutionManager& GetExecutionManager() const;
    /// The initialiser's save store: the first acquired manager that is one.
    [[nodiscard]] virtual SaveGameManager& GetSaveGameManager() const;
    [[nodiscard]] IAdvertPlatform* Platform() const { return platform.get(); }

    // Debug options that force a privacy regime; each stores its flag, saves and quits.
    [[nodiscard]] bool DebugForceGdpr() const;
    void SetDebugForceGdpr(bool value);
    [[nodiscard]] bool DebugForceNonGdpr() const;
    void SetDebugForceNonGdpr(bool value);
    [[nodiscard]] bool DebugForceCcpa() const;
    void SetDebugForceCcpa(bool value);
    [[nodiscard]] bool DebugForceAtt() const;
    void SetDebugForceAtt(bool value);
    void SetDebugRequestTracking(bool value) { (void)value; }

private:
    template <typename... Args>
    std::shared_ptr<SafeAction<Args...>>
    MakeSafeAction(std::type_identity_t<std::function<void(Args...)>> action);
    void OnPlatformInitialised(bool success);
    void SetReady();
    void OnAvailability(AdType type, bool isAvailable);
    void OnBannerHeight(float height);
    void OnRewardedVideoWatched();
    void SetDebugRegime(const char* key, bool value);

    std::vector<TrackingWindow>& TrackingWindowList();
    void StoreTrackingWindowList();
    TrackingWindow& CurrentTrackingWindow();
    [[nodiscard]] double VideoRewardCompleteTime();
    void SetVideoRewardCompleteTime(double value);
    [[nodiscard]] static int GetEpochHour(double epochSeconds);

    void Refresh();
    bool RefreshTracking();
    void SetIdentifier(const std::string& id, bool tracking);

    CallbackList<> ActivatedAction;
    CallbackList<> FailedAction;
    CallbackList<> ReadyAction;
    CallbackList<> IdentifierReadyAction;

protected:
    DebugOptionSet debugOptions;

private:
    std::unique_ptr<IAdvertPlatform> platform;
    std::set<AdType> advertHasBecomeAvailableSet;
    bool alreadyActivated = false;
    std::function<void()> firstOnComplete; // the first caller's callbacks
    std::function<void()> firstOnFailed;
    CallbackList<bool> onActivateComplete;
    std::unordered_map<const ManagedSafeAction*, std::weak_ptr<ManagedSafeAction>> deactivatableActionSet;
    std::set<AdType> displayingAdvertSet;

    bool available = false;
    bool failed = false;
    bool activated = false;
    bool ready = false;
    int requestCount = 0;
    bool bannerAdvertHidden = false;
    float bannerHeight = 50;

    std::optional<std::vector<TrackingWindow>> cachedTrackingWindowList;

    bool identifierReady = false;
    bool identifierSupported = false;
    bool trackingEnabled = false;
    std::string identifier;
    Engine::Lifetime lifetime;
};

template <typename T>
void AdvertManager::SafeInvoke(T value, std::function<void(T)> action) {
    if (!action)
        return;
    Engine::Ref<AdvertManager> self(*this);
    GetExecutionManager().EnqueueExecution([self, value, action] {
        if (self)
            action(value);
    });
}

template <typename T1, typename T2>
void AdvertManager::SafeInvoke(T1 firstValue, T2 secondValue, std::function<void(T1, T2)> action) {
    if (!action)
        return;
    Engine::Ref<AdvertManager> self(*this);
    GetExecutionManager().EnqueueExecution([self, firstValue, secondValue, action] {
        if (self)
            action(firstValue, secondValue);
    });
}

template <typename... Args>
std::shared_ptr<AdvertManager::SafeAction<Args...>>
AdvertManager::MakeSafeAction(std::type_identity_t<std::function<void(Args...)>> action) {
    auto wrapper = std::make_shared<SafeAction<Args...>>(*this, std::move(action));
    deactivatableActionSet[wrapper.get()] = wrapper;
    return wrapper;
}

} // namespace Torvane::Utilities::Adverts
