#pragma once

#include <optional>
#include <string>

namespace Torvane::Analytics {

/// Whether the player allows advertising tracking, as last stored.
enum class Tracking { Unknown = 0, Enabled = 1, Disabled = 2 };

/// Play-time milestones, in seconds.
enum class TotalPlayTime { FiveMinutes = 300 };

/// The advert kinds as analytics reports them (the advert layer's own kinds, numbered otherwise).
enum class AdvertType { Banner = 0, Interstitial = 1, VideoReward = 2, OfferWall = 3 };

/// What happened to an advert.
enum class AdvertMode { Shown = 0, Failure = 1, Clicked = 2, Reward = 3 };

/// The revenue of one advert impression.
struct RevenueData {
    RevenueData(AdvertType type, std::string platform, std::string currencyCode, double amount)
        : advertType(type), advertPlatform(std::move(platform)), currency(std::move(currencyCode)),
          revenue(amount) {}

    AdvertType advertType;
    std::string advertPlatform;
    std::string currency;
    double revenue;
    std::optional<std::string> networkName, type, impressionId, placementId, placementName, adUnitId,
        adUnitName, adGroupType, adGroupId, adGroupName, adGroupPriority, precision;
};

} // namespace Torvane::Analytics
