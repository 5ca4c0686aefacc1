#pragma once

#include "core/config/ApplicationContext.h"
#include "engine/app/Application.h"
#include "platform/device/DataFolders.h"
#include "platform/store/FileSystem.h"
#include "platform/store/InstanceLock.h"
#include "platform/store/PreferenceStore.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class GraphicsDevice;
class RenderSystem;
class UiRenderSystem;
} // namespace Engine

namespace App {

class AdvertCardOverlay;

/// What one run of the game needs from its host.
struct LaunchSettings {
    std::filesystem::path contentRoot;
    Platform::DataFolders folders;
    std::filesystem::path cloudDir;
    std::string deepLink;
    std::string locale; // the device's, as en_US; empty: from the environment
    std::uint64_t seed = 1;
    int screenWidth = 540; // pixels, until a window says otherwise
    int screenHeight = 960;
    bool verbose = false;
};

/// Launches the game on a data folder and ends it: by quitting (quit hooks, then the preference
/// store is written) or by killing (as a crash would: nothing more is written). The headless driver
/// launches and ends it many times in one process.
class GameHost {
public:
    explicit GameHost(LaunchSettings settings);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    /// The screen's size in pixels, for layout and touches; the window's drawable size. An empty size (a
    /// minimised window) is ignored.
    void SetScreenSize(int width, int height);
    /// Draws every later launch on `device` (which must outlive them), or on nothing when null.
    void SetGraphics(Engine::GraphicsDevice* device);
    /// Takes the data folder (refusing a second game on it) and starts the first scene.
    void Launch(std::unique_ptr<Engine::Clock> clock);
    void Quit();
    void Kill();
    [[nodiscard]] bool IsRunning() const { return app != nullptr; }
    [[nodiscard]] Engine::Application& App() const;
    [[nodiscard]] const LaunchSettings& Settings() const { return settings; }

    /// The limit of each analytics log; each keeps one older generation besides.
    static constexpr std::uintmax_t AnalyticsLogBytes = 1 << 20;

private:
    void InstallServices();
    /// The local stand-ins of the advert, advertising-id and analytics services.
    void InstallOutsideServices(Engine::Services& services);
    void AttachGraphics();
    /// Lets go of everything one run holds, the preference store last.
    void ReleaseRun();

    LaunchSettings settings;
    Platform::PosixFileSystem files;
    std::optional<Platform::InstanceLock> lock;
    std::shared_ptr<Platform::PreferenceStore> preferences;
    std::unique_ptr<Torvane::ApplicationContext> context;
    std::unique_ptr<Engine::Application> app;
    Engine::GraphicsDevice* graphics = nullptr;
    std::optional<bool> speakers; // decided at the first launch
    std::unique_ptr<Engine::RenderSystem> renderSystem;
    std::unique_ptr<Engine::UiRenderSystem> uiRenderSystem;
    std::unique_ptr<AdvertCardOverlay> advertCard;
};

} // namespace App
