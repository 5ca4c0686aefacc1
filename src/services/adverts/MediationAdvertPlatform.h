/*
 * Joins two interfaces in one object: the manager's calls come in through one, the service's
 * reports through the other, and both work on the same private state. A type goes from requestMap
 * to loadedSet when its load succeeds, and an interstitial or rewarded video goes on to displayMap
 * until it is hidden or fails. A banner stays in loadedSet and is managed by screen position
 * instead. Initialise must be called first, and RequestAd and GdprApplicable throw until the
 * service has reported that it is ready.
 */
#pragma once

#include "platform/adverts/AdvertMediation.h"
#include "services/adverts/AdvertTypes.h"
#include "services/adverts/PlatformAction.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Torvane::Utilities::Adverts {

/// The advert platform over a mediation service: it configures the service with its key and the
/// unit ids of each advert type, loads, shows and hides interstitials, rewarded videos and banners,
/// keeps track of what is loading, loaded and on screen, and reports each impression's revenue. It
/// neither retries failed loads nor limits frequency. It takes no locks: the service must not report
/// from two threads at once.
class MediationAdvertPlatform final : public IAdvertPlatform, public Platform::IAdvertMediationListener {
public:
    /// The name under which impression revenue is reported.
    static constexpr const char* RevenuePlatformName = "Mediation";
    // Sent with each revenue report; the service's amount is passed on unconverted.
    static constexpr const char* RevenueCurrency = "USD";

    /// `sdkKey` is the mediation account's key, a setting of the game.
    MediationAdvertPlatform(std::shared_ptr<Platform::IAdvertMediation> service, std::string sdkKey);
    ~MediationAdvertPlatform() override;

    // The manager, app id and security token are not used; the service is started with the key
    // given to the constructor.
    bool Initialise(AdvertManager& advertManager, const std::string& appId, const std::string& securityToken,
                    const std::string& bannerId, const std::string& interstitialId,
                    const std::string& rewardedId, std::function<void(bool)> onInitialised) override;
    [[nodiscard]] bool Initialised() const override { return initialised; }
    [[nodiscard]] std::optional<bool> GdprApplicable() const override;
    // The service keeps the opposite meaning, so getter and setter both negate: a confirmed age of
    // true is stored as age restricted false.
    [[nodiscard]] bool GdprAgeConfirmed() const override { return !sdk->AgeRestrictedUser(); }
    void SetGdprAgeConfirmed(bool value) override { sdk->SetAgeRestrictedUser(!value); }
    [[nodiscard]] bool GdprConsentGiven() const override { return sdk->HasUserConsent(); }
    void SetGdprConsentGiven(bool value) override { sdk->SetHasUserConsent(value); }
    [[nodiscard]] bool CcpaDoNotSell() const override { return sdk->DoNotSell(); }
    void SetCcpaDoNotSell(bool value) override { sdk->SetDoNotSell(value); }
    void Update() override {}
    void OnApplicationPause(bool) override {}
    void ShowDebugger() override;
    void SetUserId(const std::string& userId) override { sdk->SetUserId(userId); }
    // Only the custom segment reaches the service; the paying flag and the value are dropped.
    void SetSegment(bool, double, const std::string& customSegment) override {
        sdk->SetUserSegment(customSegment);
    }
    // No dialog is opened here, so completion is reported at once, within the call. An empty
    // callback is accepted.
    void RequestGdprConsent(Callback onComplete) override {
        if (onComplete)
            onComplete();
    }
    void AddTestDevice(AdTestDeviceType, const std::string&) override {}
    [[nodiscard]] bool IsAdOfTypeSupported(AdType adType) const override;
    [[nodiscard]] bool IsAdOfTypeRequested(AdType adType) const override {
        return requestMap.contains(adType);
    }
    [[nodiscard]] bool HasAdOfType(AdType adType) const override { return loadedSet.contains(adType); }
    // Nothing counts as capped, so the callback for a lifted cap is neither kept nor run.
    bool IsAdOfTypeCapped(AdType, const std::string&, Callback) override { return false; }
    [[nodiscard]] bool DisplayingAdOfType(AdType adType) const override;
    // The flag concerns banners alone and can be true before a unit exists at the current
    // position.
    [[nodiscard]] bool HidingAdOfType(AdType adType) const override {
        return adType == AdType::Banner && bannerHidden;
    }
    void RequestAd(AdType adType, Callback complete, ErrorCallback failed) override;
    void DisplayAd(AdType adType, VisibleCallback visible, Callback adFullyWatched, Callback userCancelled,
                   ErrorCallback completionError, RewardCallback rewardGiven,
                   const std::string& placement) override;
    void HideAd(AdType adType, bool hidden) override;
    // Has no effect; a display ends when the service reports it hidden or failed.
    void CloseAd(AdType) override {}
    [[nodiscard]] BannerPosition GetBannerPosition() const override;
    void SetBannerPosition(BannerPosition position) override;
    void SetBannerPlacement(const std::string& placement) override;
    [[nodiscard]] float BannerHeight() const override { return sdk->AdaptiveBannerHeight(); }

