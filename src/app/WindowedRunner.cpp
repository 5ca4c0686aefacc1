#include "app/WindowedRunner.h"

#include "engine/app/SystemClock.h"
#include "engine/render/GraphicsDevice.h"

#include <SDL2/SDL.h>
#include <csignal>
#include <cstdio>

namespace App {

namespace {

volatile std::sig_atomic_t hangUp = 0;

void OnHangUp(int) { hangUp = 1; }

/// False once the player or the system asks the game to end.
bool HandleEvent(const SDL_Event& event, GameHost& host) {
    if (event.type == SDL_QUIT)
        return false;
    if (event.type == SDL_WINDOWEVENT) {
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_HIDDEN)
            host.App().SetPaused(true);
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                 event.window.event == SDL_WINDOWEVENT_SHOWN)
            host.App().SetPaused(false);
    }
    return true;
}

} // namespace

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
    std::signal(SIGHUP, OnHangUp);
    host.SetGraphics(device.get());
    host.Launch(std::make_unique<Engine::SystemClock>());
    bool running = true;
    while (running && !hangUp) {
        SDL_Event event;
        // While paused (minimised) the game waits for the next event instead of spinning.
        if (host.App().IsPaused()) {
            if (SDL_WaitEvent(&event))
                running = HandleEvent(event, host);
        }
        while (running && SDL_PollEvent(&event))
            running = HandleEvent(event, host);
        if (!running || host.App().IsPaused())
            continue;
        device->BeginFrame();
        device->Bind(nullptr);
        host.App().RunFrame();
        device->Present();
        if (host.App().ExitRequested())
            running = false;
    }
    host.Quit();
    return 0;
}

} // namespace App
