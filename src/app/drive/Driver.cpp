#include "app/drive/Driver.h"

#include "app/drive/Preview.h"
#include "engine/base/Errors.h"
#include "engine/content/Resources.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <fmt/format.h>

namespace App {

namespace {

/// The application owns its clock; the driver keeps the one clock that runs across relaunches.
class SharedClock final : public Engine::Clock {
public:
    explicit SharedClock(std::shared_ptr<Engine::ManualClock> source) : clock(std::move(source)) {}
    [[nodiscard]] double UtcSeconds() const override { return clock->UtcSeconds(); }
    [[nodiscard]] Engine::LocalDateTime LocalTime() const override { return clock->LocalTime(); }
    [[nodiscard]] double SecondsSinceStart() const override { return clock->SecondsSinceStart(); }
    [[nodiscard]] double SecondsSinceBoot() const override { return clock->SecondsSinceBoot(); }
    [[nodiscard]] std::string BootId() const override { return clock->BootId(); }

private:
    std::shared_ptr<Engine::ManualClock> clock;
};

class Failure : public Engine::Error {
public:
    using Engine::Error::Error;
};

double Seconds(const DriveCommand& command, std::size_t index, double fallback) {
    if (command.arguments.size() <= index)
        return fallback;
    double value = 0;
    if (!Engine::TryParseDouble(command.arguments[index], value) || !(value >= 0) || !std::isfinite(value))
        throw Failure(fmt::format("'{}' is not a number of seconds", command.arguments[index]));
    return value;
}

void Expect(const DriveCommand& command, std::size_t count) {
    if (command.arguments.size() < count)
        throw Failure(fmt::format("{} needs {} argument{}", command.name, count, count == 1 ? "" : "s"));
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

} // namespace

Driver::Driver(LaunchSettings settings, DriveOptions driveOptions)
    : host(std::move(settings)), options(driveOptions), clock(std::make_shared<Engine::ManualClock>()) {}

Driver::~Driver() {
    // The game's drawing goes before the device it draws on.
    if (host.IsRunning())
        host.Quit();
}

int Driver::Run(const std::vector<DriveCommand>& commands, std::ostream& out, std::ostream& errors) {
    int line = 0;
    try {
        Launch();
        for (const DriveCommand& command : commands) {
            line = command.line;
            Execute(command, out);
            CheckNewErrors();
        }
        host.Quit();
        return 0;
    } catch (const std::exception& error) {
        errors << "line " << line << ": " << error.what() << "\n";
        return 1;
    }
}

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
    else if (name == "stats")
        PrintStats(out);
    else if (name == "screenshot") {
        Expect(command, 1);
        Screenshot(command.arguments[0]);
    } else if (name == "preview") {
        Expect(command, 2);
        PreviewModel(host.App().GetResources(), Device(), command.arguments[0], command.arguments[1],
                     command.arguments.size() > 2 ? command.arguments[2] : std::string());
    } else
        throw Failure(fmt::format("'{}' is not a command this game can carry out yet", name));
}

void Driver::Launch() {
    host.Launch(std::make_unique<SharedClock>(clock));
    errorsSeen = 0;
}

void Driver::Step() {
    clock->Advance(StepSeconds);
    const auto started = std::chrono::steady_clock::now();
    Engine::Application& app = host.App();
    if (device) {
        device->BeginFrame();
        device->Bind(nullptr);
    }
    app.RunFrame(StepSeconds);
    stepMilliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
}

void Driver::RunFor(double seconds) {
    const auto steps = static_cast<long>(std::ceil(seconds / StepSeconds - 1e-9));
    for (long i = 0; i < steps; ++i) {
        Step();
        CheckNewErrors();
    }
}

void Driver::Away(double seconds) {
    host.App().SetPaused(true);
    clock->Advance(seconds);
    host.App().SetPaused(false);
    Step();
}

void Driver::Relaunch(double seconds) {
    host.Quit();
    clock->Advance(seconds);
    Launch();
    Step();
}

void Driver::Kill() {
    host.Kill();
    Launch();
    Step();
}

void Driver::PrintStats(std::ostream& out) {
    Engine::Application& app = host.App();
    const Engine::TypeInfo* character = Engine::TypeRegistry::Instance().Find("Character");
    std::size_t characters = 0;
    if (character)
        app.ForEachSceneObject(
            [&](Engine::SceneObject& object) { characters += object.GetComponent(*character) != nullptr; },
            false);
    int drawCalls = 0;
    std::int64_t triangles = 0;
    if (device) {
        Step();
        drawCalls = device->Stats().drawCalls;
        triangles = device->Stats().triangles;
    }
    out << fmt::format(
        "{{\"characters\": {}, \"objects\": {}, \"draw_calls\": {}, \"triangles\": {}, \"errors\": {}, "
        "\"step_ms_p50\": {:.3f}, \"step_ms_p99\": {:.3f}}}\n",
        characters, app.Objects().LiveCount(), drawCalls, triangles, app.Errors().size(),
        Percentile(stepMilliseconds, 0.5), Percentile(stepMilliseconds, 0.99));
    stepMilliseconds.clear();
}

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
    Step();
    device->Screenshot(file);
}

void Driver::CheckNewErrors() {
    if (!host.IsRunning())
        return;
    const auto& errors = host.App().Errors();
    if (errors.size() <= errorsSeen)
        return;
    std::string message = "the game recorded an error:";
    for (std::size_t i = errorsSeen; i < errors.size(); ++i)
        message += fmt::format("\n  in {}: {}", errors[i].where, errors[i].message);
    errorsSeen = errors.size();
    throw Failure(message);
}

} // namespace App
