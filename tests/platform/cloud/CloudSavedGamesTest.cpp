/*
 * Tests saved games kept in a folder behind a callback interface. Each request takes an owner's
 * token and a callback, and the answer arrives when the application runs a later frame, so the
 * tests call Frame before looking at a result. One test follows a game from signing in through
 * opening, committing, reading and listing to deletion. The others cover an absent folder,
 * unusable names and an owner destroyed before its answer.
 */
#include "platform/cloud/CloudSavedGames.h"

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using Platform::CloudSavedGame;
using Platform::FolderCloudSavedGames;

class FolderCloudTest : public ::testing::Test {
protected:
    void Frame() { app.RunFrame(1.0 / 60); }

    TestSupport::TempFolder folder;
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    // Its token ties callbacks to the fixture's life; they capture locals by reference, so those
    // locals must still exist when Frame runs.
    Engine::Lifetime owner;
};

TEST_F(FolderCloudTest, AGameIsWrittenAndReadBackOnLaterFrames) {
    FolderCloudSavedGames cloud(app, folder.Path() / "cloud");
    bool signedIn = false;
    cloud.SignIn(owner.Token(), [&](bool ok) { signedIn = ok; });
    EXPECT_FALSE(signedIn); // never inside the call
    Frame();
    ASSERT_TRUE(signedIn);

    std::optional<CloudSavedGame> opened;
    // The opened game is kept because Commit and Read both take it as their handle.
    cloud.Open("SaveGame", owner.Token(), [&](bool ok, CloudSavedGame game) {
        if (ok)
            opened = game;
    });
    Frame();
    ASSERT_TRUE(opened);
    // Characters outside ASCII show that the contents come back byte for byte.
    const std::string text = "{\"Name\":\"Ünïcødé ✈\"}";
    bool committed = false;
    cloud.Commit(*opened, "Monday", {text.begin(), text.end()}, owner.Token(),
                 [&](bool ok, const CloudSavedGame&) { committed = ok; });
    Frame();
    ASSERT_TRUE(committed);
    std::string read;
    cloud.Read(*opened, owner.Token(), [&](bool ok, auto bytes) {
        if (ok)
            read.assign(bytes.begin(), bytes.end());
    });
    Frame();
    EXPECT_EQ(read, text);
    std::vector<CloudSavedGame> listed;
    cloud.FetchAll(owner.Token(), [&](bool ok, auto games) {
        if (ok)
            listed = games;
    });
    Frame();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].name, "SaveGame");
    EXPECT_EQ(listed[0].description, "Monday");
    cloud.Delete(listed[0]);
    // No frame runs after Delete, so the file must be gone by the time the call returns.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "cloud" / "SaveGame.save"));
}

TEST_F(FolderCloudTest, WithoutAFolderNobodySignsInAndNothingIsWritten) {
    // An empty path stands for having no folder. Requests are still answered, with false.
    FolderCloudSavedGames cloud(app, {});
    // An optional tells an answer of false from no answer at all; a plain bool starting at false
    // would pass without a callback.
    std::optional<bool> signedIn;
    cloud.SignIn(owner.Token(), [&](bool ok) { signedIn = ok; });
    std::optional<bool> opened;
    cloud.Open("SaveGame", owner.Token(), [&](bool ok, const CloudSavedGame&) { opened = ok; });
    Frame();
    EXPECT_EQ(signedIn, false);
    EXPECT_EQ(opened, false);
}

TEST_F(FolderCloudTest, NamesCannotLeaveTheFolder) {
    // Rejects the empty name, a leading dot, a separator and a space.
    for (const char* bad : {"", "../SaveGame", ".hidden", "a/b", "a b"})
        EXPECT_FALSE(FolderCloudSavedGames::IsValidName(bad)) << bad;
    EXPECT_TRUE(FolderCloudSavedGames::IsValidName("SaveGame"));
    FolderCloudSavedGames cloud(app, folder.Path());
    cloud.SignIn(owner.Token(), [](bool) {});
    std::optional<bool> opened;
    cloud.Open("../escape", owner.Token(), [&](bool ok, const CloudSavedGame&) { opened = ok; });
    Frame();
    EXPECT_EQ(opened, false);
}

TEST_F(FolderCloudTest, AnswersForAnOwnerThatIsGoneAreDropped) {
    FolderCloudSavedGames cloud(app, folder.Path());
    bool called = false;
    {
        // Ends at the closing brace, after the request but before the frame that would deliver its
        // answer.
        Engine::Lifetime shortLived;
        cloud.SignIn(shortLived.Token(), [&](bool) { called = true; });
    }
    Frame();
    EXPECT_FALSE(called);
}

} // namespace
