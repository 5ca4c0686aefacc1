/*
 * Drives the game's start, from the first-session check through the acquisition of managers to the
 * hand-over to asset loading, and answers questions about the run afterwards. RunStart holds back
 * preference writes, loads the configuration and splash, and calls CompleteStart; OnInitialise
 * acquires the managers, which the accessors then hand out. StartUpSucceeded releases the held
 * writes, while a boot error can freeze the store instead. Three kinds of state are shared: the
 * preference store, the save game manager, and a run state among the application's services that
 * outlives a single initialiser.
 */
#include "template/initialiser/BaseTemplateInitialiser.h"

#include "core/config/ApplicationHelper.h"
#include "data/device/DeviceHelper.h"
#include "data/device/DeviceLinks.h"
#include "data/device/FirebaseManager.h"
#include "data/device/InstallReferrer.h"
#include "data/device/KeyboardManager.h"
#include "data/device/ScreenCaptureManager.h"
#include "data/files/CacheManager.h"
#include "data/localisation/TextCase.h"
#include "data/rows/DataStorage.h"
#include "data/rows/DataStorageAsset.h"
#include "data/save/PreferencesHelper.h"
#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/base/Version.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "platform/analytics/GameplayAnalyticsService.h"
#include "platform/device/AdvertisingId.h"
#include "platform/device/InstalledApplications.h"
#include "platform/store/PreferenceStore.h"
#include "services/adverts/AdvertManager.h"
#include "services/social/SocialManager.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "template/config/RuntimeConfiguration.h"
#include "template/data/TemplateDataManager.h"
#include "template/experiments/BaseTemplateExperimentManager.h"
#include "template/experiments/PlayerSegments.h"
#include "template/initialiser/LaunchIntent.h"
#include "template/initialiser/TemplateAdvertAcquisition.h"
#include "template/manager/BaseTemplateGameManager.h"
#include "template/splash/LogoSplash.h"
#include "template/ui/TemplateUiManager.h"
#include "template/wallet/PurchaseManager.h"
#include "ui/binding/manager/UiSoundManager.h"
#include "ui/binding/media/UiRenderTextureManager.h"

#include <cmath>

VANTREL_REGISTER(Template::BaseTemplateInitialiser)

