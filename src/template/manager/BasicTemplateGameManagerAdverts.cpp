// The advert rules of the template game manager.
#include "template/experiments/BaseTemplateExperimentManager.h"
#include "template/initialiser/BaseTemplateInitialiser.h"
#include "template/manager/BasicTemplateGameManager.h"

namespace Template {

bool BasicTemplateGameManager::BypassRewardedVideos() const {
    BaseTemplateExperimentManager& experiments = ExperimentManager();
    // Either source is enough: the experiment's own switch, or a match between the bypassed
    // segment and the player's. A true result makes ShowVideoReward complete without an advert.
    return experiments.BypassRewardedVideos().Value() ||
           experiments.RewardedVideoBypassedSegment().Compare(TemplateInitialiser().Segment());
}

void BasicTemplateGameManager::OnAdvertManagerAdvertAvailable(AdType adType, bool available) {
    // Listeners of the event depend on this relay, so an override that does not call it has to
    // invoke the event itself.
    AdvertAvailabilityHasChanged.Invoke(adType, available);
}

bool BasicTemplateGameManager::CanShowInterstitial(AdvertServedReason reason) {
    (void)reason;
    return false;
}

bool BasicTemplateGameManager::CanShowVideoReward(const std::string& placement) {
    (void)placement;
    return BypassRewardedVideos();
}

bool BasicTemplateGameManager::CanShowAdvert(AdType adType) {
    (void)adType;
    return false;
}

bool BasicTemplateGameManager::IsAdvertCapped(AdType adType, const std::string& placement,
                                              std::function<void()> onUncapped) {
    (void)adType;
    (void)placement;
    (void)onUncapped;
    // False means not capped, so onUncapped is dropped without being called.
    return false;
}

bool BasicTemplateGameManager::InterstitialApplicable() { return false; }

bool BasicTemplateGameManager::ShowVideoReward(AdvertServedReason reason, std::function<void()> onComplete,
                                               std::function<void()> onCancelled,
                                               std::function<void()> onFailed, const std::string& placement) {
    (void)reason;
    (void)onCancelled;
    (void)onFailed;
    (void)placement;
    // With no bypass, none of the callbacks runs, onFailed included; the caller learns of it from
    // the false result alone.
    if (!BypassRewardedVideos())
        return false;
    // Runs before this method returns, so the caller's state must be ready for the reward
    // beforehand. An empty callback is allowed and still yields true.
    if (onComplete)
        onComplete();
    return true;
}

void BasicTemplateGameManager::RequestAdverts() {}

void BasicTemplateGameManager::OnVideoRewardAvailabilityChange(bool available) { (void)available; }

void BasicTemplateGameManager::StopRequestAdvertDelayed() {}

} // namespace Template
