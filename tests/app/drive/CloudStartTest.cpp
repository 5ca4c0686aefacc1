// A game played on one device reaches the cloud; a second device finds it at its first start, offers
// it, and after the player loads it restarts on exactly that game.

#include "support/PlayedGame.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

int Play(const std::filesystem::path& data, const std::filesystem::path& cloud, const std::string& script,
         std::string& output) {
    App::LaunchSettings settings = TestSupport::GameSettings(data);
    settings.cloudDir = cloud;
    return TestSupport::PlayScript(std::move(settings), script, output);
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
