#pragma once

#include "core/logging/DebugManager.h"
#include "core/scenes/SceneInitialiser.h"
#include "engine/base/Event.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "template/analytics/ITemplateAnalyticsHost.h"
#include "template/save/TemplateSaveGameManager.h"
#include "template/wallet/TemplatePiggyBankManager.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Torvane {
class CacheManager;
class DataStorage;
class FirebaseCrashlyticsManager;
class KeyboardManager;
class ScreenCaptureManager;
} // namespace Torvane
namespace Torvane::Utilities::Adverts {
class AdvertManager;
}
namespace Torvane::Social {
class SocialManager;
}
namespace Torvane::Ui {
class UiRenderTextureManager;
class UiSoundManager;
} // namespace Torvane::Ui
namespace Engine {
class SceneObject;
}

namespace Template {

class BaseTemplateExperimentManager;
class BaseTemplateGameManager;
class LogoSplash;
class PurchaseManager;
class RuntimeConfiguration;
class TemplateAnalyticsManager;
class TemplateDataManager;
class TemplateUiManager;

/// The first component of the game's first scene that drives anything. Its start routine loads the
/// runtime configuration, shows the logo splash, settles whether this is the installation's first
/// session, starts the analytics service once per process (on a first session waiting up to
/// `RemoteConfigurationWait` seconds of real time for the remote configuration) and then sets up the
/// managers: during its initialise step it acquires the template's managers in a fixed order. It
/// keeps the facts of the run that later parts ask for: first session and first launch, the player
/// id and segment, the deep links that opened the game, the version text, the restart and the boot
/// error.
///
/// Abstract: a game derives from it and names its game manager and experiment manager.
class BaseTemplateInitialiser : public Torvane::Hierarchy::SceneInitialiser,
                                public ITemplateAnalyticsHost,
                                public ISaveGameHost,
                                public ITemplateMetaData {
    VANTREL_TYPE(BaseTemplateInitialiser, Torvane::Hierarchy::SceneInitialiser)
public:
    using DeepLinkAction = ITemplateAnalyticsHost::DeepLinkAction;
    using DeepLinkActionId = ITemplateAnalyticsHost::DeepLinkActionId;

    static constexpr const char* LaunchedKey = "BaseTemplateInitialiser_Launched";
    static constexpr const char* FirstSessionVersionKey = "BaseTemplateInitialiser_FirstSessionVersion";
    static constexpr const char* FirstLaunchTimeKey = "BaseTemplateInitialiser_FirstLaunchTime";
    static constexpr const char* PlayerIdKey = "BaseTemplateInitialiser_PlayerID";
    static constexpr const char* DebugOffsetDaysKey = "BaseTemplateInitialiser_DebugOffsetDays";
    static constexpr const char* RestartSceneName = "Restart";
    static constexpr const char* TrackingRequestPrefab = "Tracking/prefab_trackingrequest";
    static constexpr double RemoteConfigurationWait = 4.0; // seconds of unscaled time
    static constexpr double SecondsPerDay = 86400;

    // Managers, set once during the initialise step.
    [[nodiscard]] TemplateSaveGameManager* GetTemplateSaveGameManager() const;
    [[nodiscard]] Torvane::CacheManager* GetCacheManager() const;
    [[nodiscard]] TemplateDataManager* DataManager() const;
    [[nodiscard]] TemplateUiManager* UiManager() const;
    [[nodiscard]] TemplateAnalyticsManager* AnalyticsManager() const;
    [[nodiscard]] Torvane::Social::SocialManager* GetSocialManager() const;
    [[nodiscard]] Torvane::ScreenCaptureManager* GetScreenCaptureManager() const;
    [[nodiscard]] Torvane::KeyboardManager* GetKeyboardManager() const;
    [[nodiscard]] Torvane::Ui::UiRenderTextureManager* RenderTextureManager() const;
    [[nodiscard]] Torvane::Utilities::Adverts::AdvertManager* AdvertManager() const;
    /// Null unless the template's rows hold piggy-bank rows.
    [[nodiscard]] TemplatePiggyBankManager* PiggyBankManager() const;
    [[nodiscard]] Template::PurchaseManager* PurchaseManager() const;
    [[nodiscard]] Torvane::FirebaseCrashlyticsManager* FirebaseCrashlyticsManager() const;

    /// The game's manager.
    [[nodiscard]] virtual BaseTemplateGameManager& BaseGameManager() = 0;
    /// The game's experiment manager.
    [[nodiscard]] virtual BaseTemplateExperimentManager& BaseExperimentManager() = 0;

    [[nodiscard]] Torvane::DataStorage* TemplateMetaData() const override;
    void SetTemplateMetaData(Torvane::DataStorage* storage);
    /// Null until the start routine has loaded it.
    [[nodiscard]] Template::RuntimeConfiguration* RuntimeConfiguration() const;

    [[nodiscard]] bool FirstSession() const { return firstSession; }
    [[nodiscard]] bool IsFirstSession() const override { return firstSession; }
    /// Local wall-clock seconds since 1970 (read as if UTC) of the first launch; now when none is stored.
    [[nodiscard]] double FirstLaunchTime() const;
    void SetFirstLaunchTime(double value);
    /// The stored player id; the device id, stored, when there is none.
    [[nodiscard]] std::string PlayerId() const;
    [[nodiscard]] std::string DeviceId() const override;
    /// Whether the device has the application of that identifier installed; false on any failure of
    /// the query. The deep-link identifier and the scheme prefix are not used.
    [[nodiscard]] bool ApplicationInstalled(const std::string& applicationIdentifier,
                                            const std::string& deepLinkIdentifier,
                                            const std::string& schemePrefix) const;
    /// The player's segment now; computed afresh at each read.
    [[nodiscard]] virtual std::string Segment() const;
    /// "v", the version and the build-number suffix.
    [[nodiscard]] virtual std::string VersionText() const;
    /// The start of today, local seconds since 1970 as if UTC, plus the debug day offset.
    [[nodiscard]] double LocalDayEpochSeconds() const;
    [[nodiscard]] std::string DeepLinkIdentifier() const;
    [[nodiscard]] const std::vector<std::string>& DeepLinkList() const { return deepLinkList; }

    // Deep links.
    DeepLinkActionId RegisterDeepLinkAction(DeepLinkAction action) override;
    void UnregisterDeepLinkAction(DeepLinkActionId action) override;
    /// Accepts `url` when its scheme is the configured one; anything else is dropped silently.
    void RegisterDeepLink(const std::string& url) override;
    /// An empty text is ignored.
    virtual void RegisterDeviceDeepLink(const std::string& url);
    [[nodiscard]] AttributionSettings Attribution() const override;

    void LoadLogoSplash();
    void UnloadLogoSplash();
    [[nodiscard]] Template::LogoSplash* LogoSplash() const;
    /// Flushes the preference store and hops through the scene "Restart".
    void Restart() override;

    /// A path the debug manager may collapse; none here.
    [[nodiscard]] virtual std::string DebugManagerCollapseRootPath() const { return {}; }
    [[nodiscard]] std::int32_t DebugOffsetDays() const;
    void SetDebugOffsetDays(std::int32_t days);
    void SetDebugRestart(bool) { Restart(); }

    [[nodiscard]] Torvane::BaseManager* GetSaveGameManager() const override;
    [[nodiscard]] Torvane::SaveGameManager* SaveGameManager() const;

    /// Whether the start routine of this process has run already; false in a fresh process.
    [[nodiscard]] bool ProcessStarted() const;
    /// The game has started: what its start-up changed, held back until now, is written.
    void StartUpSucceeded();
    /// Whether the host may write the preference store at exit: not on a first session whose
    /// document has not been stored, which would leave a launched installation without one.
    [[nodiscard]] static bool MayFlushPreferences(Engine::Application& app);

    /// Raised for every accepted deep link, with the first-session flag.
    Engine::Event<const std::string&, bool> OnDeepLink;

    void OnCreated() override;

protected:
    void OnInitialise() override;
    void OnActivate() override;
    Engine::Routine RunStart() override;
    void OnInitialisationException(std::exception_ptr error, const std::string& marker) override;
    void PrepareLoadAssets(std::function<void(bool)> completionAction) override;
    /// Nothing of the asset phase reaches the managers after a failed set-up.
    void OnLoadSceneAssets(Torvane::IAssetHandle& parentHandle) override;
    void OnAssetLoadingComplete(Torvane::IScene* scene) override;

    /// Runs right after the runtime configuration was loaded; empty here.
    virtual void Configure() {}
    /// Acquires the game's experiment-variable manager in its place in the order; none here.
    virtual void AcquireGameExperimentManager() {}
    /// Creates the game's own experiment variables; none here.
    virtual void CreateGameExperimentVariables() {}
    /// Acquires the advert manager in its place in the order; null when the game has none.
    virtual Torvane::Utilities::Adverts::AdvertManager* AcquireAdvertManager();
    /// Whether the remote configuration has arrived, for the first-session wait.
    [[nodiscard]] virtual bool RemoteConfigurationReady() const;

private:
    void CheckFirstSession();
    /// Once per process: the analytics service is started with its submission off.
    void StartAnalyticsService();
    void InitialiseInstallReferrer();
    void InitialiseTracking(std::function<void()> onComplete);
    Engine::Routine WaitForSubsytems(std::function<void(bool)> completionAction);
    void InvokeDeepLinkAction(const std::string& uri);
    void SendCrashReport(const std::string& report) const;
    [[nodiscard]] double LocalNow() const;
    static void Describe(Engine::TypeBuilder<BaseTemplateInitialiser>& type);

    Engine::Ref<Torvane::DataStorage> templateMetaData;
    Engine::Ref<TemplateSaveGameManager> templateSaveGameManager;
    Engine::Ref<Torvane::CacheManager> cacheManager;
    Engine::Ref<TemplateDataManager> dataManager;
    Engine::Ref<TemplateUiManager> uiManager;
    Engine::Ref<TemplateAnalyticsManager> analyticsManager;
    Engine::Ref<Torvane::Social::SocialManager> socialManager;
    Engine::Ref<Torvane::ScreenCaptureManager> screenCaptureManager;
    Engine::Ref<Torvane::KeyboardManager> keyboardManager;
    Engine::Ref<Torvane::Ui::UiRenderTextureManager> renderTextureManager;
    Engine::Ref<Torvane::Utilities::Adverts::AdvertManager> advertManager;
    Engine::Ref<Torvane::Ui::UiSoundManager> uiSoundManager;
    Engine::Ref<TemplatePiggyBankManager> piggyBankManager;
    Engine::Ref<Template::PurchaseManager> purchaseManager;
    Engine::Ref<Torvane::FirebaseCrashlyticsManager> crashlyticsManager;
    Engine::Ref<Template::RuntimeConfiguration> runtimeConfiguration;
    bool firstSession = false;
    std::vector<std::string> deepLinkList;
    Engine::Ref<Template::LogoSplash> logoSplash;
    Engine::SubscriptionId deviceDeepLinkSubscription = 0;
    Torvane::DebugOptionSet debugOptions;
};

} // namespace Template
