#pragma once

#include "app/GameHost.h"
#include "app/drive/DriveScript.h"
#include "engine/app/ManualClock.h"
#include "engine/base/Event.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace Engine {
class GraphicsDevice;
}

namespace Template {
class IdleTemplateGameManager;
}

namespace Game {
class IdleGameManager;
class WarMission;
} // namespace Game

namespace App {

/// How the driver plays: on which screen size.
struct DriveOptions {
    int width = 540;
    int height = 960;
};

/// Plays the real game with no window, on virtual clocks, as fast as it can: the commands of a
/// script, one after the other. A command that fails, or an error the game recorded, ends the run.
class Driver {
public:
    Driver(LaunchSettings settings, DriveOptions options);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// 0 when every command passed; otherwise the failing line is printed and 1 returned.
    int Run(const std::vector<DriveCommand>& commands, std::ostream& out, std::ostream& errors);

    static constexpr double StepSeconds = 1.0 / 60.0;
    /// How long `advert` waits for the game to have one loaded, or for one shown to end.
    static constexpr double AdvertLoadSeconds = 10;

private:
    void Execute(const DriveCommand& command, std::ostream& out);
    void Launch();
    void Step();
    void RunFor(double seconds);
    void Away(double seconds);
    void Relaunch(double seconds);
    void Kill();
    /// `monkey [SECONDS] [SEED]`: plays SECONDS of game time with random touches, holds, drags and
    /// back presses, with pauses, relaunches and kills mixed in; then a HUD button must still work.
    void Monkey(double seconds, std::uint64_t seed, std::ostream& out);
    /// `scatter SECONDS [SEED]`: SECONDS of game time of random taps, short holds and drags, anywhere
    /// or on what can be pressed, with short pauses: a player fumbling, who neither goes back nor
    /// leaves the game.
    void Scatter(double seconds, std::mt19937_64& random);
    /// `autoplay [SECONDS] [SCATTER SEED]`: plays SECONDS of game time as an attentive player who
    /// watches no adverts, and prints a line as each milestone of the pace is reached (see
    /// Autoplay.cpp). With SCATTER, each tutorial step is first met with that many seconds of
    /// `scatter` from SEED.
    void Autoplay(double seconds, std::ostream& out, double scatterSeconds = 0, std::uint64_t seed = 1);
    /// Where a player's finger goes to follow the tutorial now, in screenshot pixels.
    [[nodiscard]] glm::vec2 TutorialTouch();
    /// The centres of the buttons of the topmost screen that can be pressed now.
    [[nodiscard]] std::vector<glm::vec2> TopButtons();
    /// Where the attentive player touches next to play the war, if anywhere (see Autoplay.cpp).
    [[nodiscard]] std::optional<glm::vec2> WarTouch(Game::IdleGameManager& game);
    [[nodiscard]] std::optional<glm::vec2> MarkerTouch(const Game::WarMission& mission);
    /// Where it touches to close a menu it did not open, if one is open.
    [[nodiscard]] std::optional<glm::vec2> StrayMenuTouch();
    /// Where it touches to close a HUD popup, such as one a stray touch opened, if one is open.
    [[nodiscard]] std::optional<glm::vec2> StrayPopupTouch();
    /// A drag that brings the tutorial's arrow over a place of the world towards the middle of the
    /// screen, when it stands beyond the screen's edges; false when it is on the screen or not shown.
    bool DragTowardsWorldArrow();
    /// Where it touches next to restart the base when `due`; a toast left from a restart is closed.
    [[nodiscard]] std::optional<glm::vec2> RestartTouch(bool due);
    void CheckAnswers();
    void Cheat(const std::string& option, const std::string& value);
    void Advert(const DriveCommand& command);
    void ShowAdvert(const std::string& kind);
    void PrintStats(std::ostream& out);
    void PrintScreen(std::ostream& out);
    void CheckWorld(const DriveCommand& command);
    /// Where a command's target is, in screenshot pixels: `X Y` or a text or object name.
    [[nodiscard]] glm::vec2 Target(const DriveCommand& command, std::size_t first);
    [[nodiscard]] glm::vec2 ToInput(glm::vec2 screenshot) const;
    void Press(glm::vec2 at, double seconds);
    void Drag(glm::vec2 from, glm::vec2 to);
    /// The device's back key, pressed and let go.
    void PressBack();
    void RunUntilShown(const std::string& text, double seconds);
    /// Comparisons of what the game answers (see GameQuery.h).
    [[nodiscard]] bool Holds(const DriveCommand& command, std::string& answer);
    void CheckComparison(const DriveCommand& command);
    [[nodiscard]] std::optional<std::string> Ask(const std::vector<std::string>& question);
    /// Counts what trained recruits pay, on the economy of the running scene.
    void WatchPayments();
    void RunUntilTrue(const DriveCommand& command);
    [[nodiscard]] bool Shows(const std::string& text);
    void Screenshot(const std::string& file);
    void CheckNewErrors();
    /// Fails while a menu is open and the screen shows a text key instead of its text.
    void CheckMenuTexts();
    static constexpr const char* RawTextKeyPrefix = "loc_";
    Engine::GraphicsDevice& Device();

    static constexpr std::size_t StepTimeBinCount = 20000; // up to 200 ms
    static constexpr double StepTimeBinMilliseconds = 0.01;

    GameHost host;
    DriveOptions options;
    std::shared_ptr<Engine::ManualClock> clock;
    std::unique_ptr<Engine::GraphicsDevice> device;
    /// How long the game's steps took since the last `stats`, counted in bins of 10 microseconds (the
    /// last bin holds every longer step), so that an hours-long run keeps no list of its frames.
    std::vector<std::uint32_t> stepTimeBins = std::vector<std::uint32_t>(StepTimeBinCount, 0);
    long stepsTaken = 0; // game steps over the whole run, relaunches included
    std::size_t errorsSeen = 0;
    /// What each area and gate had served at the last `check paying`.
    std::map<std::string, std::uint64_t> lastServed;
    /// Live objects at the last `check steady`.
    std::size_t objectsAtLastCheck = 0;
    std::map<std::string, std::string> noted; // `note`d answers by question; kept across relaunches
    Engine::Ref<Template::IdleTemplateGameManager> watchedEconomy;
    std::unique_ptr<Engine::Lifetime> watching;
    double paidByRecruits = 0; // over the whole run, relaunches included
    /// How often each wallet grew by each amount, over the whole run: a reward paid twice or not at all
    /// shows there among the base's own small earnings.
    std::map<std::pair<std::string, double>, int> credits;
    int stepsSinceLookingForEconomy = 0;
    /// How the last advert the script asked for went: "showing", then "complete", "cancelled" or
    /// "failed"; shared with the game's callbacks, which may outlive a relaunch.
    std::shared_ptr<std::string> advertOutcome = std::make_shared<std::string>();
};

} // namespace App
