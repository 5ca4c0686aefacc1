// GDPR and CCPA consent of the template game manager: the stored choices, the consent screen, and
// passing the choices on to analytics, crash reports, adverts and the social platforms.

#include "data/device/FirebaseManager.h"
#include "data/save/SaveGameManager.h"
#include "services/adverts/AdvertManager.h"
#include "services/social/SocialManager.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "template/config/RuntimeConfiguration.h"
#include "template/consent/GdprPanel.h"
#include "template/initialiser/BaseTemplateInitialiser.h"
#include "template/ui/TemplateUiManager.h"

namespace Template {

namespace {

/// The framework's loading, which takes any panel class; the template's own is for template panels.
[[maybe_unused]] Torvane::Ui::UiManager& BaseUiManagerOf(TemplateUiManager& manager) { return manager; }

} // namespace

void BasicTemplateGameManager::Describe(Engine::TypeBuilder<BasicTemplateGameManager>& type) {
    type.Field("showDebugAdverts", &BasicTemplateGameManager::showDebugAdverts);
}

// Gives an empty string when no runtime configuration is loaded, so callers need no null test.
// GdprPanel::OnSend uses the result as the recipient of the player's request.
std::string BasicTemplateGameManager::GdprRequestEmail() const {
    const Template::RuntimeConfiguration* configuration = TemplateInitialiser().RuntimeConfiguration();
    return configuration ? configuration->gdprRequestEmail : std::string();
}

// The stored choices. Each setter saves at once, so that a choice survives a crash.

bool BasicTemplateGameManager::GdprAgeConfirmed() {
    // The second argument is the answer while nothing is stored: an unanswered age question counts
    // as confirmed exactly when GdprBasicWelcome() is true.
    return SaveGameManager().GetBoolean(GameManagerGdprAgeKey(), GdprBasicWelcome());
}

void BasicTemplateGameManager::SetGdprAgeConfirmed(bool value) {
    SaveGameManager().SetBoolean(GameManagerGdprAgeKey(), value);
    SaveGameManager().Save();
}

bool BasicTemplateGameManager::AcceptedGdprAnalytics() {
    return SaveGameManager().GetBoolean(GameManagerGdprAnalyticsKey(), GdprBasicWelcome());
}

void BasicTemplateGameManager::SetAcceptedGdprAnalytics(bool value) {
    SaveGameManager().SetBoolean(GameManagerGdprAnalyticsKey(), value);
    SaveGameManager().Save();
}

bool BasicTemplateGameManager::AcceptedGdprAds() {
    // This choice is kept as an integer, unlike the others, so getter and setter must go on using
    // the same type. With nothing stored and GdprBasicWelcome() true, the default 1 reads as
    // accepted; a stored 0 reads as refused.
    return SaveGameManager().GetInt(GameManagerGdprAdsKey(), GdprBasicWelcome() ? 1 : 0) != 0;
}

void BasicTemplateGameManager::SetAcceptedGdprAds(bool value) {
    SaveGameManager().SetInt(GameManagerGdprAdsKey(), value ? 1 : 0);
    SaveGameManager().Save();
}

bool BasicTemplateGameManager::CompletedGdpr() {
    // The default is a plain false here: the consent counts as completed only once
    // GdprPanel::OnClose or another caller has stored it.
    return SaveGameManager().GetBoolean(GameManagerGdprCompletedKey(), false);
}

void BasicTemplateGameManager::SetCompletedGdpr(bool value) {
    SaveGameManager().SetBoolean(GameManagerGdprCompletedKey(), value);
    SaveGameManager().Save();
}

bool BasicTemplateGameManager::CcpaDoNotSell() {
    return SaveGameManager().GetBoolean(GameManagerCcpaDoNotSellKey(), false);
}

void BasicTemplateGameManager::SetCcpaDoNotSell(bool value) {
    SaveGameManager().SetBoolean(GameManagerCcpaDoNotSellKey(), value);
    SaveGameManager().Save();
}

// Age is not part of this test; it covers the two choices that can be withdrawn separately.
bool BasicTemplateGameManager::AcceptedAllGdpr() { return AcceptedGdprAnalytics() && AcceptedGdprAds(); }

// Passing the choices on.

void BasicTemplateGameManager::UpdateGdpr() {
    // Reads the stored choices, so setters must run before this. Where GDPR does not apply,
    // analytics, crash reports and social platforms are switched on whatever is stored. Where it
    // applies and analytics was refused, analytics is deactivated and crash reports get false.
    const bool gdpr = GdprApplicable();
    const bool analytics = AcceptedGdprAnalytics();
    if (!gdpr || analytics)
        AnalyticsManager().Activate();
    else
        AnalyticsManager().Deactivate();
    if (auto* crashReports = FirebaseCrashlyticsManager())
        crashReports->Enable(gdpr ? analytics : true);
    // The advert manager receives the stored age and adverts answers as they are, without the GDPR
    // test used for the others.
    if (auto* adverts = AdvertManager())
        adverts->UpdateConsent(GdprAgeConfirmed(), AcceptedGdprAds());
    if (auto* social = SocialManager())
        social->UpdateGdpr(gdpr ? AcceptedGdprAds() : true);
}

void BasicTemplateGameManager::UpdateCcpa() {
    const bool doNotSell = CcpaDoNotSell();
    if (auto* adverts = AdvertManager())
        adverts->UpdateCcpa(doNotSell);
    if (auto* social = SocialManager())
        social->UpdateCcpa(doNotSell);
}

// Tracking switched off on the device overrides an earlier acceptance of adverts. Where the
// identifier is unsupported, the stored choice is left alone. This only stores the refusal;
// UpdateGdpr passes it on when it next runs.
void BasicTemplateGameManager::OnAdvertIdentifierReady() {
    auto* adverts = AdvertManager();
    if (adverts && adverts->IdentifierSupported() && !adverts->TrackingEnabled())
        SetAcceptedGdprAds(false);
}

// The screen.

bool BasicTemplateGameManager::ShowGdprSettings(std::function<void()> onComplete) {
    // GDPR is asked first, so a player to whom both rules apply sees the GDPR settings and not the
    // CCPA ones.
    if (GdprApplicable()) {
        ShowGdpr(GdprMode::Settings, std::move(onComplete));
        return true;
    }
    if (CcpaApplicable())
        ShowCcpa(std::move(onComplete));
    return false;
}

void BasicTemplateGameManager::ShowGdpr(GdprMode mode, std::function<void()> onComplete) {
    // Without a confirmed age the requested mode is dropped: a request for Settings opens
    // BasicWelcome instead.
    LoadGdpr(GdprAgeConfirmed() ? mode : GdprMode::BasicWelcome, std::move(onComplete));
}

void BasicTemplateGameManager::ShowCcpa(std::function<void()> onComplete) {
    LoadGdpr(GdprMode::CcpaSettings, std::move(onComplete));
}

void BasicTemplateGameManager::LoadGdpr(GdprMode mode, std::function<void()> completionAction) {
    // The load may finish after this manager is gone, so the callback holds a reference that it
    // resolves on arrival and leaves the panel alone when that gives null.
    Engine::Ref<BasicTemplateGameManager> self(*this);
    // Both the failure handler and the last callback given to Load need the completion action, so
    // they share one copy. It may be empty, hence the test before each call.
    auto done = std::make_shared<std::function<void()>>(std::move(completionAction));
    Torvane::DefaultAsynchronousOperationOf<std::shared_ptr<GdprPanel>> operation(
        [self, mode](std::shared_ptr<GdprPanel> panel) {
            if (BasicTemplateGameManager* live = self.Get()) {
                live->gdprPanel = panel;
                panel->Setup(false, *live, GdprPanelData(mode));
            }
        });
    // A screen that cannot load must not hold the start for ever.
    operation.failedAction.Add([done](const Torvane::IError&) {
        if (*done)
            (*done)();
    });
    BaseUiManagerOf(UiManager()).Load<GdprPanel>(GdprPanelName, std::move(operation), nullptr, [done] {
        if (*done)
            (*done)();
    });
}

bool BasicTemplateGameManager::ShowingGdpr() const { return gdprPanel != nullptr; }

void BasicTemplateGameManager::CloseGdpr() {
    if (!gdprPanel)
        return;
    // Moving the pointer out makes ShowingGdpr false before the panel closes, and a second
    // CloseGdpr on the way returns at once. The local copy keeps the panel alive during Close.
    const std::shared_ptr<GdprPanel> panel = std::move(gdprPanel);
    UiManager().Close(*panel);
}

void BasicTemplateGameManager::LoadGdprBanner(std::function<void()> completionAction) {
    StartRoutine(RunGdprBanner(std::move(completionAction)));
}

// The action is taken by value so that it lives in the coroutine's own frame; a reference could
// dangle once the routine is suspended. An empty action is allowed.
Engine::Routine BasicTemplateGameManager::RunGdprBanner(std::function<void()> completionAction) {
    co_await Engine::EndOfFrame();
    if (completionAction)
        completionAction();
}

} // namespace Template
