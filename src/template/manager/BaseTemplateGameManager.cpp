/*
 * Gives game code its managers by asking the template's initialiser at each call, and builds the
 * advert switches, notifications and timers on top of them. Notifications follow a fixed order:
 * OnInitialise opens the channel list, channels are registered into it, and
 * InitialiseNotificationManager hands a non-empty list to the service and closes it. A
 * notification's number is computed from its channel and id, so scheduling and cancelling agree
 * without a stored table. The saved game holds what must outlast a run: the player's switch, the
 * prompt counts and the timers' stamps.
 */
#include "template/manager/BaseTemplateGameManager.h"

#include "core/config/ApplicationHelper.h"
#include "data/device/DeviceHelper.h"
#include "data/device/DeviceTime.h"
#include "data/localisation/Locale.h"
#include "data/localisation/LocalisationHelper.h"
#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "services/adverts/AdvertManager.h"
#include "template/config/RuntimeConfiguration.h"
#include "template/data/TemplateDataManager.h"
#include "template/experiments/BaseTemplateExperimentManager.h"
#include "template/initialiser/BaseTemplateInitialiser.h"
#include "template/manager/LocalNotificationService.h"
#include "template/save/TemplateSaveGameManager.h"

#include <map>

VANTREL_REGISTER(Template::BaseTemplateGameManager)
VANTREL_ENUM(Template::BaseTemplateGameManager::CurrencyType, Hard, Soft)
VANTREL_ENUM(Template::BaseTemplateGameManager::GdprMode, None, Welcome, Confirm, Settings, Information,
             Access, BasicWelcome, BasicConfirm, CcpaSettings, Tracking)
VANTREL_ENUM(Template::BaseTemplateGameManager::DebugMenuMode, Disabled, DebugManager, Console, Stats)

