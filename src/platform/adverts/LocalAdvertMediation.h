#pragma once

#include "engine/base/Event.h"
#include "platform/adverts/AdvertMediation.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Application;
}

namespace Platform {

/// The full-screen advert as the screen should draw it.
struct AdvertCard {
    bool shown = false;
    AdvertFormat format = AdvertFormat::Interstitial;
    std::string label;      // what kind of advert it is, as the card names it
    double secondsLeft = 0; // until the card closes by itself
    bool closePressed = false;
};

/// A banner as the screen should draw it: only while it is loaded and visible.
struct BannerView {
    ScreenPosition position = ScreenPosition::BottomCentre;
    std::string placement;
    bool visible = false;
    bool loaded = false;
};

/// The mediation service of this build: it serves its own adverts. Every full-screen advert is a
/// labelled card that stays for three seconds of unscaled time and has a close button; a rewarded
/// card grants its reward when the three seconds are up, just before it hides, and closing it earlier
/// forfeits the reward. It starts and loads in a tenth of a second each (there is no network to
/// wait for, and the game's start waits for both), and reports only from its own step at the start
/// of each frame, never inside a call.
class LocalAdvertMediation final : public IAdvertMediation {
public:
    static constexpr double InitialiseSeconds = 0.1;
    static constexpr double LoadSeconds = 0.1;
    static constexpr double CardSeconds = 3;
    static constexpr float BannerHeight = 50;

    /// Steps itself at the start of every frame of `app`, for as long as it lives.
    explicit LocalAdvertMediation(Engine::Application& app);

    void SetListener(IAdvertMediationListener* value) override { listener = value; }
    void Initialise(const std::string& sdkKey) override;
    [[nodiscard]] bool IsInitialised() const override { return initialised; }

    [[nodiscard]] std::optional<bool> ConsentDialogApplies() const override { return std::nullopt; }
    void SetAgeRestrictedUser(bool restricted) override { ageRestricted = restricted; }
    [[nodiscard]] bool AgeRestrictedUser() const override { return ageRestricted; }
    void SetHasUserConsent(bool consent) override { userConsent = consent; }
    [[nodiscard]] bool HasUserConsent() const override { return userConsent; }
    void SetDoNotSell(bool value) override { doNotSell = value; }
    [[nodiscard]] bool DoNotSell() const override { return doNotSell; }

    void SetUserId(const std::string& value) override { userId = value; }
    void SetUserSegment(const std::string& value) override { segment = value; }
    void ShowMediationDebugger() override { ++debuggerOpened; }

    void Load(AdvertFormat format, const std::string& unit) override;
    void Show(AdvertFormat format, const std::string& unit, const std::string& placement) override;

    void CreateBanner(const std::string& unit, ScreenPosition position) override;
    void SetBannerPlacement(const std::string& unit, const std::string& placement) override;
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;
    [[nodiscard]] float AdaptiveBannerHeight() const override { return BannerHeight; }

    [[nodiscard]] const AdvertCard& Card() const { return card; }
    /// The card's close button; it takes effect at the next step. False when no card is shown.
    bool PressClose();
    /// Banners by unit.
    [[nodiscard]] const std::map<std::string, BannerView>& Banners() const { return banners; }
    [[nodiscard]] const std::string& UserId() const { return userId; }
    [[nodiscard]] const std::string& UserSegment() const { return segment; }
    [[nodiscard]] int DebuggerOpened() const { return debuggerOpened; }

private:
    using Slot = std::pair<AdvertFormat, std::string>;
    struct PendingLoad {
        Slot slot;
        double dueTime;
    };
    enum class CardPhase { None, Opening, Showing };

    void Step();
    void StepLoads(double now);
    void StepBanners(double now);
    void StepCard(double now);
    void CloseCard(bool rewarded);
    void Report(std::function<void(IAdvertMediationListener&)> report);
    [[nodiscard]] double Now() const;

    Engine::Application& app;
    IAdvertMediationListener* listener = nullptr;
    std::vector<std::function<void(IAdvertMediationListener&)>> outbox;
    double initialiseTime = -1; // unscaled seconds at which it becomes ready; -1 until started
    bool initialised = false;
    bool ageRestricted = false;
    bool userConsent = false;
    bool doNotSell = false;
    std::string userId;
    std::string segment;
    int debuggerOpened = 0;

    std::vector<PendingLoad> loads;
    std::set<Slot> loaded;
    std::map<std::string, BannerView> banners;
    std::map<std::string, double> bannerDueTimes;

    AdvertCard card;
    CardPhase cardPhase = CardPhase::None;
    AdvertFormat cardFormat = AdvertFormat::Interstitial;
    std::string cardUnit;
    std::string cardPlacement;
    double cardEndTime = 0;

    Engine::Lifetime lifetime;
};

} // namespace Platform
