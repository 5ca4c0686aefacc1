#pragma once

#include "core/managers/Manager.h"
#include "engine/app/Clock.h"
#include "engine/base/Event.h"
#include "engine/object/Ref.h"
#include "template/analytics/AdvertAnalyticsTypes.h"
#include "template/manager/LocalNotifications.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Torvane {
class FirebaseCrashlyticsManager;
class SaveGameManager;
} // namespace Torvane
namespace Torvane::Utilities::Adverts {
class AdvertManager;
}
namespace Torvane::Social {
class SocialManager;
}

namespace Template {

class BaseTemplateExperimentManager;
class BaseTemplateInitialiser;
class LocalNotificationService;
class PurchaseManager;
class RuntimeConfiguration;
class TemplateAnalyticsManager;
class TemplateConfiguration;
class TemplateDataManager;
class TemplatePiggyBankManager;
class TemplateSaveGameManager;
class TemplateUiManager;

/// The base of every game manager: one road to the managers of the template's initialiser, the
/// advert switches of the experiments and the player's segment, whether consent rules apply, local
/// notifications (channels, numbers, the player's switch and a limited prompt), and countdown timers
/// kept in the saved game that changing the clock cannot shorten.
class BaseTemplateGameManager : public Torvane::Manager {
    VANTREL_TYPE(BaseTemplateGameManager, Torvane::Manager)
public:
    enum class CurrencyType { Hard = 0, Soft = 1 };
    enum class GdprMode {
        None = 0,
        Welcome = 1,
        Confirm = 2,
        Settings = 3,
        Information = 4,
        Access = 5,
        BasicWelcome = 6,
        BasicConfirm = 7,
        CcpaSettings = 8,
        Tracking = 9
    };
    using AdvertServedReason = Template::AdvertServedReason;
    using AdvertServedStatus = Template::AdvertServedStatus;
    using AdvertUnavailableReason = Template::AdvertUnavailableReason;
    enum class DebugMenuMode { Disabled = 0, DebugManager = 1, Console = 2, Stats = 3 };

    static constexpr const char* NotificationsEnabledKey = "BaseTemplateGameManager_NotificationsEnabled";
    static constexpr const char* EnableNotificationsRequestCountKey =
        "BaseTemplateGameManager_EnableNotificationsRequestCount";
    static constexpr const char* TimerUptimeSuffix = "_uptime";
    static constexpr const char* TimerNowSuffix = "_now";
    /// Beside the uptime: the boot it was read in, so that an uptime of another boot is not compared.
    static constexpr const char* TimerBootSuffix = "_boot";
    static constexpr int MaximumEnableNotificationsRequestCount = 3;

    // The initialiser's managers, asked afresh at every call.
    [[nodiscard]] BaseTemplateInitialiser& TemplateInitialiser() const;
    [[nodiscard]] Torvane::SaveGameManager& SaveGameManager() const;
    [[nodiscard]] Template::TemplateSaveGameManager& TemplateSaveGameManager() const;
    [[nodiscard]] Template::RuntimeConfiguration& RuntimeConfiguration() const;
    /// Loaded at the first use and kept; null when the content has none.
    [[nodiscard]] Template::TemplateConfiguration* TemplateConfiguration();
    [[nodiscard]] TemplateAnalyticsManager& AnalyticsManager() const;
    [[nodiscard]] Torvane::Utilities::Adverts::AdvertManager* AdvertManager() const;
    [[nodiscard]] TemplateDataManager& DataManager() const;
    [[nodiscard]] BaseTemplateExperimentManager& ExperimentManager() const;
    [[nodiscard]] Torvane::Social::SocialManager* SocialManager() const;
    [[nodiscard]] Torvane::FirebaseCrashlyticsManager* FirebaseCrashlyticsManager() const;
    [[nodiscard]] TemplatePiggyBankManager* PiggyBankManager() const;
    [[nodiscard]] bool SupportsPiggyBank() const { return PiggyBankManager() != nullptr; }
    [[nodiscard]] Template::PurchaseManager& PurchaseManager() const;
    [[nodiscard]] std::string PlayerId() const;
    [[nodiscard]] double LocalDayEpochSeconds() const;
    [[nodiscard]] virtual TemplateUiManager& UiManager() const = 0;

