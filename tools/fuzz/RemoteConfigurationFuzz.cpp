// The remote configuration, as the analytics service hands it to the game at launch: any text. Every
// input is written where the service reads it, then the game launches on it, plays three seconds
// (the experiments take their variants from it) and quits.

#include "FuzzGame.h"
#include "engine/app/ManualClock.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const App::LaunchSettings settings = Fuzz::Settings(Fuzz::ScratchFolder() / "data");
    Fuzz::WriteFile(settings.folders.data / "remote-configuration.json", Fuzz::Text(data, size));
    App::GameHost host(settings);
    host.Launch(std::make_unique<Engine::ManualClock>());
    Fuzz::Play(host, 3);
    host.Quit();
    return 0;
}
