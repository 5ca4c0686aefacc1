/*
 * Tests the social platform and the manager above it with a network whose replies the test
 * scripts. ScriptedNetwork stores each callback until the test calls FinishInitialising or Answer,
 * so the state between a request and its reply can be checked. The fixture registers that network
 * and a preference store as app services before a platform starts. RegionalPlatform fixes the
 * region answer, and ChosenPlatformsManager replaces the manager's list of platforms. The last
 * test swaps in the local network, which answers on later frames.
 */
#include "data/save/PreferencesHelper.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "platform/social/SocialNetwork.h"
#include "platform/store/FileSystem.h"
#include "platform/store/PreferenceStore.h"
#include "services/social/FacebookSocialPlatform.h"
#include "services/social/SocialManager.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <map>

using namespace Torvane::Social;
using Platform::SocialResult;
using Platform::SocialValue;

namespace SocialTestTypes {

/// A manager whose platforms the test chooses.
class ChosenPlatformsManager final : public Torvane::Social::SocialManager {
    VANTREL_TYPE(ChosenPlatformsManager, SocialManager)
public:
    // Fill this before calling Initialise. Left empty, it gives a manager without platforms.
    std::vector<std::shared_ptr<SocialPlatform>> chosen;

protected:
    // Returns a copy of the list, but the pointers are shared, so the test and the manager work on
    // the same platform objects.
    [[nodiscard]] std::vector<std::shared_ptr<SocialPlatform>> CreatePlatforms() const override {
        return chosen;
    }
};

} // namespace SocialTestTypes

VANTREL_REGISTER(SocialTestTypes::ChosenPlatformsManager)

using SocialTestTypes::ChosenPlatformsManager;

namespace {

/// A network whose answers the test gives, one request at a time.
class ScriptedNetwork final : public Platform::ISocialNetwork {
public:
    [[nodiscard]] bool IsInitialised() const override { return initialised; }
    // Set by the test alone: answering a login request does not change it.
    [[nodiscard]] bool IsLoggedIn() const override { return loggedIn; }
    [[nodiscard]] std::string AccessToken() const override { return loggedIn ? "token" : ""; }
    // Keeps the callback instead of running it, so a platform stays in its starting state until
    // the test calls FinishInitialising.
    void Initialise(std::function<void()> done, std::function<void(bool)>) override { onInitialised = done; }
    // Several requests for one path line up here, and Answer serves them oldest first.
    void Get(const std::string& path, ResultCallback callback) override {
        requests[path].push_back(callback);
    }
    void LogInWithReadPermissions(const std::vector<std::string>& asked, ResultCallback callback) override {
        permissions = asked;
        // The key has no leading slash, which keeps logins apart from the paths asked for through
        // Get.
        requests["login"].push_back(callback);
    }
    // Keeps every value in order, so a test can tell one call from several and not just see the
    // last setting.
    void SetAdvertiserTracking(bool enabled) override { tracking.push_back(enabled); }
    void SetDataProcessingOptions(const std::vector<std::string>& options, int, int) override {
        dataOptions = options;
    }
    void FetchDeferredAppLink(ResultCallback) override {}

    // Needs an earlier Initialise, because calling an empty std::function throws. The flag is set
    // first so that the callback already sees a started network.
    void FinishInitialising() {
        initialised = true;
        onInitialised();
    }
    /// Answers the oldest request of `path`.
    void Answer(const std::string& path, const SocialResult& result) {
        // Copied and removed before it runs, since a callback may ask for the same path again and
        // so change the vector. The path must have a waiting request; front() on an empty vector
        // is undefined.
        auto callback = requests[path].front();
        requests[path].erase(requests[path].begin());
        callback(result);
    }

