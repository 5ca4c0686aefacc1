#pragma once

#include "services/social/SocialScorePlatform.h"

namespace Torvane::Social {

/// The social network seen through the engine's games-service interface. The network offers none
/// of that interface (its sign-in, friends and pictures go through `FacebookSocialPlatform`), so
/// every operation is a NotSupportedError; nothing in the game makes one.
class FacebookEngineDerivedSocialPlatform final : public IEngineSocialPlatform {
public:
    [[nodiscard]] IEngineLocalUser& localUser() override;
    void Authenticate(IEngineLocalUser& user, Done callback) override;
    void LoadFriends(IEngineLocalUser& user, Done callback) override;
    void LoadUsers(const std::vector<std::string>& userIDs,
                   std::function<void(EngineProfileList)> callback) override;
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
};

} // namespace Torvane::Social
