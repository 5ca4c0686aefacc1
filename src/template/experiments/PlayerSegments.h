#pragma once

#include "data/rows/DataStorageNode.h"

#include <map>
#include <string>
#include <vector>

namespace Torvane {
class MetaDataStorageAsset;
}
namespace Torvane::Utilities::Adverts {
class AdvertManager;
}
namespace Engine {
class Clock;
}

namespace Template {

/// The region tier of one device region ("US" is in tier "t1", say).
class MetaDataStorageTemplateSegmentTier : public Torvane::MetaDataStorageNode {
    VANTREL_TYPE(MetaDataStorageTemplateSegmentTier, Torvane::MetaDataStorageNode)
public:
    [[nodiscard]] std::string
    GetDisplayName(int index, const std::vector<Torvane::DataStorageNode*>& nodeList) const override;

    std::string region; // upper case, as the device reports it
    std::string tier;

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorageTemplateSegmentTier>& type);
};

/// One player segment and what a player needs to be in it. Rows are tried in table order.
class MetaDataStorageTemplateSegment : public Torvane::MetaDataStorageNode {
    VANTREL_TYPE(MetaDataStorageTemplateSegment, Torvane::MetaDataStorageNode)
public:
    [[nodiscard]] std::string
    GetDisplayName(int index, const std::vector<Torvane::DataStorageNode*>& nodeList) const override;
    [[nodiscard]] const std::string& Id() const { return id; }
    [[nodiscard]] const std::string& Variant() const { return variant; }

    /// Whether a player of that tier, on that day of play (1 is the first 24 hours), with those rewarded
    /// videos per day back (0 is the last 24 hours) and seconds since the last one, is in the segment.
    [[nodiscard]] bool CheckRequirements(const std::string& segmentTier, int day,
                                         const std::map<int, int>& advertCountMap,
                                         int secondsSinceAdvert) const;

    std::string id;
    std::string tier; // compared exactly; empty for players whose region has no tier
    std::string variant;
    bool day1 = false;
    int oneDayAdverts = 0;
    int threeDayAdverts = 0;
    int sevenDayAdverts = 0;
    int timeSinceAdvert = 0; // seconds; 0 or less for no limit

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorageTemplateSegment>& type);
};

/// Sorts the player into a segment by the template's tier and segment tables.
class PlayerSegments {
public:
    static constexpr const char* DefaultSegment = "default";

    /// The id of the first row that holds, else "default".
    [[nodiscard]] static std::string Choose(const std::vector<MetaDataStorageTemplateSegmentTier*>& tiers,
                                            const std::vector<MetaDataStorageTemplateSegment*>& segments,
                                            const std::string& region, int day,
                                            const std::map<int, int>& advertCountMap, int secondsSinceAdvert);
    /// The player's segment now: the device region, the day since `firstLaunchTime` (local wall-clock
    /// seconds since 1970 counted as UTC) and the rewarded videos the advert manager has counted.
    [[nodiscard]] static std::string Segment(const Torvane::MetaDataStorageAsset& tables,
                                             double firstLaunchTime,
                                             Torvane::Utilities::Adverts::AdvertManager& adverts,
                                             const Engine::Clock& clock);
    /// Whole days from `firstLaunchTime` to `now`, both local seconds, plus 1; never below 1.
    [[nodiscard]] static int Day(double firstLaunchTime, double now);
    /// The local wall-clock reading, in seconds since 1970 as if it were UTC.
    [[nodiscard]] static double LocalWallClockSeconds(const Engine::Clock& clock);
};

} // namespace Template