    bool initialised = false;
    bool loggedIn = false;
    std::function<void()> onInitialised;
    std::map<std::string, std::vector<ResultCallback>> requests;
    std::vector<std::string> permissions;
    std::vector<bool> tracking;
    // The marker tells "not called yet" apart from the empty list that switching the option off
    // sends.
    std::vector<std::string> dataOptions{"unset"};
};

/// The platform in or outside a data-protection region.
class RegionalPlatform final : public FacebookSocialPlatform {
public:
    explicit RegionalPlatform(bool inRegion) : gdpr(inRegion) {}

protected:
    // Replaces the platform's own region check, so the result does not depend on where the test
    // runs.
    [[nodiscard]] bool GdprApplicable() const override { return gdpr; }

private:
    bool gdpr;
};

SocialValue Text(std::string text) { return SocialValue{std::move(text)}; }
// Both fields are text, which is the shape a friend entry needs to be accepted. The tests for bad
// replies leave one out or change its type.
SocialValue Friend(std::string id, std::string name) {
    return SocialValue{SocialValue::Fields{{"id", Text(std::move(id))}, {"name", Text(std::move(name))}}};
}
// Wraps the entries as a reply without an error, under the "data" field where the platform looks
// for its list.
SocialResult Friends(SocialValue::List friends) {
    return SocialResult{{}, false, {{"data", SocialValue{friends}}}};
}

class SocialTest : public testing::Test {
protected:
    SocialTest() {
        app.GetServices().Set(preferences);
        // The type is spelled out so that the service is filed under the interface and not under
        // ScriptedNetwork, which platform code does not know.
        app.GetServices().Set<Platform::ISocialNetwork>(network);
    }
    void TearDown() override {
        // The app collects errors instead of throwing them at the test, so without this check a
        // test could pass although one was recorded.
        for (const Engine::RecordedError& error : app.Errors())
            ADD_FAILURE() << "recorded error in " << error.where << ": " << error.message;
    }
    // Returns a platform whose start is complete. Initialise has to come first, because it leaves
    // the callback that FinishInitialising runs. The completion count goes up through the fixture,
    // not through the return value.
    std::shared_ptr<RegionalPlatform> Started(bool inRegion, bool forceTracking = false) {
        auto platform = std::make_shared<RegionalPlatform>(inRegion);
        platform->Initialise(forceTracking, [this] { ++completed; });
        network->FinishInitialising();
        return platform;
    }
    std::vector<std::string> FriendNames(const FacebookSocialPlatform& platform) {
        std::vector<std::string> names;
        // The list is null until friends have been loaded; that case gives an empty result here.
        if (const FriendList* friends = platform.GetLocalUser()->GetFriends())
            for (const auto& each : *friends)
                names.push_back(each->userName());
        return names;
    }

    TestSupport::TempFolder folder;
    Platform::PosixFileSystem files;
    // Uses the folder and the file system, so both must stay declared above it.
    std::shared_ptr<Platform::PreferenceStore> preferences =
        std::make_shared<Platform::PreferenceStore>(files, folder.Path());
    std::shared_ptr<ScriptedNetwork> network = std::make_shared<ScriptedNetwork>();
    // With a manual clock, time moves by the step given to RunFrame and not with real time.
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    int completed = 0;
};

} // namespace

TEST_F(SocialTest, TrackingConsentDefaultsByRegionAndAForcedStartStoresItFirst) {
    struct Case {
        bool inRegion;
        bool forced;
        bool expected;
    };
    // Without a forced start, tracking is off inside the region and on outside it. Forcing turns
    // it on even inside.
    for (const Case c : {Case{true, false, false}, Case{false, false, true}, Case{true, true, true}}) {
        // A choice stored by the forced case would otherwise decide later cases in place of the
        // regional default.
        preferences->DeleteAll();
        network = std::make_shared<ScriptedNetwork>();
        // The app still holds the previous network, so replacing the fixture's pointer alone would
        // leave the platform talking to the old one.
        app.GetServices().Set<Platform::ISocialNetwork>(network);
        completed = 0;
        Started(c.inRegion, c.forced);
        // Comparing with a one-element list also proves that the value was sent exactly once.
        EXPECT_EQ(network->tracking, std::vector<bool>{c.expected}) << c.inRegion << c.forced;
        EXPECT_EQ(completed, 1);
        // A regional default is applied but not saved, so just the forced case leaves a key
        // behind.
        EXPECT_EQ(preferences->Has(FacebookSocialPlatform::AdvertiserTrackingEnabledKey), c.forced);
    }
}

