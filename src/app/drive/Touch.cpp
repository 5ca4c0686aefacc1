// A finger and the keys on the game: where a command's target is, and the touches, holds, drags and
// back presses that reach it.

#include "app/drive/Driver.h"
#include "app/drive/DriverArguments.h"
#include "app/drive/ScreenQuery.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/input/Input.h"

#include <fmt/format.h>

namespace App {

glm::vec2 Driver::Target(const DriveCommand& command, std::size_t first) {
    Expect(command, first + 1);
    const std::string& word = command.arguments[first];
    double x = 0, y = 0;
    if (command.arguments.size() > first + 1 && Engine::TryParseDouble(word, x) &&
        Engine::TryParseDouble(command.arguments[first + 1], y))
        return {static_cast<float>(x), static_cast<float>(y)};
    const auto found = FindOnScreen(host.App(), {options.width, options.height}, word);
    if (!found)
        throw Failure(fmt::format("nothing on the screen is called \"{}\"", word));
    // A finger reaches only what is on the screen: drag the view or scroll a list first.
    if (!OnScreen(*found, {options.width, options.height}))
        throw Failure(fmt::format("\"{}\" is off the screen, at {:.0f} {:.0f}", word, found->x, found->y));
    return *found;
}

glm::vec2 Driver::ToInput(glm::vec2 screenshot) const {
    return {screenshot.x, static_cast<float>(options.height) - screenshot.y};
}

void Driver::Press(glm::vec2 at, double seconds) {
    Engine::InputState& input = Engine::Input::Of(host.App()).State();
    input.FingerDown(0, ToInput(at));
    Step();
    RunFor(seconds);
    input.FingerUp(0, ToInput(at));
    Step();
    Step();
}

void Driver::Drag(glm::vec2 from, glm::vec2 to) {
    constexpr int Steps = 12;
    Engine::InputState& input = Engine::Input::Of(host.App()).State();
    input.FingerDown(0, ToInput(from));
    Step();
    for (int i = 1; i <= Steps; ++i) {
        input.FingerMove(0, ToInput(from + (to - from) * (static_cast<float>(i) / Steps)));
        Step();
    }
    input.FingerUp(0, ToInput(to));
    Step();
}

void Driver::PressBack() {
    Engine::InputState& input = Engine::Input::Of(host.App()).State();
    input.KeyDown(Engine::Key::Back);
    Step();
    input.KeyUp(Engine::Key::Back);
    Step();
}

} // namespace App
