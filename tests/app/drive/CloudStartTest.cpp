// A game played on one device reaches the cloud; a second device finds it at its first start, offers
// it, and after the player loads it restarts on exactly that game.

#include "app/GameHost.h"
#include "app/drive/DriveScript.h"
#include "app/drive/Driver.h"
#include "platform/device/DataFolders.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

int Play(const std::filesystem::path& data, const std::filesystem::path& cloud, const std::string& script,
         std::string& output) {
    App::LaunchSettings settings;
    settings.contentRoot = std::filesystem::path(VANTREL_SOURCE_DIR) / "content";
    settings.folders = Platform::DataFolders::Resolve(Platform::ProcessEnvironment, data);
    settings.cloudDir = cloud;
    settings.locale = "en_US";
    std::ostringstream out;
    std::ostringstream errors;
    int result = 0;
    {
        App::Driver driver(std::move(settings), App::DriveOptions{});
        result = driver.Run(App::ParseDriveScript(script), out, errors);
    }
    output = out.str() + errors.str();
    return result;
}

TEST(CloudStart, ASecondDeviceLoadsTheCloudGameAndRestartsOnIt) {
    TestSupport::TempFolder first;
    TestSupport::TempFolder second;
    TestSupport::TempFolder cloud;
    std::string output;
    ASSERT_EQ(Play(first.Path(), cloud.Path(),
                   "until \"Free gifts\" 20\n"
                   "cheat \"Hard Money\" 777\n"
                   "wait 2\n"
                   "relaunch 60\n"
                   "wait 5\n"
                   "expect gems == 777\n",
                   output),
              0)
        << output;
    ASSERT_FALSE(std::filesystem::is_empty(cloud.Path())) << "the first device's game reached the cloud";

    EXPECT_EQ(Play(second.Path(), cloud.Path(),
                   "until \"Load it\" 30\n"
                   "expect gems == 20\n"
                   "wait 2\n"
                   "tap \"Load it\"\n"
                   "wait 5\n"
                   "absent \"Load it\"\n"
                   "expect gems == 777\n"
                   "relaunch 60\n"
                   "wait 5\n"
                   "absent \"Load it\"\n"
                   "expect gems == 777\n",
                   output),
              0)
        << output;
}

} // namespace
