/*
 * Builds two data folders on disk, one for the user and one shared, and asks whether given
 * applications are installed. The answer depends on finding a desktop entry named after the
 * identifier in an "applications" folder below either of them. The folders are passed in through a
 * lookup function, as the XDG variables would be.
 */
#include "platform/device/InstalledApplications.h"

#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace {

TEST(InstalledApplications, AnApplicationIsInstalledWhenADataFolderHoldsItsDesktopEntry) {
    TestSupport::TempFolder root;
    const auto user = root.Path() / "user";
    const auto shared = root.Path() / "shared";
    std::filesystem::create_directories(user / "applications");
    std::filesystem::create_directories(shared / "applications");
    std::ofstream(user / "applications" / "org.example.Mine.desktop") << "[Desktop Entry]\n";
    std::ofstream(shared / "applications" / "org.example.Shared.desktop") << "[Desktop Entry]\n";
    // From either applications folder, "../../outside" leads exactly here, so that case would
    // answer true if the identifier were joined to the path unchecked.
    std::ofstream(root.Path() / "outside.desktop") << "[Desktop Entry]\n";
    std::filesystem::create_directories(user / "applications" / "folder.desktop");

    // The relative entry comes first in the list and must not keep the shared folder after it from
    // being searched.
    const std::map<std::string, std::string, std::less<>> variables = {
        {"XDG_DATA_HOME", user.string()}, {"XDG_DATA_DIRS", "relative:" + shared.string()}};
    // Captures the map by reference, so the function must not outlive it.
    const Platform::EnvironmentLookup environment = [&](std::string_view name) -> std::optional<std::string> {
        auto found = variables.find(name);
        return found == variables.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
    const struct {
        const char* identifier;
        bool installed;
    } cases[] = {
        {"org.example.Mine", true},
        {"org.example.Shared", true},
        {"org.example.Missing", false},
        {"folder", false},        // a folder is no entry
        {"../../outside", false}, // only plain names: nothing outside the application folders
        {"..", false},
        {"", false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Platform::IsApplicationInstalled(each.identifier, environment), each.installed)
            << each.identifier;
}

} // namespace
