// A saved game found in the cloud by a new device: any bytes. Every input is the cloud's copy for a
// fresh data folder; the game starts, and when it offers the copy the player loads it and plays on it.

#include "FuzzGame.h"
#include "app/drive/DriveScript.h"
#include "app/drive/Driver.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path dataFolder = Fuzz::ScratchFolder() / "data";
    const std::filesystem::path cloud = Fuzz::ScratchFolder() / "cloud";
    std::filesystem::remove_all(dataFolder);
    std::filesystem::create_directories(cloud);
    Fuzz::WriteFile(cloud / "SaveGame.save", Fuzz::Text(data, size));
    App::LaunchSettings settings = Fuzz::Settings(dataFolder);
    settings.cloudDir = cloud;
    static const auto script = App::ParseDriveScript("until \"Load it\" 12\ntap \"Load it\"\nwait 5\n");
    std::ostringstream out, errors;
    // A copy that is not offered ends the script early; only a crash or a hang is a finding.
    App::Driver(std::move(settings), App::DriveOptions{}).Run(script, out, errors);
    return 0;
}
