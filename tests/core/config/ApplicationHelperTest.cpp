/*
 * Checks the static getters that give access to application facts. Most come from a configuration
 * asset, which is loaded from the content folder on first read and then kept until it is
 * destroyed; others come from the application context. The fixture writes the asset as YAML into a
 * temporary folder and points the application at it.
 */
#include "core/config/ApplicationHelper.h"

#include "core/config/ApplicationContext.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/base/Errors.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace Torvane {
namespace {

class ApplicationHelperTest : public ::testing::Test {
protected:
    void WriteConfiguration(const std::string& text) {
        std::filesystem::create_directories(temp.Path() / "content" / "configuration");
        // The temporary stream closes at the end of the statement, so the text is fully on disk
        // before UseContent is called.
        std::ofstream(temp.Path() / "content" / "configuration" / "AppConfig.yaml") << text;
    }
    void UseContent() { app.UseContent(temp.Path() / "content"); }

    // Declared before the application, so it is destroyed after it, and the folder outlives
    // whatever the application reads from it.
    TestSupport::TempFolder temp;
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
};

TEST_F(ApplicationHelperTest, ReadsTheConfigurationAssetOnceAndAgainOnlyWhenItIsDestroyed) {
    WriteConfiguration("class: ApplicationConfiguration\nCurrentPlatform: iOS\nCurrentPlatformIndex: 7\n"
                       "CurrentPlatformName: Desktop\nbranch: main\ncommitHash: abc123\n");
    UseContent();
    ApplicationContext context({temp.Path() / "player", {}, {}, {}});
    ApplicationConfiguration& first = ApplicationHelper::Configuration();
    EXPECT_EQ(&ApplicationHelper::Configuration(), &first);
    // The platform iOS, the index 7 and the name Desktop do not agree with one another, so each
    // getter must return its own field and cannot derive it from another.
    EXPECT_EQ(ApplicationHelper::CurrentPlatform(), ApplicationConfiguration::Platform::iOS);
    EXPECT_EQ(ApplicationHelper::CurrentPlatformIndex(), 7);
    EXPECT_EQ(ApplicationHelper::CurrentPlatformName(), "Desktop");
    EXPECT_EQ(ApplicationHelper::CurrentBranch(), "main");
    EXPECT_EQ(ApplicationHelper::CurrentCommitHash(), "abc123");
    EXPECT_EQ(first.ToString(), "[ApplicationConfiguration]");

    // Setting the content again does not displace the loaded object. Destroying it does, and the
    // next getter then loads a new one; first must not be used after that point.
    UseContent();
    EXPECT_EQ(&ApplicationHelper::Configuration(), &first);
    app.DestroyImmediate(first);
    app.RunFrame(1.0 / 60);
    EXPECT_EQ(ApplicationHelper::CurrentPlatformName(), "Desktop");
    EXPECT_TRUE(ApplicationHelper::Configuration().IsAlive());
    EXPECT_TRUE(app.Errors().empty());
}

TEST_F(ApplicationHelperTest, AMissingAssetFailsAtEveryRead) {
    std::filesystem::create_directories(temp.Path() / "content");
    UseContent();
    ApplicationContext context({temp.Path() / "player", {}, {}, {}});
    // A failed load is not remembered: the second read fails with the same error, and once the
    // asset exists the getter succeeds.
    for (int read = 0; read < 2; ++read) {
        try {
            (void)ApplicationHelper::CurrentPlatform();
            ADD_FAILURE() << "read " << read;
        } catch (const Engine::KeyNotFoundError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Failed to load application-configuration 'Configuration/AppConfig'.");
        }
    }
    WriteConfiguration("class: ApplicationConfiguration\nCurrentPlatformName: Later\n");
    UseContent();
    EXPECT_EQ(ApplicationHelper::CurrentPlatformName(), "Later");
}

TEST_F(ApplicationHelperTest, PackageFactsComeFromTheContext) {
    // Read before a context exists, unlike the bundle identifier below.
    EXPECT_EQ(ApplicationHelper::BundleVersion(), VANTREL_VERSION);
    ApplicationContext context({temp.Path(), {}, {}, {}});
    context.SetBundleIdentifier("org.example.test");
    EXPECT_EQ(ApplicationHelper::BundleIdentifier(), "org.example.test");
    EXPECT_THROW((void)ApplicationHelper::BuildNumber(), Engine::NotSupportedError);
}

} // namespace
} // namespace Torvane