    // Advert switches.
    [[nodiscard]] virtual bool AdvertsSupported() const;
    [[nodiscard]] bool AdvertsDisabled() const;
    [[nodiscard]] bool BannersEnabled() const;
    [[nodiscard]] bool InterstitialsEnabled() const;
    [[nodiscard]] bool RewardedVideosEnabled() const;
    [[nodiscard]] virtual bool GdprApplicable() const;
    [[nodiscard]] virtual bool CcpaApplicable() const;

    // Local notifications.
    void RegisterNotificationChannel(const std::string& id, const std::string& nameKey,
                                     const std::string& descriptionKey, NotificationStyle style,
                                     bool showsBadge, bool showLights, bool vibrates, bool highPriority,
                                     NotificationPrivacy privacy,
                                     std::optional<std::vector<std::int64_t>> vibrationPattern = {});
    void RegisterNotificationChannel(NotificationChannel channel);
    void ScheduleNotification(bool reschedule, const std::string& channel, const std::string& id,
                              double delay, const std::string& titleKey, const std::string& bodyKey,
                              const std::string& smallIcon, const std::string& largeIcon);
    void ScheduleNotification(bool reschedule, const std::string& channel, std::uint32_t id, double delay,
                              const std::string& titleKey, const std::string& bodyKey,
                              const std::string& smallIcon, const std::string& largeIcon);
    void ScheduleNotification(bool reschedule, const std::string& channel, std::uint32_t id,
                              const Engine::LocalDateTime& deliveryTime, const std::string& titleKey,
                              const std::string& bodyKey, const std::string& smallIcon,
                              const std::string& largeIcon);
    void CancelNotification(const std::string& channel, std::uint32_t id);
    /// Bits 0 to 15 the id, 16 to 30 the channel's hash; never negative.
    [[nodiscard]] static std::int32_t GetNotificationId(const std::string& channel, std::uint32_t id);
    /// The same in every run: two accumulators over the UTF-16 units of the text.
    [[nodiscard]] static std::int32_t StableHashCode(const std::string& text);
    void WhenNotificationManagerInitialised(std::function<void()> action);
    void InitialiseNotificationManager();
    [[nodiscard]] bool NotificationManagerInitialised() const { return notificationManagerInitialised; }
    void SetNotificationManagerInitialised(bool value) { notificationManagerInitialised = value; }
    [[nodiscard]] virtual bool NotificationsEnabled();
    virtual void SetNotificationsEnabled(bool enabled);
    /// Only a stored "off" counts: a player who never chose has not disabled them.
    [[nodiscard]] virtual bool NotificationsDisabled();
    void RequestEnableNotifications(const std::string& title, const std::string& body,
                                    const std::string& button);
    /// The service; made when first asked for, and again when it was destroyed.
    [[nodiscard]] ILocalNotificationService& LocalNotifications();

    // Countdown timers in the saved game.
    void StartTimer(const std::string& timerKey);
    void AddSecondsToTimer(const std::string& timerKey, double seconds);
    [[nodiscard]] bool HasTimer(const std::string& timerKey);
    void ClearTimer(const std::string& timerKey);
    /// Seconds left of `duration`, never below 0.
    [[nodiscard]] double GetRemainingTime(const std::string& timerKey, double duration);

    /// Activates the advert layer; false when it has no platform.
    bool InitialiseAdvertManager(std::function<void()> onComplete, std::function<void()> onFailed);
    virtual void RestartTemplate();
    [[nodiscard]] virtual std::string DebugInfoText() const;

    Engine::Event<> NotificationManagerHasInitialised;

    void OnInitialise() override;
    void OnShutdown() override;
    void OnLoadSceneAssets(Torvane::IAssetHandle& parentHandle) override;

protected:
    /// Shows the game's own prompt to switch notifications on; nothing here.
    virtual void ShowEnableNotificationsRequest(const std::string& title, const std::string& body,
                                                const std::string& button) {
        (void)title;
        (void)body;
        (void)button;
    }

private:
    [[nodiscard]] std::string LocaliseNotificationKey(const std::string& key) const;

    Engine::Ref<Template::TemplateConfiguration> cachedTemplateConfiguration;
    std::optional<std::vector<NotificationChannel>> notificationChannelList;
    bool notificationManagerInitialised = false;
    Engine::Ref<LocalNotificationService> localNotifications;
};

} // namespace Template
