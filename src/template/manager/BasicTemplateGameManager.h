#pragma once

#include "core/execution/CallbackList.h"
#include "core/execution/UpdateTypes.h"
#include "core/logging/DebugManager.h"
#include "core/util/VersionNumber.h"
#include "engine/base/Colour.h"
#include "engine/base/Event.h"
#include "engine/routine/Routine.h"
#include "services/adverts/AdvertTypes.h"
#include "services/analytics/EventData.h"
#include "template/manager/BaseTemplateGameManager.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Torvane {
class DataStorageNode;
class IScene;
} // namespace Torvane
namespace Torvane::AssetManagement {
class AssetManager;
}
namespace Engine {
class TypeInfo;
}

namespace Template {

/// The template's game manager: after the scene's assets have loaded it waits for the advert layer
/// and the player's consent, starts the game and removes the logo splash; each frame it re-requests
/// adverts and watches for the hidden-menu gesture; it mutes sound while any mute token lives. Its
/// advert rules, consent, panels and reminders are further duties of the same class.
///
/// Abstract: a subclass names its `GameManagerKey` and its sound switch.
class BasicTemplateGameManager : public BaseTemplateGameManager {
    VANTREL_TYPE(BasicTemplateGameManager, BaseTemplateGameManager)
public:
    using AdType = Torvane::Utilities::Adverts::AdType;
    class SoundMute;
    class BusyBlocker;
    class BusyPanel;
    class OverlayPanel;
    class GdprPanel;
    struct GdprPanelData;

    static constexpr float AdvertRequestInterval = 10.0f;      // seconds of unscaled time
    static constexpr float DebugAdvertBlockTime = 25.0f;       // seconds
    static constexpr float DebugBannerBlockTime = 15.0f;       // seconds
    static constexpr float DebugAdvertOfflineInterval = 30.0f; // seconds
    static constexpr float DebugAdvertOfflineTime = 5.0f;      // seconds
    static constexpr float HiddenMenuHoldTime = 2.0f;          // seconds of three fingers held
    static constexpr int HiddenMenuTouchCount = 3;
    static constexpr const char* ReminderNotificationChannel = "reminder";
    static constexpr const char* SaveGameKeyPrefix = "BasicTemplateGameManager";
    static constexpr const char* ScheduledReminderNotificationsKey =
        "BasicTemplateGameManager_ScheduledReminderNotifications";
    static constexpr const char* HasSeenInterstitialKey = "BasicTemplateGameManager_HasSeendInterstitial";
    static constexpr const char* GdprAnalyticsKey = "GDPRAnalytics";
    static constexpr const char* GdprAgeKey = "GDPRAge";
    static constexpr const char* GdprAdsKey = "GDPRAds";
    static constexpr const char* GdprConfirmedKey = "GDPR";
    static constexpr const char* CcpaDoNotSellKey = "CCPADoNotSell";
    static constexpr const char* ChangelogVersionNumberKey =
        "BasicTemplateGameManager_ChangelogVersionNumber";
    static constexpr const char* BusyPanelName = "uiscene_busy";
    static constexpr const char* OverlayPanelName = "uiscene_overlay";
    static constexpr const char* GdprPanelName = "uiscene_gdpr";

    BasicTemplateGameManager();
    ~BasicTemplateGameManager() override;

