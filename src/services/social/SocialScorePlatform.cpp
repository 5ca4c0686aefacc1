#include "services/social/SocialScorePlatform.h"

#include "engine/base/Errors.h"

namespace Torvane::Social {

void TorvaneScorePlatformLocalUser::Authenticate(std::function<void(bool success)> callback) {
    engineDerivedLocalUser->Authenticate(std::move(callback));
}

void TorvaneScorePlatformLocalUser::Authenticate(
    std::function<void(bool success, const std::string& message)> callback) {
    engineDerivedLocalUser->Authenticate([callback = std::move(callback)](bool success) {
        if (callback)
            callback(success, {});
    });
}

void TorvaneScorePlatformLocalUser::LoadFriends(std::function<void(bool success)> callback) {
    engineDerivedLocalUser->LoadFriends([this, callback = std::move(callback)](bool success) {
        if (success)
            cachedFriends = CastAndGetFriends(engineDerivedLocalUser->friends());
        if (callback)
            callback(success);
    });
}

IEngineSocialPlatform& SocialScorePlatform::Engine() const {
    if (!engineDerivedSocialPlatform)
        throw ::Engine::InvalidOperationError("The score platform has not been initialised");
    return *engineDerivedSocialPlatform;
}

void SocialScorePlatform::Initialise(bool, std::function<void()> onComplete) {
    engineDerivedSocialPlatform = GetInstanceOfEngineDerivedSocialPlatform();
    if (onComplete)
        onComplete();
}

void SocialScorePlatform::Authenticate(ITorvaneLocalUser& user, Done callback) {
    auto* local = dynamic_cast<TorvaneScorePlatformLocalUser*>(&user);
    if (!local)
        throw ::Engine::ArgumentError("A score platform signs in only its own local user");
    Engine().Authenticate(local->EngineDerivedLocalUser(), std::move(callback));
}

void SocialScorePlatform::LoadFriends(ITorvaneLocalUser&, Done callback) {
    IEngineSocialPlatform& engine = Engine();
    engine.LoadFriends(engine.localUser(), std::move(callback));
}

void SocialScorePlatform::LoadUsers(const std::vector<std::string>& userIDs,
                                    std::function<void(FriendList)> callback) {
    Engine().LoadUsers(userIDs, [this, callback = std::move(callback)](EngineProfileList loaded) {
        CastLoadedUsers(loaded, callback);
    });
}

std::shared_ptr<Achievement> SocialScorePlatform::CreateAchievement() { return Engine().CreateAchievement(); }
std::shared_ptr<Leaderboard> SocialScorePlatform::CreateLeaderboard() { return Engine().CreateLeaderboard(); }
bool SocialScorePlatform::GetLoading(const Leaderboard& board) { return Engine().GetLoading(board); }

void SocialScorePlatform::LoadAchievementDescriptions(
    std::function<void(std::vector<AchievementDescription>)> callback) {
    Engine().LoadAchievementDescriptions(std::move(callback));
}

void SocialScorePlatform::LoadAchievements(std::function<void(std::vector<Achievement>)> callback) {
    Engine().LoadAchievements(std::move(callback));
}

void SocialScorePlatform::LoadScores(Leaderboard& board, Done callback) {
    Engine().LoadScores(board, std::move(callback));
}

void SocialScorePlatform::LoadScores(const std::string& leaderboardID,
                                     std::function<void(std::vector<Score>)> callback) {
    Engine().LoadScores(leaderboardID, std::move(callback));
}

void SocialScorePlatform::ReportProgress(const std::string& achievementID, double progress, Done callback) {
    Engine().ReportProgress(achievementID, progress, std::move(callback));
}

void SocialScorePlatform::ReportScore(std::int64_t score, const std::string& board, Done callback) {
    Engine().ReportScore(score, board, std::move(callback));
}

void SocialScorePlatform::ShowAchievementsUI() { Engine().ShowAchievementsUI(); }
void SocialScorePlatform::ShowLeaderboardUI() { Engine().ShowLeaderboardUI(); }

void SocialScorePlatform::QueryPlayerHighScore(const std::string& board,
                                               std::function<void(std::optional<Score>)> onGetScore,
                                               std::function<void()> onFailed) {
    std::shared_ptr<Leaderboard> leaderboard = CreateLeaderboard();
    leaderboard->id = board;
    LoadScores(*leaderboard,
               [leaderboard, onGetScore = std::move(onGetScore), onFailed = std::move(onFailed)](bool ok) {
                   if (ok) {
                       if (onGetScore)
                           onGetScore(leaderboard->localUserScore);
                   } else if (onFailed) {
                       onFailed();
                   }
               });
}

} // namespace Torvane::Social
