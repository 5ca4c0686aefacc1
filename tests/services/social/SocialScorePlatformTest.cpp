/*
 * Checks that SocialScorePlatform passes its calls on to an engine-side games service and wraps
 * the engine's profiles as Torvane users. The fakes run their callbacks inside the call, so a test
 * can look at the results on the next line without waiting. EngineService logs what it was asked,
 * and ScoresPlatform plugs it in and supplies the wrapping. The fixture initialises the platform
 * before each of its tests. The last test stands apart and covers an engine platform that refuses
 * every operation.
 */
#include "services/social/SocialScorePlatform.h"

#include "engine/base/Errors.h"
#include "services/social/FacebookEngineDerivedSocialPlatform.h"

#include <gtest/gtest.h>

namespace Torvane::Social {
namespace {

struct EngineProfile : virtual IEngineUserProfile {
    explicit EngineProfile(std::string name) : name(std::move(name)) {}
    // Differs from the name on purpose: "bo" has the id "id-bo", so a test notices if the two are
    // swapped.
    std::string id() const override { return "id-" + name; }
    std::string userName() const override { return name; }
    bool isFriend() const override { return true; }
    UserState state() const override { return UserState::Playing; }
    std::shared_ptr<const Engine::Image> image() const override { return nullptr; }
    std::string name;
};

// The engine's signed-in player. Both callbacks run before the call returns, with the answer taken
// from the two flags below.
struct EngineLocal final : EngineProfile, IEngineLocalUser {
    EngineLocal() : EngineProfile("me") {}
    void Authenticate(std::function<void(bool)> callback) override { callback(signInWorks); }
    void LoadFriends(std::function<void(bool)> callback) override { callback(friendLoadWorks); }
    EngineProfileList friends() const override { return friendList; }
    // Follows the flag and not an earlier Authenticate call, so this user counts as signed in from
    // the start.
    bool authenticated() const override { return signInWorks; }
    bool underage() const override { return false; }
    bool signInWorks = true;
    // Independent of friendList: a failing load reports false whatever the list holds.
    bool friendLoadWorks = true;
    EngineProfileList friendList;
};

/// A games service that answers at once and writes down what it was asked.
struct EngineService final : IEngineSocialPlatform {
    IEngineLocalUser& localUser() override { return *local; }
    void Authenticate(IEngineLocalUser& user, Done callback) override {
        // Compares addresses, not names, so the log proves that the platform handed over the
        // service's own user object.
        calls.push_back(&user == local.get() ? "sign in me" : "sign in other");
        callback(true);
    }
    void LoadFriends(IEngineLocalUser& user, Done callback) override {
        calls.push_back(&user == local.get() ? "friends of me" : "friends of other");
        callback(true);
    }
    // Invents one profile per id, in the order given and with the id text as its name, so there is
    // no unknown user here.
    void LoadUsers(const std::vector<std::string>& ids,
                   std::function<void(EngineProfileList)> callback) override {
        EngineProfileList found;
        for (const std::string& each : ids)
            found.push_back(std::make_shared<EngineProfile>(each));
        callback(found);
    }
    std::shared_ptr<Achievement> CreateAchievement() override { return std::make_shared<Achievement>(); }
    std::shared_ptr<Leaderboard> CreateLeaderboard() override { return std::make_shared<Leaderboard>(); }
    bool GetLoading(const Leaderboard& board) override { return board.loading; }
    // Does not run its callback. The same holds for LoadAchievements and for the LoadScores
    // overload that takes a string, so a test that counts on their answer would not get one.
    void LoadAchievementDescriptions(std::function<void(std::vector<AchievementDescription>)>) override {}
    void LoadAchievements(std::function<void(std::vector<Achievement>)>) override {}
    void LoadScores(Leaderboard& board, Done callback) override {
        calls.push_back("scores " + board.id);
        // The score must be in the board before the callback runs, because the callback is the
        // caller's signal to read it. On failure the board is left as it was.
        if (scoresLoad)
            board.localUserScore = Score{board.id, 900};
        callback(scoresLoad);
    }
    void LoadScores(const std::string&, std::function<void(std::vector<Score>)>) override {}
    void ReportProgress(const std::string& id, double progress, Done callback) override {
        // Cast to int for a short log entry: 50 is logged as "50", where std::to_string on the
        // double would give "50.000000".
        calls.push_back("progress " + id + " " + std::to_string(static_cast<int>(progress)));
        callback(true);
    }
    void ReportScore(std::int64_t score, const std::string& board, Done callback) override {
        calls.push_back("score " + board + " " + std::to_string(score));
        callback(true);
    }
    void ShowAchievementsUI() override { calls.push_back("achievements screen"); }
    void ShowLeaderboardUI() override { calls.push_back("leaderboard screen"); }

