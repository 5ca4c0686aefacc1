#include "services/social/SocialManager.h"

#include "core/reflection/TypeHelper.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::Social::SocialManager)

namespace Torvane::Social {

namespace {

const std::vector<std::shared_ptr<SocialPlatform>> NoPlatforms;

} // namespace

std::vector<std::shared_ptr<SocialPlatform>> SocialManager::CreatePlatforms() const {
    std::vector<std::shared_ptr<SocialPlatform>> made;
    for (const auto& kind : TypeHelper::ImplementationsOf<SocialPlatform>())
        made.push_back(std::shared_ptr<SocialPlatform>(kind.create()));
    return made;
}

const std::vector<std::shared_ptr<SocialPlatform>>& SocialManager::Platforms() const {
    return socialPlatforms ? *socialPlatforms : NoPlatforms;
}

void SocialManager::Initialise(bool forceEnableTracking) {
    socialPlatforms = CreatePlatforms();
    initialiseComplete = socialPlatforms->empty();
    if (initialiseComplete)
        return;
    auto completed = std::make_shared<std::size_t>(0);
    const std::size_t expected = socialPlatforms->size();
    const std::vector<std::shared_ptr<SocialPlatform>> platforms = *socialPlatforms;
    for (const auto& platform : platforms)
        platform->Initialise(forceEnableTracking,
                             [manager = Engine::Ref<SocialManager>(this), completed, expected] {
                                 if (++*completed == expected && manager)
                                     manager->initialiseComplete = true;
                             });
}

void SocialManager::UpdateGdpr(bool allowTracking) {
    for (const auto& platform : Platforms())
        platform->UpdateGdpr(allowTracking);
}

void SocialManager::UpdateCcpa(bool doNotSell) {
    for (const auto& platform : Platforms())
        platform->UpdateCcpa(doNotSell);
}

void SocialManager::LoadAllFriends(std::function<void(bool)> callback) {
    const std::vector<std::shared_ptr<SocialPlatform>> platforms = Platforms();
    if (platforms.empty()) {
        allFriendsLoaded = true;
        if (callback)
            callback(true);
        return;
    }
    struct Progress {
        std::size_t count = 0;
        bool allSucceeded = true;
    };
    auto progress = std::make_shared<Progress>();
    auto done = [manager = Engine::Ref<SocialManager>(this), progress, expected = platforms.size(),
                 callback](bool success) {
        progress->allSucceeded = progress->allSucceeded && success;
        if (++progress->count != expected)
            return;
        if (manager)
            manager->allFriendsLoaded = true;
        if (callback)
            callback(progress->allSucceeded);
    };
    for (const auto& platform : platforms) {
        ITorvaneLocalUser* user = platform->LocalUser();
        if (user && user->authenticated())
            user->LoadFriends(done);
        else
            done(true);
    }
}

FriendList SocialManager::GetAllFriends() const {
    if (!allFriendsLoaded)
        throw Engine::InvalidOperationError("You must LoadAllFriends before calling this");
    FriendList all;
    for (const auto& platform : Platforms())
        if (ITorvaneLocalUser* user = platform->LocalUser())
            if (const FriendList* friends = user->GetFriends())
                all.insert(all.end(), friends->begin(), friends->end());
    return all;
}

std::vector<SocialPlatform*> SocialManager::GetMatchingSocialPlatforms(const Predicate& predicate) const {
    std::vector<SocialPlatform*> found;
    for (const auto& platform : Platforms())
        if (predicate(*platform))
            found.push_back(platform.get());
    return found;
}

SocialPlatform* SocialManager::GetFirstMatchingSocialPlatform(const Predicate& predicate) const {
    for (const auto& platform : Platforms())
        if (predicate(*platform))
            return platform.get();
    return nullptr;
}

SocialPlatform* SocialManager::GetMatchingSocialPlatform(const std::type_info& type) const {
    return GetFirstMatchingSocialPlatform(
        [&](const SocialPlatform& platform) { return typeid(platform) == type; });
}

} // namespace Torvane::Social
