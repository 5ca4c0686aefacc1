/*
 * Tests how the data and state folders are chosen from environment variables, an explicit folder
 * or the home folder, and then created on disk. Resolve gets its variables through a lookup
 * function, so the tests supply their own maps and leave the process environment alone. Choosing
 * the paths and creating them are separate steps: most cases compare paths, and the last one calls
 * Create.
 */
#include "platform/device/DataFolders.h"

#include "engine/base/Errors.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace {

// The map moves into the returned function, which therefore stays valid after this call. The
// transparent comparator lets find take a string_view without building a string.
Platform::EnvironmentLookup Environment(std::map<std::string, std::string, std::less<>> variables) {
    return [variables = std::move(variables)](std::string_view name) -> std::optional<std::string> {
        auto found = variables.find(name);
        return found == variables.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
}

TEST(DataFolders, FollowTheXdgVariablesWithHomeFallbacks) {
    struct Case {
        std::map<std::string, std::string, std::less<>> variables;
        const char* data;
        const char* state;
    };
    // A variable that is empty or holds a relative path counts as unset, so the third row falls
    // back to HOME just as the first does.
    const Case cases[] = {
        {{{"HOME", "/home/p"}}, "/home/p/.local/share/vantrel", "/home/p/.local/state/vantrel"},
        {{{"HOME", "/home/p"}, {"XDG_DATA_HOME", "/d"}, {"XDG_STATE_HOME", "/s"}},
         "/d/vantrel",
         "/s/vantrel"},
        {{{"HOME", "/home/p"}, {"XDG_DATA_HOME", ""}, {"XDG_STATE_HOME", "relative"}},
         "/home/p/.local/share/vantrel",
         "/home/p/.local/state/vantrel"},
        {{{"XDG_DATA_HOME", "/d"}, {"XDG_STATE_HOME", "/s"}}, "/d/vantrel", "/s/vantrel"}, // no home needed
    };
    for (const auto& c : cases) {
        auto folders = Platform::DataFolders::Resolve(Environment(c.variables));
        EXPECT_EQ(folders.data, c.data);
        EXPECT_EQ(folders.state, c.state);
    }
}

TEST(DataFolders, AGivenDataFolderHoldsTheStateToo) {
    // The environment is empty, so a given folder needs neither HOME nor the XDG variables.
    auto folders = Platform::DataFolders::Resolve(Environment({}), std::filesystem::path("/tmp/run"));
    EXPECT_EQ(folders.data, "/tmp/run");
    EXPECT_EQ(folders.state, "/tmp/run/state");
}

TEST(DataFolders, WithoutHomeOrVariablesTheCallerIsToldWhatToPass) {
    try {
        (void)Platform::DataFolders::Resolve(Environment({{"XDG_DATA_HOME", "/d"}}));
        // Reached if Resolve returns: XDG_DATA_HOME settles the data folder, but nothing here
        // gives a state folder.
        FAIL() << "a state folder was found with no home";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_NE(std::string(error.what()).find("--data-dir"), std::string::npos);
    }
}

TEST(DataFolders, CreateMakesBothFoldersPrivate) {
    TestSupport::TempFolder root;
    auto folders = Platform::DataFolders::Resolve(Environment({{"HOME", root.Path().string()}}));
    folders.Create();
    folders.Create(); // folders that exist are fine
    for (const auto& folder : {folders.data, folders.state}) {
        ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
        // Compares the whole mode, so any access for group or others fails as surely as a lack of
        // owner access.
        EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms::owner_all) << folder;
    }
    std::ofstream(root.Path() / "file") << "in the way";
    // A regular file stands where a parent folder is needed, so creation must fail.
    Platform::DataFolders blocked{root.Path() / "file" / "data", root.Path() / "state"};
    EXPECT_THROW(blocked.Create(), Engine::IoError);
}

} // namespace
