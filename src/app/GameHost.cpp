#include "app/GameHost.h"

#include "app/adverts/AdvertCardOverlay.h"
#include "data/device/DeviceHelper.h"
#include "data/device/PngEncoder.h"
#include "data/device/ScreenMetrics.h"
#include "data/localisation/Locale.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Version.h"
#include "engine/content/Resources.h"
#include "engine/object/Scene.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/draw/UiRenderer.h"
#include "engine/world/CameraCapture.h"
#include "engine/world/RenderSystem.h"
#include "platform/adverts/AdvertisingIdentifierService.h"
#include "platform/adverts/LocalAdvertMediation.h"
#include "platform/analytics/EventAnalyticsService.h"
#include "platform/analytics/GameplayAnalyticsService.h"
#include "platform/cloud/CloudSavedGames.h"
#include "platform/device/AdvertisingId.h"
#include "platform/device/Haptics.h"
#include "platform/device/Opener.h"
#include "platform/device/RatePrompt.h"
#include "platform/social/SocialNetwork.h"
#include "template/analytics/AttributionService.h"
#include "template/initialiser/BaseTemplateInitialiser.h"
#include "template/initialiser/LaunchIntent.h"

#include <cstdio>

namespace App {

namespace {

/// The scene every run starts with: the game's initialiser, which loads the rest.
constexpr const char* FirstScene = "Start";

} // namespace

GameHost::GameHost(LaunchSettings launchSettings) : settings(std::move(launchSettings)) {}

GameHost::~GameHost() {
    if (app)
        Quit();
}

void GameHost::Launch(std::unique_ptr<Engine::Clock> clock) {
    settings.folders.Create();
    if (!lock)
        lock.emplace(settings.folders.data);
    preferences = std::make_shared<Platform::PreferenceStore>(files, settings.folders.data);
    for (const std::string& problem : preferences->Problems())
        std::fprintf(stderr, "vantrel: %s\n", problem.c_str());
    // A save waits for the disk's sync; off the game's thread it never holds up a frame.
    preferences->WriteInBackground();
    context = std::make_unique<Torvane::ApplicationContext>(Torvane::ApplicationFolders{
        settings.folders.data, settings.contentRoot, settings.contentRoot, settings.folders.state / "cache"});
    context->GetLogger().SetVerbose(settings.verbose);
    app = std::make_unique<Engine::Application>(std::move(clock));
    app->SetVerbose(settings.verbose);
    app->SetSeed(settings.seed);
    InstallServices();
    AttachGraphics();
    app->UseContent(settings.contentRoot);
    // The first scene takes the place of the application's empty one, so that the game knows it by
    // name when it restarts.
    Engine::Scene& untitled = app->ActiveScene();
    app->SetActiveScene(app->GetResources().LoadScene(FirstScene));
    if (untitled.Roots().empty())
        app->UnloadScene(untitled);
}

void GameHost::SetGraphics(Engine::GraphicsDevice* device) {
    graphics = device;
    if (app)
        AttachGraphics();
}

namespace {

/// The last frame drawn, for screenshots the game takes itself.
class DeviceScreen final : public Torvane::IScreenSource {
public:
    explicit DeviceScreen(Engine::GraphicsDevice& screen) : device(screen) {}
    [[nodiscard]] Engine::Image ReadScreen() override { return device.ReadPixels(); }

private:
    Engine::GraphicsDevice& device;
};

/// The package's name: its desktop entry and the name its store page goes by.
constexpr const char* PackageIdentifier = "vantrel";

/// "1.2.3" as 10203: the build's number for the version code.
std::int64_t VersionCode(std::string_view version) {
    std::int64_t code = 0;
    int parts = 0;
    for (std::size_t start = 0; start <= version.size() && parts < 3; ++parts) {
        const std::size_t dot = std::min(version.find('.', start), version.size());
        code = code * 100 + std::atoi(std::string(version.substr(start, dot - start)).c_str());
        start = dot + 1;
    }
    return code;
}

} // namespace

void GameHost::AttachGraphics() {
    uiRenderSystem.reset();
    renderSystem.reset();
    app->SetHasGraphics(graphics != nullptr);
    SetScreenSize(settings.screenWidth, settings.screenHeight);
    app->GetServices().Set<Engine::CameraCapture>(
        graphics ? std::make_shared<Engine::CameraCapture>(*app, *graphics) : nullptr);
    if (!graphics)
        return;
    app->GetServices().Set<Torvane::IScreenSource>(std::make_shared<DeviceScreen>(*graphics));
    // The world first, then the screen over it.
    renderSystem = std::make_unique<Engine::RenderSystem>(*app, *graphics);
    uiRenderSystem = std::make_unique<Engine::UiRenderSystem>(*app, *graphics);
}

void GameHost::SetScreenSize(int width, int height) {
    // A minimised window has no drawable area: the screens keep the last size they were laid out at.
    if (width <= 0 || height <= 0)
        return;
    settings.screenWidth = width;
    settings.screenHeight = height;
    if (!app)
        return;
    Engine::UiSystem::Of(*app).SetScreenSize({width, height});
    auto& metrics = app->GetServices().FindOrCreate<Torvane::ScreenMetrics>();
    metrics.width = width;
    metrics.height = height;
    metrics.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

void GameHost::InstallServices() {
    Engine::Services& services = app->GetServices();
    services.Set(std::make_shared<Torvane::PackageInfo>(
        Torvane::PackageInfo{VersionCode(Engine::Version), PackageIdentifier}));
    services.Set(preferences);
    services.Set(std::make_shared<Platform::DataFolders>(settings.folders));
    auto opener = std::make_shared<Platform::DesktopOpener>();
    services.Set<Platform::IOpener>(opener);
    services.Set<Platform::IRatePrompt>(std::make_shared<Platform::DesktopRatePrompt>(*opener));
    services.Set<Platform::IHaptics>(std::make_shared<Platform::SilentHaptics>());
    services.Set<Platform::ICloudSavedGames>(
        std::make_shared<Platform::FolderCloudSavedGames>(*app, settings.cloudDir));
    services.Set(std::make_shared<Torvane::DeviceLocale>(
        settings.locale.empty() ? Torvane::DeviceLocale::FromEnvironment(Platform::ProcessEnvironment)
                                : Torvane::DeviceLocale{settings.locale}));
    services.Set<Platform::ISocialNetwork>(std::make_shared<Platform::LocalSocialNetwork>(*app));
    // A host that first launched with a window plays through the speakers; a headless one (the
    // driver, tests) stays silent on a device that keeps the same time, also after a screenshot.
    if (!speakers)
        speakers = graphics != nullptr;
    Engine::AudioSystem::Install(*app, *speakers ? Engine::AudioDevice::OpenDefault()
                                                 : Engine::AudioDevice::OpenNull());
    InstallOutsideServices(services);
}

void GameHost::InstallOutsideServices(Engine::Services& services) {
    Engine::Application* application = app.get();
    auto mediation = std::make_shared<Platform::LocalAdvertMediation>(*application);
    services.Set<Platform::IAdvertMediation>(mediation);
    services.Set(mediation);
    advertCard = std::make_unique<AdvertCardOverlay>(*application, *mediation);
    auto advertisingId = std::make_shared<Platform::AdvertisingId>(*preferences, [application] {
        Engine::Random& random = application->GetRandom();
        return (std::uint64_t{random.NextUInt()} << 32) | random.NextUInt();
    });
    services.Set(advertisingId); // the installation's id
    services.Set<Platform::IAdvertisingIdentifierService>(
        std::make_shared<Platform::LocalAdvertisingIdentifierService>(
            *application, [advertisingId] { return advertisingId->Id(); }));
    const auto utcSeconds = [application] { return application->GetClock().UtcSeconds(); };
    services.Set<Platform::IEventAnalyticsService>(std::make_shared<Platform::LocalEventAnalyticsService>(
        *application,
        Platform::JsonLinesFile(settings.folders.state / "analytics-events.jsonl", AnalyticsLogBytes),
        utcSeconds));
    services.Set<Platform::IGameplayAnalyticsService>(
        std::make_shared<Platform::LocalGameplayAnalyticsService>(
            *application,
            Platform::JsonLinesFile(settings.folders.state / "analytics-gameplay.jsonl", AnalyticsLogBytes),
            settings.folders.data / "remote-configuration.json", utcSeconds));
    services.Set<Template::IAttributionService>(std::make_shared<Template::LocalAttributionService>(
        Platform::JsonLinesFile(settings.folders.state / "attribution.jsonl", AnalyticsLogBytes),
        utcSeconds));
    auto intent = std::make_shared<Template::LaunchIntent>();
    intent->data = settings.deepLink;
    services.Set(intent);
}

void GameHost::Quit() {
    if (!app)
        return;
    app->Quit();
    if (Template::BaseTemplateInitialiser::MayFlushPreferences(*app)) {
        (void)preferences->Flush(); // a write that fails, now or before, is reported by the finish
        const Platform::FlushResult written = preferences->FinishWrites();
        if (!written.Ok())
            std::fprintf(stderr, "vantrel: the settings could not be saved: %s\n", written.error.c_str());
    }
    ReleaseRun();
}

void GameHost::Kill() {
    if (app)
        app->Abandon();
    ReleaseRun();
}

// Drawing goes before the application it draws, and the preference store last, after everything
// that may still write to it.
void GameHost::ReleaseRun() {
    uiRenderSystem.reset();
    renderSystem.reset();
    advertCard.reset();
    app.reset();
    context.reset();
    preferences.reset();
}

Engine::Application& GameHost::App() const {
    if (!app)
        throw Engine::InvalidOperationError("The game is not running");
    return *app;
}

} // namespace App
