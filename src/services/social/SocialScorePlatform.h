#pragma once

#include "services/social/SocialPlatform.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Torvane::Social {

/// The engine's own interface for a games service (sign-in, friends, users, achievements,
/// leaderboards and their screens) that a scores service plugs into.
class IEngineUserProfile {
public:
    virtual ~IEngineUserProfile() = default;
    [[nodiscard]] virtual std::string id() const = 0;
    [[nodiscard]] virtual std::string userName() const = 0;
    [[nodiscard]] virtual bool isFriend() const = 0;
    [[nodiscard]] virtual UserState state() const = 0;
    [[nodiscard]] virtual std::shared_ptr<const Engine::Image> image() const = 0;
};
using EngineProfileList = std::vector<std::shared_ptr<IEngineUserProfile>>;

class IEngineLocalUser : public virtual IEngineUserProfile {
public:
    virtual void Authenticate(std::function<void(bool success)> callback) = 0;
    virtual void LoadFriends(std::function<void(bool success)> callback) = 0;
    [[nodiscard]] virtual EngineProfileList friends() const = 0;
    [[nodiscard]] virtual bool authenticated() const = 0;
    [[nodiscard]] virtual bool underage() const = 0;
};

class IEngineSocialPlatform {
public:
    using Done = std::function<void(bool success)>;
    virtual ~IEngineSocialPlatform() = default;
    [[nodiscard]] virtual IEngineLocalUser& localUser() = 0;
    virtual void Authenticate(IEngineLocalUser& user, Done callback) = 0;
    virtual void LoadFriends(IEngineLocalUser& user, Done callback) = 0;
    virtual void LoadUsers(const std::vector<std::string>& userIDs,
                           std::function<void(EngineProfileList)> callback) = 0;
    virtual std::shared_ptr<Achievement> CreateAchievement() = 0;
    virtual std::shared_ptr<Leaderboard> CreateLeaderboard() = 0;
    [[nodiscard]] virtual bool GetLoading(const Leaderboard& board) = 0;
    virtual void
    LoadAchievementDescriptions(std::function<void(std::vector<AchievementDescription>)> callback) = 0;
    virtual void LoadAchievements(std::function<void(std::vector<Achievement>)> callback) = 0;
    virtual void LoadScores(Leaderboard& board, Done callback) = 0;
    virtual void LoadScores(const std::string& leaderboardID,
                            std::function<void(std::vector<Score>)> callback) = 0;
    virtual void ReportProgress(const std::string& achievementID, double progress, Done callback) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& board, Done callback) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
};

/// A profile read through the engine's games service; a concrete service adds inviting and pictures.
class TorvaneScorePlatformUserProfile : public TorvaneUserProfile {
public:
    TorvaneScorePlatformUserProfile(SocialPlatform* platform,
                                    std::shared_ptr<IEngineUserProfile> engineProfile)
        : TorvaneUserProfile(platform), engineDerivedUserProfile(std::move(engineProfile)) {}

    [[nodiscard]] IEngineUserProfile& EngineDerivedUserProfile() const { return *engineDerivedUserProfile; }
    [[nodiscard]] std::string id() const override { return engineDerivedUserProfile->id(); }
    [[nodiscard]] bool isFriend() const override { return engineDerivedUserProfile->isFriend(); }
    [[nodiscard]] std::shared_ptr<const Engine::Image> image() const override {
        return engineDerivedUserProfile->image();
    }
    [[nodiscard]] UserState state() const override { return engineDerivedUserProfile->state(); }
    [[nodiscard]] std::string userName() const override { return engineDerivedUserProfile->userName(); }
    [[nodiscard]] bool HasImage() const override { return image() != nullptr; }

private:
    std::shared_ptr<IEngineUserProfile> engineDerivedUserProfile;
};

/// The player of this device on the engine's games service. Its friends are the service's, turned
/// into the layer's profiles by the concrete class at each successful load.
class TorvaneScorePlatformLocalUser : public TorvaneScorePlatformUserProfile, public ITorvaneLocalUser {
public:
    TorvaneScorePlatformLocalUser(SocialPlatform* platform, std::shared_ptr<IEngineLocalUser> engineLocalUser,
                                  std::shared_ptr<IEngineUserProfile> engineUserProfile)
        : TorvaneScorePlatformUserProfile(platform, std::move(engineUserProfile)),
          engineDerivedLocalUser(std::move(engineLocalUser)) {}

