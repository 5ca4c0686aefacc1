#pragma once

#include "services/social/SocialPlatform.h"

#include <memory>
#include <optional>
#include <string>

namespace Platform {
class ISocialNetwork;
struct SocialResult;
} // namespace Platform

namespace Torvane::Social {

class FacebookSocialPlatform;

/// A player of the social network, as read from its replies.
class FacebookUserProfile : public TorvaneUserProfile,
                            public std::enable_shared_from_this<FacebookUserProfile> {
public:
    static constexpr const char* LogCategory = "Social/Facebook";

    explicit FacebookUserProfile(SocialPlatform* platform) : TorvaneUserProfile(platform) {}

    [[nodiscard]] std::string id() const override { return cachedId; }
    [[nodiscard]] std::string userName() const override { return cachedUserName; }
    [[nodiscard]] bool isFriend() const override { return cachedIsFriend; }
    [[nodiscard]] std::shared_ptr<const Engine::Image> image() const override { return cachedImage; }
    [[nodiscard]] bool HasImage() const override { return cachedImage != nullptr; }
    /// Always offline: the network tells nothing of presence.
    [[nodiscard]] UserState state() const override { return UserState::Offline; }
    /// Asks for the picture; `complete(a picture came)`.
    void FetchImage(std::function<void(bool success)> complete) override;
    /// A NotSupportedError: invitations are not offered.
    void Invite() override;

    void SetId(std::string value) { cachedId = std::move(value); }
    void SetUserName(std::string value) { cachedUserName = std::move(value); }
    void SetAsFriend(bool value) { cachedIsFriend = value; }

protected:
    std::string cachedId;
    std::shared_ptr<const Engine::Image> cachedImage;
    bool cachedIsFriend = false;
    std::string cachedUserName;
};

/// The player of this device on the social network.
class FacebookLocalUser final : public FacebookUserProfile, public ITorvaneLocalUser {
public:
    explicit FacebookLocalUser(FacebookSocialPlatform& platform);

    [[nodiscard]] const FriendList* GetFriends() const override {
        return cachedFriends ? &*cachedFriends : nullptr;
    }
    void Authenticate(std::function<void(bool success)> callback) override;
    void Authenticate(std::function<void(bool success, const std::string& message)> callback) override;
    /// Reads "/me/friends"; a reply with an error, or without a list of friends with ids and names,
    /// leaves the previous friends in place and reports false.
    void LoadFriends(std::function<void(bool success)> callback) override;
    [[nodiscard]] const FriendList* friends() const override { return GetFriends(); }
    [[nodiscard]] bool authenticated() const override;
    /// A NotSupportedError: the network does not tell.
    [[nodiscard]] bool underage() const override;

    /// Takes the id and name of a "/me" reply; false (nothing changed) when either is missing or not a text.
    bool ReadDetails(const Platform::SocialResult& result);

private:
    bool ReadFriends(const Platform::SocialResult& result);

    FacebookSocialPlatform& platform;
    std::shared_ptr<FacebookUserProfile> userProfile; // the friend being read
    std::optional<FriendList> cachedFriends;
};

/// The social network back end: it starts the network, keeps the advertiser-tracking consent in the
/// preference store and hands it over, switches limited data use for do-not-sell, signs the player in
/// with read permissions and reads their name, friends and pictures. Scores and achievements are not
/// offered (NotSupportedError).
class FacebookSocialPlatform : public SocialPlatform {
public:
    static constexpr const char* AdvertiserTrackingEnabledKey =
        "FacebookSocialPlatform_AdvertiserTrackingEnabled";

    void Initialise(bool forceEnableTracking, std::function<void()> onComplete) override;
    [[nodiscard]] bool HasScoreImplementation() const override { return false; }
    [[nodiscard]] bool CanPubliclyPost() const override { return true; }
    void Authenticate(ITorvaneLocalUser& user, Done callback) override;
    std::shared_ptr<Achievement> CreateAchievement() override;
    std::shared_ptr<Leaderboard> CreateLeaderboard() override;
    [[nodiscard]] bool GetLoading(const Leaderboard& board) override;
    void
    LoadAchievementDescriptions(std::function<void(std::vector<AchievementDescription>)> callback) override;
    void LoadAchievements(std::function<void(std::vector<Achievement>)> callback) override;
    void LoadFriends(ITorvaneLocalUser& user, Done callback) override;
    void LoadScores(Leaderboard& board, Done callback) override;
    void LoadScores(const std::string& leaderboardID,
                    std::function<void(std::vector<Score>)> callback) override;
    void LoadUsers(const std::vector<std::string>& userIDs,
                   std::function<void(FriendList)> callback) override;
    void ReportProgress(const std::string& achievementID, double progress, Done callback) override;
    void ReportScore(std::int64_t score, const std::string& board, Done callback) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;
    void UpdateGdpr(bool allowTracking) override;
    void UpdateCcpa(bool doNotSell) override;

    /// The signed-in player's token; never log it.
    [[nodiscard]] std::string AccessToken() const;
    [[nodiscard]] FacebookLocalUser* GetLocalUser() const {
        return static_cast<FacebookLocalUser*>(LocalUser());
    }
    /// The result exists, carries no error and was not cancelled.
    [[nodiscard]] static bool ValidateResult(const Platform::SocialResult* result);
    /// The network installed for this run.
    [[nodiscard]] static Platform::ISocialNetwork& Network();

protected:
    /// Whether the device is in a region where data protection asks for consent.
    [[nodiscard]] virtual bool GdprApplicable() const;

private:
    /// Stored consent; without one, true outside data-protection regions and false inside.
    [[nodiscard]] bool AdvertiserTrackingEnabled() const;
    void SetAdvertiserTrackingEnabled(bool value);
    void OnInitComplete();
    void ReadUserDetails();
};

} // namespace Torvane::Social
