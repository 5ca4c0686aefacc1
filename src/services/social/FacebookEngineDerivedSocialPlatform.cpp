/*
 * Implements the engine's games-service interface by throwing from each method, through one shared
 * helper. No callback is ever called, so a caller learns of the refusal from the exception and not
 * from a false result.
 */
#include "services/social/FacebookEngineDerivedSocialPlatform.h"

#include "engine/base/Errors.h"

namespace Torvane::Social {

namespace {

// Being marked as never returning lets the methods below that promise a value or a reference end
// without a return statement. The name passed in begins the message, as in "LoadUsers is not
// implemented for ...".
[[noreturn]] void NotImplemented(const char* what) {
    throw Engine::NotSupportedError(std::string(what) +
                                    " is not implemented for the social network's games service");
}

} // namespace

// There is no user object to refer to, so even reading this property throws.
IEngineLocalUser& FacebookEngineDerivedSocialPlatform::localUser() { NotImplemented("localUser"); }

void FacebookEngineDerivedSocialPlatform::Authenticate(IEngineLocalUser&, Done) {
    NotImplemented("Authenticate");
}

void FacebookEngineDerivedSocialPlatform::LoadFriends(IEngineLocalUser&, Done) {
    NotImplemented("LoadFriends");
}

void FacebookEngineDerivedSocialPlatform::LoadUsers(const std::vector<std::string>&,
                                                    std::function<void(EngineProfileList)>) {
    NotImplemented("LoadUsers");
}

std::shared_ptr<Achievement> FacebookEngineDerivedSocialPlatform::CreateAchievement() {
    NotImplemented("CreateAchievement");
}

std::shared_ptr<Leaderboard> FacebookEngineDerivedSocialPlatform::CreateLeaderboard() {
    NotImplemented("CreateLeaderboard");
}

// Throws instead of answering false, so code that polls for loading must expect the exception.
bool FacebookEngineDerivedSocialPlatform::GetLoading(const Leaderboard&) { NotImplemented("GetLoading"); }

void FacebookEngineDerivedSocialPlatform::LoadAchievementDescriptions(
    std::function<void(std::vector<AchievementDescription>)>) {
    NotImplemented("LoadAchievementDescriptions");
}

void FacebookEngineDerivedSocialPlatform::LoadAchievements(std::function<void(std::vector<Achievement>)>) {
    NotImplemented("LoadAchievements");
}

void FacebookEngineDerivedSocialPlatform::LoadScores(Leaderboard&, Done) { NotImplemented("LoadScores"); }

// Both overloads pass the same name, so the message does not tell which of the two was called.
void FacebookEngineDerivedSocialPlatform::LoadScores(const std::string&,
                                                     std::function<void(std::vector<Score>)>) {
    NotImplemented("LoadScores");
}

void FacebookEngineDerivedSocialPlatform::ReportProgress(const std::string&, double, Done) {
    NotImplemented("ReportProgress");
}

void FacebookEngineDerivedSocialPlatform::ReportScore(std::int64_t, const std::string&, Done) {
    NotImplemented("ReportScore");
}

void FacebookEngineDerivedSocialPlatform::ShowAchievementsUI() { NotImplemented("ShowAchievementsUI"); }

void FacebookEngineDerivedSocialPlatform::ShowLeaderboardUI() { NotImplemented("ShowLeaderboardUI"); }

} // namespace Torvane::Social