    // The class's own overridable steps.
    /// The prefix of the consent keys.
    [[nodiscard]] virtual std::string GameManagerKey() const = 0;
    /// Seconds the start waits for the advert layer, its consent and its first requests together.
    [[nodiscard]] virtual float MaximumAdvertWaitTime() const { return 5.0f; }
    [[nodiscard]] virtual bool BypassRewardedVideos() const;
    [[nodiscard]] virtual bool CanStartGame() { return true; }
    [[nodiscard]] virtual bool ShowReminderNotifications() const { return false; }
    [[nodiscard]] virtual bool SoundEnabled() const = 0;
    virtual void SetSoundEnabled(bool enabled) = 0;
    /// The rows of class T of the game's meta data; none here.
    template <typename T>
    [[nodiscard]] std::optional<std::vector<T*>> GetMetaDataStorage() const {
        std::optional<std::vector<Torvane::DataStorageNode*>> rows = GetMetaDataStorageRows(T::StaticType());
        if (!rows)
            return std::nullopt;
        std::vector<T*> typed;
        for (Torvane::DataStorageNode* row : *rows)
            typed.push_back(static_cast<T*>(row));
        return typed;
    }
    [[nodiscard]] virtual std::optional<std::vector<Torvane::DataStorageNode*>>
    GetMetaDataStorageRows(const Engine::TypeInfo& rowClass) const;
    /// Told of every change of an advert's visibility; nothing here.
    virtual void OnAdvertVisible(bool visible) { (void)visible; }
    /// Sets the game's scene up; here only the notifications.
    virtual void SetupScene(Torvane::IScene* scene);
    virtual void SetupNotifications();
    /// The game has started and the logo is about to go; nothing here.
    virtual void OnLoadComplete() {}
    virtual void OnAdvertManagerAdvertAvailable(AdType adType, bool available);
    [[nodiscard]] virtual bool GetIsGameReady() { return true; }
    [[nodiscard]] virtual bool CanShowInterstitial(AdvertServedReason reason);
    [[nodiscard]] virtual bool CanShowVideoReward(const std::string& placement);
    [[nodiscard]] virtual bool CanShowAdvert(AdType adType);
    [[nodiscard]] virtual bool IsAdvertCapped(AdType adType, const std::string& placement,
                                              std::function<void()> onUncapped);
    /// The frame step: the hidden-menu gesture, the advert re-request, simulated adverts, the banner rule.
    Torvane::UpdateState OnUpdate() override;
    [[nodiscard]] virtual bool BlockGdprBanner() { return false; }
    [[nodiscard]] virtual bool AllowRequestAdvert(AdType adType) {
        (void)adType;
        return true;
    }
    [[nodiscard]] virtual bool InterstitialApplicable();
    virtual bool ShowVideoReward(AdvertServedReason reason, std::function<void()> onComplete,
                                 std::function<void()> onCancelled, std::function<void()> onFailed,
                                 const std::string& placement);
    [[nodiscard]] virtual bool GdprBasicWelcome() const { return true; }

    // Accessors.
    [[nodiscard]] TemplateUiManager& UiManager() const override;
    [[nodiscard]] Torvane::AssetManagement::AssetManager& AssetManager() const;

    // Sound.
    /// Mutes the listener until every token is released.
    [[nodiscard]] std::shared_ptr<SoundMute> MuteSound();
    void Unmute(SoundMute& token);
    [[nodiscard]] bool SoundMuted() const { return !soundMuteSet.empty(); }
    [[nodiscard]] float SoundVolume() const { return soundVolume; }
    void SetSoundVolume(float volume);

    void LogAnalytics(const std::string& eventName, Torvane::Analytics::EventData eventData);
    [[nodiscard]] bool HiddenMenuEnabled() const { return hiddenMenuEnabled; }
    /// Shows the busy panel, then restarts through the initialiser.
    void RestartTemplate() override;

    // The start-up wait chain's waypoints, for the game and for tests.
    [[nodiscard]] bool GameStarted() const { return gameStarted; }
    [[nodiscard]] float GameStartTime() const { return gameStartTime; }
    [[nodiscard]] bool LoadCompleted() const { return loadCompleted; }

    // Advert rules.
    [[nodiscard]] float AdvertShownTime() const { return advertShownTime; }
    void SetAdvertShownTime(float time) { advertShownTime = time; }
    void RequestAdverts();
    /// Blocked by the remote experiments.
    [[nodiscard]] bool IsAdvertBlocked(AdType adType);
    [[nodiscard]] bool HasAdvert(AdType adType);
    /// True when the display started; a closed interstitial completes.
    bool ShowInterstitial(AdvertServedReason reason, std::function<void()> onComplete,
                          std::function<void(const std::string&)> onFailed);
    /// One advert with the busy blocker, the mute and the analytics around it; no rule is consulted.
    bool DisplayAdvert(AdType adType, AdvertServedReason reason, std::function<void()> completeAction,
                       std::function<void()> cancelledAction,
                       std::function<void(const std::string&)> failedAction, const std::string& placement);
    void RequestAdvert(AdType adType);
    /// After `delay` seconds of game time; at most one waits at a time, later ones are dropped.
    void RequestAdvert(AdType adType, float delay);
    void ResetAdvertShownTime();
    [[nodiscard]] bool BannerVisible();
    void SetBannerVisible(bool visible);
    [[nodiscard]] float BannerHeight() const;
    void RegisterVideoRewardButton(const std::string& placement);
    [[nodiscard]] bool HasSeenInterstitial();
    void SetHasSeenInterstitial(bool value);
    [[nodiscard]] bool ShowDebugAdverts() const { return showDebugAdverts; }
    void SetShowDebugAdverts(bool value);

