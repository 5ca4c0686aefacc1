#pragma once

#include "core/managers/Manager.h"
#include "services/social/SocialPlatform.h"

#include <functional>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

namespace Torvane::Social {

/// The game's one entry to its social back ends: it makes one of every registered platform kind,
/// starts them all, and hands consent changes and friend loads to every one.
class SocialManager : public Manager {
    VANTREL_TYPE(SocialManager, Manager)
public:
    using Predicate = std::function<bool(const SocialPlatform&)>;

    /// Makes and starts a fresh set of platforms; answers at once, without waiting for them.
    void Initialise(bool forceEnableTracking);
    /// True once every platform of the last Initialise has reported ready.
    [[nodiscard]] bool InitialiseComplete() const { return initialiseComplete; }
    void UpdateGdpr(bool allowTracking);
    void UpdateCcpa(bool doNotSell);

    /// Loads friends on every platform (a signed-out one counts as done); `callback(allSucceeded)` once.
    void LoadAllFriends(std::function<void(bool allSucceeded)> callback);
    /// True once a friend load has finished on every platform; never cleared.
    [[nodiscard]] bool AllFriendsLoaded() const { return allFriendsLoaded; }
    /// Every platform's loaded friends, platform by platform; before a complete load an
    /// InvalidOperationError "You must LoadAllFriends before calling this".
    [[nodiscard]] FriendList GetAllFriends() const;

    [[nodiscard]] std::vector<SocialPlatform*> GetMatchingSocialPlatforms(const Predicate& predicate) const;
    [[nodiscard]] SocialPlatform* GetFirstMatchingSocialPlatform(const Predicate& predicate) const;
    /// The first platform of exactly that class, not a subclass; null when there is none.
    [[nodiscard]] SocialPlatform* GetMatchingSocialPlatform(const std::type_info& type) const;
    template <typename T>
    [[nodiscard]] T* GetMatchingSocialPlatform() const {
        return static_cast<T*>(GetMatchingSocialPlatform(typeid(T)));
    }
    [[nodiscard]] std::size_t PlatformCount() const { return socialPlatforms ? socialPlatforms->size() : 0; }

protected:
    /// One new platform of every registered kind, ordered by class name.
    [[nodiscard]] virtual std::vector<std::shared_ptr<SocialPlatform>> CreatePlatforms() const;

private:
    [[nodiscard]] const std::vector<std::shared_ptr<SocialPlatform>>& Platforms() const;

    std::optional<std::vector<std::shared_ptr<SocialPlatform>>> socialPlatforms;
    bool allFriendsLoaded = false;
    bool initialiseComplete = false;
};

} // namespace Torvane::Social