TEST_F(SocialTest, ConsentUpdatesReachTheNetwork) {
    auto platform = Started(true);
    // Starts from the in-region default of false, so the true seen below can come from this update
    // alone. It is also saved, as the text "1".
    platform->UpdateGdpr(true);
    EXPECT_EQ(network->tracking.back(), true);
    EXPECT_EQ(preferences->Get(FacebookSocialPlatform::AdvertiserTrackingEnabledKey), "1");
    platform->UpdateCcpa(true);
    EXPECT_EQ(network->dataOptions, std::vector<std::string>{"LDU"});
    // Switching off sends an empty list, which replaces the earlier option rather than leaving it
    // in place.
    platform->UpdateCcpa(false);
    EXPECT_TRUE(network->dataOptions.empty());
}

TEST_F(SocialTest, SigningInBeforeTheNetworkStartsReportsFalseOnceAndAfterItAsksForReadPermissions) {
    // Started() is not used here because it would finish the network's start, and this test needs
    // the time before that.
    auto platform = std::make_shared<RegionalPlatform>(false);
    platform->Initialise(false, {});
    std::vector<bool> answers;
    // Before the start the answer is false and comes inside the call. It is not held back and
    // retried later, as the answers after the second attempt show.
    platform->GetLocalUser()->Authenticate([&](bool success) { answers.push_back(success); });
    EXPECT_EQ(answers, std::vector<bool>{false});

    network->FinishInitialising();
    platform->GetLocalUser()->Authenticate([&](bool success) { answers.push_back(success); });
    EXPECT_EQ(network->permissions, (std::vector<std::string>{"public_profile", "email", "user_friends"}));
    // Must be set before the login is answered, because the fake's answer alone does not log
    // anyone in.
    network->loggedIn = true;
    network->Answer("login", SocialResult{});
    // Sign-in is reported before the /me reply arrives, so the name and id may still be missing
    // when the callback runs.
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    network->Answer("/me", SocialResult{{}, false, {{"id", Text("7")}, {"name", Text("Ada")}}});
    EXPECT_EQ(platform->GetLocalUser()->userName(), "Ada");
    EXPECT_EQ(platform->GetLocalUser()->id(), "7");
}

TEST_F(SocialTest, ARepliesWithAnErrorOrWithoutTheExpectedFieldsChangeNothingAndReportFalse) {
    auto platform = Started(false);
    FacebookLocalUser& user = *platform->GetLocalUser();
    std::vector<bool> answers;
    user.LoadFriends([&](bool success) { answers.push_back(success); });
    network->Answer("/me/friends", Friends({Friend("1", "Bo"), Friend("2", "Cy")}));
    EXPECT_EQ(FriendNames(*platform), (std::vector<std::string>{"Bo", "Cy"}));
    EXPECT_TRUE(user.GetFriends()->front()->isFriend());

    // The first fails outright, and the others lack a usable list or field. In the fourth the
    // first friend is complete, yet the whole reply is refused, so "Di" must not appear.
    const std::vector<SocialResult> bad{
        SocialResult{"network down"},
        SocialResult{},                                                                    // no "data"
        SocialResult{{}, false, {{"data", Text("none")}}},                                 // not a list
        Friends({Friend("3", "Di"), SocialValue{SocialValue::Fields{{"id", Text("4")}}}}), // no name
        Friends({SocialValue{
            SocialValue::Fields{{"id", SocialValue{4.0}}, {"name", Text("Ed")}}}}), // id a number
    };
    for (const SocialResult& reply : bad) {
        user.LoadFriends([&](bool success) { answers.push_back(success); });
        network->Answer("/me/friends", reply);
    }
    // One good reply and five bad ones: each load is answered exactly once, and the list from the
    // good one stays.
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_EQ(FriendNames(*platform), (std::vector<std::string>{"Bo", "Cy"}));

    user.ReadDetails(SocialResult{{}, false, {{"id", Text("9")}, {"name", Text("Fay")}}});
    // All fields are checked before any is stored. The id "10" is present but the name is missing,
    // so the id stays "9".
    EXPECT_FALSE(user.ReadDetails(SocialResult{{}, false, {{"id", Text("10")}}}));
    EXPECT_EQ(user.id(), "9");
    EXPECT_THROW(platform->ReportScore(1, "board", {}), Engine::NotSupportedError);
}

