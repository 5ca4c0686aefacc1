#pragma once

#include "engine/base/Event.h"
#include "services/analytics/AnalyticsTypes.h"

#include <functional>
#include <optional>
#include <string>

namespace Torvane::Utilities::Adverts {

enum class AdType { Interstitial = 0, OfferWall = 1, VideoReward = 2, Banner = 3 };
enum class BannerPosition {
    Bottom = 0,
    Top = 1,
    BottomLeft = 2,
    BottomRight = 3,
    TopLeft = 4,
    TopRight = 5,
    Center = 6
};
/// The networks a test device can be registered with.
enum class AdTestDeviceType { Mediation = 0, Social = 1 };

/// The value name of an advert type, for messages.
[[nodiscard]] std::string NameOf(AdType type);

class AdvertManager;

/// One advert platform, driven by the advert manager. It may raise its events and call the
/// callbacks it was given on any thread; the manager moves them to the main thread.
class IAdvertPlatform {
public:
    using Callback = std::function<void()>;
    using VisibleCallback = std::function<void(bool)>;
    using ErrorCallback = std::function<void(const std::string&)>;
    using RewardCallback = std::function<void(const std::string&, double)>;

    virtual ~IAdvertPlatform() = default;

    /// Starts the service with three comma-separated lists of unit ids; false when nothing started.
    virtual bool Initialise(AdvertManager& advertManager, const std::string& appId,
                            const std::string& securityToken, const std::string& bannerId,
                            const std::string& interstitialId, const std::string& rewardedId,
                            std::function<void(bool)> onInitialised) = 0;
    [[nodiscard]] virtual bool Initialised() const = 0;
    /// The service's own answer whether GDPR applies, or none.
    [[nodiscard]] virtual std::optional<bool> GdprApplicable() const = 0;
    [[nodiscard]] virtual bool GdprAgeConfirmed() const = 0;
    virtual void SetGdprAgeConfirmed(bool value) = 0;
    [[nodiscard]] virtual bool GdprConsentGiven() const = 0;
    virtual void SetGdprConsentGiven(bool value) = 0;
    [[nodiscard]] virtual bool CcpaDoNotSell() const = 0;
    virtual void SetCcpaDoNotSell(bool value) = 0;
    virtual void Update() = 0;
    virtual void OnApplicationPause(bool paused) = 0;
    virtual void ShowDebugger() = 0;
    virtual void SetUserId(const std::string& userId) = 0;

    /// An advert was clicked: (type, placement).
    Engine::Event<AdType, std::string> ClickedEvent;
    /// A type became loaded or stopped being loaded.
    Engine::Event<AdType, bool> AvailabilityEvent;
    Engine::Event<Analytics::RevenueData> RevenueEvent;
    Engine::Event<float> BannerHeightEvent;

    virtual void SetSegment(bool paying, double value, const std::string& customSegment) = 0;
    virtual void RequestGdprConsent(Callback onComplete) = 0;
    virtual void AddTestDevice(AdTestDeviceType type, const std::string& deviceId) = 0;
    [[nodiscard]] virtual bool IsAdOfTypeSupported(AdType adType) const = 0;
    [[nodiscard]] virtual bool IsAdOfTypeRequested(AdType adType) const = 0;
    [[nodiscard]] virtual bool HasAdOfType(AdType adType) const = 0;
    /// A frequency cap; `uncappedAction` runs when the cap lifts.
    virtual bool IsAdOfTypeCapped(AdType adType, const std::string& placement, Callback uncappedAction) = 0;
    [[nodiscard]] virtual bool DisplayingAdOfType(AdType adType) const = 0;
    [[nodiscard]] virtual bool HidingAdOfType(AdType adType) const = 0;
    virtual void RequestAd(AdType adType, Callback complete, ErrorCallback failed) = 0;
    virtual void DisplayAd(AdType adType, VisibleCallback visible, Callback adFullyWatched,
                           Callback userCancelled, ErrorCallback completionError, RewardCallback rewardGiven,
                           const std::string& placement) = 0;
    virtual void HideAd(AdType adType, bool hidden) = 0;
    virtual void CloseAd(AdType adType) = 0;
    [[nodiscard]] virtual BannerPosition GetBannerPosition() const = 0;
    virtual void SetBannerPosition(BannerPosition position) = 0;
    virtual void SetBannerPlacement(const std::string& placement) = 0;
    [[nodiscard]] virtual float BannerHeight() const = 0;
};

} // namespace Torvane::Utilities::Adverts