    std::shared_ptr<EngineLocal> local = std::make_shared<EngineLocal>();
    std::vector<std::string> calls;
    // Cleared by the high score test to make the next board loads fail.
    bool scoresLoad = true;
};

// Fills in what the wrapper class leaves abstract. Fetching an image reports failure at once.
struct Profile final : TorvaneScorePlatformUserProfile {
    using TorvaneScorePlatformUserProfile::TorvaneScorePlatformUserProfile;
    void Invite() override {}
    void FetchImage(std::function<void(bool)> complete) override { complete(false); }
};

// Wraps each engine profile in a Profile, keeping order and count, so an empty list gives an empty
// list. Each wrapper is given the platform pointer that its socialPlatform() later returns.
FriendList Cast(SocialPlatform* platform, const EngineProfileList& profiles) {
    FriendList made;
    for (const auto& each : profiles)
        made.push_back(std::make_shared<Profile>(platform, each));
    return made;
}

struct ScoresLocalUser final : TorvaneScorePlatformLocalUser {
    using TorvaneScorePlatformLocalUser::TorvaneScorePlatformLocalUser;
    void Invite() override {}
    void FetchImage(std::function<void(bool)> complete) override { complete(false); }
    // Turns the engine's friends into Torvane users tied to this user's own platform, in the same
    // way as CastLoadedUsers does for loaded users.
    FriendList CastAndGetFriends(const EngineProfileList& profiles) override {
        return Cast(socialPlatform(), profiles);
    }
};

struct ScoresPlatform final : SocialScorePlatform {
    // The service is declared further down, but its default initialiser runs before this body, so
    // it can be used here. The one engine user serves as both engine arguments of the wrapper.
    ScoresPlatform() { localUser = std::make_shared<ScoresLocalUser>(this, service->local, service->local); }
    bool HasScoreImplementation() const override { return true; }
    bool CanPubliclyPost() const override { return false; }
    void UpdateGdpr(bool) override {}
    void UpdateCcpa(bool) override {}
    // Hands out the same instance each time, so the calls of one test end up in one log and the
    // pointer comparison in the first test holds.
    std::shared_ptr<IEngineSocialPlatform> GetInstanceOfEngineDerivedSocialPlatform() override {
        return service;
    }
    // Answers inside the call, like the service, which keeps LoadUsers synchronous in these tests.
    void CastLoadedUsers(const EngineProfileList& loaded, std::function<void(FriendList)> callback) override {
        callback(Cast(this, loaded));
    }
    std::shared_ptr<EngineService> service = std::make_shared<EngineService>();
};

class SocialScorePlatformTest : public ::testing::Test {
protected:
    SocialScorePlatformTest() {
        // Runs after all members are set up, so the callback may already touch the counter even
        // though that is declared after the platform.
        platform->Initialise(false, [this] { ++initialised; });
    }
    std::shared_ptr<ScoresPlatform> platform = std::make_shared<ScoresPlatform>();
    int initialised = 0;
};

TEST_F(SocialScorePlatformTest, CallsReachTheEngineServiceUnchanged) {
    // Start-up has already finished inside the fixture's constructor, and its callback ran exactly
    // once.
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(platform->EngineDerivedSocialPlatform(), platform->service.get());
    std::vector<bool> results;
    const auto note = [&](bool ok) { results.push_back(ok); };
    // A wrapped Torvane user goes in, and the log must show "sign in me": the platform has to
    // unwrap it to the engine user it stands for.
    platform->Authenticate(*platform->LocalUser(), note);
    platform->LoadFriends(*platform->LocalUser(), note);
    platform->ReportScore(1200, "best", note);
    platform->ReportProgress("first-gate", 50, note);
    platform->ShowLeaderboardUI();
    platform->ShowAchievementsUI();
    EXPECT_EQ(
        platform->service->calls,
        (std::vector<std::string>{"sign in me", "friends of me", "score best 1200", "progress first-gate 50",
                                  "leaderboard screen", "achievements screen"}));
    // Four of the six calls take a callback; the two that open a screen report nothing back.
    EXPECT_EQ(results, std::vector<bool>(4, true));

    FriendList users;
    platform->LoadUsers({"ada", "bo"}, [&](FriendList found) { users = std::move(found); });
    // Stops the test before users[1] is read from a list that is too short.
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[1]->userName(), "bo");
    EXPECT_EQ(users[1]->id(), "id-bo");
    // Loaded users must point back to the platform that loaded them, not to the engine service
    // behind it.
    EXPECT_EQ(users[1]->socialPlatform(), platform.get());
    EXPECT_EQ(users[1]->state(), UserState::Playing);
}

TEST_F(SocialScorePlatformTest, AnotherPlatformsUserCannotSignInHere) {
    // Implements the Torvane user interfaces directly and wraps no engine user, so the platform
    // has nothing it could pass on to the service. The members return neutral values because the
    // test does not depend on them.
    struct Stranger final : TorvaneUserProfile, ITorvaneLocalUser {
        Stranger() : TorvaneUserProfile(nullptr) {}
        std::string userName() const override { return {}; }
        std::string id() const override { return {}; }
        bool isFriend() const override { return false; }
        UserState state() const override { return UserState::Offline; }
        std::shared_ptr<const Engine::Image> image() const override { return nullptr; }
        SocialPlatform* socialPlatform() const override { return nullptr; }
        void Invite() override {}
        bool HasImage() const override { return false; }
        void FetchImage(std::function<void(bool)>) override {}
        void Authenticate(std::function<void(bool)>) override {}
        void Authenticate(std::function<void(bool, const std::string&)>) override {}
        void LoadFriends(std::function<void(bool)>) override {}
        const FriendList* friends() const override { return nullptr; }
        bool authenticated() const override { return false; }
        bool underage() const override { return false; }
        const FriendList* GetFriends() const override { return nullptr; }
    } stranger;
    // The refusal is an exception and not a callback with false, so it comes through even though
    // the callback given is empty.
    EXPECT_THROW(platform->Authenticate(stranger, {}), Engine::ArgumentError);
}

TEST_F(SocialScorePlatformTest, TheHighScoreQueryAnswersTheLocalScoreOrTheFailure) {
    std::optional<Score> score;
    int failures = 0;
    platform->QueryPlayerHighScore(
        "best", [&](std::optional<Score> found) { score = found; }, [&] { ++failures; });
    // The callback has already run here. The optional must be checked before the arrows below read
    // it.
    ASSERT_TRUE(score);
    // This is the 900 that the fake service wrote into the board, so the answer comes from the
    // board's local score.
    EXPECT_EQ(score->value, 900);
    EXPECT_EQ(score->leaderboardID, "best");

    platform->service->scoresLoad = false;
    // Drops the score of the first query; otherwise the check for an empty result below would see
    // the old value.
    score.reset();
    platform->QueryPlayerHighScore(
        "best", [&](std::optional<Score> found) { score = found; }, [&] { ++failures; });
    // The failure callback is optional, and leaving it out must not break a failing query. The
    // count stays at 1 because just the query before this one passed it.
    platform->QueryPlayerHighScore("best",
                                   [&](std::optional<Score> found) { score = found; }); // no failure callback
    EXPECT_FALSE(score);
    EXPECT_EQ(failures, 1);
}

TEST_F(SocialScorePlatformTest, AFailedFriendLoadKeepsThePreviousFriends) {
    // LocalUser() gives a more general type. The cast is unchecked and relies on ScoresPlatform
    // creating a ScoresLocalUser in its constructor.
    auto& local = static_cast<ScoresLocalUser&>(*platform->LocalUser());
    // Null means that friends were not loaded yet, which is different from a loaded but empty
    // list.
    EXPECT_EQ(local.GetFriends(), nullptr);
    platform->service->local->friendList = {std::make_shared<EngineProfile>("cy")};
    std::vector<bool> results;
    local.LoadFriends([&](bool ok) { results.push_back(ok); });
    ASSERT_NE(local.GetFriends(), nullptr);
    ASSERT_EQ(local.GetFriends()->size(), 1u);

    // The engine's list is emptied as well, so a failed load that still copied it would lose "cy"
    // and be noticed.
    platform->service->local->friendList.clear();
    platform->service->local->friendLoadWorks = false;
    local.LoadFriends([&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(local.friends()->front()->userName(), "cy");
    EXPECT_EQ(results, (std::vector<bool>{true, false}));

    // A marker that shows the callback really ran: success brings an empty message, which an
    // initially empty string could not prove.
    std::string message = "unset";
    local.Authenticate([&](bool ok, const std::string& text) {
        EXPECT_TRUE(ok);
        message = text;
    });
    EXPECT_EQ(message, "");
    EXPECT_EQ(local.userName(), "me");
}

TEST(FacebookEngineDerivedSocialPlatformTest, EveryOperationFailsAndNoCallbackRuns) {
    FacebookEngineDerivedSocialPlatform platform;
    EngineLocal local;
    Leaderboard board;
    // Shared by all the callbacks below, so a single run of one of them would show up at the end.
    int called = 0;
    const auto done = [&](bool) { ++called; };
    // Wrapped as functions so that one loop can check them all, including both LoadScores
    // overloads. New operations of the interface belong in this list too.
    const std::vector<std::function<void()>> operations = {
        [&] { (void)platform.localUser(); },
        [&] { platform.Authenticate(local, done); },
        [&] { platform.LoadFriends(local, done); },
        [&] { platform.LoadUsers({"a"}, [&](EngineProfileList) { ++called; }); },
        [&] { (void)platform.CreateAchievement(); },
        [&] { (void)platform.CreateLeaderboard(); },
        [&] { (void)platform.GetLoading(board); },
        [&] { platform.LoadAchievementDescriptions([&](auto) { ++called; }); },
        [&] { platform.LoadAchievements([&](auto) { ++called; }); },
        [&] { platform.LoadScores(board, done); },
        [&] { platform.LoadScores("board", [&](auto) { ++called; }); },
        [&] { platform.ReportProgress("achievement", 50, done); },
        [&] { platform.ReportScore(10, "board", done); },
        [&] { platform.ShowAchievementsUI(); },
        [&] { platform.ShowLeaderboardUI(); },
    };
    // The index in the failure message is the entry's position in the list, counted from 0.
    for (std::size_t index = 0; index < operations.size(); ++index)
        EXPECT_THROW(operations[index](), Engine::NotSupportedError) << "operation " << index;
    // Callers learn of the refusal from the exception alone; no callback reports false in
    // addition.
    EXPECT_EQ(called, 0);
}

} // namespace
} // namespace Torvane::Social