TEST_F(SocialTest, WithNoPlatformsStartingAndLoadingFriendsCompleteAtOnce) {
    auto& manager = Engine::SceneObject::Create("Social").AddComponent<ChosenPlatformsManager>();
    // Before Initialise this is an error rather than an empty list, so callers cannot mistake "not
    // started" for "no friends".
    EXPECT_THROW((void)manager.GetAllFriends(), Engine::InvalidOperationError);
    manager.Initialise(false);
    // With no platform to wait for, the start completes inside the call, without a frame.
    EXPECT_TRUE(manager.InitialiseComplete());
    std::vector<bool> answers;
    manager.LoadAllFriends([&](bool success) { answers.push_back(success); });
    // Nothing can fail when there is nothing to load, so the result is true.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(manager.AllFriendsLoaded());
    EXPECT_TRUE(manager.GetAllFriends().empty());
}

TEST_F(SocialTest, ASignedOutPlatformCountsAsLoadedAndPlatformsAreFoundByExactClass) {
    auto& manager = Engine::SceneObject::Create("Social").AddComponent<ChosenPlatformsManager>();
    auto signedIn = std::make_shared<RegionalPlatform>(false);
    auto signedOut = std::make_shared<RegionalPlatform>(false);
    manager.chosen = {signedIn, signedOut};
    manager.Initialise(false);
    EXPECT_FALSE(manager.InitialiseComplete());
    network->FinishInitialising(); // both wait on the one network
    std::vector<bool> answers;
    // The flag belongs to the network that both platforms share, so both send a friends request,
    // whatever the variable names suggest.
    network->loggedIn = true;
    manager.LoadAllFriends([&](bool success) { answers.push_back(success); });
    // The callback waits until every platform has its reply.
    EXPECT_TRUE(answers.empty());
    network->Answer("/me/friends", Friends({Friend("1", "Bo")}));
    network->Answer("/me/friends", SocialResult{"network down"});
    // A single call for both platforms, false because one of the two replies failed.
    EXPECT_EQ(answers, std::vector<bool>{false});
    // The friend from the good reply is kept even though the combined result is false.
    EXPECT_EQ(manager.GetAllFriends().size(), 1u);
    // Both platforms have this class, and the first in the list is returned. Asking for the base
    // class finds nothing, because derived classes do not count as a match.
    EXPECT_EQ(manager.GetMatchingSocialPlatform<RegionalPlatform>(), signedIn.get());
    EXPECT_EQ(manager.GetMatchingSocialPlatform<FacebookSocialPlatform>(), nullptr);
}

TEST_F(SocialTest, TheLocalNetworkStartsOnALaterFrameAndNobodyCanSignIn) {
    // Takes the scripted network's place in the services and must do so before the manager starts
    // its platforms.
    app.GetServices().Set<Platform::ISocialNetwork>(std::make_shared<Platform::LocalSocialNetwork>(app));
    // The plain manager, so its own choice of platforms is tested here: exactly one, of the exact
    // class asked for below.
    auto& manager = Engine::SceneObject::Create("Social").AddComponent<SocialManager>();
    manager.Initialise(false);
    ASSERT_EQ(manager.PlatformCount(), 1u);
    auto* platform = manager.GetMatchingSocialPlatform<FacebookSocialPlatform>();
    ASSERT_NE(platform, nullptr);
    EXPECT_FALSE(manager.InitialiseComplete()); // never inside the call
    app.RunFrame(1.0 / 60);
    EXPECT_TRUE(manager.InitialiseComplete());

    std::vector<bool> answers;
    platform->GetLocalUser()->Authenticate([&](bool success) { answers.push_back(success); });
    EXPECT_TRUE(answers.empty());
    // The refusal also needs a frame. Code that signs in must not expect an answer inside the
    // call, although the scripted network does give one before it has started.
    app.RunFrame(1.0 / 60);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(platform->GetLocalUser()->authenticated());
    EXPECT_TRUE(platform->AccessToken().empty());
}