namespace Template {

namespace {

// Turns a missing manager into an exception that names it, where dereferencing the null pointer
// would be undefined. `what` ends the message, as in "The initialiser has no wallet".
template <typename T>
T& Required(T* manager, const char* what) {
    if (!manager)
        throw Engine::InvalidOperationError(std::string("The initialiser has no ") + what);
    return *manager;
}

} // namespace

// Accessors.
BaseTemplateInitialiser& BaseTemplateGameManager::TemplateInitialiser() const {
    // The cast gives null both when there is no initialiser and when it is of another type, so one
    // test covers both.
    auto* initialiser = dynamic_cast<BaseTemplateInitialiser*>(GetInitialiser());
    if (!initialiser)
        throw Engine::InvalidOperationError(ToString() + " has no template initialiser");
    return *initialiser;
}

Torvane::SaveGameManager& BaseTemplateGameManager::SaveGameManager() const {
    return Required(TemplateInitialiser().SaveGameManager(), "save store");
}

Template::TemplateSaveGameManager& BaseTemplateGameManager::TemplateSaveGameManager() const {
    return Required(TemplateInitialiser().GetTemplateSaveGameManager(), "save store");
}

Template::RuntimeConfiguration& BaseTemplateGameManager::RuntimeConfiguration() const {
    return Required(TemplateInitialiser().RuntimeConfiguration(), "runtime configuration");
}

// While the cached reference is empty, each call asks GetInstance again, so a null result is not
// remembered.
Template::TemplateConfiguration* BaseTemplateGameManager::TemplateConfiguration() {
    if (!cachedTemplateConfiguration)
        cachedTemplateConfiguration = Engine::Ref(Template::TemplateConfiguration::GetInstance());
    return cachedTemplateConfiguration.Get();
}

TemplateAnalyticsManager& BaseTemplateGameManager::AnalyticsManager() const {
    return Required(TemplateInitialiser().AnalyticsManager(), "analytics manager");
}

// Passed on unchecked, unlike the accessors that use Required: null means no advert manager, and
// callers must test for it.
Torvane::Utilities::Adverts::AdvertManager* BaseTemplateGameManager::AdvertManager() const {
    return TemplateInitialiser().AdvertManager();
}

TemplateDataManager& BaseTemplateGameManager::DataManager() const {
    return Required(TemplateInitialiser().DataManager(), "data manager");
}

BaseTemplateExperimentManager& BaseTemplateGameManager::ExperimentManager() const {
    return TemplateInitialiser().BaseExperimentManager();
}

Torvane::Social::SocialManager* BaseTemplateGameManager::SocialManager() const {
    return TemplateInitialiser().GetSocialManager();
}

Torvane::FirebaseCrashlyticsManager* BaseTemplateGameManager::FirebaseCrashlyticsManager() const {
    return TemplateInitialiser().FirebaseCrashlyticsManager();
}

TemplatePiggyBankManager* BaseTemplateGameManager::PiggyBankManager() const {
    return TemplateInitialiser().PiggyBankManager();
}

Template::PurchaseManager& BaseTemplateGameManager::PurchaseManager() const {
    return Required(TemplateInitialiser().PurchaseManager(), "wallet");
}

std::string BaseTemplateGameManager::PlayerId() const { return TemplateInitialiser().PlayerId(); }

double BaseTemplateGameManager::LocalDayEpochSeconds() const {
    return TemplateInitialiser().LocalDayEpochSeconds();
}

// Advert switches.
bool BaseTemplateGameManager::AdvertsSupported() const {
    // A missing manager counts as unsupported, the same as one that is not available.
    const auto* adverts = AdvertManager();
    return adverts && adverts->Available();
}

bool BaseTemplateGameManager::AdvertsDisabled() const {
    return ExperimentManager().AdvertsDisabled().Value();
}

// The experiment must be on and the player's segment must not match the disabled segment; a match
// wins over the switch. AdvertsSupported and AdvertsDisabled are not consulted here, so a caller
// that cares about them asks separately. The interstitial and rewarded video switches work the
// same way.
bool BaseTemplateGameManager::BannersEnabled() const {
    BaseTemplateExperimentManager& experiments = ExperimentManager();
    return experiments.BannersEnabled().Value() &&
           !experiments.BannersDisabledSegment().Compare(TemplateInitialiser().Segment());
}

bool BaseTemplateGameManager::InterstitialsEnabled() const {
    BaseTemplateExperimentManager& experiments = ExperimentManager();
    return experiments.InterstitialsEnabled().Value() &&
           !experiments.InterstitalsDisabledSegment().Compare(TemplateInitialiser().Segment());
}

bool BaseTemplateGameManager::RewardedVideosEnabled() const {
    BaseTemplateExperimentManager& experiments = ExperimentManager();
    return experiments.RewardedVideosEnabled().Value() &&
           !experiments.RewardedVideoDisabledSegment().Compare(TemplateInitialiser().Segment());
}

bool BaseTemplateGameManager::GdprApplicable() const {
    // This test also guards the pointer used below: the base AdvertsSupported is true only with a
    // manager present. An override that returns true must keep that promise.
    if (!AdvertsSupported())
        return false;
    const auto* adverts = AdvertManager();
    // Until the advert layer is activated the answer is a guess from the device's region;
    // afterwards it is the layer's own. The result can therefore change during a run, and should
    // not be cached across activation.
    return adverts->Activated() ? adverts->GdprApplicable() : Torvane::Locale::GdprRegion();
}

bool BaseTemplateGameManager::CcpaApplicable() const {
    if (!AdvertsSupported())
        return false;
    const auto* adverts = AdvertManager();
    // The same two stages as for GDPR, with the whole region "US" standing in until activation.
    return adverts->Activated() ? adverts->CcpaApplicable() : Torvane::Locale::Region() == "US";
}

// Local notifications.
std::string BaseTemplateGameManager::LocaliseNotificationKey(const std::string& key) const {
    return DataManager().ConvertLocalisationText(
        Torvane::LocalisationHelper::FormatLocalisationKey("notifications", key));
}

void BaseTemplateGameManager::RegisterNotificationChannel(
    const std::string& id, const std::string& nameKey, const std::string& descriptionKey,
    NotificationStyle style, bool showsBadge, bool showLights, bool vibrates, bool highPriority,
    NotificationPrivacy privacy, std::optional<std::vector<std::int64_t>> vibrationPattern) {
    // The struct takes its style and privacy after the four flags, not in the parameters' order.
    // The flags are all bool, so a swapped pair would still compile.
    RegisterNotificationChannel(NotificationChannel{id, nameKey, descriptionKey, showsBadge, showLights,
                                                    vibrates, highPriority, style, privacy,
                                                    std::move(vibrationPattern)});
}

// The list exists only between OnInitialise and a successful InitialiseNotificationManager;
// outside that window this throws, as the service would not see the channel.
void BaseTemplateGameManager::RegisterNotificationChannel(NotificationChannel channel) {
    if (!notificationChannelList)
        throw Engine::InvalidOperationError(
            "RegisterNotificationChannel must be called after this manager is "
            "initialised and before the notification manager is initialised");
    // Name and description arrive as localisation keys and are replaced by text here, so they keep
    // the language in force at registration.
    channel.Name = LocaliseNotificationKey(channel.Name);
    channel.Description = LocaliseNotificationKey(channel.Description);
    notificationChannelList->push_back(std::move(channel));
}

std::int32_t BaseTemplateGameManager::StableHashCode(const std::string& text) {
    // The text's UTF-16 units, as the numbers must match those of the notifications already scheduled.
    std::uint32_t first = 5381, second = 5381;
    // Units go to the two accumulators in turn, and each accumulator starts from 5381. For "A"
    // only the first changes: 5381 * 33 = 177573, xor 65 gives 177636. Unsigned arithmetic makes
    // the overflow wrap in a defined way.
    bool toFirst = true;
    const auto take = [&](std::uint32_t unit) {
        std::uint32_t& accumulator = toFirst ? first : second;
        accumulator = (accumulator * 33u) ^ unit;
        toFirst = !toFirst;
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::uint32_t point = byte;
        std::size_t length = 1;
        // Each branch checks that its continuation bytes lie inside the text before reading them.
        // A byte that fits no branch is taken as one unit with its own value. The 0x3F masks also
        // remove the sign bits of a signed char.
        if (byte >= 0xF0 && i + 3 < text.size() + 0) {
            point = ((byte & 0x07u) << 18) | ((text[i + 1] & 0x3Fu) << 12) | ((text[i + 2] & 0x3Fu) << 6) |
                    (text[i + 3] & 0x3Fu);
            length = 4;
        } else if (byte >= 0xE0 && i + 2 < text.size()) {
            point = ((byte & 0x0Fu) << 12) | ((text[i + 1] & 0x3Fu) << 6) | (text[i + 2] & 0x3Fu);
            length = 3;
        } else if (byte >= 0xC0 && i + 1 < text.size()) {
            point = ((byte & 0x1Fu) << 6) | (text[i + 1] & 0x3Fu);
            length = 2;
        }
        i += length;
        // An embedded zero character ends the hash, so whatever follows it makes no difference.
        if (point == 0)
            break;
        // Points beyond 16 bits become a surrogate pair and count as two units: U+1F600 leaves
        // 0xF600, which gives 0xD83D and then 0xDE00.
        if (point >= 0x10000) {
            point -= 0x10000;
            take(0xD800u + (point >> 10));
            take(0xDC00u + (point & 0x3FFu));
        } else {
            take(point);
        }
    }
    // Changing the seeds, the factor or the order of units changes the numbers, and notifications
    // scheduled earlier could no longer be cancelled by channel and id. Empty text gives
    // 371857150.
    return static_cast<std::int32_t>(first + second * 1566083941u);
}

// Only the low 15 bits of the hash and the low 16 of the id survive. Hash 0x12348001 with id
// 0x10005 gives 0x00010005, the same as id 5, so ids within a channel should stay below 65536 to
// be distinct.
std::int32_t BaseTemplateGameManager::GetNotificationId(const std::string& channel, std::uint32_t id) {
    const auto hash = static_cast<std::uint32_t>(StableHashCode(channel));
    return static_cast<std::int32_t>(((hash << 16) & 0x7FFFFFFFu) | (id & 0xFFFFu));
}

ILocalNotificationService& BaseTemplateGameManager::LocalNotifications() {
    if (LocalNotificationService* service = localNotifications.Get())
        return *service;
    Engine::SceneObject& holder = Engine::SceneObject::Create("LocalNotifications");
    // The holder hangs under this manager's own transform, so it belongs to the manager's part of
    // the scene.
    holder.GetTransform().SetParent(&GetTransform(), false);
    localNotifications = Engine::Ref(&holder.AddComponent<LocalNotificationService>());
    return *localNotifications;
}

void BaseTemplateGameManager::ScheduleNotification(bool reschedule, const std::string& channel,
                                                   const std::string& id, double delay,
                                                   const std::string& titleKey, const std::string& bodyKey,
                                                   const std::string& smallIcon,
                                                   const std::string& largeIcon) {
    // The text id is reduced to its hash, of which GetNotificationId keeps 16 bits. To cancel such
    // a notification, pass the same StableHashCode, cast to unsigned, to CancelNotification.
    ScheduleNotification(reschedule, channel, static_cast<std::uint32_t>(StableHashCode(id)), delay, titleKey,
                         bodyKey, smallIcon, largeIcon);
}

void BaseTemplateGameManager::ScheduleNotification(bool reschedule, const std::string& channel,
                                                   std::uint32_t id, double delay,
                                                   const std::string& titleKey, const std::string& bodyKey,
                                                   const std::string& smallIcon,
                                                   const std::string& largeIcon) {
    const Engine::Clock& clock = Engine::Application::Current().GetClock();
    // `delay` is in seconds from now. The delivery time is expressed with the UTC offset in force
    // now, not one looked up for the delivery date.
    const Engine::LocalDateTime when =
        Engine::DateTimeAt(clock.UtcSeconds() + delay, clock.LocalTime().utcOffsetSeconds);
    ScheduleNotification(reschedule, channel, id, when, titleKey, bodyKey, smallIcon, largeIcon);
}

void BaseTemplateGameManager::ScheduleNotification(bool reschedule, const std::string& channel,
                                                   std::uint32_t id,
                                                   const Engine::LocalDateTime& deliveryTime,
                                                   const std::string& titleKey, const std::string& bodyKey,
                                                   const std::string& smallIcon,
                                                   const std::string& largeIcon) {
    // Title and body are looked up now, so the notification carries finished text; the channel
    // stays the raw id, which must match a registered one. The initialisers follow the order of
    // the struct's fields.
    LocalNotification notification{GetNotificationId(channel, id),
                                   LocaliseNotificationKey(titleKey),
                                   LocaliseNotificationKey(bodyKey),
                                   channel,
                                   smallIcon,
                                   largeIcon,
                                   deliveryTime,
                                   false};
    // Reschedule is set on the object that Schedule returns, as the local one has already been
    // moved from.
    LocalNotifications().Schedule(std::move(notification)).Reschedule = reschedule;
}

void BaseTemplateGameManager::CancelNotification(const std::string& channel, std::uint32_t id) {
    LocalNotifications().Cancel(GetNotificationId(channel, id));
}

// Runs the action at once if the service is ready, or keeps it for the event while the channel
// list is open. Before OnInitialise, or once the list is closed without a ready service, the
// action is dropped. Asking also creates the service if there is none.
void BaseTemplateGameManager::WhenNotificationManagerInitialised(std::function<void()> action) {
    if (LocalNotifications().Initialised()) {
        if (action)
            action();
    } else if (notificationChannelList && action) {
        NotificationManagerHasInitialised.Subscribe(Token(), std::move(action));
    }
}

void BaseTemplateGameManager::InitialiseNotificationManager() {
    if (notificationChannelList && !notificationChannelList->empty()) {
        ILocalNotificationService& service = LocalNotifications();
        service.Initialise(*notificationChannelList);
        // The list is closed before the event fires, so a subscriber that tries to register a
        // channel gets the exception. The player's stored "off" is likewise applied first, so
        // subscribers already meet the service switched off.
        notificationChannelList.reset();
        if (NotificationsDisabled())
            service.SetLocalNotificationsEnabled(false);
        notificationManagerInitialised = true;
        NotificationManagerHasInitialised.Invoke();
    }
    // Subscriptions last for one call, even when no channel was registered and the event did not
    // fire. In that case the list stays open and a later call can still initialise the service.
    NotificationManagerHasInitialised.Clear();
}

// Both the player's choice, which counts as on when nothing is stored, and the service's own state
// must agree. SetNotificationsEnabled therefore writes both.
bool BaseTemplateGameManager::NotificationsEnabled() {
    return SaveGameManager().GetBoolean(NotificationsEnabledKey, true) &&
           LocalNotifications().LocalNotificationsEnabled();
}

void BaseTemplateGameManager::SetNotificationsEnabled(bool enabled) {
    LocalNotifications().SetLocalNotificationsEnabled(enabled);
    SaveGameManager().SetBoolean(NotificationsEnabledKey, enabled);
}

bool BaseTemplateGameManager::NotificationsDisabled() {
    Torvane::SaveGameManager& save = SaveGameManager();
    return save.HasKey(NotificationsEnabledKey) && !save.GetBoolean(NotificationsEnabledKey, true);
}

void BaseTemplateGameManager::RequestEnableNotifications(const std::string& title, const std::string& body,
                                                         const std::string& button) {
    if (NotificationsEnabled())
        return;
    Torvane::SaveGameManager& save = SaveGameManager();
    // Prompts are counted separately for each title text. A title not seen before starts at 0, so
    // it is shown at counts 0, 1 and 2 and skipped from 3 on.
    auto counts = save.GetDictionary<std::map<std::string, std::int32_t>>(EnableNotificationsRequestCountKey)
                      .value_or(std::map<std::string, std::int32_t>{});
    std::int32_t& count = counts[title];
    if (count >= MaximumEnableNotificationsRequestCount)
        return;
    ShowEnableNotificationsRequest(title, body, button);
    // `count` refers into `counts`, so the raised number is what gets saved. It is raised only
    // after the prompt call returns; one that throws is not counted.
    ++count;
    save.SetDictionary(EnableNotificationsRequestCountKey, counts);
}

// Timers.
void BaseTemplateGameManager::StartTimer(const std::string& timerKey) {
    Torvane::SaveGameManager& save = SaveGameManager();
    // The "_now" key marks that a timer exists, here and in HasTimer. It is written last, after
    // the uptime and boot stamps it relies on. A running timer must be cleared before it can be
    // started again.
    if (save.HasKey(timerKey + TimerNowSuffix))
        throw Engine::InvalidOperationError("Timer " + timerKey + " already exists");
    save.SetDouble(timerKey + TimerUptimeSuffix, Torvane::SteadyTime::Now());
    save.SetString(timerKey + TimerBootSuffix, Torvane::SteadyTime::BootId());
    save.SetDouble(timerKey + TimerNowSuffix, TemplateInitialiser().RealEpochSeconds());
}

// Moves both start stamps later, so the remaining time grows whichever clock GetRemainingTime
// picks. With a stamp of 1000 and 30 seconds added, a reading at 1050 counts 20 seconds elapsed,
// not 50. Start the timer first, as a missing stamp is read as 0.
void BaseTemplateGameManager::AddSecondsToTimer(const std::string& timerKey, double seconds) {
    Torvane::SaveGameManager& save = SaveGameManager();
    save.SetDouble(timerKey + TimerUptimeSuffix, save.GetDouble(timerKey + TimerUptimeSuffix, 0) + seconds);
    save.SetDouble(timerKey + TimerNowSuffix, save.GetDouble(timerKey + TimerNowSuffix, 0) + seconds);
}

bool BaseTemplateGameManager::HasTimer(const std::string& timerKey) {
    return SaveGameManager().HasKey(timerKey + TimerNowSuffix);
}

void BaseTemplateGameManager::ClearTimer(const std::string& timerKey) {
    Torvane::SaveGameManager& save = SaveGameManager();
    save.DeleteKey(timerKey + TimerUptimeSuffix);
    save.DeleteKey(timerKey + TimerBootSuffix);
    save.DeleteKey(timerKey + TimerNowSuffix);
}

double BaseTemplateGameManager::GetRemainingTime(const std::string& timerKey, double duration) {
    Torvane::SaveGameManager& save = SaveGameManager();
    // An uptime is trusted only within the boot it was read in; across a reboot the wall clock counts.
    const bool sameBoot = save.GetString(timerKey + TimerBootSuffix, {}) == Torvane::SteadyTime::BootId();
    const double uptimeElapsed = Torvane::SteadyTime::Now() - save.GetDouble(timerKey + TimerUptimeSuffix, 0);
    // With an uptime stamp of 100 and a reading of 130, a duration of 60 leaves 30. Added seconds
    // can put the stamp ahead of the present; the uptime difference is then not positive and the
    // wall clock is used, so the result may exceed `duration`.
    const double elapsed = sameBoot && uptimeElapsed > 0 ? uptimeElapsed
                                                         : TemplateInitialiser().RealEpochSeconds() -
                                                               save.GetDouble(timerKey + TimerNowSuffix, 0);
    return std::max(duration - elapsed, 0.0);
}

// Other.
bool BaseTemplateGameManager::InitialiseAdvertManager(std::function<void()> onComplete,
                                                      std::function<void()> onFailed) {
    auto* adverts = AdvertManager();
    // Without an advert manager this returns false and neither callback runs, so the caller must
    // carry on by itself.
    return adverts && adverts->Activate(std::move(onComplete), std::move(onFailed));
}

void BaseTemplateGameManager::RestartTemplate() { TemplateInitialiser().Restart(); }

// Gives the segment, "/v", the version and the build suffix in one string: segment "A" at version
// 1.2.0 begins "A/v1.2.0".
std::string BaseTemplateGameManager::DebugInfoText() const {
    return TemplateInitialiser().Segment() + "/v" + Torvane::ApplicationHelper::BundleVersion() +
           Torvane::ApplicationInfo::BuildNumberSuffix();
}

void BaseTemplateGameManager::OnInitialise() {
    Manager::OnInitialise();
    // Opens the window for registering channels. A derived class that overrides this must call it
    // before registering its own.
    notificationChannelList.emplace();
}

void BaseTemplateGameManager::OnShutdown() { Manager::OnShutdown(); }

void BaseTemplateGameManager::OnLoadSceneAssets(Torvane::IAssetHandle& parentHandle) {
    Manager::OnLoadSceneAssets(parentHandle);
}

} // namespace Template
