/*
 * Runs the save manager against a cloud folder and checks who wins when the local document and the
 * cloud copy differ. A launch starts signing in, and the work goes on over the following frames,
 * so tests run a few frames before they look at the state. An empty cloud receives the local game,
 * while a filled one is offered to the player, who accepts or rejects it. Until that choice is
 * made, and after a failed read, the cloud copy must stay as it is.
 */
#include "data/save/PreferencesHelper.h"
#include "template/TemplateTest.h"

#include <vector>

namespace {

using Template::AndroidPlatform;
using Template::TemplateSaveGameManager;
using State = AndroidPlatform::State;

class CloudSaveGameTest : public TemplateTest::Installation {
protected:
    // Keeps the initialiser as well, so that tests can count its restarts or make one fail.
    TemplateSaveGameManager& Launched(bool firstSession) {
        initialiser = &Start(firstSession);
        return *initialiser->GetManager<TemplateSaveGameManager>();
    }
    // The cast is to a reference, so a platform of another type throws instead of giving a false
    // state.
    static State StateOf(const TemplateSaveGameManager& save) {
        return dynamic_cast<const AndroidPlatform&>(*save.GetPlatform()).GetState();
    }

    TemplateTest::HostInitialiser* initialiser = nullptr;
};

TEST_F(CloudSaveGameTest, AnEmptyCloudReceivesTheFirstDocumentAfterSignIn) {
    UseCloud();
    TemplateSaveGameManager& save = Launched(true);
    EXPECT_EQ(StateOf(save), State::Initialising);
    EXPECT_FALSE(save.PlatformStored());
    // Covers the sign-in, the look at the empty cloud and the upload of the first document, which
    // is still "{}".
    Frames(6);
    EXPECT_EQ(Cloud(), "{}");
    EXPECT_TRUE(save.PlatformStored());
    EXPECT_EQ(StateOf(save), State::Ready);
    // From now on every store uploads, and a later launch is never offered the cloud's game.
    save.SetString("Name", "Ünïcødé base ✈");
    save.Save();
    Frames(3);
    EXPECT_EQ(Cloud(), R"({"Name":"Ünïcødé base ✈"})");
    Relaunch();
    // The cloud is set up again for the relaunched application, before its save manager starts.
    UseCloud();
    int offered = 0;
    TemplateSaveGameManager& again = Launched(false);
    again.RegisterGameLoadedAction({}, [&](const auto&) { ++offered; });
    Frames(6);
    EXPECT_EQ(offered, 0);
    EXPECT_EQ(StateOf(again), State::Ready);
}

TEST_F(CloudSaveGameTest, WithoutACloudFolderSignInFailsQuietly) {
    TemplateSaveGameManager& save = Launched(true);
    Frames(3);
    EXPECT_EQ(StateOf(save), State::Unavailable);
    save.Save();
    Frames(3);
    // The flag stays false, since it stands for a copy that has reached the cloud and not for a
    // local save.
    EXPECT_FALSE(save.PlatformStored());
}

TEST_F(CloudSaveGameTest, AnOfferedGameWaitsForThePlayerAndListenersAreCalledOnce) {
    UseCloud();
    WriteCloud(R"({"Coins":99.0})", "Monday, 1 June 2026 10:00");
    TemplateSaveGameManager& save = Launched(true);
    std::vector<std::string> early;
    // Registered before the offer arrives; the listener added after it is served from the game
    // already loaded.
    save.RegisterGameLoadedAction({}, [&](const auto& game) { early.push_back(game.Name()); });
    Frames(6);
    ASSERT_EQ(early, (std::vector<std::string>{"Monday, 1 June 2026 10:00"}));
    ASSERT_NE(save.LoadedGame(), nullptr);
    // The state stays at Loading while the player has not decided, and local saves are not
    // uploaded during that time.
    EXPECT_EQ(StateOf(save), State::Loading);
    int late = 0;
    save.RegisterGameLoadedAction({}, [&](const auto&) { ++late; });
    EXPECT_EQ(late, 1); // called at once
    // Undecided: local stores go on, the cloud is untouched.
    save.SetDouble("Coins", 5);
    save.Save();
    Frames(3);
    EXPECT_EQ(Cloud(), R"({"Coins":99.0})");
    // Declining stores the local game over the cloud's, without a restart.
    save.RejectGame(*save.LoadedGame());
    // Gives the upload that follows the rejection time to reach the cloud.
    Frames(3);
    EXPECT_EQ(Cloud(), R"({"Coins":5.0})");
    EXPECT_TRUE(save.PlatformStored());
    EXPECT_EQ(initialiser->restarts, 0);
    EXPECT_EQ(save.LoadedGame(), nullptr);
    // Hands in another offer directly. Both counts stay at 1, because the rejection dropped the
    // early listener and the late one alike.
    save.LoadedSaveGame(Template::Game("{}", "again"));
    EXPECT_EQ(early.size(), 1u); // no listener remains after a decision
    EXPECT_EQ(late, 1);
}

TEST_F(CloudSaveGameTest, AcceptingTheCloudGameReplacesTheDocumentAndIgnoresTheOldSessionUntilTheRestart) {
    UseCloud();
    WriteCloud(R"({"Coins":99.0,"Level":3})");
    TemplateSaveGameManager& save = Launched(true);
    // A local value that differs from the cloud's 99, so the checks below can tell which document
    // is in use.
    save.SetDouble("Coins", 5);
    Frames(6);
    ASSERT_NE(save.LoadedGame(), nullptr);
    std::vector<std::string> events;
    save.SaveGameWillBeReplaced.Add([&] { events.push_back("will"); });
    save.SaveGameHasBeenReplaced.Add([&] { events.push_back("has"); });
    save.ReplaceGame(*save.LoadedGame());
    EXPECT_EQ(events, (std::vector<std::string>{"will", "has"}));
    EXPECT_EQ(initialiser->restarts, 1);
    // Before the restart begins the new contents are stored and on their way to the cloud.
    EXPECT_EQ(Stored(TemplateSaveGameManager::ContentsKey), R"({"Coins":99.0,"Level":3})");
    EXPECT_EQ(StateOf(save), State::Saving);
    // The replaced session's cached balances and pause saves do not reach the new game.
    save.SetDouble("Coins", 5);
    // From the replacement until the next start, changes are ignored: Level stays, Coins stays at
    // 99, and the pause below stores nothing of the old session.
    save.DeleteKey("Level");
    save.OnPaused(true);
    save.OnPaused(false);
    EXPECT_EQ(save.GetDouble("Coins", 0), 99.0);
    EXPECT_EQ(Stored(TemplateSaveGameManager::ContentsKey), R"({"Coins":99.0,"Level":3})");
    Frames(3);
    EXPECT_EQ(Cloud(), R"({"Coins":99.0,"Level":3})");
    // The restarted game's initialiser takes the store over; what its managers write while they are
    // set up, such as the session count, already belongs to the new game.
    TemplateTest::HostInitialiser& restarted =
        Start(false, [&](TemplateTest::HostInitialiser&) { save.SetInt("Sessions", 2); });
    // The same save manager serves both sessions, so what it remembers about the replacement has
    // to be reset and does not vanish with an old object.
    EXPECT_EQ(restarted.GetManager<TemplateSaveGameManager>(), &save);
    EXPECT_EQ(save.GetInt("Sessions", 0), 2);
    save.SetDouble("Coins", 100);
    EXPECT_EQ(save.GetDouble("Coins", 0), 100);
    EXPECT_FALSE(save.IsReplacing());
}

TEST_F(CloudSaveGameTest, ARestartThatFailsLeavesTheRunningSessionWritingToTheAcceptedGame) {
    UseCloud();
    WriteCloud(R"({"Coins":99.0})");
    TemplateSaveGameManager& save = Launched(true);
    Frames(6);
    ASSERT_NE(save.LoadedGame(), nullptr);
    // The failure comes after the new contents were taken over. The error reaches the caller, but
    // the replacing state must still end, or the session that goes on running could no longer
    // write.
    initialiser->restartFails = true;
    EXPECT_THROW(save.ReplaceGame(*save.LoadedGame()), std::runtime_error);
    EXPECT_FALSE(save.IsReplacing());
    save.SetDouble("Coins", 120);
    save.Save();
    EXPECT_EQ(Stored(TemplateSaveGameManager::ContentsKey), R"({"Coins":120.0})");
}

TEST_F(CloudSaveGameTest, CloudTextThatIsNotADocumentIsAFailedRead) {
    UseCloud();
    // This is well-formed JSON, but its $type names a type that cannot be resolved, so it does not
    // count as a document.
    WriteCloud("{\"Coins\":99.0,\"Seen\":{\"$type\":\"Unknown\"}}");
    TemplateSaveGameManager& save = Launched(true);
    int offered = 0;
    save.RegisterGameLoadedAction({}, [&](const auto&) { ++offered; });
    Frames(6);
    EXPECT_EQ(offered, 0);
    EXPECT_EQ(StateOf(save), State::Unavailable);
    // A local save must not overwrite cloud text that could not be read, because it may still hold
    // the player's game.
    save.Save();
    Frames(3);
    EXPECT_EQ(Cloud(), "{\"Coins\":99.0,\"Seen\":{\"$type\":\"Unknown\"}}");
    EXPECT_FALSE(save.PlatformStored()); // the next launch tries again
}

TEST_F(CloudSaveGameTest, ADamagedLocalDocumentLetsTheCloudOfferItsCopy) {
    UseCloud();
    WriteCloud(R"({"Coins":40.0})");
    // The text breaks off in the middle, so it cannot be read as a document.
    store->Set(TemplateSaveGameManager::ContentsKey, "{\"Coins\":");
    // With this flag set, a later launch would normally get no offer; the damaged document has to
    // outweigh it.
    Torvane::PreferencesHelper::SetBoolean(*store, TemplateSaveGameManager::PlatformStoredKey, true);
    TemplateSaveGameManager& save = Launched(false);
    Frames(6);
    ASSERT_NE(save.LoadedGame(), nullptr);
    EXPECT_EQ(save.LoadedGame()->Contents(), R"({"Coins":40.0})");
}

TEST_F(CloudSaveGameTest, ADebugDeleteRemovesTheCloudCopyForTheRun) {
    UseCloud();
    TemplateSaveGameManager& save = Launched(true);
    Frames(6);
    ASSERT_EQ(Cloud(), "{}");
    save.DebugDeleteSave();
    Frames(3);
    EXPECT_EQ(StateOf(save), State::Disabled);
    EXPECT_FALSE(std::filesystem::exists(cloudFolder / "SaveGame.save"));
    // A normal save would upload the document again. The Disabled state prevents that, so the
    // deleted file does not come back during this run.
    save.Save();
    Frames(3);
    EXPECT_FALSE(std::filesystem::exists(cloudFolder / "SaveGame.save"));
}

} // namespace
