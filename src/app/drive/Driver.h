#pragma once

#include "app/GameHost.h"
#include "app/drive/DriveScript.h"
#include "engine/app/ManualClock.h"

#include <memory>
#include <ostream>
#include <vector>

namespace Engine {
class GraphicsDevice;
}

namespace App {

/// How the driver plays: on which screen size, and whether it prints every recovered error.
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

private:
    void Execute(const DriveCommand& command, std::ostream& out);
    void Launch();
    void Step();
    void RunFor(double seconds);
    void Away(double seconds);
    void Relaunch(double seconds);
    void Kill();
    void PrintStats(std::ostream& out);
    void Screenshot(const std::string& file);
    void CheckNewErrors();
    Engine::GraphicsDevice& Device();

    GameHost host;
    DriveOptions options;
    std::shared_ptr<Engine::ManualClock> clock;
    std::unique_ptr<Engine::GraphicsDevice> device;
    std::vector<double> stepMilliseconds;
    std::size_t errorsSeen = 0;
};

} // namespace App
