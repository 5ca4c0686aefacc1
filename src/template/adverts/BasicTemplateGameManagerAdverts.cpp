// The advert rules of the template game manager: which kinds the experiments block, when an
// interstitial may interrupt, how a rewarded video is shown or bypassed, the banner's visibility,
// what the player sees and hears while an advert is on screen, and the simulated adverts.

#include "data/save/SaveGameManager.h"
#include "engine/app/Application.h"
#include "engine/ui/input/Input.h"
#include "services/adverts/AdvertManager.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "template/experiments/BaseTemplateExperimentManager.h"
#include "template/initialiser/BaseTemplateInitialiser.h"
#include "template/panels/TemplatePanels.h"

#include <cmath>

namespace Template {

namespace {

using AdType = BasicTemplateGameManager::AdType;

// The simulated adverts walk this list to seed their shown times and to announce changes, so a
// kind left out of it would never have its availability announced there.
constexpr AdType AllTypes[] = {AdType::Interstitial, AdType::OfferWall, AdType::VideoReward, AdType::Banner};

} // namespace

// Either the plain flag or a match between the segment variable and the initialiser's segment is
// enough. The answer is worked out anew on each call.
bool BasicTemplateGameManager::BypassRewardedVideos() const {
    BaseTemplateExperimentManager& experiments = ExperimentManager();
    return experiments.BypassRewardedVideos().Value() ||
           experiments.RewardedVideoBypassedSegment().Compare(TemplateInitialiser().Segment());
}

// The general switch blocks every kind, the offer wall included, which has no switch of its own
// here. A bypassed video also counts as blocked, so none is requested; ShowVideoReward therefore
// has to test the bypass before it asks this method.
bool BasicTemplateGameManager::IsAdvertBlocked(AdType adType) {
    if (ExperimentManager().AdvertsDisabled().Value())
        return true;
    switch (adType) {
    case AdType::Interstitial:
        return !InterstitialsEnabled();
    case AdType::VideoReward:
        return BypassRewardedVideos() || !RewardedVideosEnabled();
    case AdType::Banner:
        return !BannersEnabled();
    case AdType::OfferWall:
        return false;
    }
    return false;
}

// Asks the advert layer even while simulated adverts are on, unlike CanShowAdvert.
bool BasicTemplateGameManager::HasAdvert(AdType adType) {
    auto* adverts = AdvertManager();
    return adverts && adverts->HasAdvert(adType);
}

// Tells only whether an advert is ready and has the screen free. Blocking by experiments and caps
// are separate questions, which the Show methods ask in addition.
bool BasicTemplateGameManager::CanShowAdvert(AdType adType) {
    if (showDebugAdverts)
        return CanShowDebugAdvert(adType);
    auto* adverts = AdvertManager();
    return adverts && adverts->HasAdvert(adType) && !adverts->DisplayingConflictingAdvert(adType);
}

// Without an advert manager nothing counts as capped. The cap is read from the advert layer in the
// simulated mode too, so it can still hold back a simulated interstitial or video.
bool BasicTemplateGameManager::IsAdvertCapped(AdType adType, const std::string& placement,
                                              std::function<void()> onUncapped) {
    auto* adverts = AdvertManager();
    return adverts && adverts->AdvertCapped(adType, placement, std::move(onUncapped));
}

bool BasicTemplateGameManager::CanShowInterstitial(AdvertServedReason reason) {
    (void)reason;
    return CanShowAdvert(AdType::Interstitial) && !IsAdvertCapped(AdType::Interstitial, {}, {});
}

// A bypassed video can be shown at any time, with nothing loaded and no cap, because
// ShowVideoReward then completes without an advert.
bool BasicTemplateGameManager::CanShowVideoReward(const std::string& placement) {
    if (BypassRewardedVideos())
        return true;
    return CanShowAdvert(AdType::VideoReward) && !IsAdvertCapped(AdType::VideoReward, placement, {});
}

// Two waits must both have passed: one since the game started and one since the last advert was
// shown. In the first session the longer of the two block times counts.
bool BasicTemplateGameManager::InterstitialApplicable() {
    BaseTemplateExperimentManager& experiments = ExperimentManager();
    const auto interval = static_cast<float>(experiments.AdvertInterval().Value());
    auto blockTime = static_cast<float>(experiments.AdvertBlockTime().Value());
    if (AnalyticsManager().FirstSession())
        blockTime =
            std::max(blockTime, static_cast<float>(experiments.FirstSessionAdvertBlockTime().Value()));
    // An interval below one second switches interstitials off altogether.
    if (interval < 1.0f)
        return false;
    // A block time below one falls back to the interval. With an interval of 60 and a block time
    // of 0, the first interstitial needs more than 60 seconds of play; with a block time of 120 it
    // needs more than 120, and later ones more than 60 since the last advert.
    const float block = blockTime >= 1.0f ? blockTime : interval;
    const float now = Now();
    return now - gameStartTime > block && now - advertShownTime > interval;
}

bool BasicTemplateGameManager::ShowInterstitial(AdvertServedReason reason, std::function<void()> onComplete,
                                                std::function<void(const std::string&)> onFailed) {
    // Both kinds are requested before any check, so that a refusal now still gets an advert
    // loading for the next opportunity.
    RequestAdvert(AdType::Interstitial);
    RequestAdvert(AdType::VideoReward);
    if (IsAdvertBlocked(AdType::Interstitial) || !CanShowInterstitial(reason) || !InterstitialApplicable())
        return false;
    Engine::Ref<BasicTemplateGameManager> self(*this);
    // Serves as both the completed and the cancelled action: an interstitial that the player
    // closes early still counts as seen and restarts the interval. A failure does neither. The
    // caller's action runs even if the manager is gone by then.
    auto ended = [self, done = std::move(onComplete)] {
        if (BasicTemplateGameManager* live = self.Get()) {
            live->SetHasSeenInterstitial(true);
            live->ResetAdvertShownTime();
        }
        if (done)
            done();
    };
    return DisplayAdvert(AdType::Interstitial, reason, ended, ended, std::move(onFailed), {});
}

// Returns false without calling any of the callbacks when the video is blocked, not ready or
// capped. Completion and cancellation both restart the interstitial interval, so an interstitial
// does not follow closely on a video; a failure leaves the interval as it was.
bool BasicTemplateGameManager::ShowVideoReward(AdvertServedReason reason, std::function<void()> onComplete,
                                               std::function<void()> onCancelled,
                                               std::function<void()> onFailed, const std::string& placement) {
    RequestAdvert(AdType::Interstitial);
    RequestAdvert(AdType::VideoReward);
    // Must come before the blocked test, which reports a bypassed video as blocked and would
    // refuse the reward. This path does not touch advertShownTime, as the player has seen no
    // advert.
    if (BypassRewardedVideos()) {
        StartRoutine(RunBypassedVideoReward(std::move(onComplete)));
        return true;
    }
    if (IsAdvertBlocked(AdType::VideoReward) || !CanShowVideoReward(placement))
        return false;
    Engine::Ref<BasicTemplateGameManager> self(*this);
    auto completed = [self, done = std::move(onComplete)] {
        if (BasicTemplateGameManager* live = self.Get())
            live->ResetAdvertShownTime();
        if (done)
            done();
    };
    auto cancelled = [self, cancel = std::move(onCancelled)] {
        if (BasicTemplateGameManager* live = self.Get())
            live->ResetAdvertShownTime();
        if (cancel)
            cancel();
    };
    auto failed = [fail = std::move(onFailed)](const std::string&) {
        if (fail)
            fail();
    };
    return DisplayAdvert(AdType::VideoReward, reason, completed, cancelled, failed, placement);
}

// Waits one frame so that the completion arrives after ShowVideoReward has returned true, as
// callers expect from a real video. The callback is taken by value because the routine outlives
// the call that started it.
Engine::Routine BasicTemplateGameManager::RunBypassedVideoReward(std::function<void()> onComplete) {
    co_await Engine::NextFrame();
    if (onComplete)
        onComplete();
}

// Starts a simulated or a real advert and wraps the caller's actions in the shared clean-up and
// logging. True means that the display has started; how it ended is told later by one of the
// actions.
bool BasicTemplateGameManager::DisplayAdvert(AdType adType, AdvertServedReason reason,
                                             std::function<void()> completeAction,
                                             std::function<void()> cancelledAction,
                                             std::function<void(const std::string&)> failedAction,
                                             const std::string& placement) {
    if (showDebugAdverts) {
        if (!CanShowAdvert(adType))
            return false;
        // Raised before the routine starts, so that no second simulated advert can begin;
        // RunDebugAdvert lowers it again. The mute is taken here and handed over, and the routine
        // disposes of it at the end.
        debugAdvertRunning = true;
        debugAdvertCoroutine = StartRoutine(RunDebugAdvert(adType, placement, std::move(completeAction),
                                                           std::move(cancelledAction), MuteSound()));
        return true;
    }
    auto* adverts = AdvertManager();
    if (!adverts)
        return false;
    // The blocker and the mute are taken once the display has started; they live in this holder.
    struct Hold {
        std::shared_ptr<BusyBlocker> blocker;
        std::shared_ptr<SoundMute> mute;
        void Release() {
            if (blocker)
                blocker->Dispose();
            if (mute)
                mute->Dispose();
            blocker.reset();
            mute.reset();
        }
    };
    // Shared by the three ending callbacks through `finish`, so whichever of them runs releases
    // the same blocker and mute. Release empties both pointers, which makes a second call
    // harmless.
    auto hold = std::make_shared<Hold>();
    Engine::Ref<BasicTemplateGameManager> self(*this);
    const auto finish = [self, hold, adType, reason, placement](AdvertServedStatus status,
                                                                const std::string& error) {
        // Comes before the test for a live manager, so that the sound and the input return even if
        // the manager was destroyed while the advert was on screen. The caller's action follows
        // `finish`, and so runs with both already given back.
        hold->Release();
        BasicTemplateGameManager* live = self.Get();
        if (!live)
            return;
        live->AnalyticsManager().LogAdvertServed(adType, reason, status, AdvertUnavailableReason::None, error,
                                                 placement);
        // An advert that ended normally or was cancelled has been used up, so the next of its kind
        // is requested a second later. After an error no new request is made here.
        if (status != AdvertServedStatus::Error)
            live->RequestAdvert(adType, 1.0f);
    };
    const bool started = adverts->DisplayAdvert(
        adType,
        [finish, done = std::move(completeAction)] {
            finish(AdvertServedStatus::Default, {});
            if (done)
                done();
        },
        [finish, cancel = std::move(cancelledAction)] {
            finish(AdvertServedStatus::Cancelled, {});
            if (cancel)
                cancel();
        },
        [finish, fail = std::move(failedAction)](const std::string& error) {
            finish(AdvertServedStatus::Error, error);
            if (fail)
                fail(error);
        },
        [self, adType, placement](const std::string&, double) {
            // Only logs the reward. What the player is given comes from the completed action.
            if (BasicTemplateGameManager* live = self.Get(); live && adType == AdType::VideoReward)
                live->AnalyticsManager().LogAdvertReward(placement);
        },
        placement);
    // Nothing has been blocked or muted up to this point, so a display that did not start needs no
    // undoing.
    if (!started)
        return false;
    AnalyticsManager().LogAdvertStarted(adType, reason, placement);
    if (busyPanel)
        hold->blocker = SetBusy(false, {});
    hold->mute = MuteSound();
    return true;
}

void BasicTemplateGameManager::RequestAdverts() {
    RequestAdvert(AdType::Banner);
    RequestAdvert(AdType::VideoReward);
    RequestAdvert(AdType::Interstitial);
}

// Does nothing for a blocked kind. A request is logged only once the advert layer accepts it,
// while loading and failure are logged from the callbacks, which may come after the manager is
// gone and so hold a reference that is tested first.
void BasicTemplateGameManager::RequestAdvert(AdType adType) {
    if (IsAdvertBlocked(adType) || !AllowRequestAdvert(adType))
        return;
    if (showDebugAdverts) {
        // Only the first banner request sets the time. Repeated requests would otherwise keep
        // pushing back the moment when the simulated banner appears.
        if (debugAdvertRequestedSet.insert(adType).second && adType == AdType::Banner)
            debugBannerRequestTime = Now();
        return;
    }
    auto* adverts = AdvertManager();
    if (!adverts || !adverts->Available())
        return;
    Engine::Ref<BasicTemplateGameManager> self(*this);
    const bool accepted = adverts->RequestAdvert(
        adType,
        [self, adType] {
            if (BasicTemplateGameManager* live = self.Get())
                live->AnalyticsManager().LogAdvertLoaded(adType);
        },
        [self, adType](const std::string& message) {
            if (BasicTemplateGameManager* live = self.Get())
                live->AnalyticsManager().LogAdvertRequestFailed(adType, message);
        });
    if (accepted)
        AnalyticsManager().LogAdvertRequested(adType);
}

// One pending slot serves all kinds: a call made while a delayed request waits is ignored,
// whatever its kind.
void BasicTemplateGameManager::RequestAdvert(AdType adType, float delay) {
    if (requestAdvertDelayedPending)
        return;
    requestAdvertDelayedPending = true;
    requestAdvertDelayedCoroutine = StartRoutine(RunRequestAdvertDelayed(adType, delay));
}

Engine::Routine BasicTemplateGameManager::RunRequestAdvertDelayed(AdType adType, float delay) {
    co_await Engine::Seconds(delay);
    // Lowered before the request, so that the slot is free again for anything the request sets
    // off.
    requestAdvertDelayedPending = false;
    RequestAdvert(adType);
}

void BasicTemplateGameManager::StopRequestAdvertDelayed() {
    if (!requestAdvertDelayedPending)
        return;
    StopRoutine(requestAdvertDelayedCoroutine);
    requestAdvertDelayedPending = false;
}

void BasicTemplateGameManager::ResetAdvertShownTime() { advertShownTime = Now(); }

// Also called by UpdateDebugAdverts, so listeners need not know whether an advert is real or
// simulated.
void BasicTemplateGameManager::OnAdvertManagerAdvertAvailable(AdType adType, bool available) {
    AdvertAvailabilityHasChanged.Invoke(adType, available);
    if (adType == AdType::Banner) {
        BannerAvailabilityHasChanged.Invoke(available);
        // Applies the wanted state again, since a banner that has just loaded or gone may change
        // what is really visible.
        SetBannerVisible(!bannerHidden);
    } else if (adType == AdType::VideoReward) {
        VideoRewardAvailabilityHasChanged.Invoke(available);
    }
}

bool BasicTemplateGameManager::BannerVisible() {
    auto* adverts = AdvertManager();
    return CanShowAdvert(AdType::Banner) && !(adverts && adverts->BannerAdvertHidden());
}

// `bannerHidden` keeps the caller's wish, while the event reports the actual result. If true is
// passed before a banner has loaded, the wish is stored but BannerVisible stays false; when the
// banner arrives, OnAdvertManagerAdvertAvailable calls again and listeners then hear of the
// change.
void BasicTemplateGameManager::SetBannerVisible(bool visible) {
    bannerHidden = !visible;
    if (auto* adverts = AdvertManager())
        adverts->HideBannerAdvert(IsAdvertBlocked(AdType::Banner) || bannerHidden);
    const bool now = BannerVisible();
    if (now == previousBannerVisible)
        return;
    // Stored before the event is raised, so that a listener that calls back in compares with the
    // new state.
    previousBannerVisible = now;
    BannerVisibilityHasChanged.Invoke(now);
}

float BasicTemplateGameManager::BannerHeight() const {
    auto* adverts = AdvertManager();
    return adverts ? adverts->BannerHeight() : 0.0f;
}

// Notes when a button found no video to offer. Registering the same placement again overwrites the
// time, so the delay counts from the latest call.
void BasicTemplateGameManager::RegisterVideoRewardButton(const std::string& placement) {
    if (CanShowVideoReward(placement))
        return;
    videoRewardButtonMap[placement] = RealEpochSeconds();
}

// Logs how long each waiting button went without a video. A placement registered at 1000 and
// served at 1012 logs 12 seconds and is removed, so one wait is logged once; a placement that is
// still capped stays in the map.
void BasicTemplateGameManager::OnVideoRewardAvailabilityChange(bool available) {
    (void)available;
    videoRewardAvailableSet.clear();
    for (const auto& [placement, since] : videoRewardButtonMap) {
        if (!CanShowVideoReward(placement))
            continue;
        AnalyticsManager().LogRewardedAdvertButtonDelay(placement,
                                                        static_cast<float>(RealEpochSeconds() - since));
        videoRewardAvailableSet.insert(placement);
    }
    // Erased in a second pass, because erasing from the map inside the loop above would invalidate
    // its iterator.
    for (const std::string& placement : videoRewardAvailableSet)
        videoRewardButtonMap.erase(placement);
}

bool BasicTemplateGameManager::HasSeenInterstitial() {
    return SaveGameManager().GetBoolean(HasSeenInterstitialKey, false);
}

void BasicTemplateGameManager::SetHasSeenInterstitial(bool value) {
    SaveGameManager().SetBoolean(HasSeenInterstitialKey, value);
}

// Simulated adverts: the advert layer is not asked for anything.

void BasicTemplateGameManager::SetShowDebugAdverts(bool value) {
    showDebugAdverts = value;
    if (value)
        SeedDebugAdverts();
}

// Counts every kind as just shown, so interstitials, videos and the offer wall start with a full
// block time. With the sets emptied, each kind must be requested again before UpdateDebugAdverts
// reports it.
void BasicTemplateGameManager::SeedDebugAdverts() {
    const float now = Now();
    for (const AdType each : AllTypes)
        debugAdvertShownTimeMap[each] = now;
    debugAdvertReadySet.clear();
    debugAdvertRequestedSet.clear();
}

// The banner only needs to be requested and to have waited its block time. The other kinds need
// their own block time since the last showing, and are also unavailable for the first part of
// every offline interval, which lets game code be tried without adverts. The override timer skips
// both conditions, but not an advert already running.
bool BasicTemplateGameManager::CanShowDebugAdvert(AdType adType) {
    if (debugAdvertRunning)
        return false;
    const float now = Now();
    if (adType == AdType::Banner)
        return debugAdvertRequestedSet.contains(AdType::Banner) &&
               now - debugBannerRequestTime > DebugBannerBlockTime;
    if (debugAdvertOverrideTimer > 0)
        return true;
    return now > debugAdvertShownTimeMap[adType] + DebugAdvertBlockTime &&
           std::fmod(now, DebugAdvertOfflineInterval) > DebugAdvertOfflineTime;
}

void BasicTemplateGameManager::UpdateDebugAdverts(float deltaTime) {
    // The A key: a typed "a", as the keyboard gives letters only as text.
    if (Engine::Input::Current().State().TypedText().find_first_of("aA") != std::string::npos)
        debugAdvertOverrideTimer = 30.0f;
    debugAdvertOverrideTimer -= deltaTime;
    for (const AdType each : AllTypes) {
        if (!debugAdvertRequestedSet.contains(each))
            continue;
        const bool available = CanShowAdvert(each);
        // The insert or erase tells whether the state really changed, so the event is raised once
        // per change and not on every frame.
        const bool changed =
            available ? debugAdvertReadySet.insert(each).second : debugAdvertReadySet.erase(each) > 0;
        if (changed)
            OnAdvertManagerAdvertAvailable(each, available);
    }
}

// Plays the part of a real advert for 1.5 seconds; the back key cancels it. The parameters are
// values because the routine resumes after the caller's own variables are gone.
Engine::Routine BasicTemplateGameManager::RunDebugAdvert(AdType adType, std::string placement,
                                                         std::function<void()> completeAction,
                                                         std::function<void()> cancelledAction,
                                                         std::shared_ptr<SoundMute> mute) {
    std::shared_ptr<BusyBlocker> blocker;
    if (busyPanel) {
        blocker = SetBusy(false, {});
        busyPanel->SetMessage(
            Torvane::Utilities::Adverts::NameOf(adType) + "<br><size=75%>" +
            (placement.empty() ? std::string("default placement") : "\"" + placement + "\""));
    }
    const float end = Now() + 1.5f;
    bool cancelled = false;
    while (Now() < end) {
        if (Engine::Input::Current().State().GetKey(Engine::Key::Back)) {
            cancelled = true;
            break;
        }
        co_await Engine::NextFrame();
    }
    if (busyPanel)
        busyPanel->SetMessage("");
    if (blocker)
        blocker->Dispose();
    // The shown time and the flag are updated before the caller's action runs, so an action that
    // asks for another advert finds this one finished and its block time started.
    debugAdvertShownTimeMap[adType] = Now();
    debugAdvertRunning = false;
    if (!cancelled)
        if (auto* adverts = AdvertManager())
            adverts->TrackDebugAdvert(adType);
    mute->Dispose();
    if (cancelled) {
        if (cancelledAction)
            cancelledAction();
    } else if (completeAction) {
        completeAction();
    }
}

} // namespace Template
