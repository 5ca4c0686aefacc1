/*
 * Runs the game in an SDL window, from creating the graphics device to quitting the host. Each
 * turn of the loop drains the pending events first, then draws one frame unless the game is
 * paused. Window events steer pausing, the screen size and held mouse buttons, while mouse, key
 * and text events become the game's input state. The loop ends through a quit event, a hang-up
 * signal or the game's own request, and all three lead to the same Quit.
 */
#include "app/WindowedRunner.h"

#include "engine/app/SystemClock.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/input/Input.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <csignal>
#include <cstdio>

namespace App {

namespace {

// Written by the signal handler and read by the frame loop; this type is one a handler may set
// without tearing.
volatile std::sig_atomic_t hangUp = 0;

void OnHangUp(int) { hangUp = 1; }

/// Window points (from the top left) as drawable pixels from the lower left, so that a sharp
/// high-density window and the game agree on where a finger is.
glm::vec2 ToPixels(int x, int y, const Engine::GraphicsDevice& device) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    int width = 1, height = 1;
    SDL_GetWindowSize(window, &width, &height);
    // With a 540x960 point window on a 1080x1920 drawable the scale is 2, so the point (100, 200)
    // becomes the pixel (200, 1520). The lower bound of 1 avoids dividing by zero for an empty
    // window.
    const glm::vec2 scale = glm::vec2(device.Size()) / glm::vec2(std::max(width, 1), std::max(height, 1));
    return {static_cast<float>(x) * scale.x, static_cast<float>(height - y) * scale.y};
}

int MouseButtonIndex(Uint8 button) {
    // Middle and any extra buttons share index 2.
    return button == SDL_BUTTON_LEFT ? 0 : button == SDL_BUTTON_RIGHT ? 1 : 2;
}

void HandleInput(const SDL_Event& event, GameHost& host, const Engine::GraphicsDevice& device) {
    Engine::InputState& input = Engine::Input::Of(host.App()).State();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        input.MouseButton(MouseButtonIndex(event.button.button), event.type == SDL_MOUSEBUTTONDOWN,
                          ToPixels(event.button.x, event.button.y, device));
        break;
    case SDL_MOUSEMOTION:
        input.MouseMove(ToPixels(event.motion.x, event.motion.y, device));
        break;
    case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        // The wheel event is used for its amount only, so the pointer's place is asked of SDL.
        SDL_GetMouseState(&x, &y);
        input.MouseWheel(static_cast<float>(event.wheel.y), ToPixels(x, y, device));
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const std::optional<Engine::Key> key = GameKeyOf(event.key.keysym.sym)) {
            if (event.type == SDL_KEYDOWN)
                input.KeyDown(*key);
            else
                input.KeyUp(*key);
        }
        // Refreshed on every key event, mapped or not, because Ctrl and Shift have no game key of
        // their own. Either one sets the same flag.
        input.SetModifier((SDL_GetModState() & (KMOD_CTRL | KMOD_SHIFT)) != 0);
        break;
    case SDL_TEXTINPUT:
        input.TypeText(event.text.text);
        break;
    default:
        break;
    }
}

/// False once the player or the system asks the game to end.
bool HandleEvent(const SDL_Event& event, GameHost& host, const Engine::GraphicsDevice& device) {
    if (event.type == SDL_QUIT)
        return false;
    if (event.type == SDL_WINDOWEVENT) {
        const auto what = event.window.event;
        // A window that stops hearing the mouse may never hear its buttons' release.
        if (what == SDL_WINDOWEVENT_FOCUS_LOST || what == SDL_WINDOWEVENT_MINIMIZED ||
            what == SDL_WINDOWEVENT_HIDDEN)
            Engine::Input::Of(host.App()).State().CancelMouse();
        // Losing focus alone drops the held buttons but does not pause: a visible window keeps
        // playing in the background.
        if (what == SDL_WINDOWEVENT_MINIMIZED || what == SDL_WINDOWEVENT_HIDDEN)
            host.App().SetPaused(true);
        else if (what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_SHOWN)
            host.App().SetPaused(false);
        else if (what == SDL_WINDOWEVENT_SIZE_CHANGED)
            host.SetScreenSize(device.Size().x, device.Size().y);
    }
    // Window events pass through here too and fall into the default case.
    HandleInput(event, host, device);
    return true;
}

} // namespace

std::optional<Engine::Key> GameKeyOf(std::int32_t keyCode) {
    switch (keyCode) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Engine::Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Engine::Key::Return;
    case SDLK_BACKSPACE:
        return Engine::Key::Backspace;
    case SDLK_DELETE:
        return Engine::Key::Delete;
    case SDLK_LEFT:
        return Engine::Key::Left;
    case SDLK_RIGHT:
        return Engine::Key::Right;
    case SDLK_HOME:
        return Engine::Key::Home;
    case SDLK_END:
        return Engine::Key::End;
    case SDLK_TAB:
        return Engine::Key::Tab;
    default:
        return std::nullopt;
    }
}

int RunWindowed(GameHost& host, const AppOptions& options) {
    Engine::GraphicsOptions graphics;
    graphics.width = options.width;
    graphics.height = options.height;
    graphics.resizable = true;
    std::unique_ptr<Engine::GraphicsDevice> device;
    try {
        device = std::make_unique<Engine::GraphicsDevice>(graphics);
    } catch (const Engine::Error& error) {
        std::fprintf(stderr, "vantrel: %s\n", error.what());
        return 1;
    }
    // SDL turns SIGINT and SIGTERM into a quit event by itself, but not SIGHUP, which therefore
    // needs its own handler.
    std::signal(SIGHUP, OnHangUp);
    // Graphics and size are set before the launch, which reads both: a device present at the first
    // launch selects the speakers, and the first scene is laid out at the real size.
    host.SetGraphics(device.get());
    host.SetScreenSize(device->Size().x, device->Size().y);
    host.Launch(std::make_unique<Engine::SystemClock>());
    bool running = true;
    while (running && !hangUp) {
        SDL_Event event;
        // While paused (minimised) the game waits for events instead of spinning, waking a few times a
        // second so that a signal to quit is never left waiting.
        if (host.App().IsPaused() && SDL_WaitEventTimeout(&event, 250))
            running = HandleEvent(event, host, *device);
        while (running && SDL_PollEvent(&event))
            running = HandleEvent(event, host, *device);
        // Going back to the loop's test ends the run after a quit, or waits for the next event
        // while paused, without drawing.
        if (!running || host.App().IsPaused())
            continue;
        device->BeginFrame();
        device->Bind(nullptr);
        host.App().RunFrame();
        device->Present();
        // Checked after presenting, so the frame in which the game asks to exit is still shown.
        if (host.App().ExitRequested())
            running = false;
    }
    // Ends the run while the device still exists, since the host's render systems refer to it.
    host.Quit();
    return 0;
}

} // namespace App
