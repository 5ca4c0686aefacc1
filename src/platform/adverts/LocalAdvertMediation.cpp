/*
 * Plays an advert service with timers and queued callbacks. Calls from the game mostly record
 * something for later: a due time for a load, a phase for the card, a flag for a close. Step
 * compares these with unscaled time, moves the state on and puts the results in the outbox, which
 * it then empties into the listener. A full-screen advert needs initialisation, then a load that
 * has come due, then a show, which uses that load up.
 */
#include "platform/adverts/LocalAdvertMediation.h"

#include "engine/app/Application.h"

#include <algorithm>

namespace Platform {

namespace {
constexpr const char* NetworkName = "Local";
}

LocalAdvertMediation::LocalAdvertMediation(Engine::Application& application) : app(application) {
    app.AddFrameWork(Engine::FrameStage::Input, lifetime.Token(), [this] { Step(); });
}

double LocalAdvertMediation::Now() const { return app.GetTime().unscaledTime; }

void LocalAdvertMediation::Report(std::function<void(IAdvertMediationListener&)> report) {
    outbox.push_back(std::move(report));
}

void LocalAdvertMediation::Initialise(const std::string&) {
    // A negative time means not started, so a second call does not push the moment back.
    if (initialiseTime < 0)
        initialiseTime = Now() + InitialiseSeconds;
}

void LocalAdvertMediation::Load(AdvertFormat format, const std::string& unit) {
    if (!initialised) {
        Report([=](IAdvertMediationListener& to) { to.OnLoadFailed(format, unit, "Not initialised"); });
        return;
    }
    // Two loads of one slot each get their own report, but the set they end in holds the slot
    // once, so together they allow one showing.
    loads.push_back({{format, unit}, Now() + LoadSeconds});
}

void LocalAdvertMediation::Show(AdvertFormat format, const std::string& unit, const std::string& placement) {
    std::string error;
    // The phase is tested first, so a show refused because of another card keeps its loaded
    // advert. The erase below both tests for the advert and uses it up.
    if (cardPhase != CardPhase::None)
        error = "Another advert is on screen";
    else if (!loaded.erase({format, unit}))
        error = "No advert of this unit is loaded";
    if (!error.empty()) {
        Report([=](IAdvertMediationListener& to) { to.OnDisplayFailed(format, unit, error); });
        return;
    }
    cardPhase = CardPhase::Opening;
    cardFormat = format;
    cardUnit = unit;
    cardPlacement = placement;
}

void LocalAdvertMediation::CreateBanner(const std::string& unit, ScreenPosition position) {
    // Creating a unit again starts it afresh: hidden, without a placement, and not loaded until
    // the new due time.
    banners[unit] = BannerView{position, {}, false, false};
    bannerDueTimes[unit] = Now() + LoadSeconds;
}

void LocalAdvertMediation::SetBannerPlacement(const std::string& unit, const std::string& placement) {
    if (auto found = banners.find(unit); found != banners.end())
        found->second.placement = placement;
}

void LocalAdvertMediation::ShowBanner(const std::string& unit) {
    if (auto found = banners.find(unit); found != banners.end())
        found->second.visible = true;
}

void LocalAdvertMediation::HideBanner(const std::string& unit) {
    if (auto found = banners.find(unit); found != banners.end())
        found->second.visible = false;
}

bool LocalAdvertMediation::PressClose() {
    // A card still in its Opening phase cannot be closed yet, since shown is set only by the next
    // step.
    if (!card.shown)
        return false;
    card.closePressed = true;
    return true;
}

void LocalAdvertMediation::Step() {
    const double now = Now();
    if (!initialised && initialiseTime >= 0 && now >= initialiseTime) {
        initialised = true;
        Report([](IAdvertMediationListener& to) { to.OnInitialised(); });
    }
    // The state moves before the outbox is emptied, so a change and its report fall in the same
    // step.
    StepLoads(now);
    StepBanners(now);
    StepCard(now);
    // Reports made by a listener go out at the next step.
    auto reports = std::exchange(outbox, {});
    // The listener is looked up again for each report, so one that removes itself halfway gets no
    // more. Without a listener the reports are dropped.
    for (auto& report : reports)
        if (listener)
            report(*listener);
}

void LocalAdvertMediation::StepLoads(double now) {
    for (auto each = loads.begin(); each != loads.end();) {
        if (each->dueTime > now) {
            ++each;
            continue;
        }
        const Slot slot = each->slot;
        loaded.insert(slot);
        Report([=](IAdvertMediationListener& to) { to.OnLoaded(slot.first, slot.second); });
        each = loads.erase(each);
    }
}

void LocalAdvertMediation::StepBanners(double now) {
    for (auto each = bannerDueTimes.begin(); each != bannerDueTimes.end();) {
        if (each->second > now) {
            ++each;
            continue;
        }
        const std::string unit = each->first;
        banners[unit].loaded = true;
        Report([=](IAdvertMediationListener& to) { to.OnLoaded(AdvertFormat::Banner, unit); });
        each = bannerDueTimes.erase(each);
    }
}

void LocalAdvertMediation::StepCard(double now) {
    if (cardPhase == CardPhase::Opening) {
        cardPhase = CardPhase::Showing;
        // A card opened by a step at 10.0 ends at 13.0. A step at 11.5 leaves 1.5 seconds, and the
        // first step at 13.0 or later closes it.
        cardEndTime = now + CardSeconds;
        card =
            AdvertCard{true, cardFormat, cardFormat == AdvertFormat::Rewarded ? "Rewarded video" : "Advert",
                       CardSeconds, false};
        const AdvertFormat format = cardFormat;
        const AdvertImpression impression{cardUnit, NetworkName, cardPlacement, 0};
        Report([=](IAdvertMediationListener& to) { to.OnDisplayed(format, impression.unit); });
        Report([=](IAdvertMediationListener& to) { to.OnRevenuePaid(format, impression); });
        return;
    }
    if (cardPhase != CardPhase::Showing)
        return;
    card.secondsLeft = std::max(0.0, cardEndTime - now);
    // The press is looked at before the time, so a press waiting when the time runs out still
    // closes the card without a reward.
    if (card.closePressed)
        CloseCard(false);
    else if (card.secondsLeft <= 0)
        CloseCard(cardFormat == AdvertFormat::Rewarded);
}

void LocalAdvertMediation::CloseCard(bool rewarded) {
    const AdvertFormat format = cardFormat;
    const std::string unit = cardUnit;
    if (rewarded)
        Report([=](IAdvertMediationListener& to) { to.OnRewardReceived(unit, "Reward", 1); });
    Report([=](IAdvertMediationListener& to) { to.OnHidden(format, unit); });
    card = AdvertCard{};
    // The phase is None again before the reports go out, so a listener may show the next loaded
    // advert from OnHidden.
    cardPhase = CardPhase::None;
}

} // namespace Platform
