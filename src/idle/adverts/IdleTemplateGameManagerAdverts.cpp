// Advert placements of the idle template: the offline-reward multiplier, the campaign boost, the
// opportunity videos, the availability of each placement's button, and the rows the world's advert
// objects read.

#include "data/save/SaveGameManager.h"
#include "engine/math/Saturate.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/rows/MetaDataStorageIdleGlobals.h"
#include "idle/rows/MetaDataStorageIdleRewardedVideo.h"
#include "services/adverts/AdvertManager.h"

#include <algorithm>
#include <array>

namespace Template {

void IdleTemplateGameManager::OnAdvertManagerAdvertAvailable(AdType adType, bool available) {
    BasicTemplateGameManager::OnAdvertManagerAdvertAvailable(adType, available);
}

// The empty last argument means this only asks whether the placement is capped;
// OnVideoRewardAvailabilityChange passes a callback there to raise the placement's event later.
bool IdleTemplateGameManager::CanShowVideoReward(const std::string& placement) {
    // Unlike the template's rule, the bypass does not make a placement's button available.
    return CanShowAdvert(AdType::VideoReward) && !IsAdvertCapped(AdType::VideoReward, placement, {});
}

bool IdleTemplateGameManager::ShowVideoReward(AdvertServedReason reason, std::function<void()> onComplete,
                                              std::function<void()> onCancelled,
                                              std::function<void()> onFailed, const std::string& placement) {
    return BasicTemplateGameManager::ShowVideoReward(reason, std::move(onComplete), std::move(onCancelled),
                                                     std::move(onFailed), placement);
}

double IdleTemplateGameManager::OfflineAdvertMultiplier() { return Globals().offlineAdvertMultiplier; }

// The callback gets the change to go on with: the untouched reward when the video did not
// complete, or a new change built from the reward and the extra amount when it did. The reward
// must not be null, since the success path reads its amount.
void IdleTemplateGameManager::OfflineRewardAdvert(
    std::shared_ptr<DeferredCurrencyChange> reward,
    std::function<void(bool, std::shared_ptr<DeferredChange>)> onComplete) {
    auto finish = [this, reward, onComplete](bool success) {
        if (!success) {
            if (onComplete)
                onComplete(false, reward);
            return;
        }
        const double multiplier = OfflineAdvertMultiplier();
        // Only the part above the original amount: a reward of 100 with a multiplier of 3 gives an
        // extra of 200. The same figure is logged, so the log holds the bonus without the base
        // reward.
        const double extra = reward->Amount() * multiplier - reward->Amount();
        auto bonus = std::make_shared<DeferredCurrencyChange>(reward, extra);
        LogCurrencySource("OfflineBonus", DoubleText(multiplier), extra);
        if (onComplete)
            onComplete(true, bonus);
    };
    const bool shown = ShowVideoReward(
        AdvertServedReason::Offline, [finish] { finish(true); }, [finish] { finish(false); },
        [finish] { finish(false); }, OfflineEarningsPlacement);
    // A video that does not start is answered as a failure, so the caller still gets its reward
    // back.
    if (!shown)
        finish(false);
}

// All outcomes, including a video that does not start, end in FinishCampaign, so the caller hears
// back in each case and only a completed video extends the boost.
void IdleTemplateGameManager::CampaignAdvert(std::function<void(bool)> onComplete) {
    const bool shown = ShowVideoReward(
        AdvertServedReason::Campaign, [this, onComplete] { FinishCampaign(true, onComplete); },
        [this, onComplete] { FinishCampaign(false, onComplete); },
        [this, onComplete] { FinishCampaign(false, onComplete); }, CampaignPlacement);
    if (!shown)
        FinishCampaign(false, onComplete);
}

void IdleTemplateGameManager::FinishCampaign(bool success, const std::function<void(bool)>& onComplete) {
    if (success) {
        const double now = RealEpochSeconds();
        // Time is added to whatever is left: with 600 seconds to go the new end is now + 600 +
        // CampaignDuration, while an expired boost counts from now. The outer min keeps repeated
        // videos from pushing the end past the maximum.
        SetCampaignEndTime(
            std::min(std::max(now, CampaignEndTime()) + CampaignDuration, MaximumCampaignEndTime()));
        // Asked after the new end time is stored. Recording the award time starts the lockout that
        // CampaignBonusAvailable checks, so the bonus is not paid again until it has run out.
        if (CampaignCount() == MaximumCampaignCount && CampaignBonusAvailable()) {
            SetHardCurrency(HardCurrency() + CampaignBonusAward);
            SetCampaignBonusAwardTime(now);
        }
    }
    if (onComplete)
        onComplete(success);
}

// Completed and cancelled videos both stamp OpportunityShownTime before the caller's action runs,
// so the action already sees the new time. A failed video leaves the time as it was. The result
// tells whether the video was shown.
bool IdleTemplateGameManager::ShowOpportunityAdvert(std::function<void()> completeAction,
                                                    std::function<void()> cancelledAction,
                                                    std::function<void()> failedAction,
                                                    const std::string& placement) {
    auto ended = [this](const std::function<void()>& action) {
        OpportunityShownTime = RealEpochSeconds();
        if (action)
            action();
    };
    return ShowVideoReward(
        AdvertServedReason::Opportunity, [ended, completeAction] { ended(completeAction); },
        [ended, cancelledAction] { ended(cancelledAction); }, std::move(failedAction), placement);
}

// Tells the buttons of four placements about a change. Losing the video switches all of them off
// at once; gaining it switches on only those that are not capped, while a capped one hears nothing
// for now.
void IdleTemplateGameManager::OnVideoRewardAvailabilityChange(bool available) {
    const std::array<std::pair<const char*, Engine::Event<bool>*>, 4> placements = {{
        {OfflineEarningsPlacement, &OfflineEarningsAvailabilityHasChanged},
        {CampaignPlacement, &CampaignAvailabilityHasChanged},
        {SpinMoreSpinsPlacement, &SpinAvailabilityHasChanged},
        {SpinMultiplierPlacement, &SpinMultiplierAvailabilityHasChanged},
    }};
    for (const auto& [placement, event] : placements) {
        if (!available) {
            event->Invoke(false);
            continue;
        }
        // The callback can run much later, so it holds a Ref and not a bare this. The event is a
        // member of the manager and may be touched only after the Ref has proved the manager
        // alive; the advert is checked again because it may be gone by then.
        Engine::Ref<IdleTemplateGameManager> self(this);
        const bool capped = IsAdvertCapped(AdType::VideoReward, placement, [self, event] {
            auto* adverts = self ? self->AdvertManager() : nullptr;
            if (adverts && adverts->HasAdvert(AdType::VideoReward))
                event->Invoke(true);
        });
        if (!capped)
            event->Invoke(true);
    }
}

// Starts from an empty map, so a repeated setup leaves no old rows behind. If two rows share a
// type, the later one wins.
void IdleTemplateGameManager::SetupRewardedVideoData() {
    rewardedVideoMap.clear();
    for (MetaDataStorageIdleRewardedVideo* row :
         MetaDataStorage().GetDataStorage<MetaDataStorageIdleRewardedVideo>())
        rewardedVideoMap[static_cast<int>(row->type)] = row;
}

// Throws for a type without a row, so SetupRewardedVideoData must have run first. The reference
// points to the storage's own row, not to a copy.
MetaDataStorageIdleRewardedVideo& IdleTemplateGameManager::GetRewardedVideoData(int type) {
    const auto found = rewardedVideoMap.find(type);
    if (found == rewardedVideoMap.end())
        throw Engine::KeyNotFoundError(
            "No Data for ad type " +
            Template::Name(static_cast<MetaDataStorageIdleRewardedVideo::VideoType>(type)));
    return *found->second;
}

// The campaign boost.
double IdleTemplateGameManager::CampaignEndTime() {
    // Epoch seconds; with nothing saved the 0 lies in the past, which reads as no boost running.
    return SaveGameManager().GetDouble(CampaignEndTimeKey, 0);
}
void IdleTemplateGameManager::SetCampaignEndTime(double time) {
    SaveGameManager().SetDouble(CampaignEndTimeKey, time);
}
double IdleTemplateGameManager::CampaignBonusAwardTime() {
    return SaveGameManager().GetDouble(CampaignBonusAwardTimeKey, 0);
}
void IdleTemplateGameManager::SetCampaignBonusAwardTime(double time) {
    SaveGameManager().SetDouble(CampaignBonusAwardTimeKey, time);
}
int IdleTemplateGameManager::CampaignOfflineTime() {
    return SaveGameManager().GetInt(CampaignOfflineTimeKey, 0);
}
void IdleTemplateGameManager::SetCampaignOfflineTime(int seconds) {
    SaveGameManager().SetInt(CampaignOfflineTimeKey, seconds);
}

// Never negative: a boost that ended 30 seconds ago gives 0, not -30. The cast is needed because
// CampaignEndTime is not const, though it only reads the save.
int IdleTemplateGameManager::CampaignTimeRemaining() const {
    const double end = const_cast<IdleTemplateGameManager*>(this)->CampaignEndTime();
    return std::max(0, Engine::SaturateToInt(end - RealEpochSeconds()));
}

// The lockout runs from the last award and ends exactly at award time + lockout, that moment
// included. With no award saved the time is 0, so only the lockout itself is compared with the
// clock.
bool IdleTemplateGameManager::CampaignBonusAvailable() {
    return RealEpochSeconds() >= CampaignBonusAwardTime() + CampaignBonusAwardLockout;
}

} // namespace Template
