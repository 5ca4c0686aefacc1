// The offline-earnings popup, the campaign offer and the offline time text.

#include "idle/hud/MainMenuPanel.h"
#include "template/data/TemplateDataManager.h"
#include "ui/binding/core/UiDataStorageNodeValue.h"

namespace Template {

/// One offline popup: what was priced, and the handlers its buttons hold.
struct IdleTemplateGameManager::MainMenuPanel::OfflinePopup {
    // The figure shown as the time offline; realDuration is shown beside it and may be larger.
    int duration = 0; // seconds priced, capped
    CurrencyChange reward;
    int realDuration = 0;    // seconds away
    int maximumDuration = 0; // the offline limit with the boost hours, seconds
    // Set by OfflineConfirm: the change the video brought, or the plain reward when it brought
    // none.
    std::shared_ptr<DeferredChange> finalReward;
    bool confirmed = false; // the video's outcome has arrived
    // The ids of the first popup's handlers are cleared together by OfflineDeregister.
    // finalCollect is the exception: it is made in OfflineConfirm, after the others are gone, and
    // removed in OfflineFinalCollect.
    Engine::SubscriptionId multiplier = 0, collect = 0, campaign = 0, finalCollect = 0;
    Engine::SubscriptionId offlineAvailability = 0, campaignAvailability = 0;
};

// Shows the first offline popup and holds the reward unreleased until the player chooses. Collect
// leads to OfflineCollect, which releases it as it is; the video leads through OfflineVideo and
// OfflineConfirm to OfflineFinalCollect, which releases the final one.
void IdleTemplateGameManager::MainMenuPanel::OnOnline(int duration, CurrencyChange reward, int realDuration,
                                                      int maximumDuration) {
    auto popup = std::make_shared<OfflinePopup>();
    popup->duration = duration;
    popup->reward = std::move(reward);
    popup->realDuration = realDuration;
    popup->maximumDuration = maximumDuration;
    const MenuState state = CurrentMenuState();
    // With an offline reward, a video, the save offer or the survey in progress, a second popup
    // would replace a choice the player has not finished. The reward is released at once instead,
    // without a popup, so it is not lost.
    if (displayingOfflineAdvert || state == MenuState::OfflineRewards1 ||
        state == MenuState::OfflineRewards2 || state == MenuState::SaveGame || state == MenuState::Survey) {
        popup->reward->Release();
        return;
    }
    // The buttons belong to the panel and outlast a popup. Handlers of an earlier popup have to go
    // before new ones are added, or one press would reach both.
    if (offlinePopup)
        OfflineDeregister(*offlinePopup);
    offlinePopup = popup;
    SetCurrentMenuState(MenuState::OfflineRewards1);
    UiDataPanelIdleMainMenu& data = *PanelData;
    data.offlineSelector->SetCurrentState(
        static_cast<UiDataStorageNodeSelectorIdleOfflineState::StateType>(OfflineState::Normal));
    data.offlineReward.rewardText->SetNumber(popup->reward->LinkedAmount());
    const Engine::OwnerToken token = lifetime.Token();
    // The button handlers hold the popup weakly, so a subscription does not keep it alive, and
    // they compare it with offlinePopup, so a press acts only for the popup now showing.
    const std::weak_ptr<OfflinePopup> weak = popup;
    popup->multiplier = data.offlineReward.multiplierButton->pressedAction.Subscribe(token, [this, weak] {
        if (auto live = weak.lock(); live && live == offlinePopup)
            OfflineVideo(live);
    });
    popup->collect = data.offlineReward.collectButton->pressedAction.Subscribe(token, [this, weak] {
        if (auto live = weak.lock(); live && live == offlinePopup)
            OfflineCollect(live);
    });
    IdleTemplateGameManager& manager = GameManager();
    // The button starts from the present availability, and the subscription below follows later
    // changes; the event alone would leave the state at opening unset.
    data.offlineReward.multiplierButton->pressEnabled.SetValue(manager.OfflineEarningsAdvertAvailable());
    data.offlineMultiplierText->SetNumber(manager.OfflineAdvertMultiplier());
    popup->offlineAvailability =
        manager.OfflineEarningsAvailabilityHasChanged.Subscribe(token, [this](bool available) {
            PanelData->offlineReward.multiplierButton->pressEnabled.SetValue(available);
        });
    data.timeOfflineText->text.SetValue(DataManager().ConvertLocalisationText(FormatTimeOffline(duration)));
    data.realTimeOfflineText->text.SetValue(
        DataManager().ConvertLocalisationText(FormatTimeOffline(realDuration)));
    manager.RegisterVideoRewardButton(OfflineEarningsPlacement);
    UpdateCampaign();
    popup->campaign = data.campaignButton->pressedAction.Subscribe(token, [this, weak] {
        if (auto live = weak.lock(); live && live == offlinePopup)
            OnCampaignButton();
    });
    data.campaignButton->pressEnabled.SetValue(manager.CampaignAdvertAvailable());
    popup->campaignAvailability = manager.CampaignAvailabilityHasChanged.Subscribe(
        token, [this](bool available) { PanelData->campaignButton->pressEnabled.SetValue(available); });
    // However the plain popup is left, its handlers go with it; an uncollected reward stays pending.
    offlineStateSubscription = MenuStateHasChanged.Subscribe(token, [this, weak](MenuState) {
        if (auto live = weak.lock(); live && CurrentMenuState() != MenuState::OfflineRewards1)
            OfflineDeregister(*live);
    });
}

// Can run twice for one popup, for example from the menu state handler and then from OfflineClose.
// The ids are set to 0 on the first pass, and the panel's own members are touched only if this
// popup is still the current one.
void IdleTemplateGameManager::MainMenuPanel::OfflineDeregister(OfflinePopup& popup) {
    UiDataPanelIdleMainMenu& data = *PanelData;
    data.offlineReward.multiplierButton->pressedAction.Unsubscribe(popup.multiplier);
    data.offlineReward.collectButton->pressedAction.Unsubscribe(popup.collect);
    data.campaignButton->pressedAction.Unsubscribe(popup.campaign);
    // The two availability events belong to the manager, so they are reached only while the panel
    // has one; the button events above are the panel's own.
    if (hasManager) {
        GameManager().OfflineEarningsAvailabilityHasChanged.Unsubscribe(popup.offlineAvailability);
        GameManager().CampaignAvailabilityHasChanged.Unsubscribe(popup.campaignAvailability);
    }
    popup.multiplier = popup.collect = popup.campaign = 0;
    popup.offlineAvailability = popup.campaignAvailability = 0;
    if (offlinePopup.get() == &popup) {
        MenuStateHasChanged.Unsubscribe(offlineStateSubscription);
        offlineStateSubscription = 0;
        // Has to stay last: this may drop the last owner of the popup that the reference parameter
        // points to.
        offlinePopup.reset();
    }
}

// Ends the first popup, after the collect effect or as soon as a video was requested. It does not
// release the reward.
void IdleTemplateGameManager::MainMenuPanel::OfflineClose(const std::shared_ptr<OfflinePopup>& popup) {
    OfflineDeregister(*popup);
    // A video whose outcome came at once has already brought the final reward up: it stays.
    if (!popup->confirmed)
        SetCurrentMenuState(MenuState::None);
    // Notifications are suggested only to a player who was away longer than the limit by more than
    // the margin. With a limit of 7200 s and a margin of 600 s, 7800 s away does not ask and 7801
    // s does.
    if (popup->realDuration > popup->maximumDuration + OfflineNotificationSuggestionTime)
        GameManager().RequestEnableNotifications("offline_suggestion_title", "offline_suggestion_body",
                                                 "enable_button");
}

// The reward is released right here, while closing is handed to the effect as its follow-up. The
// lambda owns the popup, which may by then have no other owner.
void IdleTemplateGameManager::MainMenuPanel::OfflineCollect(const std::shared_ptr<OfflinePopup>& popup) {
    DisplayEffect(PanelData->offlineReward.collectEffect.Get(),
                  PanelData->offlineReward.collectEffectDelay.Get(), [this, popup] { OfflineClose(popup); });
    OnOfflineRewardCollected.Invoke(false);
    popup->reward->Release();
}

void IdleTemplateGameManager::MainMenuPanel::OfflineVideo(const std::shared_ptr<OfflinePopup>& popup) {
    // Set before the request because the outcome may arrive inside the call, and OfflineConfirm
    // clears it. While it is set, OnOnline releases further rewards without a popup.
    displayingOfflineAdvert = true;
    GameManager().OfflineRewardAdvert(
        popup->reward, [this, popup, alive = lifetime.Token()](bool, std::shared_ptr<DeferredChange> change) {
            if (alive.IsAlive())
                OfflineConfirm(popup, std::move(change));
        });
    OfflineClose(popup);
}

void IdleTemplateGameManager::MainMenuPanel::OfflineConfirm(const std::shared_ptr<OfflinePopup>& popup,
                                                            std::shared_ptr<DeferredChange> finalReward) {
    // Set before the menu state changes, so that an OfflineClose still to come leaves
    // OfflineRewards2 in place.
    popup->confirmed = true;
    // A video that yields no change falls back to the plain reward, so the player gets at least
    // what collecting would have given.
    popup->finalReward = finalReward ? std::move(finalReward) : popup->reward;
    SetCurrentMenuState(MenuState::OfflineRewards2);
    PanelData->offlineReward.rewardText->SetNumber(popup->finalReward->LinkedAmount());
    // The collect button serves both popups. By now the first popup's handler is gone, removed by
    // OfflineClose or, if the outcome came at once, by the menu state change just above.
    popup->finalCollect =
        PanelData->offlineReward.collectButton->pressedAction.Subscribe(lifetime.Token(), [this, popup] {
            // The popup lives as long as its final reward waits here.
            if (CurrentMenuState() == MenuState::OfflineRewards2)
                OfflineFinalCollect(popup);
        });
    displayingOfflineAdvert = false;
}

// Unsubscribing first means a second press during the closing effect cannot release the final
// reward again.
void IdleTemplateGameManager::MainMenuPanel::OfflineFinalCollect(const std::shared_ptr<OfflinePopup>& popup) {
    PanelData->offlineReward.collectButton->pressedAction.Unsubscribe(popup->finalCollect);
    popup->finalCollect = 0;
    DisplayEffect(PanelData->offlineReward.collectEffect.Get(),
                  PanelData->offlineReward.collectEffectDelay.Get(),
                  [this] { SetCurrentMenuState(MenuState::None); });
    OnOfflineRewardCollected.Invoke(true);
    popup->finalReward->Release();
}

// The token is checked only after success; a failed video leaves the campaign display as it was.
void IdleTemplateGameManager::MainMenuPanel::OnCampaignButton() {
    GameManager().CampaignAdvert([this, alive = lifetime.Token()](bool success) {
        if (success && alive.IsAlive())
            UpdateCampaign();
    });
}

// The campaign boost.

void IdleTemplateGameManager::MainMenuPanel::UpdateCampaign() {
    IdleTemplateGameManager& manager = GameManager();
    const int count = manager.CampaignCount();
    // Adding 3599 before dividing rounds the offline limit up to whole hours: 7200 s gives 2, 7201
    // s gives 3. The boost count is added on top, so 3 boosts and 7201 s show 6.
    PanelData->campaignTimeCount->SetCount(count + (manager.MaximumOfflineTime() + 3599) / 3600);
    PanelData->campaignBonusEnable->SetEnabled(manager.CampaignBonusAvailable());
    // At the maximum count the offer is switched off, and the placement below is not registered
    // either.
    PanelData->campaignAdvertEnable->SetEnabled(count < MaximumCampaignCount);
    if (count < MaximumCampaignCount)
        manager.RegisterVideoRewardButton(CampaignPlacement);
}

// Returns false, with nothing changed, unless the plain HUD is showing. The subscriptions made
// here last for one showing and end with the next menu state change.
bool IdleTemplateGameManager::MainMenuPanel::ShowCampaign() {
    if (CurrentMenuState() != MenuState::None)
        return false;
    SetCurrentMenuState(MenuState::Campaign);
    UpdateCampaign();
    IdleTemplateGameManager& manager = GameManager();
    PanelData->campaignButton->pressEnabled.SetValue(manager.CampaignAdvertAvailable());
    const Engine::OwnerToken token = lifetime.Token();
    const Engine::SubscriptionId availability = manager.CampaignAvailabilityHasChanged.Subscribe(
        token, [this](bool available) { PanelData->campaignButton->pressEnabled.SetValue(available); });
    const Engine::SubscriptionId button =
        PanelData->campaignButton->pressedAction.Subscribe(token, [this] { OnCampaignButton(); });
    // The handler has to remove itself, but its id exists only once Subscribe has returned. The
    // shared cell is captured first and filled afterwards, so the handler reads the finished id
    // when it runs.
    auto state = std::make_shared<Engine::SubscriptionId>(0);
    *state = MenuStateHasChanged.Subscribe(token, [this, availability, button, state](MenuState) {
        GameManager().CampaignAvailabilityHasChanged.Unsubscribe(availability);
        PanelData->campaignButton->pressedAction.Unsubscribe(button);
        MenuStateHasChanged.Unsubscribe(*state);
    });
    return true;
}

// The offline time text.

std::string IdleTemplateGameManager::MainMenuPanel::FormatTimeOffline(int duration) {
    if (duration < 0)
        return {};
    int days = duration / secondsPerDay;
    int hours = (duration % secondsPerDay) / secondsPerHour;
    int minutes = (duration % secondsPerHour) / secondsPerMinute;
    int seconds = duration % secondsPerMinute;
    // A unit just reached still reads as the smaller one: a day is "24h", an hour "60m".
    if (days == 1 && hours == 0) {
        days = 0;
        hours = 24;
    } else if (days == 0 && hours == 1 && minutes == 0) {
        hours = 0;
        minutes = 60;
    }
    // Only exactly 60 s becomes "60s"; at 61 s the minute stays and the text is "1m ".
    if (hours == 0 && minutes == 1 && seconds == 0) {
        minutes = 0;
        seconds = 60;
    }
    bool showDays = days > 0, showHours = hours > 0, showMinutes = minutes > 0;
    // Zero would otherwise show no unit at all; it reads "0s".
    bool showSeconds = seconds > 0 || duration == 0;
    LimitUnits(showDays, showHours, showMinutes, showSeconds);
    std::string text;
    if (showDays)
        text += std::to_string(days) + "d ";
    if (showHours)
        text += std::to_string(hours) + "h ";
    if (showMinutes)
        text += std::to_string(minutes) + "m ";
    if (showSeconds)
        text += std::to_string(seconds) + "s";
    return text;
}

// Keeps the largest unit that is set and clears the smaller ones. Seconds alone pass through
// unchanged.
void IdleTemplateGameManager::MainMenuPanel::LimitUnits(bool& showDays, bool& showHours, bool& showMinutes,
                                                        bool& showSeconds) {
    if (showDays)
        showHours = showMinutes = showSeconds = false;
    else if (showHours)
        showMinutes = showSeconds = false;
    else if (showMinutes)
        showSeconds = false;
}

} // namespace Template