namespace Template {

namespace {

/// What lives as long as the run, not as long as one initialiser: whether the first template
/// initialiser of the run has started.
struct TemplateRunState {
    // Set by the first RunStart of the process and not cleared here, so an initialiser created
    // after a restart skips the analytics start and the wait for the remote configuration.
    bool started = false;
    // Kept apart from the initialiser's own flag: after a restart CheckFirstSession finds the
    // launched mark already in the store and its flag turns false, while this one still tells
    // MayFlushPreferences that the run began as a first session.
    bool firstSession = false; // the first check of the run found no launched mark
};

::Platform::PreferenceStore& Preferences() {
    return Engine::Application::Current().GetServices().Get<::Platform::PreferenceStore>();
}

/// The scheme of a URI text, or none when the text does not start with one.
std::optional<std::string> SchemeOf(const std::string& uri) {
    const std::size_t colon = uri.find(':');
    // A text without a colon, or with nothing before it, has no scheme.
    if (colon == std::string::npos || colon == 0)
        return std::nullopt;
    // The first character must be an ASCII letter; later ones may also be digits, plus, minus or
    // dot. So "game-1:open" yields "game-1", while "1game:open" fails at index 0 and "a/b:c" fails
    // at the slash.
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = uri[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && (i == 0 || !((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.')))
            return std::nullopt;
    }
    return uri.substr(0, colon);
}

} // namespace

void BaseTemplateInitialiser::Describe(Engine::TypeBuilder<BaseTemplateInitialiser>& type) {
    // Only the template rows are described as a field; the manager references are filled in while
    // the game runs.
    type.Field("templateMetaData", &BaseTemplateInitialiser::templateMetaData);
}

// Managers.
TemplateSaveGameManager* BaseTemplateInitialiser::GetTemplateSaveGameManager() const {
    // Like the other manager accessors, this gives null until OnInitialise has acquired the
    // manager.
    return templateSaveGameManager.Get();
}
Torvane::CacheManager* BaseTemplateInitialiser::GetCacheManager() const { return cacheManager.Get(); }
TemplateDataManager* BaseTemplateInitialiser::DataManager() const { return dataManager.Get(); }
TemplateUiManager* BaseTemplateInitialiser::UiManager() const { return uiManager.Get(); }
TemplateAnalyticsManager* BaseTemplateInitialiser::AnalyticsManager() const { return analyticsManager.Get(); }
Torvane::Social::SocialManager* BaseTemplateInitialiser::GetSocialManager() const {
    return socialManager.Get();
}
Torvane::ScreenCaptureManager* BaseTemplateInitialiser::GetScreenCaptureManager() const {
    return screenCaptureManager.Get();
}
Torvane::KeyboardManager* BaseTemplateInitialiser::GetKeyboardManager() const {
    return keyboardManager.Get();
}
Torvane::Ui::UiRenderTextureManager* BaseTemplateInitialiser::RenderTextureManager() const {
    return renderTextureManager.Get();
}
Torvane::Utilities::Adverts::AdvertManager* BaseTemplateInitialiser::AdvertManager() const {
    return advertManager.Get();
}
TemplatePiggyBankManager* BaseTemplateInitialiser::PiggyBankManager() const { return piggyBankManager.Get(); }
Template::PurchaseManager* BaseTemplateInitialiser::PurchaseManager() const { return purchaseManager.Get(); }
Torvane::FirebaseCrashlyticsManager* BaseTemplateInitialiser::FirebaseCrashlyticsManager() const {
    return crashlyticsManager.Get();
}
Torvane::DataStorage* BaseTemplateInitialiser::TemplateMetaData() const { return templateMetaData.Get(); }
void BaseTemplateInitialiser::SetTemplateMetaData(Torvane::DataStorage* storage) {
    // OnInitialise looks at these rows to decide on the piggy-bank manager, so rows set after that
    // step do not bring the manager into being.
    templateMetaData = Engine::Ref(storage);
}
Template::RuntimeConfiguration* BaseTemplateInitialiser::RuntimeConfiguration() const {
    return runtimeConfiguration.Get();
}
Template::LogoSplash* BaseTemplateInitialiser::LogoSplash() const { return logoSplash.Get(); }

Torvane::BaseManager* BaseTemplateInitialiser::GetSaveGameManager() const {
    // The same object as GetTemplateSaveGameManager returns, seen through its base class for
    // callers that know only the general scene interface.
    return templateSaveGameManager.Get();
}
Torvane::SaveGameManager* BaseTemplateInitialiser::SaveGameManager() const {
    return templateSaveGameManager.Get();
}

void BaseTemplateInitialiser::OnCreated() { SceneInitialiser::OnCreated(); }

bool BaseTemplateInitialiser::ProcessStarted() const {
    // Find rather than FindOrCreate, so that asking does not create the state; no state at all
    // counts as not started.
    const auto* state = Engine::Application::Current().GetServices().Find<TemplateRunState>();
    return state && state->started;
}

// The start.
Engine::Routine BaseTemplateInitialiser::RunStart() {
    // Start-up saves as it goes, but a later step may still find the save unusable: nothing reaches the
    // files until the game has started.
    Preferences().HoldWrites();
    // Comes before Configure and LoadLogoSplash because both run with the configuration in place;
    // the splash path is read from it.
    runtimeConfiguration = Engine::Ref(Template::RuntimeConfiguration::GetInstance());
    Configure();
    LoadLogoSplash();
    // Has to run before the run state copies the flag below, and before the wait that depends on
    // it.
    CheckFirstSession();
    auto& runState = Engine::Application::Current().GetServices().FindOrCreate<TemplateRunState>();
    // Analytics start and wait happen for the first initialiser of the process only; later ones go
    // straight to CompleteStart.
    if (!runState.started) {
        runState.started = true;
        runState.firstSession = firstSession;
        StartAnalyticsService();
        if (firstSession) {
            double waited = 0;
            // Ends at whichever comes first, the configuration or the time limit, so a player who
            // is offline still gets into the game. At a steady 0.02 seconds per frame the limit of
            // 4 seconds is reached after about 200 frames; a single frame of 5 seconds uses it up
            // at once.
            while (!RemoteConfigurationReady() && waited < RemoteConfigurationWait) {
                waited += Engine::Application::Current().GetTime().unscaledDeltaTime;
                co_await Engine::NextFrame();
            }
        }
    }
    CompleteStart();
}

void BaseTemplateInitialiser::StartUpSucceeded() {
    ::Platform::PreferenceStore& preferences = Preferences();
    // Undoes the HoldWrites of RunStart. The release comes before the flush so that the flush is
    // no longer held back.
    preferences.ReleaseWrites();
    if (MayFlushPreferences(Engine::Application::Current()))
        (void)preferences.Flush(); // a failed write keeps the store dirty for the next save
}

bool BaseTemplateInitialiser::MayFlushPreferences(Engine::Application& app) {
    const auto* state = app.GetServices().Find<TemplateRunState>();
    // Without a run state, or when the run did not begin as a first session, there is no fresh
    // launched mark to protect.
    if (!state || !state->firstSession)
        return true;
    // On a first session the launched mark must not reach the file before the document does.
    const auto* preferences = app.GetServices().Find<::Platform::PreferenceStore>();
    // On a first session the answer depends on the saved document's key being in the store; a
    // missing store also means no.
    return preferences && preferences->Has(TemplateSaveGameManager::ContentsKey);
}

bool BaseTemplateInitialiser::RemoteConfigurationReady() const {
    auto* service =
        Engine::Application::Current().GetServices().Find<::Platform::IGameplayAnalyticsService>();
    // With no analytics service there is nothing to wait for, so the answer is yes and a first
    // session starts without delay.
    return !service || service->IsRemoteConfigsReady();
}

void BaseTemplateInitialiser::CheckFirstSession() {
    ::Platform::PreferenceStore& preferences = Preferences();
    // Read before the next line writes the mark; in the other order no session would ever count as
    // the first.
    firstSession = !preferences.Has(LaunchedKey);
    Torvane::PreferencesHelper::SetBoolean(preferences, LaunchedKey, true);
    // Written on the first session only, so the key keeps the version the player began with
    // through later updates.
    if (firstSession)
        preferences.Set(FirstSessionVersionKey, Torvane::ApplicationHelper::BundleVersion());
}

void BaseTemplateInitialiser::StartAnalyticsService() {
    // The service is optional, and a game without one simply skips this step.
    if (auto* service =
            Engine::Application::Current().GetServices().Find<::Platform::IGameplayAnalyticsService>())
        service->SetEnabledEventSubmission(false);
}

// The initialise step.
void BaseTemplateInitialiser::OnInitialise() {
    SceneInitialiser::OnInitialise();
    // Acquired first because the first launch time, the player id and the debug day offset are all
    // read through it.
    templateSaveGameManager = AcquireManager<TemplateSaveGameManager>();
    // Reads the stored time, or the present one when none is stored, and writes it back. The first
    // launch is thereby fixed once; later starts write the same value again. Before the save
    // manager exists the setter would do nothing.
    SetFirstLaunchTime(FirstLaunchTime());
    deepLinkList.clear();
    // The link that opened the game is taken first, then the subscription catches links that
    // arrive while it runs. Both pass through RegisterDeepLink, which drops everything unless the
    // runtime configuration is loaded, as RunStart has done by now.
    if (auto* intent = Engine::Application::Current().GetServices().Find<LaunchIntent>()) {
        RegisterDeviceDeepLink(intent->data);
        deviceDeepLinkSubscription = intent->LinkOpened.Subscribe(
            Token(), [this](const std::string& url) { RegisterDeviceDeepLink(url); });
    }
    cacheManager = AcquireManager<Torvane::CacheManager>();
    dataManager = AcquireManager<TemplateDataManager>();
    uiManager = AcquireManager<TemplateUiManager>();
    analyticsManager = AcquireManager<TemplateAnalyticsManager>();
    // The game's hook has its place here, before BaseExperimentManager is asked for below.
    AcquireGameExperimentManager();
    socialManager = AcquireManager<Torvane::Social::SocialManager>();
    screenCaptureManager = AcquireManager<Torvane::ScreenCaptureManager>();
    keyboardManager = AcquireManager<Torvane::KeyboardManager>();
    renderTextureManager = AcquireManager<Torvane::Ui::UiRenderTextureManager>();
    // May be null when a game overrides the hook to have no adverts; Segment then answers with the
    // default segment.
    advertManager = Engine::Ref(AcquireAdvertManager());
    uiSoundManager = AcquireManager<Torvane::Ui::UiSoundManager>();
    uiManager->SetSoundPlayer(uiSoundManager.Get());
    crashlyticsManager = AcquireManager<Torvane::FirebaseCrashlyticsManager>();
    InitialiseInstallReferrer();
    BaseTemplateExperimentManager& experiments = BaseExperimentManager();
    // A manager that is already initialised keeps its variables, and the game's callback is not
    // passed a second time. Without a runtime configuration the struct's built-in defaults are
    // used.
    if (!experiments.Initialised())
        experiments.Initialise(runtimeConfiguration ? runtimeConfiguration->experimentDefaults
                                                    : TemplateExperimentDefaults{},
                               [this] { CreateGameExperimentVariables(); });
    uiManager->SetDataMananger(*dataManager);
    // Rows decide whether the manager exists: with no metadata or no piggy-bank rows it is not
    // acquired, and PiggyBankManager stays null.
    if (templateMetaData && !templateMetaData->GetDataStorage<MetaDataStorageIdlePiggyBank>().empty())
        piggyBankManager = AcquireManager<TemplatePiggyBankManager>();
    purchaseManager = AcquireManager<Template::PurchaseManager>();
}

Torvane::Utilities::Adverts::AdvertManager* BaseTemplateInitialiser::AcquireAdvertManager() {
    return AcquireTemplateAdvertManager(*this);
}

void BaseTemplateInitialiser::InitialiseInstallReferrer() {
    // The callback may come after this initialiser is gone, so it holds a reference and checks it
    // instead of using a bare this.
    Engine::Ref<BaseTemplateInitialiser> self(this);
    Torvane::InstallReferrer::Activate([self](const std::optional<Torvane::InstallReferrer::Result>& result) {
        try {
            BaseTemplateInitialiser* initialiser = self.Get();
            if (!initialiser || !result)
                return;
            // The result arrives as const and Decode changes it, so the work is done on a copy.
            Torvane::InstallReferrer::Result decoded = *result;
            const Template::RuntimeConfiguration* configuration = initialiser->RuntimeConfiguration();
            // Without a configured key the Facebook part is logged as it came.
            if (decoded.Facebook && configuration && !configuration->facebookReferrerKey.empty())
                decoded.Facebook->Decode(configuration->facebookReferrerKey);
            if (auto* analytics = initialiser->GetManager<Template::TemplateAnalyticsManager>())
                analytics->LogInstallReferrer(decoded);
        } catch (...) {
            // The referrer is a nicety: nothing of the start depends on it.
        }
    });
}

void BaseTemplateInitialiser::OnActivate() {
    SceneInitialiser::OnActivate();
    // The splash is optional, since its prefab may not have loaded.
    if (Template::LogoSplash* splash = logoSplash.Get())
        splash->SetVersionText(VersionText());
    Torvane::DebugManager* debug = GetManager<Torvane::DebugManager>();
    debugOptions.Add(debug, {{"Template/Initialiser/Offset Days"},
                             [this](const std::string& value) { SetDebugOffsetDays(std::stoi(value)); },
                             [this] { return std::to_string(DebugOffsetDays()); }});
    debugOptions.Add(debug, {{"Template/Initialiser/Restart", Torvane::DebugManager::OptionFlag::HideValue},
                             [this](const std::string&) { SetDebugRestart(true); }});
}

// The prepare step.
void BaseTemplateInitialiser::PrepareLoadAssets(std::function<void(bool)> completionAction) {
    // The base step is deferred to the end of the routine, which takes over the completion action
    // and hands it on.
    StartRoutine(WaitForSubsytems(std::move(completionAction)));
}

Engine::Routine BaseTemplateInitialiser::WaitForSubsytems(std::function<void(bool)> completionAction) {
    // This local lives in the coroutine's frame, so the reference captured below stays valid while
    // the routine is suspended. InitialiseTracking answers before it returns, so the loop does not
    // wait a frame.
    bool tracked = false;
    InitialiseTracking([&tracked] { tracked = true; });
    while (!tracked)
        co_await Engine::NextFrame();
    if (socialManager)
        socialManager->Initialise(false);
    SceneInitialiser::PrepareLoadAssets(std::move(completionAction));
}

void BaseTemplateInitialiser::InitialiseTracking(std::function<void()> onComplete) {
    // This platform never asks for tracking at launch, so there is no prompt to wait for.
    onComplete();
}

void BaseTemplateInitialiser::OnLoadSceneAssets(Torvane::IAssetHandle& parentHandle) {
    // Without this check the base class would load scene assets with managers that were never
    // fully set up.
    if (Activated())
        SceneInitialiser::OnLoadSceneAssets(parentHandle);
}

void BaseTemplateInitialiser::OnAssetLoadingComplete(Torvane::IScene* scene) {
    // A start that failed stops there, with its boot error on screen: the game does not start.
    if (Activated())
        SceneInitialiser::OnAssetLoadingComplete(scene);
}

// Facts of the run.
double BaseTemplateInitialiser::LocalNow() const {
    return PlayerSegments::LocalWallClockSeconds(Engine::Application::Current().GetClock());
}

double BaseTemplateInitialiser::FirstLaunchTime() const {
    // The present time is only a fallback here and is not stored; OnInitialise does the storing.
    return templateSaveGameManager ? templateSaveGameManager->GetDouble(FirstLaunchTimeKey, LocalNow())
                                   : LocalNow();
}

void BaseTemplateInitialiser::SetFirstLaunchTime(double value) {
    if (templateSaveGameManager)
        templateSaveGameManager->SetDouble(FirstLaunchTimeKey, value);
}

std::string BaseTemplateInitialiser::PlayerId() const {
    // Before the save manager exists the device id is returned without being stored.
    if (!templateSaveGameManager)
        return DeviceId();
    // Stored at the first read and taken from the save from then on, so the player keeps the same
    // id even if the device id later changes.
    if (!templateSaveGameManager->HasKey(PlayerIdKey))
        templateSaveGameManager->SetString(PlayerIdKey, DeviceId());
    return templateSaveGameManager->GetString(PlayerIdKey, {});
}

std::string BaseTemplateInitialiser::DeviceId() const {
    // The installation's own random id stands in for the device's.
    auto* id = Engine::Application::Current().GetServices().Find<::Platform::AdvertisingId>();
    return id ? id->Id() : std::string();
}

bool BaseTemplateInitialiser::ApplicationInstalled(const std::string& applicationIdentifier,
                                                   const std::string&, const std::string&) const {
    // A failed query is reported as not installed, so callers need not handle exceptions.
    try {
        return ::Platform::IsApplicationInstalled(applicationIdentifier, ::Platform::ProcessEnvironment);
    } catch (const std::exception&) {
        return false;
    }
}

std::string BaseTemplateInitialiser::Segment() const {
    Torvane::DataStorage* storage = templateMetaData.Get();
    auto* tables = storage ? dynamic_cast<Torvane::MetaDataStorageAsset*>(storage->Asset()) : nullptr;
    // Sorting needs both the tables and the advert counts. When either is missing, such as before
    // the advert manager is acquired, the player is in the default segment.
    if (!tables || !advertManager)
        return PlayerSegments::DefaultSegment;
    return PlayerSegments::Segment(*tables, FirstLaunchTime(), *advertManager,
                                   Engine::Application::Current().GetClock());
}

std::string BaseTemplateInitialiser::VersionText() const {
    return "v" + Torvane::ApplicationHelper::BundleVersion() + Torvane::ApplicationInfo::BuildNumberSuffix();
}

double BaseTemplateInitialiser::LocalDayEpochSeconds() const {
    const double now = LocalNow();
    // Rounds down to a whole day, then shifts by the debug offset. With now at 200000 the floor of
    // 2.31 is 2, giving 172800; an offset of 1 day makes it 259200.
    return std::floor(now / SecondsPerDay) * SecondsPerDay + DebugOffsetDays() * SecondsPerDay;
}

std::int32_t BaseTemplateInitialiser::DebugOffsetDays() const {
    return templateSaveGameManager ? templateSaveGameManager->GetInt(DebugOffsetDaysKey, 0) : 0;
}

void BaseTemplateInitialiser::SetDebugOffsetDays(std::int32_t days) {
    if (templateSaveGameManager)
        templateSaveGameManager->SetInt(DebugOffsetDaysKey, days);
}

std::string BaseTemplateInitialiser::DeepLinkIdentifier() const {
    return runtimeConfiguration ? runtimeConfiguration->deepLinkIdentifier : std::string();
}

AttributionSettings BaseTemplateInitialiser::Attribution() const {
    return runtimeConfiguration ? runtimeConfiguration->attribution : AttributionSettings{};
}

// Deep links.
BaseTemplateInitialiser::DeepLinkActionId
BaseTemplateInitialiser::RegisterDeepLinkAction(DeepLinkAction action) {
    // A late subscriber first receives the links accepted so far, such as the one that launched
    // the game. The loop runs over a copy because an action may register another link, and growing
    // the list would invalidate the iteration.
    for (const std::string& uri : std::vector<std::string>(deepLinkList))
        action(uri, firstSession);
    return OnDeepLink.Subscribe(Token(), std::move(action));
}

void BaseTemplateInitialiser::UnregisterDeepLinkAction(DeepLinkActionId action) {
    // Only the subscription ends; the list of links stays for actions registered later.
    OnDeepLink.Unsubscribe(action);
}

void BaseTemplateInitialiser::RegisterDeviceDeepLink(const std::string& url) {
    if (!url.empty())
        RegisterDeepLink(url);
}

void BaseTemplateInitialiser::RegisterDeepLink(const std::string& url) {
    const std::optional<std::string> scheme = SchemeOf(url);
    // Only the link's scheme is lowered before the comparison, so "MyGame:x" matches a configured
    // "mygame", but a configured scheme with capitals would match nothing.
    if (!scheme || !runtimeConfiguration ||
        Torvane::ToLowerInvariant(*scheme) != runtimeConfiguration->DeepLinkScheme())
        return;
    InvokeDeepLinkAction(url);
}

void BaseTemplateInitialiser::InvokeDeepLinkAction(const std::string& uri) {
    // Stored before the event is raised, so a listener that reads DeepLinkList already finds this
    // link in it.
    deepLinkList.push_back(uri);
    OnDeepLink.Invoke(uri, firstSession);
}

// The logo splash.
void BaseTemplateInitialiser::LoadLogoSplash() {
    const std::string path = runtimeConfiguration
                                 ? runtimeConfiguration->logoSplashPrefab
                                 : std::string(Template::RuntimeConfiguration::DefaultLogoSplashPrefab);
    auto* prefab = Engine::Application::Current().GetResources().Load<Template::LogoSplash>(path);

    // If the prefab does not load, the reference stays null and the start goes on without a
    // splash; users of logoSplash check for that.
    if (prefab)
        logoSplash = Engine::Ref(&Engine::Instantiate(*prefab));
}

void BaseTemplateInitialiser::UnloadLogoSplash() {
    // Destroys the whole scene object, not just the component, and then drops the reference so
    // that LogoSplash returns null. Calling it again does nothing.
    if (Template::LogoSplash* splash = logoSplash.Get())
        Engine::Application::Current().Destroy(splash->GetSceneObject());
    logoSplash = nullptr;
}

// The restart.
void BaseTemplateInitialiser::Restart() {
    ::Platform::PreferenceStore& preferences = Preferences();
    // Writing the launched mark without a stored game would leave an installation with no saved game.
    if (!firstSession || preferences.Has(TemplateSaveGameManager::ContentsKey))
        (void)preferences.Flush(); // a failed write keeps the last good file
    // The flush decision above comes first, so that progress is written before the scene is left.
    GetSceneManager()->LoadScene(RestartSceneName);
}

// The boot error.
void BaseTemplateInitialiser::OnInitialisationException(std::exception_ptr error, const std::string& marker) {
    // The base class handles the error first. The rest only adds a crash report, which needs a
    // configuration, a splash to show it on and a support address.
    SceneInitialiser::OnInitialisationException(error, marker);
    if (!runtimeConfiguration)
        return;
    Template::LogoSplash* splash = logoSplash.Get();
    if (!splash || runtimeConfiguration->supportEmail.empty())
        return;
    std::string report;
    try {
        // Rethrowing is the way to get at the exception inside the pointer. Anything not derived
        // from std::exception is reported as an unknown error.
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        report = TemplateSaveGameManager::Export(exception, marker);
    } catch (...) {
        report = TemplateSaveGameManager::Export(std::runtime_error("unknown error"), marker);
    }
    // The game cannot go on: what it read and began to change stays out of the files.
    if (auto* preferences = Engine::Application::Current().GetServices().Find<::Platform::PreferenceStore>())
        preferences->Freeze();
    // The report is built now and captured by value, as the callback may run long after this
    // method has returned; the reference guards against an initialiser that has gone by then.
    Engine::Ref<BaseTemplateInitialiser> self(this);
    splash->BootError([self, report] {
        if (BaseTemplateInitialiser* initialiser = self.Get())
            initialiser->SendCrashReport(report);
    });
}

void BaseTemplateInitialiser::SendCrashReport(const std::string& report) const {
    // The plain version, not the one the splash shows, which a game may extend.
    const std::string subject = "Crash report for " + Torvane::ApplicationHelper::ProductName() + " on " +
                                Torvane::ApplicationHelper::CurrentPlatformName() + " (v" +
                                Torvane::ApplicationHelper::BundleVersion() +
                                Torvane::ApplicationInfo::BuildNumberSuffix() + ")";
    // Uses the configuration without a check because the only caller here is the boot error
    // callback, set up after the configuration and a non-empty address were found.
    Torvane::EmailHelper::SendEmail(runtimeConfiguration->supportEmail, subject, report);
}

} // namespace Template
