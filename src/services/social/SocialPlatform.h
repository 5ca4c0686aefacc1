#pragma once

#include "core/notifications/Notification.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
struct Image;
}

namespace Torvane::Social {

class SocialPlatform;

/// Whether a player is around, as a social network reports it.
enum class UserState : std::int32_t {
    Online = 0,
    OnlineAndAway = 1,
    OnlineAndBusy = 2,
    Offline = 3,
    Playing = 4
};

// The records of scores and achievements that a back end keeping them passes through unchanged.
struct Achievement {
    std::string id;
    double percentCompleted = 0;
    bool completed = false;
    bool hidden = false;
    double lastReportedDate = 0; // epoch seconds
};
struct AchievementDescription {
    std::string id;
    std::string title;
    std::string achievedDescription;
    std::string unachievedDescription;
    bool hidden = false;
    int points = 0;
};
struct Score {
    std::string leaderboardID;
    std::int64_t value = 0;
    std::string userID;
    double date = 0; // epoch seconds
    std::string formattedValue;
    int rank = 0;
};
struct Leaderboard {
    std::string id;
    std::string title;
    bool loading = false;
    std::optional<Score> localUserScore;
    std::vector<Score> scores;
};

/// A player of a social network, as the game sees them.
class ITorvaneUserProfile {
public:
    virtual ~ITorvaneUserProfile() = default;
    [[nodiscard]] virtual std::string userName() const = 0;
    [[nodiscard]] virtual std::string id() const = 0;
    [[nodiscard]] virtual bool isFriend() const = 0;
    [[nodiscard]] virtual UserState state() const = 0;
    [[nodiscard]] virtual std::shared_ptr<const Engine::Image> image() const = 0;
    /// The platform the profile belongs to.
    [[nodiscard]] virtual SocialPlatform* socialPlatform() const = 0;
    virtual void Invite() = 0;
};

using FriendList = std::vector<std::shared_ptr<ITorvaneUserProfile>>;

/// The signed-in (or not) player of one platform; also a profile.
class ITorvaneLocalUser : public virtual ITorvaneUserProfile {
public:
    virtual void Authenticate(std::function<void(bool success)> callback) = 0;
    virtual void Authenticate(std::function<void(bool success, const std::string& message)> callback) = 0;
    virtual void LoadFriends(std::function<void(bool success)> callback) = 0;
    /// The friends of the last successful load; null before one.
    [[nodiscard]] virtual const FriendList* friends() const = 0;
    [[nodiscard]] virtual bool authenticated() const = 0;
    [[nodiscard]] virtual bool underage() const = 0;
    [[nodiscard]] virtual const FriendList* GetFriends() const = 0;
};

/// The base of the profiles: it remembers its platform.
class TorvaneUserProfile : public virtual ITorvaneUserProfile {
public:
    explicit TorvaneUserProfile(SocialPlatform* platform) : cachedSocialPlatform(platform) {}
    [[nodiscard]] SocialPlatform* socialPlatform() const override { return cachedSocialPlatform; }
    [[nodiscard]] virtual bool HasImage() const = 0;
    /// Fetches the picture; `complete(success)`.
    virtual void FetchImage(std::function<void(bool success)> complete) = 0;

private:
    SocialPlatform* cachedSocialPlatform;
};

/// One social back end. The social manager finds every concrete kind registered with
/// TORVANE_IMPLEMENTATION(SocialPlatform, Kind) and makes one of each.
class SocialPlatform : public std::enable_shared_from_this<SocialPlatform> {
public:
    using Done = std::function<void(bool success)>;

    virtual ~SocialPlatform() = default;

    /// Starts the back end; `onComplete` once when it is ready.
    virtual void Initialise(bool forceEnableTracking, std::function<void()> onComplete) = 0;
    [[nodiscard]] virtual bool HasScoreImplementation() const = 0;
    [[nodiscard]] virtual bool CanPubliclyPost() const = 0;
    virtual void Authenticate(ITorvaneLocalUser& user, Done callback) = 0;
    virtual std::shared_ptr<Achievement> CreateAchievement() = 0;
    virtual std::shared_ptr<Leaderboard> CreateLeaderboard() = 0;
    [[nodiscard]] virtual bool GetLoading(const Leaderboard& board) = 0;
    virtual void
    LoadAchievementDescriptions(std::function<void(std::vector<AchievementDescription>)> callback) = 0;
    virtual void LoadAchievements(std::function<void(std::vector<Achievement>)> callback) = 0;
    virtual void LoadFriends(ITorvaneLocalUser& user, Done callback) = 0;
    virtual void LoadScores(Leaderboard& board, Done callback) = 0;
    virtual void LoadScores(const std::string& leaderboardID,
                            std::function<void(std::vector<Score>)> callback) = 0;
    virtual void LoadUsers(const std::vector<std::string>& userIDs,
                           std::function<void(FriendList)> callback) = 0;
    virtual void ReportProgress(const std::string& achievementID, double progress, Done callback) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& board, Done callback) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void UpdateGdpr(bool allowTracking) = 0;
    virtual void UpdateCcpa(bool doNotSell) = 0;

    /// Made by the platform; null before it made one.
    [[nodiscard]] ITorvaneLocalUser* LocalUser() const { return localUser.get(); }

protected:
    std::shared_ptr<ITorvaneLocalUser> localUser;
};

/// Whether signing in to a platform worked.
class NotificationAuthenticatedSocialPlatform final : public BaseNotification {
public:
    NotificationAuthenticatedSocialPlatform(SocialPlatform* platform, bool success)
        : socialPlatform(platform), authenticationSuccess(success) {}

    SocialPlatform* socialPlatform;
    bool authenticationSuccess;
};

} // namespace Torvane::Social