    // The service's reports.
    void OnInitialised() override;
    void OnLoaded(Platform::AdvertFormat format, const std::string& unit) override;
    void OnLoadFailed(Platform::AdvertFormat format, const std::string& unit,
                      const std::string& error) override;
    void OnDisplayed(Platform::AdvertFormat format, const std::string& unit) override;
    void OnDisplayFailed(Platform::AdvertFormat format, const std::string& unit,
                         const std::string& error) override;
    void OnHidden(Platform::AdvertFormat format, const std::string& unit) override;
    void OnClicked(Platform::AdvertFormat format, const Platform::AdvertImpression& impression) override;
    void OnRewardReceived(const std::string& unit, const std::string& label, double amount) override;
    void OnRevenuePaid(Platform::AdvertFormat format, const Platform::AdvertImpression& impression) override;

    [[nodiscard]] static Platform::ScreenPosition ScreenPositionOf(BannerPosition position);
    [[nodiscard]] static BannerPosition BannerPositionOf(Platform::ScreenPosition position);

private:
    // at() throws for a type without units, so callers first make sure that the type is supported
    // or loaded.
    [[nodiscard]] const std::string& FirstUnit(AdType type) const { return unitMap.at(type).front(); }
    [[nodiscard]] std::string RequestError(AdType type, const char* reason) const;
    void HideBanner();
    void ShowBanner();
    void SelectBanner(Platform::ScreenPosition position);
    [[nodiscard]] const std::string* BannerUnitAt(Platform::ScreenPosition position) const;

    void CheckUnit(AdType type, const std::string& unit) const;
    // Returns false, with nothing changed, when no request was waiting for this load.
    bool RequestComplete(AdType type);
    void RequestFailed(AdType type, const std::string& error);
    // Returns false when the type has no display record, which tells OnHidden that there is
    // nothing to complete.
    bool DisplayVisible(AdType type, bool visible);
    void DisplayComplete(AdType type);
    void DisplayError(AdType type, const std::string& error);

    std::shared_ptr<Platform::IAdvertMediation> sdk;
    std::string sdkKey;
    std::map<AdType, std::vector<std::string>> unitMap; // in configuration order, each unique
    // Filled as banners are created and never reduced, so a unit stays bound to its first
    // position.
    std::map<Platform::ScreenPosition, std::string> bannerPositionUnitMap;
    std::map<AdType, PlatformRequestAction> requestMap;
    // DisplayAd removes interstitials and rewarded videos; a banner stays once loaded.
    std::set<AdType> loadedSet;
    // Holds the callbacks of adverts on screen; banners have no entry.
    std::map<AdType, PlatformDisplayAction> displayMap;
    bool bannerHidden = false;
    bool initialised = false;
    // Emptied as it is called, so it runs at most once for each Initialise.
    std::function<void(bool)> onInitialisedOnce;
    // Remembers a ShowDebugger call made before the service was ready.
    bool debuggerOnInitialised = false;
    // Where the banner is, or where the first one will be created; only SelectBanner changes it.
    Platform::ScreenPosition currentBannerPosition = Platform::ScreenPosition::BottomCentre;
    // Waits for the next unit to be created, and is empty when nothing is pending.
    std::string defaultBannerPlacement;
};

} // namespace Torvane::Utilities::Adverts
