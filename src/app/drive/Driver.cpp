// The driver's run: its command table, the game's steps on the virtual clock, and the launches,
// pauses and relaunches between them.

#include "app/drive/Driver.h"

#include "app/drive/DriverArguments.h"
#include "app/drive/Preview.h"
#include "app/drive/WorldQuery.h"
#include "engine/app/SharedClock.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/input/Input.h"
#include "game/menus/GameMenu.h"
#include "game/menus/GameMenuController.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fmt/format.h>

namespace App {

// The game does not start here; Run launches it. The clock is made once and shared with each
// launch.
Driver::Driver(LaunchSettings settings, DriveOptions driveOptions)
    : host(std::move(settings)), options(driveOptions), clock(std::make_shared<Engine::ManualClock>()) {}

// Members are destroyed in reverse order, and device is declared after host, so without this the
// device would go while the game still runs.
Driver::~Driver() {
    // The game's drawing goes before the device it draws on.
    if (host.IsRunning())
        host.Quit();
}

int Driver::Run(const std::vector<DriveCommand>& commands, std::ostream& out, std::ostream& errors) {
    const DriveCommand* current = nullptr;
    try {
        Launch();
        for (const DriveCommand& command : commands) {
            current = &command;
            Execute(command, out);
            CheckNewErrors();
            CheckMenuTexts();
        }
        // Quitting inside the try means that a failure while the game closes is still reported,
        // under the line of the last command.
        host.Quit();
        return 0;
    } catch (const std::exception& error) {
        // No command is current until Launch has returned, so a failed start is reported as
        // "launch".
        std::string where = "launch";
        if (current)
            where = "line " + std::to_string(current->line) +
                    (current->playedFrom.empty() ? "" : " (" + current->playedFrom + ")");
        errors << where << ": " << error.what() << "\n";
        return 1;
    }
}

// Order matters for `until` and `expect`: the comparison form is tested before the form that looks
// for a text. An `expect` that is neither a comparison nor a single text falls through to the
// failure at the end.
void Driver::Execute(const DriveCommand& command, std::ostream& out) {
    const std::string& name = command.name;
    if (name == "wait")
        RunFor(Seconds(command, 0, 1));
    else if (name == "away")
        Away(Seconds(command, 0, 0));
    else if (name == "relaunch")
        Relaunch(Seconds(command, 0, 0));
    else if (name == "kill")
        Kill();
    else if (name == "monkey") {
        Monkey(Seconds(command, 0, 60), Seed(command, 1), out);
    } else if (name == "scatter") {
        Expect(command, 1);
        std::mt19937_64 random(Seed(command, 1));
        Scatter(Seconds(command, 0, 0), random);
    } else if (name == "autoplay")
        Autoplay(Seconds(command, 0, 600), out, Seconds(command, 1, 0), Seed(command, 2));
    else if (name == "stats")
        PrintStats(out);
    else if (name == "screen")
        PrintScreen(out);
    else if (name == "world")
        out << ToJson(ReadWorld(host.App())) << "\n";
    else if (name == "check") {
        Expect(command, 1);
        CheckWorld(command);
    } else if (name == "tap")
        Press(Target(command, 0), 0);
    else if (name == "hold") {
        Expect(command, 2);
        // The length is read from the last argument, because the target before it may be one word
        // (a name) or two (X Y).
        Press(Target(command, 0), Seconds(command, command.arguments.size() - 1, 1));
    } else if (name == "drag") {
        Expect(command, 4);
        // The end is read from the third argument on, so the start has to fill the first two, as X
        // Y does.
        Drag(Target(command, 0), Target(command, 2));
    } else if (name == "type") {
        Expect(command, 1);
        Engine::Input::Of(host.App()).State().TypeText(command.arguments[0]);
        Step();
    } else if (name == "back")
        PressBack();
    else if (name == "pinch") {
        Expect(command, 1);
        Engine::Input::Of(host.App())
            .State()
            .Pinch(ToInput({options.width * 0.5f, options.height * 0.5f}),
                   static_cast<float>(Seconds(command, 0, 1)));
        RunFor(0.5);
    } else if (name == "until" && IsComparison(command)) {
        RunUntilTrue(command);
    } else if (name == "until") {
        Expect(command, 1);
        RunUntilShown(command.arguments[0], Seconds(command, 1, 60));
    } else if (name == "expect" && IsComparison(command)) {
        CheckComparison(command);
    } else if (name == "expect" && command.arguments.size() == 1) {
        if (!Shows(command.arguments[0]))
            throw Failure(fmt::format("the screen does not show \"{}\"", command.arguments[0]));
    } else if (name == "note") {
        Expect(command, 1);
        const std::string answer = Ask(command.arguments).value_or("unknown");
        // Holds finds the answer under the same joined words, so a later comparison must ask the
        // question in the same words. Noting it again replaces the earlier answer.
        noted[Joined(command.arguments)] = answer;
        out << Joined(command.arguments) << " = " << answer << "\n";
    } else if (name == "absent") {
        // Something the screen must not show now: a reward paid twice, a button that should be gone.
        Expect(command, 1);
        if (Shows(command.arguments[0]))
            throw Failure(fmt::format("the screen shows \"{}\"", command.arguments[0]));
    } else if (name == "seed") {
        // The game's random source starts again here, so that a draw after it comes out the same
        // whatever the world drew before.
        Expect(command, 1);
        host.App().SetSeed(Seed(command, 0));
    } else if (name == "tapif") {
        // A touch on what only some draws bring, such as the popup of a chest: nothing when it is not shown.
        Expect(command, 1);
        if (Shows(command.arguments[0]))
            Press(Target(command, 0), 0);
    } else if (name == "screenshot") {
        Expect(command, 1);
        Screenshot(command.arguments[0]);
    } else if (name == "cheat") {
        Expect(command, 1);
        Cheat(command.arguments[0], command.arguments.size() > 1 ? command.arguments[1] : std::string());
    } else if (name == "open") {
        // A menu of the menu table by its key (and page), also one that no button of the game opens.
        Expect(command, 1);
        const auto controllers = host.App().FindAll<Game::GameMenuController>();
        const int page = static_cast<int>(Seconds(command, 1, 0));
        if (controllers.empty() || !controllers.front()->OpenMenu(command.arguments[0], page))
            throw Failure(fmt::format("no menu opens under '{}'", command.arguments[0]));
        RunFor(0.5);
    } else if (name == "advert") {
        Expect(command, 1);
        Advert(command);
    } else if (name == "preview") {
        Expect(command, 2);
        Preview(host.App(), Device(), command.arguments[0], command.arguments[1],
                command.arguments.size() > 2 ? command.arguments[2] : std::string());
    } else
        throw Failure(fmt::format("'{}' is not a command: docs/drive.md lists them", name));
}

void Driver::Launch() {
    // A new run of the game has a new economy, and a handle of the old one means nothing in it.
    watchedEconomy = {};
    watching.reset();
    // WatchPayments looks on the 60th step, so the first search comes one second of game time
    // after the launch.
    stepsSinceLookingForEconomy = 0;
    // Each launch gets a new wrapper around the same clock, so game time carries on from the
    // previous run instead of starting over.
    host.Launch(std::make_unique<Engine::SharedClock>(clock));
    errorsSeen = 0;
}

// One frame of the game. The clock moves first and by the same amount the frame is given, so code
// that reads the clock and code that adds up frame times agree.
void Driver::Step() {
    clock->Advance(StepSeconds);
    ++stepsTaken;
    const auto started = std::chrono::steady_clock::now();
    Engine::Application& app = host.App();
    // There is a device only once a command has asked for one; until then steps run without any
    // drawing set up.
    if (device) {
        device->BeginFrame();
        device->Bind(nullptr);
    }
    app.RunFrame(StepSeconds);
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    // A step of 3.456 ms lands in bin 345. One of 250 ms would be bin 25000, past the end, so it
    // is held to the last bin, 19999.
    ++stepTimeBins[std::min(static_cast<std::size_t>(milliseconds / StepTimeBinMilliseconds),
                            StepTimeBinCount - 1)];
    WatchPayments();
}

void Driver::RunFor(double seconds) {
    // A part of a step counts as a whole one: 0.02 seconds is 1.2 steps and runs 2. The small
    // subtraction keeps a quotient that rounding left just above a whole number from costing an
    // extra step, so 0.5 seconds stays 30.
    const auto steps = static_cast<long>(std::ceil(seconds / StepSeconds - 1e-9));
    for (long i = 0; i < steps; ++i) {
        Step();
        // Checking after each step ends a long wait at the step where the error appeared, not at
        // its end.
        CheckNewErrors();
    }
}

// The time passes in one jump between pause and resume with no frame run, so the game meets the
// whole absence at once. The step afterwards gives it a frame to respond.
void Driver::Away(double seconds) {
    host.App().SetPaused(true);
    clock->Advance(seconds);
    host.App().SetPaused(false);
    Step();
}

void Driver::Relaunch(double seconds) {
    host.Quit();
    // The clock moves while no game is running, so the new run finds these seconds already gone
    // when it starts.
    clock->Advance(seconds);
    Launch();
    Step();
}

// Differs from Relaunch in ending the game through host.Kill, not host.Quit, and in letting no
// time pass before the next launch.
void Driver::Kill() {
    host.Kill();
    Launch();
    Step();
}

// Made on first use and then kept for the rest of the run, across relaunches. From then on each
// Step begins a frame on it, so one screenshot makes all later steps draw as well.
Engine::GraphicsDevice& Driver::Device() {
    if (!device) {
        Engine::GraphicsOptions graphics;
        graphics.width = options.width;
        graphics.height = options.height;
        graphics.headless = true;
        graphics.vsync = false;
        device = std::make_unique<Engine::GraphicsDevice>(graphics);
        host.SetGraphics(device.get());
    }
    return *device;
}

void Driver::Screenshot(const std::string& file) {
    Device();
    // The step comes after Device() so that a frame has been drawn on it before the picture is
    // taken; it also moves the game on by a sixtieth of a second.
    Step();
    device->Screenshot(file);
}

// Reports only what was added since the last call: with errorsSeen at 2 and five errors recorded,
// it lists those at indices 2, 3 and 4 in one failure.
void Driver::CheckNewErrors() {
    if (!host.IsRunning())
        return;
    const auto& errors = host.App().Errors();
    if (errors.size() <= errorsSeen)
        return;
    std::string message = "the game recorded an error:";
    for (std::size_t i = errorsSeen; i < errors.size(); ++i)
        message += fmt::format("\n  in {}: {}", errors[i].where, errors[i].message);
    // Counted as seen before the throw, so a caller that catches the failure and goes on is not
    // told of the same errors again.
    errorsSeen = errors.size();
    throw Failure(message);
}

} // namespace App
