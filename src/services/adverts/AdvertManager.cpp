/*
 * Carries the game's advert calls to an `IAdvertPlatform` and brings the answers back through the
 * execution manager's queue. `Activate` creates the platform, whose result makes the manager
 * either activated or failed; a consent call then makes it ready. Callbacks registered before a
 * state is reached are stored, and those registered afterwards run at once or are dropped if the
 * state can no longer come. Requests and displays are refused until the manager is ready.
 * Callbacks given to the platform are wrapped, so that deactivation can disarm those still
 * outstanding.
 */
#include "services/adverts/AdvertManager.h"

#include "core/managers/Initialiser.h"
#include "data/localisation/Locale.h"
#include "data/save/SaveGameManager.h"
#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::Utilities::Adverts::AdvertManager)
VANTREL_ENUM(Torvane::Utilities::Adverts::AdType, Interstitial, OfferWall, VideoReward, Banner)
VANTREL_ENUM(Torvane::Utilities::Adverts::BannerPosition, Bottom, Top, BottomLeft, BottomRight, TopLeft,
             TopRight, Center)
VANTREL_ENUM(Torvane::Utilities::Adverts::AdTestDeviceType, Mediation, Social)

namespace Torvane::Utilities::Adverts {

std::string NameOf(AdType type) {
    switch (type) {
    case AdType::Interstitial:
        return "Interstitial";
    case AdType::OfferWall:
        return "OfferWall";
    case AdType::VideoReward:
        return "VideoReward";
    case AdType::Banner:
        return "Banner";
    }
    // Reached only by a value outside the enumeration, which is named by its number, so 7 gives
    // "7".
    return std::to_string(static_cast<int>(type));
}

// The main-thread handover.

void AdvertManager::ManagedSafeAction::Post(std::function<void()> call) {
    // Stored before queueing, so that `Execute` finds the call. The queue gets a shared pointer,
    // which keeps this object alive until it has run, even if the platform lets go of its
    // callback.
    completionAction.store(std::make_shared<std::function<void()>>(std::move(call)));
    if (AdvertManager* manager = owner.Get())
        manager->GetExecutionManager().EnqueueExecution(shared_from_this());
}

void AdvertManager::ManagedSafeAction::Execute() {
    // Taking the call out leaves null behind, so a queue entry that runs again, or after
    // `Deactivate`, has nothing to call.
    const std::shared_ptr<std::function<void()>> call = completionAction.exchange(nullptr);
    // The manager may have gone while the action was queued; the call is then dropped, as it may
    // have captured the manager.
    AdvertManager* manager = owner.Get();
    if (!manager)
        return;
    manager->deactivatableActionSet.erase(this);
    if (call && *call)
        (*call)();
}

void AdvertManager::ManagedSafeAction::Deactivate() {
    Clear();
    // An action that is already queued still runs, but finds no call.
    completionAction.store(nullptr);
}

void AdvertManager::SafeInvoke(std::function<void()> action) {
    if (!action)
        return;
    // The queued lambda holds a reference that it tests again when it runs, because actions often
    // capture the bare manager pointer.
    Engine::Ref<AdvertManager> self(*this);
    GetExecutionManager().EnqueueExecution([self, action] {
        if (self)
            action();
    });
}

// Lifecycle.

AdvertManager::AdvertManager() = default;
AdvertManager::~AdvertManager() = default;

ExecutionManager& AdvertManager::GetExecutionManager() const {
    // Checked first because the next line uses the initialiser without testing it.
    ValidateManager();
    ExecutionManager* execution = GetInitialiser()->GetExecutionManager();
    if (!execution)
        throw Engine::InvalidOperationError("The initialiser has no execution manager");
    return *execution;
}

SaveGameManager& AdvertManager::GetSaveGameManager() const {
    ValidateManager();
    const std::vector<SaveGameManager*> found =
        GetInitialiser()->GetManagerImplementerList<SaveGameManager>();
    if (found.empty())
        throw Engine::InvalidOperationError("The initialiser has no save-game manager");
    // With several implementers, the first in the initialiser's list is used.
    return *found.front();
}

void AdvertManager::OnInitialise() {
    Manager::OnInitialise();
    advertHasBecomeAvailableSet.clear();
    deactivatableActionSet.clear();
    displayingAdvertSet.clear();
    Refresh();
}

void AdvertManager::OnActivate(bool firstActivation) {
    Manager::OnActivate(firstActivation);
    Initialiser* initialiser = GetInitialiser();
    DebugManager* debug = initialiser ? initialiser->GetManager<DebugManager>() : nullptr;
    using Flag = DebugManager::OptionFlag;
    // Ties a getter and setter pair to one option, converting between the flag and its "true" or
    // "false" text.
    const auto flag = [&](const char* name, void (AdvertManager::*set)(bool),
                          bool (AdvertManager::*get)() const) {
        debugOptions.Add(
            debug, {{name, Flag::None},
                    [this, set](const std::string& value) { (this->*set)(DebugOptionSet::Flag(value)); },
                    [this, get] { return std::string((this->*get)() ? "true" : "false"); }});
    };
    flag("Advert Manager/Force GDPR", &AdvertManager::SetDebugForceGdpr, &AdvertManager::DebugForceGdpr);
    flag("Advert Manager/Force Non GDPR", &AdvertManager::SetDebugForceNonGdpr,
         &AdvertManager::DebugForceNonGdpr);
    flag("Advert Manager/Force CCPA", &AdvertManager::SetDebugForceCcpa, &AdvertManager::DebugForceCcpa);
    flag("Advert Manager/Force ATT", &AdvertManager::SetDebugForceAtt, &AdvertManager::DebugForceAtt);
    // This option triggers an action and has no state to show, hence no getter and a hidden value.
    debugOptions.Add(
        debug, {{"Advert Manager/Request Tracking", Flag::HideValue},
                [this](const std::string& value) { SetDebugRequestTracking(DebugOptionSet::Flag(value)); }});
}

void AdvertManager::OnPause(bool paused) {
    Manager::OnPause(paused);
    // The set holds weak pointers, so wrappers that were released without ever running leave dead
    // entries, which are removed here.
    std::erase_if(deactivatableActionSet, [](const auto& entry) { return entry.second.expired(); });
    if (!paused)
        Refresh();
    // `activated` implies that a platform exists, as it is set only once that platform reports
    // success.
    if (activated)
        platform->OnApplicationPause(paused);
}

void AdvertManager::OnDeactivate() {
    // The set is emptied before the loop, which works on the old contents. Disarmed wrappers do
    // nothing if the platform answers later.
    for (auto& [key, weak] : std::exchange(deactivatableActionSet, {}))
        if (const std::shared_ptr<ManagedSafeAction> wrapper = weak.lock())
            wrapper->Deactivate();
    // Stored actions are dropped without being called, so a caller still waiting hears neither
    // success nor failure.
    ActivatedAction = {};
    FailedAction = {};
    ReadyAction = {};
    Manager::OnDeactivate();
}

void AdvertManager::OnShutdown() {
    debugOptions.Clear();
    if (available && platform)
        Deactivate(*platform);
    Manager::OnShutdown();
}

void AdvertManager::Update() {
    // The platform is updated as soon as it exists, also while it is still initialising.
    if (platform)
        platform->Update();
}

// Activation.

bool AdvertManager::Activate(std::function<void()> onComplete, std::function<void()> onFailed) {
    // Only the first call creates the platform; later calls join its outcome. The flag stays set
    // when creation fails, so another call returns false instead of trying again.
    if (!alreadyActivated) {
        alreadyActivated = true;
        Engine::Ref<AdvertManager> self(*this);
        std::unique_ptr<IAdvertPlatform> made;
        // The result is passed to `SafeInvoke` and not acted on directly, because
        // `OnPlatformInitialised` uses `platform` and the first caller's callbacks, which are
        // assigned only after this call returns.
        available = Activate(
            [self](bool success) {
                if (AdvertManager* manager = self.Get())
                    manager->SafeInvoke<bool>(
                        success, [manager](bool result) { manager->OnPlatformInitialised(result); });
            },
            made);
        // Success without a platform object counts as failure too. `onFailed` is not called on
        // this path; the return value tells the caller.
        if (!available || !made) {
            available = false;
            ActivatedAction = {};
            FailedAction = {};
            ReadyAction = {};
            return false;
        }
        platform = std::move(made);
        firstOnComplete = std::move(onComplete);
        firstOnFailed = std::move(onFailed);
        // Platform events take the same route through `SafeInvoke` before they touch the manager's
        // state.
        platform->AvailabilityEvent.Subscribe(Token(), [this](AdType type, bool isAvailable) {
            SafeInvoke<AdType, bool>(type, isAvailable, [this](AdType t, bool a) { OnAvailability(t, a); });
        });
        platform->BannerHeightEvent.Subscribe(Token(), [this](float height) {
            SafeInvoke<float>(height, [this](float h) { OnBannerHeight(h); });
        });
        return true;
    }
    if (!available) {
        ActivatedAction = {};
        FailedAction = {};
        ReadyAction = {};
        return false;
    }
    // The outcome is already known, so the matching callback runs before this call returns.
    // Callers must cope with both timings.
    if (activated) {
        if (onComplete)
            onComplete();
    } else if (failed) {
        if (onFailed)
            onFailed();
    } else {
        // Still initialising: on success `onComplete` waits further, until the manager is ready,
        // while `onFailed` runs as soon as the failure is known.
        onActivateComplete.Add([this, onComplete, onFailed](bool success) {
            if (success)
                RegisterReadyAction(onComplete);
            else if (onFailed)
                onFailed();
        });
    }
    return true;
}

void AdvertManager::OnPlatformInitialised(bool success) {
    // Callers who joined during initialisation are told first. On success their callbacks reach
    // `ReadyAction` before the stored actions below run, so a consent action among those can
    // already release them.
    std::exchange(onActivateComplete, {}).Invoke(success);
    if (success) {
        // Set before the stored actions run, since consent actions call `GdprApplicable`, which
        // throws until then. Anything they register for activation also runs at once.
        activated = true;
        // Taken over without raising an event; `OnBannerHeight` reports only later changes from
        // this value.
        bannerHeight = platform->BannerHeight();
        std::exchange(ActivatedAction, {}).Invoke();
        // If a stored consent action has just made the manager ready, this runs the first caller's
        // callback immediately; otherwise it waits for `SetReady`.
        RegisterReadyAction(std::exchange(firstOnComplete, {}));
        return;
    }
    failed = true;
    std::exchange(FailedAction, {}).Invoke();
    // Neither state can be reached after a failure, so the actions waiting for them are released
    // uncalled.
    ReadyAction = {};
    ActivatedAction = {};
    if (const auto onFailed = std::exchange(firstOnFailed, {}))
        onFailed();
}

void AdvertManager::RegisterActivatedAction(std::function<void()> action) {
    // After a failure the action is dropped silently, because activation will not come.
    if (failed || !action)
        return;
    if (activated)
        action();
    else
        ActivatedAction.Add(std::move(action));
}

void AdvertManager::RegisterFailedAction(std::function<void()> action) {
    // The mirror case: once activated, the manager can no longer fail to initialise, so the action
    // is not kept.
    if (!action || activated)
        return;
    if (failed)
        action();
    else
        FailedAction.Add(std::move(action));
}

void AdvertManager::RegisterReadyAction(std::function<void()> action) {
    // Being activated is not enough here: until consent is settled, the action waits.
    if (!action || failed)
        return;
    if (ready)
        action();
    else
        ReadyAction.Add(std::move(action));
}

void AdvertManager::SetReady() {
    if (ready)
        return;
    // Set before the stored actions run, so that they can request adverts straight away. Swapping
    // the list out means that each stored action runs once.
    ready = true;
    std::exchange(ReadyAction, {}).Invoke();
}

// Consent.

void AdvertManager::RequestConsent() {
    if (!available)
        throw Engine::InvalidOperationError("RequestConsent should not be called before Activate()");
    if (ready)
        throw Engine::InvalidOperationError("RequestConsent cannot be called after the manager is ready");
    // If initialisation is still under way, the request is stored and goes out once it succeeds.
    // The manager becomes ready when the platform calls back, not when this method returns.
    RegisterActivatedAction([this] { platform->RequestGdprConsent([this] { SetReady(); }); });
}

void AdvertManager::UpdateConsent(bool ageConfirmed, bool consentGiven) {
    if (!available)
        throw Engine::InvalidOperationError("UpdateConsent should not be called before Activate()");
    RegisterActivatedAction([this, ageConfirmed, consentGiven] {
        const bool applies = GdprApplicable();
        // Where GDPR does not apply, both values are sent as true whatever the caller passed:
        // false and false become true and true. Where it applies, the caller's values go through
        // unchanged.
        platform->SetGdprAgeConfirmed(ageConfirmed || !applies);
        platform->SetGdprConsentGiven(consentGiven || !applies);
        // Comes last, so that the platform has the consent values before any waiting action
        // requests an advert. On a later update this does nothing, as the manager is already
        // ready.
        SetReady();
    });
}

void AdvertManager::UpdateCcpa(bool doNotSell) {
    if (!available)
        throw Engine::InvalidOperationError("UpdateCcpa should not be called before Activate()");
    RegisterActivatedAction([this, doNotSell] { platform->SetCcpaDoNotSell(doNotSell); });
}

bool AdvertManager::GdprApplicable() const {
    if (!activated)
        throw Engine::InvalidOperationError(
            "AdvertManager is not activated - unable to obtain GdprApplicable status");
    // The platform's own answer wins; the locale's region decides only when it has none.
    if (const std::optional<bool> applies = platform->GdprApplicable())
        return *applies;
    return Locale::GdprRegion();
}

// The two regimes exclude each other, with GDPR taking precedence. Throws before activation, as
// `GdprApplicable` does.
bool AdvertManager::CcpaApplicable() const { return !GdprApplicable() && Locale::CcpaRegion(); }

// Queries, requests and display.

bool AdvertManager::CanRequestAdvert(AdType type) {
    // `ready` is tested first because `platform` is null until `Activate` has succeeded. The
    // remaining tests allow one advert of a type at a time, whether it is loading, loaded, showing
    // or being hidden.
    return ready && !AdvertBlocked(type) && platform->IsAdOfTypeSupported(type) &&
           !platform->IsAdOfTypeRequested(type) && !platform->HasAdOfType(type) &&
           !platform->DisplayingAdOfType(type) && !platform->HidingAdOfType(type);
}

bool AdvertManager::HasAdvert(AdType adType) {
    return ready && !AdvertBlocked(adType) && platform->IsAdOfTypeSupported(adType) &&
           platform->HasAdOfType(adType);
}

bool AdvertManager::RequestingAdvert(AdType adType) const {
    return ready && platform->IsAdOfTypeSupported(adType) && platform->IsAdOfTypeRequested(adType);
}

bool AdvertManager::DisplayingAdvert(AdType type) const {
    // The manager's own set covers the time between asking for a display and the platform
    // reporting it, and lasts until a closing callback has run.
    return ready && (displayingAdvertSet.contains(type) || platform->DisplayingAdOfType(type));
}

bool AdvertManager::DisplayingConflictingAdvert(AdType adType) const {
    // Only interstitials and rewarded videos conflict, with each other and with themselves. A
    // banner on screen does not block a video, nor a video a banner.
    if (adType != AdType::Interstitial && adType != AdType::VideoReward)
        return false;
    return DisplayingAdvert(AdType::Interstitial) || DisplayingAdvert(AdType::VideoReward);
}

bool AdvertManager::AdvertCapped(AdType adType, const std::string& placement,
                                 std::function<void()> onUncapped) {
    // Before the manager is ready the answer is false, and `onUncapped` is dropped rather than
    // kept.
    if (!ready)
        return false;
    IAdvertPlatform::Callback uncapped;
    if (onUncapped) {
        auto wrapper = MakeSafeAction<>(std::move(onUncapped));
        uncapped = [wrapper] { wrapper->Invoke(); };
    }
    return platform->IsAdOfTypeCapped(adType, placement, std::move(uncapped));
}

bool AdvertManager::RequestAdvert(AdType type, std::function<void()> onComplete,
                                  std::function<void(const std::string&)> onFailed) {
    if (!CanRequestAdvert(type))
        return false;
    // Counts requests in flight; whichever of the two callbacks runs takes its request off again.
    ++requestCount;
    auto complete = MakeSafeAction<>([this, type, onComplete] {
        --requestCount;
        // Also when the game hid the banner while it was loading.
        if (type == AdType::Banner)
            platform->HideAd(AdType::Banner, bannerAdvertHidden);
        if (onComplete)
            onComplete();
    });
    auto failure = MakeSafeAction<std::string>([this, onFailed](std::string error) {
        --requestCount;
        if (onFailed)
            onFailed(error);
    });
    // The lambdas keep the wrappers alive while the platform holds them, because the manager's set
    // has only weak pointers.
    platform->RequestAd(
        type, [complete] { complete->Invoke(); },
        [failure](const std::string& error) { failure->Invoke(error); });
    return true;
}

bool AdvertManager::DisplayAdvert(AdType adType, std::function<void()> completeAction,
                                  std::function<void()> cancelledAction,
                                  std::function<void(const std::string&)> failedAction,
                                  std::function<void(const std::string&, double)> rewardGiven,
                                  const std::string& placement) {
    // `HasAdvert` also covers readiness and blocking. On false no callback will run, so the caller
    // must act on the return value.
    if (!HasAdvert(adType) || DisplayingConflictingAdvert(adType))
        return false;
    auto visible = MakeSafeAction<bool>([this](bool shown) { AdvertVisiblityHasChanged.Invoke(shown); });
    auto watched = MakeSafeAction<>([this, adType, completeAction] {
        // Taken out before the game's callback runs, so that the callback can start another advert
        // without being refused because of this one.
        displayingAdvertSet.erase(adType);
        if (adType == AdType::VideoReward)
            OnRewardedVideoWatched();
        if (completeAction)
            completeAction();
        AdvertHasCompleted.Invoke(adType);
    });
    auto cancelled = MakeSafeAction<>([this, adType, cancelledAction] {
        displayingAdvertSet.erase(adType);
        if (cancelledAction)
            cancelledAction();
    });
    auto error = MakeSafeAction<std::string>([this, adType, failedAction](std::string text) {
        displayingAdvertSet.erase(adType);
        if (failedAction)
            failedAction(text);
    });
    // Rewards arrive separately from completion and leave the displaying set alone.
    auto reward = MakeSafeAction<std::string, double>([rewardGiven](std::string name, double amount) {
        if (rewardGiven)
            rewardGiven(name, amount);
    });
    // Entered before the platform is called, so that a second display is refused even if the
    // platform does not yet report this one as showing.
    displayingAdvertSet.insert(adType);
    platform->DisplayAd(
        adType, [visible](bool shown) { visible->Invoke(shown); }, [watched] { watched->Invoke(); },
        [cancelled] { cancelled->Invoke(); }, [error](const std::string& text) { error->Invoke(text); },
        [reward](const std::string& name, double amount) { reward->Invoke(name, amount); }, placement);
    return true;
}

void AdvertManager::HideBannerAdvert(bool hide) {
    // Repeating the current state does nothing, so hiding twice raises a single event.
    if (!ready || hide == bannerAdvertHidden)
        return;
    // Showing again asks for a banner in case none is loaded; the request is simply refused when
    // one is loading, loaded or on screen.
    if (!hide)
        RequestAdvert(AdType::Banner);
    if (platform->DisplayingAdOfType(AdType::Banner))
        platform->HideAd(AdType::Banner, hide);
    bannerAdvertHidden = hide;
    // The event carries visibility, the opposite of `hide`: hiding sends false.
    BannerAdvertHasToggled.Invoke(!hide);
}

void AdvertManager::SetBannerPosition(BannerPosition bannerPosition) {
    // A position given before the manager is ready is dropped, not remembered.
    if (ready)
        platform->SetBannerPosition(bannerPosition);
}

void AdvertManager::ShowDebugger() {
    if (ready)
        platform->ShowDebugger();
}

void AdvertManager::OnAvailability(AdType type, bool isAvailable) {
    // The set remembers which types were last reported as available, so only changes get through:
    // true, true, false raises two events, one true and one false.
    const bool changed = isAvailable ? advertHasBecomeAvailableSet.insert(type).second
                                     : advertHasBecomeAvailableSet.erase(type) > 0;
    if (changed)
        AdvertHasBecomeAvailable.Invoke(type, isAvailable);
}

void AdvertManager::OnBannerHeight(float height) {
    // An unchanged height raises no event, including one equal to the height read at
    // initialisation.
    if (height == bannerHeight)
        return;
    bannerHeight = height;
    BannerHeightHasChanged.Invoke(height);
}

} // namespace Torvane::Utilities::Adverts
