#pragma once

#include "app/GameHost.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "game/world/manager/IdleGameManager.h"
#include "platform/device/DataFolders.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <memory>

namespace TestSupport {

/// The real game from the source tree's content, on an empty data folder and a manual clock, run
/// frame by frame at 30 frames a second until it is ready to play.
class LaunchedGame {
public:
    LaunchedGame() {
        App::LaunchSettings settings;
        settings.contentRoot = std::filesystem::path(VANTREL_SOURCE_DIR) / "content";
        settings.folders = Platform::DataFolders::Resolve(Platform::ProcessEnvironment, data.Path());
        settings.locale = "en_US";
        host = std::make_unique<App::GameHost>(std::move(settings));
        auto owned = std::make_unique<Engine::ManualClock>();
        clock = owned.get();
        host->Launch(std::move(owned));
        for (int frame = 0; frame < 30 * 30 && !Ready(); ++frame)
            Frame();
    }
    LaunchedGame(const LaunchedGame&) = delete;
    LaunchedGame& operator=(const LaunchedGame&) = delete;
    ~LaunchedGame() { host->Quit(); }

    /// The game manager once the game is ready, else null.
    [[nodiscard]] Game::IdleGameManager* Game() const {
        const auto found = host->App().FindAll<::Game::IdleGameManager>(true);
        return found.empty() || !found.front()->GetIsGameReady() ? nullptr : found.front();
    }
    [[nodiscard]] bool Ready() const { return Game() != nullptr; }
    [[nodiscard]] Engine::Application& App() const { return host->App(); }

    void Frame() {
        clock->Advance(1.0 / 30);
        host->App().RunFrame(1.0 / 30);
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30)
            Frame();
    }

    /// The first error the game recorded, as "where: message", or empty.
    [[nodiscard]] std::string FirstError() const {
        const auto& errors = host->App().Errors();
        return errors.empty() ? std::string() : errors.front().where + ": " + errors.front().message;
    }

private:
    TempFolder data; // outlives the host, which writes into it until it quits
    std::unique_ptr<App::GameHost> host;
    Engine::ManualClock* clock = nullptr;
};

} // namespace TestSupport
