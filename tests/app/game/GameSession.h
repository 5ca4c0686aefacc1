#pragma once

// The whole game launched on a manual clock, for tests that need the real economy, scene and menus.

#include "app/GameHost.h"
#include "app/drive/ScreenQuery.h"
#include "core/logging/DebugManager.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/app/SharedClock.h"
#include "engine/object/SceneObject.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/input/Input.h"
#include "engine/world/Navigation.h"
#include "game/tutorial/TutorialController.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/characters/Character.h"
#include "game/world/manager/IdleGameManager.h"
#include "idle/rows/AreaId.h"
#include "support/PlayedGame.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace GameTests {

/// The game's content copied into `folder` with every construction a hundred times as long: hours,
/// not minutes.
inline std::filesystem::path ContentWithLongConstructions(const std::filesystem::path& folder) {
    const std::filesystem::path content = folder / "content";
    std::filesystem::copy(std::filesystem::path(VANTREL_SOURCE_DIR) / "content", content,
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path globals = content / "tables" / "idle" / "Globals.csv";
    std::ifstream in(globals);
    std::string header, values;
    std::getline(in, header);
    std::getline(in, values);
    in.close();
    std::vector<std::string> names, fields;
    for (auto [text, into] : {std::pair{&header, &names}, std::pair{&values, &fields}}) {
        std::stringstream cells(*text);
        for (std::string cell; std::getline(cells, cell, ',');)
            into->push_back(cell);
    }
    const auto column = std::find(names.begin(), names.end(), "contructionTimeBase") - names.begin();
    EXPECT_LT(static_cast<std::size_t>(column), fields.size());
    fields[static_cast<std::size_t>(column)] = std::to_string(std::stod(fields[column]) * 100);
    std::ofstream out(globals, std::ios::trunc);
    out << header << "\n";
    for (std::size_t i = 0; i < fields.size(); ++i)
        out << (i ? "," : "") << fields[i];
    out << "\n";
    return content;
}

inline std::string FirstError(const Engine::Application& app) {
    return app.Errors().empty() ? std::string()
                                : app.Errors().front().where + ": " + app.Errors().front().message;
}

/// A civilian made by hand, with the agent that walks it, as the bus brings them.
inline Game::Character& NewCivilian(const std::string& name) {
    Engine::SceneObject& object = Engine::SceneObject::Create(name);
    object.SetActive(false);
    object.AddComponent<Engine::NavigationAgent>();
    auto& character = object.AddComponent<Game::Civilian>();
    object.SetActive(true);
    return character;
}

/// Runs of the game with their saved data in a folder of their own, on one clock that goes on
/// across a quit and a new start, as a device's does.
class GameSession {
public:
    explicit GameSession(std::filesystem::path contentRoot = std::filesystem::path(VANTREL_SOURCE_DIR) /
                                                             "content",
                         std::filesystem::path dataFolder = {})
        : content(std::move(contentRoot)), data(dataFolder.empty() ? folder.Path() : std::move(dataFolder)) {}
    ~GameSession() {
        if (host)
            host->Quit();
    }

    /// Launches the game and runs it until it is ready; false when it never got there.
    bool Launch() {
        Start();
        for (int frame = 0; frame < 30 * 30 && !Ready(); ++frame)
            Frame();
        return Ready();
    }

    /// Launches the game and puts its tutorial behind it, as a player who has finished it finds the
    /// base; null, with the failure reported, when the game never got ready.
    Game::IdleGameManager* LaunchPastTutorial() {
        if (!Launch()) {
            ADD_FAILURE() << "the game never got ready: " << FirstError(App());
            return nullptr;
        }
        EndTutorial();
        return Game();
    }

    /// Every tutorial phase done, and a second for the base to settle after it.
    void EndTutorial() {
        Game()->TutorialController()->SkipAll();
        Frames(30);
    }

    /// Launches the game without running a frame, for a test that watches the start-up itself.
    void Start() {
        host = std::make_unique<App::GameHost>(TestSupport::GameSettings(data, content));
        if (graphics)
            host->SetGraphics(graphics);
        host->Launch(std::make_unique<Engine::SharedClock>(clock));
    }

    /// Every frame from the next start on is drawn into `device`, which outlives the session.
    void DrawInto(Engine::GraphicsDevice& device) { graphics = &device; }

    [[nodiscard]] bool Ready() { return Game() && Game()->GetIsGameReady(); }

    void Frame(double seconds = 1.0 / 30) {
        clock->Advance(seconds);
        if (graphics) {
            graphics->BeginFrame();
            graphics->Bind(nullptr);
        }
        host->App().RunFrame(seconds);
    }
    /// About `seconds` of play, in frames of 1/30 s.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30)
            Frame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }

    [[nodiscard]] bool Launched() const { return host != nullptr; }
    [[nodiscard]] App::GameHost& Host() { return *host; }
    [[nodiscard]] Engine::Application& App() { return host->App(); }
    [[nodiscard]] Engine::ManualClock& Clock() { return *clock; }

    Game::IdleGameManager* Game() {
        const auto found = host->App().FindAll<Game::IdleGameManager>(true);
        return found.empty() ? nullptr : found.front();
    }

    /// The base's building of `area`; null when the base has none.
    Game::Building* Building(Template::AreaId area) {
        const auto controllers = host->App().FindAll<Game::BuildingsController>();
        return controllers.empty() ? nullptr : controllers.front()->GetBuildingById(area);
    }

    /// Puts a finger on the middle of `object` where the screen shows it, to stay there until
    /// `LiftFinger`; false, touching nothing, when the object is not on the screen.
    [[nodiscard]] bool PutFingerOn(const Engine::SceneObject& object) {
        const glm::vec2 screen = Engine::UiSystem::Of(App()).ScreenSize();
        const auto at = App::ScreenCentre(App(), object, screen);
        if (!at)
            return false;
        // The screen's pixels count from the top, a finger's from the bottom.
        finger = {at->x, screen.y - at->y};
        Engine::Input::Of(App()).State().FingerDown(0, finger);
        return true;
    }
    void LiftFinger() { Engine::Input::Of(App()).State().FingerUp(0, finger); }

    /// Runs one of the debug switches by name, as the debug menu does.
    void Cheat(const std::string& option, const std::string& value = "") {
        const auto debug = host->App().FindAll<Torvane::DebugManager>(true);
        ASSERT_FALSE(debug.empty());
        ASSERT_TRUE(debug.back()->SetOption(option, value));
        Frame();
    }

    void Quit() {
        host->Quit();
        host.reset();
    }

private:
    TestSupport::TempFolder folder;
    std::filesystem::path content;
    std::filesystem::path data;
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    Engine::GraphicsDevice* graphics = nullptr;
    std::unique_ptr<App::GameHost> host;
    glm::vec2 finger{};
};

/// A test over one session that may leave the tutorial running: it must end with no error from the
/// game, and the tutorial's switch, which outlives the game, is put back for the next test.
class SessionTest : public ::testing::Test {
protected:
    void TearDown() override {
        Game::Tutorial::TutorialController::active = false;
        if (session.Launched()) {
            EXPECT_TRUE(session.App().Errors().empty()) << FirstError(session.App());
        }
    }

    GameSession session;
};

} // namespace GameTests