    // Consent.
    [[nodiscard]] bool CompletedGdpr();
    [[nodiscard]] bool AcceptedAllGdpr();
    void UpdateGdpr();
    void ShowGdpr(GdprMode mode, std::function<void()> onComplete);
    [[nodiscard]] bool ShowingGdpr() const;
    void OnAdvertIdentifierReady();
    void LoadGdprBanner(std::function<void()> completionAction);
    [[nodiscard]] bool GdprBannerDisabled() const { return gdprBannerDisabled; }
    [[nodiscard]] std::string GameManagerGdprAgeKey() const { return GameManagerKey() + "_" + GdprAgeKey; }
    [[nodiscard]] std::string GameManagerGdprAnalyticsKey() const {
        return GameManagerKey() + "_" + GdprAnalyticsKey;
    }
    [[nodiscard]] std::string GameManagerGdprAdsKey() const { return GameManagerKey() + "_" + GdprAdsKey; }
    [[nodiscard]] std::string GameManagerGdprCompletedKey() const {
        return GameManagerKey() + "_" + GdprConfirmedKey;
    }
    [[nodiscard]] std::string GameManagerCcpaDoNotSellKey() const {
        return GameManagerKey() + "_" + CcpaDoNotSellKey;
    }
    // Each setter stores its choice and saves the game at once.
    [[nodiscard]] bool GdprAgeConfirmed();
    void SetGdprAgeConfirmed(bool value);
    [[nodiscard]] bool AcceptedGdprAnalytics();
    void SetAcceptedGdprAnalytics(bool value);
    [[nodiscard]] bool AcceptedGdprAds();
    void SetAcceptedGdprAds(bool value);
    void SetCompletedGdpr(bool value);
    [[nodiscard]] bool CcpaDoNotSell();
    void SetCcpaDoNotSell(bool value);
    /// Opens the GDPR settings where GDPR applies (true), the CCPA settings where CCPA does.
    bool ShowGdprSettings(std::function<void()> onComplete);
    void ShowCcpa(std::function<void()> onComplete);
    void LoadGdpr(GdprMode mode, std::function<void()> completionAction);
    void CloseGdpr();
    void UpdateCcpa();
    /// The mailbox of data requests, a setting of the runtime configuration.
    [[nodiscard]] std::string GdprRequestEmail() const;
    [[nodiscard]] GdprPanel* CurrentGdprPanel() const { return gdprPanel.get(); }

    // Panels.
    void SkipChangelog();
    /// Shows the busy panel, holding no blocker: the restart takes the scene away.
    void ShowBusyForRestart();
    /// Shows the busy panel until every blocker returned is disposed; solid stays solid.
    [[nodiscard]] std::shared_ptr<BusyBlocker> SetBusy(bool solid, const std::string& message);
    [[nodiscard]] bool Busy() const { return !busyBlockerSet.empty(); }
    void UnsetBusy(BusyBlocker& blocker);
    void SetBannerBackgroundVisible(bool visible);
    void SetBannerBackgroundColour(const Engine::Colour& colour);
    void ResetBannerBackgroundColour();
    void ShowMessage(const std::string& title, const std::string& body, const std::string& button);
    /// Shows the entries not yet seen, then records the running version.
    void ShowChangelog(std::function<void()> onComplete);
    [[nodiscard]] bool ChangelogAvailable();
    [[nodiscard]] Torvane::VersionNumber ChangelogVersionNumber();
    void SetChangelogVersionNumber(const Torvane::VersionNumber& version);
    void SetDebugShowTestMessage(bool value);
    void SetDebugHideTestMessage(bool value);
    void SetDebugShowChangelog(bool value);
    [[nodiscard]] BusyPanel* GetBusyPanel() const { return busyPanel.get(); }
    [[nodiscard]] OverlayPanel* GetOverlayPanel() const { return overlayPanel.get(); }

    // Reminders.
    void ScheduleReminderNotifications();
    [[nodiscard]] bool ScheduledReminderNotifications();
    void SetScheduledReminderNotifications(bool value);

    Engine::Event<AdType, bool> AdvertAvailabilityHasChanged;
    Engine::Event<bool> VideoRewardAvailabilityHasChanged;
    Engine::Event<bool> BannerAvailabilityHasChanged;
    Engine::Event<bool> BannerVisibilityHasChanged;
    Engine::Event<> OnHiddenMenuEnabled;