    [[nodiscard]] IEngineLocalUser& EngineDerivedLocalUser() const { return *engineDerivedLocalUser; }
    [[nodiscard]] bool authenticated() const override { return engineDerivedLocalUser->authenticated(); }
    [[nodiscard]] bool underage() const override { return engineDerivedLocalUser->underage(); }
    /// The friends of the last successful load, as the layer's profiles; null before one.
    [[nodiscard]] const FriendList* friends() const override { return GetFriends(); }
    [[nodiscard]] const FriendList* GetFriends() const override {
        return cachedFriends ? &*cachedFriends : nullptr;
    }
    void Authenticate(std::function<void(bool success)> callback) override;
    /// The message is always empty.
    void Authenticate(std::function<void(bool success, const std::string& message)> callback) override;
    /// A failed load keeps the friends of the last successful one.
    void LoadFriends(std::function<void(bool success)> callback) override;

    // The profile members come from the engine's profile.
    [[nodiscard]] std::string id() const override { return TorvaneScorePlatformUserProfile::id(); }
    [[nodiscard]] bool isFriend() const override { return TorvaneScorePlatformUserProfile::isFriend(); }
    [[nodiscard]] std::shared_ptr<const Engine::Image> image() const override {
        return TorvaneScorePlatformUserProfile::image();
    }
    [[nodiscard]] UserState state() const override { return TorvaneScorePlatformUserProfile::state(); }
    [[nodiscard]] std::string userName() const override {
        return TorvaneScorePlatformUserProfile::userName();
    }
    [[nodiscard]] SocialPlatform* socialPlatform() const override {
        return TorvaneScorePlatformUserProfile::socialPlatform();
    }

protected:
    [[nodiscard]] virtual FriendList CastAndGetFriends(const EngineProfileList& commonUserProfiles) = 0;

private:
    std::shared_ptr<IEngineLocalUser> engineDerivedLocalUser;
    std::optional<FriendList> cachedFriends;
};

/// A social back end over the engine's games service: it forwards nearly everything unchanged. A
/// concrete subclass supplies the service and turns its profiles into the layer's; none is part of
/// the game, so the social manager finds no such platform until a game adds one.
class SocialScorePlatform : public SocialPlatform {
public:
    [[nodiscard]] IEngineSocialPlatform* EngineDerivedSocialPlatform() const {
        return engineDerivedSocialPlatform.get();
    }

    void Initialise(bool forceEnableTracking, std::function<void()> onComplete) override;
    /// The user must be this kind's local user (an ArgumentError otherwise).
    void Authenticate(ITorvaneLocalUser& user, Done callback) override;
    /// Loads the service's own local user's friends, whoever `user` is.
    void LoadFriends(ITorvaneLocalUser& user, Done callback) override;
    void LoadUsers(const std::vector<std::string>& userIDs,
                   std::function<void(FriendList)> callback) override;
    std::shared_ptr<Achievement> CreateAchievement() override;
    std::shared_ptr<Leaderboard> CreateLeaderboard() override;
    [[nodiscard]] bool GetLoading(const Leaderboard& board) override;
    void
    LoadAchievementDescriptions(std::function<void(std::vector<AchievementDescription>)> callback) override;
    void LoadAchievements(std::function<void(std::vector<Achievement>)> callback) override;
    void LoadScores(Leaderboard& board, Done callback) override;
    void LoadScores(const std::string& leaderboardID,
                    std::function<void(std::vector<Score>)> callback) override;
    void ReportProgress(const std::string& achievementID, double progress, Done callback) override;
    void ReportScore(std::int64_t score, const std::string& board, Done callback) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;

    /// Loads the board's scores: `onGetScore` with the local user's score, or `onFailed` (when given).
    void QueryPlayerHighScore(const std::string& board, std::function<void(std::optional<Score>)> onGetScore,
                              std::function<void()> onFailed = {});

protected:
    [[nodiscard]] virtual std::shared_ptr<IEngineSocialPlatform>
    GetInstanceOfEngineDerivedSocialPlatform() = 0;
    virtual void CastLoadedUsers(const EngineProfileList& loadedUsers,
                                 std::function<void(FriendList)> callback) = 0;

private:
    [[nodiscard]] IEngineSocialPlatform& Engine() const;

    std::shared_ptr<IEngineSocialPlatform> engineDerivedSocialPlatform;
};

} // namespace Torvane::Social
