/*
 * Signs the player in to the social network and keeps the player's id, name and friends, along
 * with the choice on advertiser tracking. Initialise makes the local user and starts the network,
 * and must come before Authenticate, which otherwise reports failure. Replies come through
 * callbacks that hold weak references and check them before touching the platform or a profile.
 * Scores, achievements and leaderboards throw a NotSupportedError.
 */
#include "services/social/FacebookSocialPlatform.h"

#include "core/reflection/TypeHelper.h"
#include "data/localisation/Locale.h"
#include "data/save/PreferencesHelper.h"
#include "engine/app/Application.h"
#include "platform/social/SocialNetwork.h"

TORVANE_IMPLEMENTATION(Torvane::Social::SocialPlatform, Torvane::Social::FacebookSocialPlatform)

namespace Torvane::Social {

namespace {

// The argument is the subject of the message, so it is worded as a noun: "Inviting is not offered
// by this social platform".
[[noreturn]] void NotOffered(const char* what) {
    throw Engine::NotSupportedError(std::string(what) + " is not offered by this social platform");
}

Platform::PreferenceStore& Preferences() {
    return Engine::Application::Current().GetServices().Get<Platform::PreferenceStore>();
}

} // namespace

// Profiles.

void FacebookUserProfile::FetchImage(std::function<void(bool)> complete) {
    // A weak reference, so a picture still loading does not keep a discarded profile alive.
    std::weak_ptr<FacebookUserProfile> alive = weak_from_this();
    FacebookSocialPlatform::Network().Get(
        "/" + cachedId + "/picture", [alive, complete](const Platform::SocialResult& result) {
            auto self = alive.lock();
            // A reply without an error may still lack a picture, so both are tested. On failure
            // the earlier image stays, and the caller is told false even if the profile is gone.
            const bool arrived = self && result.error.empty() && result.picture;
            if (arrived)
                self->cachedImage = result.picture;
            if (complete)
                complete(arrived);
        });
}

void FacebookUserProfile::Invite() { NotOffered("Inviting"); }

FacebookLocalUser::FacebookLocalUser(FacebookSocialPlatform& owner)
    : FacebookUserProfile(&owner), platform(owner) {}

void FacebookLocalUser::Authenticate(std::function<void(bool)> callback) {
    platform.Authenticate(*this, callback);
}

// The network's result is reduced to a bool on the way, so the text passed on is empty for failure
// as well as success.
void FacebookLocalUser::Authenticate(std::function<void(bool, const std::string&)> callback) {
    platform.Authenticate(*this, [callback](bool success) {
        if (callback)
            callback(success, std::string());
    });
}

// Asked of the network at each call and not stored, so it follows a session that ends elsewhere.
bool FacebookLocalUser::authenticated() const { return FacebookSocialPlatform::Network().IsLoggedIn(); }

bool FacebookLocalUser::underage() const { NotOffered("Telling the player's age"); }

// Both fields must be present and be text before either is written, so a bad reply never leaves a
// new id beside an old name.
bool FacebookLocalUser::ReadDetails(const Platform::SocialResult& result) {
    const Platform::SocialValue* id = result.Find("id");
    const Platform::SocialValue* name = result.Find("name");
    if (!id || !id->Text() || !name || !name->Text())
        return false;
    cachedId = *id->Text();
    cachedUserName = *name->Text();
    return true;
}

void FacebookLocalUser::LoadFriends(std::function<void(bool)> callback) {
    // The platform is what is watched here, because the reply uses both this user and its
    // reference to the platform. If the platform is gone, the callback is not called at all.
    auto alive = std::weak_ptr<SocialPlatform>(platform.weak_from_this());
    FacebookSocialPlatform::Network().Get(
        "/me/friends", [this, alive, callback](const Platform::SocialResult& result) {
            if (alive.expired())
                return;
            const bool success = result.error.empty() && ReadFriends(result);
            if (callback)
                callback(success);
        });
}

// All or nothing: with three entries of which the last has no name, the answer is false and the
// previous friend list stays. An empty list is a success and clears the friends.
bool FacebookLocalUser::ReadFriends(const Platform::SocialResult& result) {
    const Platform::SocialValue* data = result.Find("data");
    const Platform::SocialValue::List* entries = data ? data->Items() : nullptr;
    if (!entries)
        return false;
    FriendList read(entries->size());
    for (std::size_t index = 0; index < entries->size(); ++index) {
        const Platform::SocialValue* id = (*entries)[index].Find("id");
        const Platform::SocialValue* name = (*entries)[index].Find("name");
        if (!id || !id->Text() || !name || !name->Text())
            return false;
        userProfile = std::make_shared<FacebookUserProfile>(&platform);
        userProfile->SetAsFriend(true);
        userProfile->SetId(*id->Text());
        userProfile->SetUserName(*name->Text());
        read[index] = userProfile;
    }
    // Replaced only after the whole reply has been read.
    cachedFriends = std::move(read);
    return true;
}

// The platform.

Platform::ISocialNetwork& FacebookSocialPlatform::Network() {
    return Engine::Application::Current().GetServices().Get<Platform::ISocialNetwork>();
}

// A null result counts as a failure, and so does a cancelled one even when its error text is
// empty.
bool FacebookSocialPlatform::ValidateResult(const Platform::SocialResult* result) {
    return result && result->error.empty() && !result->cancelled;
}

std::string FacebookSocialPlatform::AccessToken() const { return Network().AccessToken(); }

bool FacebookSocialPlatform::AdvertiserTrackingEnabled() const {
    // The last argument is the answer while no choice is stored: false where GDPR applies, true
    // elsewhere.
    return PreferencesHelper::GetBoolean(Preferences(), AdvertiserTrackingEnabledKey, !GdprApplicable());
}

void FacebookSocialPlatform::SetAdvertiserTrackingEnabled(bool value) {
    PreferencesHelper::SetBoolean(Preferences(), AdvertiserTrackingEnabledKey, value);
}

void FacebookSocialPlatform::Initialise(bool forceEnableTracking, std::function<void()> onComplete) {
    // Made once and before the network starts, since the completion below reads details into it. A
    // later call keeps the same user.
    if (!localUser) {
        localUser = std::make_shared<FacebookLocalUser>(*this);
        // With the network already running, OnInitComplete is not reached from here, so a player
        // who is logged in has the details read now.
        if (Network().IsInitialised() && Network().IsLoggedIn())
            ReadUserDetails();
    }
    if (Network().IsInitialised()) {
        if (onComplete)
            onComplete();
        return;
    }
    auto alive = weak_from_this();
    Network().Initialise(
        [this, alive, forceEnableTracking, onComplete] {
            // The platform may be destroyed while the network starts; then nothing is touched and
            // onComplete is not called.
            if (alive.expired())
                return;
            // Stored before OnInitComplete, which reads the setting back and hands it to the
            // network.
            if (forceEnableTracking)
                SetAdvertiserTrackingEnabled(true);
            OnInitComplete();
            if (onComplete)
                onComplete();
        },
        [](bool) {});
}

void FacebookSocialPlatform::OnInitComplete() {
    if (Network().IsLoggedIn())
        ReadUserDetails();
    Network().SetAdvertiserTracking(AdvertiserTrackingEnabled());
    Network().FetchDeferredAppLink([](const Platform::SocialResult&) {});
}

void FacebookSocialPlatform::ReadUserDetails() {
    auto alive = weak_from_this();
    Network().Get("/me", [this, alive](const Platform::SocialResult& result) {
        // The lifetime check comes first because the rest uses this object. A failed reply leaves
        // the known id and name as they were.
        if (!alive.expired() && ValidateResult(&result))
            GetLocalUser()->ReadDetails(result);
    });
}

void FacebookSocialPlatform::Authenticate(ITorvaneLocalUser&, Done callback) {
    // Answers false at once instead of starting the network; logging in needs a finished
    // Initialise.
    if (!Network().IsInitialised()) {
        if (callback)
            callback(false);
        return;
    }
    auto alive = weak_from_this();
    Network().LogInWithReadPermissions({"public_profile", "email", "user_friends"},
                                       [this, alive, callback](const Platform::SocialResult& result) {
                                           // The lifetime check guards the call to
                                           // ReadUserDetails; the callback is still told false
                                           // when the platform is gone.
                                           const bool success = !alive.expired() && ValidateResult(&result);
                                           // The details are only requested here. The callback
                                           // does not wait for them, so id and name may still be
                                           // the old ones when it hears of success.
                                           if (success)
                                               ReadUserDetails();
                                           if (callback)
                                               callback(success);
                                       });
}

// The work is done by the user object, which asks the network directly and does not come back
// through this method.
void FacebookSocialPlatform::LoadFriends(ITorvaneLocalUser& user, Done callback) {
    user.LoadFriends(callback);
}

bool FacebookSocialPlatform::GdprApplicable() const { return Locale::GdprRegion(); }

void FacebookSocialPlatform::UpdateGdpr(bool allowTracking) {
    // Saved first, then read back for the network, so the stored choice and the one in force
    // agree.
    SetAdvertiserTrackingEnabled(allowTracking);
    Network().SetAdvertiserTracking(AdvertiserTrackingEnabled());
}

void FacebookSocialPlatform::UpdateCcpa(bool doNotSell) {
    // Options are sent in both cases: one entry when the player refuses the sale of data, an empty
    // list otherwise.
    Network().SetDataProcessingOptions(
        doNotSell ? std::vector<std::string>{"LDU"} : std::vector<std::string>{}, 0, 0);
}

// What the network does not keep.

std::shared_ptr<Achievement> FacebookSocialPlatform::CreateAchievement() { NotOffered("Achievements"); }
std::shared_ptr<Leaderboard> FacebookSocialPlatform::CreateLeaderboard() { NotOffered("Leaderboards"); }
// Even this query throws, as there are no leaderboards whose state it could report.
bool FacebookSocialPlatform::GetLoading(const Leaderboard&) { NotOffered("Leaderboards"); }
void FacebookSocialPlatform::LoadAchievementDescriptions(
    std::function<void(std::vector<AchievementDescription>)>) {
    NotOffered("Achievements");
}
void FacebookSocialPlatform::LoadAchievements(std::function<void(std::vector<Achievement>)>) {
    NotOffered("Achievements");
}
// The callbacks of the methods here are dropped uncalled; the exception is the only answer.
void FacebookSocialPlatform::LoadScores(Leaderboard&, Done) { NotOffered("Scores"); }
void FacebookSocialPlatform::LoadScores(const std::string&, std::function<void(std::vector<Score>)>) {
    NotOffered("Scores");
}
// Friends can be loaded through LoadFriends, but players cannot be looked up by id.
void FacebookSocialPlatform::LoadUsers(const std::vector<std::string>&, std::function<void(FriendList)>) {
    NotOffered("Loading players");
}
void FacebookSocialPlatform::ReportProgress(const std::string&, double, Done) { NotOffered("Achievements"); }
void FacebookSocialPlatform::ReportScore(std::int64_t, const std::string&, Done) { NotOffered("Scores"); }
void FacebookSocialPlatform::ShowAchievementsUI() { NotOffered("Achievements"); }
void FacebookSocialPlatform::ShowLeaderboardUI() { NotOffered("Leaderboards"); }

} // namespace Torvane::Social
