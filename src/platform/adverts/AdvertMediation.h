#pragma once

#include <optional>
#include <string>

namespace Platform {

/// The advert formats a mediation service serves.
enum class AdvertFormat { Interstitial, Rewarded, Banner };

/// Where a banner sits on the screen.
enum class ScreenPosition {
    TopLeft,
    TopCentre,
    TopRight,
    CentreLeft,
    Centred,
    CentreRight,
    BottomLeft,
    BottomCentre,
    BottomRight
};

/// What the service tells about one impression.
struct AdvertImpression {
    std::string unit;
    std::string networkName;
    std::string placement;
    double revenue = 0; // in US dollars
};

/// Receives what the mediation service reports. A service may report on any thread, but never
/// inside the call that caused the report.
class IAdvertMediationListener {
public:
    virtual ~IAdvertMediationListener() = default;
    virtual void OnInitialised() = 0;
    virtual void OnLoaded(AdvertFormat format, const std::string& unit) = 0;
    virtual void OnLoadFailed(AdvertFormat format, const std::string& unit, const std::string& error) = 0;
    virtual void OnDisplayed(AdvertFormat format, const std::string& unit) = 0;
    virtual void OnDisplayFailed(AdvertFormat format, const std::string& unit, const std::string& error) = 0;
    virtual void OnHidden(AdvertFormat format, const std::string& unit) = 0;
    virtual void OnClicked(AdvertFormat format, const AdvertImpression& impression) = 0;
    virtual void OnRewardReceived(const std::string& unit, const std::string& label, double amount) = 0;
    virtual void OnRevenuePaid(AdvertFormat format, const AdvertImpression& impression) = 0;
};

/// An advert mediation service: it loads and shows full-screen adverts of configured units, and
/// keeps one banner per unit, created at a screen position and then shown or hidden.
class IAdvertMediation {
public:
    virtual ~IAdvertMediation() = default;

    /// Where reports go; null stops them. The listener must outlive its registration.
    virtual void SetListener(IAdvertMediationListener* listener) = 0;
    /// Starts the service with the account's key; `OnInitialised` follows later.
    virtual void Initialise(const std::string& sdkKey) = 0;
    [[nodiscard]] virtual bool IsInitialised() const = 0;

    /// Whether the service's own consent check found that GDPR applies; none while it does not know.
    [[nodiscard]] virtual std::optional<bool> ConsentDialogApplies() const = 0;
    virtual void SetAgeRestrictedUser(bool restricted) = 0;
    [[nodiscard]] virtual bool AgeRestrictedUser() const = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    [[nodiscard]] virtual bool HasUserConsent() const = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    [[nodiscard]] virtual bool DoNotSell() const = 0;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserSegment(const std::string& segment) = 0;
    virtual void ShowMediationDebugger() = 0;

    /// Loads one full-screen advert of the unit; `OnLoaded` or `OnLoadFailed` follows.
    virtual void Load(AdvertFormat format, const std::string& unit) = 0;
    /// Shows the loaded advert of the unit; `OnDisplayed` and `OnHidden`, or `OnDisplayFailed`, follow.
    virtual void Show(AdvertFormat format, const std::string& unit, const std::string& placement) = 0;

    /// Creates the unit's banner at `position`, hidden; `OnLoaded` follows once it has an advert.
    virtual void CreateBanner(const std::string& unit, ScreenPosition position) = 0;
    virtual void SetBannerPlacement(const std::string& unit, const std::string& placement) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    /// The banner's height for the full screen width, in screen points.
    [[nodiscard]] virtual float AdaptiveBannerHeight() const = 0;
};

} // namespace Platform
