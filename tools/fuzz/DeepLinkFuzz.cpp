// Links that open the game, as another program hands them over while it runs: any text at all. The
// game is launched once and plays into the base; every input is one link, then two frames.

#include "FuzzGame.h"
#include "engine/app/ManualClock.h"
#include "template/initialiser/LaunchIntent.h"

#include <memory>

namespace {

struct RunningGame {
    App::GameHost host{Fuzz::Settings(Fuzz::ScratchFolder() / "data")};
    Template::LaunchIntent* intent = nullptr;

    RunningGame() {
        host.Launch(std::make_unique<Engine::ManualClock>());
        Fuzz::Play(host, 8);
        intent = host.App().GetServices().Find<Template::LaunchIntent>();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static RunningGame game;
    game.intent->LinkOpened.Invoke(Fuzz::Text(data, size));
    Fuzz::Play(game.host, 2.0 / 60);
    return 0;
}
