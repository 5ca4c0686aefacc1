/*
 * Carries a template game from creation through a start-up wait to a running frame step, and
 * controls the listener's volume along the way. The lifecycle callbacks hook up events and, once
 * the scene's assets are loaded, start the WaitForInitialise routine, which holds the game back
 * for adverts and consent before setting up the scene. OnUpdate does not look at gameStarted, so
 * it can tick while that routine is still waiting. Sound rests on two shared members: soundVolume
 * is the wanted level, and soundMuteSet decides whether that level reaches the listener.
 */
#include "template/manager/BasicTemplateGameManager.h"

#include "core/managers/Initialiser.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/types/Register.h"
#include "engine/ui/input/Input.h"
#include "services/adverts/AdvertManager.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "template/initialiser/BaseTemplateInitialiser.h"
#include "template/ui/TemplateUiManager.h"

VANTREL_REGISTER(Template::BasicTemplateGameManager)

namespace Template {

BasicTemplateGameManager::BasicTemplateGameManager() = default;
BasicTemplateGameManager::~BasicTemplateGameManager() = default;

// Real time, so deadlines built on it still pass while the game's time scale is zero.
float BasicTemplateGameManager::Now() {
    return static_cast<float>(Engine::Application::Current().GetTime().realTime);
}

float BasicTemplateGameManager::ListenerVolume() {
    return Engine::AudioSystem::Of(Engine::Application::Current()).Listener().Volume();
}

void BasicTemplateGameManager::SetListenerVolume(float volume) {
    Engine::AudioSystem::Of(Engine::Application::Current()).Listener().SetVolume(volume);
}

// Accessors.
TemplateUiManager& BasicTemplateGameManager::UiManager() const {
    TemplateUiManager* manager = TemplateInitialiser().UiManager();
    if (!manager)
        throw Engine::InvalidOperationError("The initialiser has no UI manager");
    return *manager;
}

Torvane::AssetManagement::AssetManager& BasicTemplateGameManager::AssetManager() const {
    Torvane::AssetManagement::AssetManager* manager = TemplateInitialiser().GetAssetManager();
    if (!manager)
        throw Engine::InvalidOperationError("The initialiser has no asset manager");
    return *manager;
}

std::optional<std::vector<Torvane::DataStorageNode*>>
BasicTemplateGameManager::GetMetaDataStorageRows(const Engine::TypeInfo& rowClass) const {
    (void)rowClass;
    // An empty optional means no storage at all, as opposed to storage without rows. An override
    // must return only rows of rowClass, because GetMetaDataStorage downcasts them with an
    // unchecked static_cast.
    return std::nullopt;
}

void BasicTemplateGameManager::SetupScene(Torvane::IScene* scene) {
    (void)scene;
    SetupNotifications();
}

// Lifecycle.
void BasicTemplateGameManager::OnCreated() {
    BaseTemplateGameManager::OnCreated();
    // Must be read while nothing is muted: a level of 0 taken here would become the one that
    // Unmute and OnShutdown restore.
    soundVolume = ListenerVolume();
}

void BasicTemplateGameManager::OnInitialise() {
    BaseTemplateGameManager::OnInitialise();
    if (showDebugAdverts)
        SeedDebugAdverts();
    videoRewardButtonMap.clear();
    videoRewardAvailableSet.clear();
    videoRewardSubscription = VideoRewardAvailabilityHasChanged.Subscribe(
        Token(), [this](bool available) { OnVideoRewardAvailabilityChange(available); });
    if (TemplateInitialiser().FirstSession())
        SkipChangelog();
    if (auto* adverts = AdvertManager())
        advertVisibleSubscription = adverts->AdvertVisiblityHasChanged.Subscribe(
            Token(), [this](bool visible) { OnAdvertVisible(visible); });
    RegisterForUpdate(Torvane::UpdateType::Update);
}

void BasicTemplateGameManager::OnActivate(bool firstActivation) {
    // The base delivers the resume first when the last pause it recorded was a pause.
    BaseTemplateGameManager::OnActivate(firstActivation);
    RegisterDebugOptions();
    // Held only between activation and deactivation, unlike the visibility handler, which stays
    // from OnInitialise to OnShutdown.
    if (auto* adverts = AdvertManager())
        advertAvailableSubscription =
            adverts->AdvertHasBecomeAvailable.Subscribe(Token(), [this](AdType type, bool available) {
                OnAdvertManagerAdvertAvailable(type, available);
            });
}

void BasicTemplateGameManager::OnDeactivate() {
    if (auto* adverts = AdvertManager())
        adverts->AdvertHasBecomeAvailable.Unsubscribe(advertAvailableSubscription);
    StopRequestAdvertDelayed();
    BaseTemplateGameManager::OnDeactivate();
}

void BasicTemplateGameManager::OnShutdown() {
    if (auto* adverts = AdvertManager()) {
        adverts->AdvertVisiblityHasChanged.Unsubscribe(advertVisibleSubscription);
        for (const Torvane::CallbackList<>::Id id : identifierReadyActions)
            adverts->UnregisterIdentifierReadyAction(id);
    }
    identifierReadyActions.clear();
    debugOptions.Clear();
    VideoRewardAvailabilityHasChanged.Unsubscribe(videoRewardSubscription);
    // A mute token of this session must not outlive it: the next manager reads the listener's volume.
    SetListenerVolume(soundVolume);
    BaseTemplateGameManager::OnShutdown();
}

void BasicTemplateGameManager::OnLoadSceneAssets(Torvane::IAssetHandle& parentHandle) {
    BaseTemplateGameManager::OnLoadSceneAssets(parentHandle);
    LoadTemplatePanels(parentHandle);
}

void BasicTemplateGameManager::OnAssetLoadingComplete(Torvane::IScene* scene) {
    BaseTemplateGameManager::OnAssetLoadingComplete(scene);
    // Comes before the routine, which polls the advert manager for the outcome of this
    // initialisation.
    InitialiseAdvertManager([this] { RequestAdverts(); }, {});
    StartRoutine(WaitForInitialise(scene));
}

void BasicTemplateGameManager::OnPause(bool paused) {
    BaseTemplateGameManager::OnPause(paused);
    // A resume before the notification manager is up schedules nothing here; WaitForInitialise
    // schedules the reminders itself once it has initialised that manager.
    if (!paused && NotificationManagerInitialised())
        ScheduleReminderNotifications();
}

// The start-up wait chain.
Engine::Routine BasicTemplateGameManager::WaitForInitialise(Torvane::IScene* scene) {
    // One deadline covers both advert waits: with the default 5 seconds, an activation that takes
    // 3 leaves 2 for pending requests. Time spent on the consent panel counts as well, so after a
    // long read the request wait ends at once.
    const float abortTime = Now() + MaximumAdvertWaitTime();
    auto* adverts = AdvertManager();
    if (!adverts || !adverts->Available()) {
        co_await Engine::NextFrame();
    } else {
        while (!adverts->Activated() && !adverts->Failed() && Now() < abortTime)
            co_await Engine::NextFrame();
        // The advert manager can call the registered actions after this object has gone, so they
        // go through a Ref and test it instead of capturing this.
        Engine::Ref<BasicTemplateGameManager> self(this);
        if (GdprApplicable()) {
            identifierReadyActions.push_back(adverts->RegisterIdentifierReadyAction([self] {
                if (BasicTemplateGameManager* live = self.Get())
                    live->OnAdvertIdentifierReady();
            }));
            if (CompletedGdpr()) {
                if (!AcceptedAllGdpr())
                    LoadGdprBanner({});
                UpdateGdpr();
            } else {
                // Set before ShowGdpr so that a completion callback running inside the call is not
                // overwritten, which would leave the flag true and the wait below endless. The
                // flag bridges the time in which the panel loads and ShowingGdpr may not yet be
                // true.
                gdprPanelLoading = true;
                ShowGdpr(GdprMode::BasicWelcome, [this] { gdprPanelLoading = false; });
            }
        } else {
            // The action unregisters itself, but its id is known only after the lambda has been
            // built and registered. Both sides therefore share a heap slot, which also outlives
            // this block.
            auto once = std::make_shared<Torvane::CallbackList<>::Id>();
            *once = adverts->RegisterIdentifierReadyAction([self, once] {
                BasicTemplateGameManager* manager = self.Get();
                auto* layer = manager ? manager->AdvertManager() : nullptr;
                if (!layer)
                    return;
                layer->UnregisterIdentifierReadyAction(*once);
                if (!layer->IdentifierSupported() || !layer->TrackingEnabled())
                    manager->LoadGdprBanner({});
            });
            identifierReadyActions.push_back(*once);
            UpdateGdpr();
        }
        // Has no deadline: consent is waited for however long the player takes.
        while (gdprPanelLoading || ShowingGdpr())
            co_await Engine::NextFrame();
        while (adverts->RequestCount() > 0 && Now() < abortTime)
            co_await Engine::NextFrame();
        co_await Engine::NextFrame();
    }
    bool ready = false;
    while (!ready) {
        // Capturing ready by reference works because StartStep runs the lambda before it returns.
        // A true first answer costs no extra frame.
        StartStep([this, &ready] { ready = CanStartGame(); });
        if (!ready)
            co_await Engine::NextFrame();
    }
    gameStartTime = Now();
    // Set ahead of SetupScene, so overrides of it and of GetIsGameReady already see GameStarted
    // and a valid GameStartTime.
    gameStarted = true;
    StartStep([this, scene] { SetupScene(scene); });
    // The first loop left this true; without the reset GetIsGameReady would not be asked.
    ready = false;
    while (!ready) {
        StartStep([this, &ready] { ready = GetIsGameReady(); });
        if (!ready)
            co_await Engine::NextFrame();
    }
    StartStep([this] {
        InitialiseNotificationManager();
        ScheduleReminderNotifications();
    });
    // An override still sees LoadCompleted() as false and runs before the logo splash is unloaded.
    OnLoadComplete();
    loadCompleted = true;
    TemplateInitialiser().StartUpSucceeded();
    TemplateInitialiser().UnloadLogoSplash();
}

void BasicTemplateGameManager::RegisterDebugOptions() {
    Torvane::DebugManager* debug = TemplateInitialiser().GetManager<Torvane::DebugManager>();
    using Flag = Torvane::DebugManager::OptionFlag;
    const auto action = [&](const char* name, void (BasicTemplateGameManager::*set)(bool)) {
        debugOptions.Add(debug, {{name, Flag::HideValue}, [this, set](const std::string& value) {
                                     (this->*set)(Torvane::DebugOptionSet::Flag(value));
                                 }});
    };
    action("Template/Game Manager/Show Test Message", &BasicTemplateGameManager::SetDebugShowTestMessage);
    action("Template/Game Manager/Hide Test Message", &BasicTemplateGameManager::SetDebugHideTestMessage);
    action("Template/Game Manager/Show Changelog", &BasicTemplateGameManager::SetDebugShowChangelog);
}

void BasicTemplateGameManager::StartStep(const std::function<void()>& step) {
    // The rethrow ends WaitForInitialise at the failed step, so a SetupScene that throws never
    // reaches StartUpSucceeded.
    try {
        step();
    } catch (...) {
        if (Torvane::Initialiser* initialiser = GetInitialiser())
            initialiser->InitialisationException(std::current_exception());
        throw;
    }
}

// The frame step.
Torvane::UpdateState BasicTemplateGameManager::OnUpdate() {
    const auto deltaTime = static_cast<float>(Engine::Application::Current().GetTime().unscaledDeltaTime);
    if (!hiddenMenuEnabled)
        UpdateHiddenMenu(deltaTime);
    advertRequestTimer += deltaTime;
    if (advertRequestTimer >= AdvertRequestInterval) {
        RequestAdverts();
        // Reset to zero instead of reduced by the interval: a single 25-second frame triggers one
        // request round, not two, and the surplus is dropped.
        advertRequestTimer = 0;
    }
    if (showDebugAdverts)
        UpdateDebugAdverts(deltaTime);
    gdprBannerDisabled = BlockGdprBanner();
    return Torvane::UpdateState::Updating;
}

void BasicTemplateGameManager::UpdateHiddenMenu(float deltaTime) {
    // Any other count restarts the hold, a fourth finger included: 1.5 seconds with three fingers,
    // then one lifted, counts for nothing.
    if (Engine::Input::Current().State().Touches().size() != HiddenMenuTouchCount) {
        hiddenMenuEnableTimer = 0;
        return;
    }
    hiddenMenuEnableTimer += deltaTime;
    if (hiddenMenuEnableTimer < HiddenMenuHoldTime)
        return;
    // Raised before the event so that handlers read HiddenMenuEnabled() as true. It also stops
    // OnUpdate from calling this method again, which makes the event fire once; its handlers are
    // then dropped.
    hiddenMenuEnabled = true;
    OnHiddenMenuEnabled.Invoke();
    OnHiddenMenuEnabled.Clear();
}

// Sound.
std::shared_ptr<BasicTemplateGameManager::SoundMute> BasicTemplateGameManager::MuteSound() {
    if (soundMuteSet.empty())
        SetListenerVolume(0);
    auto token = std::make_shared<SoundMute>(*this);
    // The set holds raw pointers and does not keep tokens alive; each token's destructor takes its
    // pointer out through Dispose. With two tokens, releasing the first keeps the silence and
    // releasing the second restores soundVolume.
    soundMuteSet.insert(token.get());
    return token;
}

void BasicTemplateGameManager::Unmute(SoundMute& token) {
    // A token no longer in the set erases nothing, so it cannot trigger a restore.
    if (soundMuteSet.erase(&token) && soundMuteSet.empty())
        SetListenerVolume(soundVolume);
}

void BasicTemplateGameManager::SetSoundVolume(float volume) {
    // While muted the level is only remembered: 0.5 set during a mute is heard once the last token
    // goes.
    soundVolume = volume;
    if (soundMuteSet.empty())
        SetListenerVolume(volume);
}

void BasicTemplateGameManager::SoundMute::Dispose() {
    if (BasicTemplateGameManager* owner = manager.Get())
        owner->Unmute(*this);
    // Makes a later Dispose, such as the destructor's after an explicit one, find no owner and do
    // nothing.
    manager = nullptr;
}

void BasicTemplateGameManager::LogAnalytics(const std::string& eventName,
                                            Torvane::Analytics::EventData eventData) {
    AnalyticsManager().LogGameEvent(eventName, std::move(eventData));
}

void BasicTemplateGameManager::RestartTemplate() {
    ShowBusyForRestart();
    BaseTemplateGameManager::RestartTemplate();
}

} // namespace Template
