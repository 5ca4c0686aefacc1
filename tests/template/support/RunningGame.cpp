/*
 * Writes a game configuration, puts advert and locale services into the app, and then drives
 * starts, restarts and relaunches frame by frame until loading is reported or the frame limit runs
 * out. The services go in at construction and again after a relaunch, with the locale kept in the
 * fixture. Game and Adverts dereference what the current initialiser holds, so call them only
 * after a successful start.
 */
#include "template/support/RunningGame.h"

#include "data/localisation/Locale.h"
#include "platform/adverts/LocalAdvertMediation.h"

namespace TemplateSupport {

RunningGame::RunningGame() {
    WriteGame(
        "supportEmail: support@example.org\ngdprRequestEmail: privacy@example.org\n"
        "deepLinkSchemePrefix: Vantrel\ndeepLinkIdentifier: Base\nadvertConfiguration:\n"
        "  advertisingIdAndroid: app\n  advertisingSecretAndroid: token\n  bannerIdAndroid: banner\n"
        "  interstitialIdAndroid: interstitial\n  rewardedIdAndroid: rewarded\n  mediationSdkKey: key\n");
    InstallAdverts();
}

void RunningGame::InstallAdverts() {
    Engine::Services& services = app->GetServices();
    services.Set<Platform::IAdvertMediation>(std::make_shared<Platform::LocalAdvertMediation>(*app));
    services.Set(std::make_shared<Torvane::DeviceLocale>(Torvane::DeviceLocale{locale}));
    remote->ready = true;
}

void RunningGame::UseLocale(const std::string& value) {
    locale = value;
    app->GetServices().Set(std::make_shared<Torvane::DeviceLocale>(Torvane::DeviceLocale{locale}));
}

bool RunningGame::StartGame() {
    Begin();
    return RunUntilLoaded(600);
}

bool RunningGame::Restart() {
    Engine::Ref<Template::StandaloneTemplateInitialiser> first(Current());
    first->Restart();
    // Current() can still return the old, activated initialiser just after Restart, so the loop
    // also waits for first to become null. After 120 frames it gives up and RunUntilLoaded decides
    // the result.
    for (int frame = 0; frame < 120 && (first || !Current() || !Current()->Activated()); ++frame)
        Frame();
    return RunUntilLoaded(600);
}

void RunningGame::Relaunch() {
    StartTest::Relaunch();
    InstallAdverts();
}

Template::StandaloneTemplateGameManager& RunningGame::Game() const { return *Current()->GameManager(); }

Torvane::Utilities::Adverts::AdvertManager& RunningGame::Adverts() const { return *Game().AdvertManager(); }

} // namespace TemplateSupport