    void OnCreated() override;
    void OnInitialise() override;
    void OnActivate(bool firstActivation) override;
    void OnDeactivate() override;
    void OnShutdown() override;
    void OnLoadSceneAssets(Torvane::IAssetHandle& parentHandle) override;
    void OnAssetLoadingComplete(Torvane::IScene* scene) override;
    void OnPause(bool paused) override;

protected:
    /// Runs a step of the game's start, handing its error to the initialiser's handler first; the error
    /// is then passed on.
    void StartStep(const std::function<void()>& step);
    /// Loads the busy and overlay panels under the scene's loading handle.
    void LoadTemplatePanels(Torvane::IAssetHandle& parentHandle);
    void OnVideoRewardAvailabilityChange(bool available);
    void StopRequestAdvertDelayed();

private:
    static void Describe(Engine::TypeBuilder<BasicTemplateGameManager>& type);
    // Advert rules.
    Engine::Routine RunRequestAdvertDelayed(AdType adType, float delay);
    Engine::Routine RunBypassedVideoReward(std::function<void()> onComplete);
    Engine::Routine RunDebugAdvert(AdType adType, std::string placement, std::function<void()> completeAction,
                                   std::function<void()> cancelledAction, std::shared_ptr<SoundMute> mute);
    [[nodiscard]] bool CanShowDebugAdvert(AdType adType);
    void UpdateDebugAdverts(float deltaTime);
    void SeedDebugAdverts();
    // Consent.
    Engine::Routine RunGdprBanner(std::function<void()> completionAction);
    // Panels.
    [[nodiscard]] OverlayPanel& RequiredOverlay() const;
    // Reminders.
    void ScheduleReminder(int hours, std::uint32_t id, const std::string& suffix, bool reschedule);

    Engine::Routine WaitForInitialise(Torvane::IScene* scene);
    void UpdateHiddenMenu(float deltaTime);
    void RegisterDebugOptions();
    [[nodiscard]] static float Now();
    [[nodiscard]] static float ListenerVolume();
    static void SetListenerVolume(float volume);

    // Start-up and frame step.
    float gameStartTime = 0;         // real seconds since start-up
    float advertRequestTimer = 0;    // seconds of unscaled time
    float hiddenMenuEnableTimer = 0; // seconds three fingers were held
    bool hiddenMenuEnabled = false;
    bool gameStarted = false;
    bool loadCompleted = false;
    bool gdprPanelLoading = false;

    // Sound.
    float soundVolume = 1;
    std::set<SoundMute*> soundMuteSet;

    // Adverts.
    float advertShownTime = 0; // real seconds since start-up
    bool bannerHidden = false;
    bool previousBannerVisible = false;
    std::map<std::string, double> videoRewardButtonMap; // placement to real epoch seconds
    std::set<std::string> videoRewardAvailableSet;
    Engine::RoutineHandle requestAdvertDelayedCoroutine;
    bool showDebugAdverts = false;
    std::map<AdType, float> debugAdvertShownTimeMap;
    std::set<AdType> debugAdvertReadySet;
    std::set<AdType> debugAdvertRequestedSet;
    float debugAdvertOverrideTimer = 0;
    float debugBannerRequestTime = 0;
    Engine::RoutineHandle debugAdvertCoroutine;
    bool requestAdvertDelayedPending = false;
    bool debugAdvertRunning = false;
    // Identifier-ready actions registered with the advert manager, which outlives this manager.
    std::vector<Torvane::CallbackList<>::Id> identifierReadyActions;
    Torvane::DebugOptionSet debugOptions;

    // Panels.
    std::shared_ptr<BusyPanel> busyPanel;
    std::set<BusyBlocker*> busyBlockerSet;
    std::shared_ptr<GdprPanel> gdprPanel;
    bool gdprBannerDisabled = false;
    std::shared_ptr<OverlayPanel> overlayPanel;

    Engine::SubscriptionId advertVisibleSubscription = 0;
    Engine::SubscriptionId advertAvailableSubscription = 0;
    Engine::SubscriptionId videoRewardSubscription = 0;
};

/// Holds the sound muted while it lives; disposing it twice is harmless.
class BasicTemplateGameManager::SoundMute {
public:
    explicit SoundMute(BasicTemplateGameManager& manager) : manager(&manager) {}
    ~SoundMute() { Dispose(); }
    SoundMute(const SoundMute&) = delete;
    SoundMute& operator=(const SoundMute&) = delete;
    void Dispose();

private:
    Engine::Ref<BasicTemplateGameManager> manager;
};

} // namespace Template
