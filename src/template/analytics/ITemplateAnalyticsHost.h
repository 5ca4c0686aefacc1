#pragma once

#include "template/analytics/AttributionSettings.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Template {

/// What the analytics manager needs of the initialiser that owns it: the player's device id, the
/// deep links that reach the game and the attribution service's settings. The template initialiser implements
/// it.
class ITemplateAnalyticsHost {
public:
    /// Told of a link and whether it arrived in the first session.
    using DeepLinkAction = std::function<void(const std::string& deepLink, bool firstSession)>;
    using DeepLinkActionId = std::uint64_t;

    virtual ~ITemplateAnalyticsHost() = default;
    [[nodiscard]] virtual std::string DeviceId() const = 0;
    /// Offers a link to the listeners; links whose scheme is not the game's are dropped.
    virtual void RegisterDeepLink(const std::string& deepLink) = 0;
    /// The action is also told at once of every link received before.
    virtual DeepLinkActionId RegisterDeepLinkAction(DeepLinkAction action) = 0;
    virtual void UnregisterDeepLinkAction(DeepLinkActionId action) = 0;
    /// The attribution service's credentials from the runtime configuration.
    [[nodiscard]] virtual AttributionSettings Attribution() const = 0;
};

} // namespace Template
