/*
 * Works out which segment a player belongs to from two data tables, the player's region, the day
 * since first launch and the rewarded videos watched. Segment gathers the live inputs and passes
 * them to Choose, which turns the region into a tier and returns the id of the first segment row
 * whose CheckRequirements holds. Row order is therefore priority, and stricter rows must stand
 * before looser ones that would also match.
 */
#include "template/experiments/PlayerSegments.h"

#include "data/localisation/Locale.h"
#include "data/rows/DataStorageAsset.h"
#include "engine/app/Clock.h"
#include "engine/types/Register.h"
#include "services/adverts/AdvertManager.h"

#include <algorithm>
#include <cmath>

VANTREL_REGISTER(Template::MetaDataStorageTemplateSegmentTier)
VANTREL_REGISTER(Template::MetaDataStorageTemplateSegment)

namespace Template {

namespace {

constexpr double SecondsPerDay = 86400;

/// Rewarded videos of the days `0` to `days - 1` back; missing days count 0.
int AdvertsWithin(const std::map<int, int>& advertCountMap, int days) {
    // With counts {0: 2, 2: 1, 5: 4}, one day gives 2, three days give 3 and seven days give 7.
    int total = 0;
    for (int day = 0; day < days; ++day)
        if (const auto found = advertCountMap.find(day); found != advertCountMap.end())
            total += found->second;
    return total;
}

} // namespace

std::string
MetaDataStorageTemplateSegmentTier::GetDisplayName(int, const std::vector<Torvane::DataStorageNode*>&) const {
    return region + " (" + tier + ")";
}

void MetaDataStorageTemplateSegmentTier::Describe(
    Engine::TypeBuilder<MetaDataStorageTemplateSegmentTier>& type) {
    type.Field("region", &MetaDataStorageTemplateSegmentTier::region)
        .Field("tier", &MetaDataStorageTemplateSegmentTier::tier);
}

std::string
MetaDataStorageTemplateSegment::GetDisplayName(int, const std::vector<Torvane::DataStorageNode*>&) const {
    return id;
}

// The names are plain strings, so renaming a member does not rename its field.
void MetaDataStorageTemplateSegment::Describe(Engine::TypeBuilder<MetaDataStorageTemplateSegment>& type) {
    using S = MetaDataStorageTemplateSegment;
    type.Field("id", &S::id)
        .Field("tier", &S::tier)
        .Field("variant", &S::variant)
        .Field("day1", &S::day1)
        .Field("oneDayAdverts", &S::oneDayAdverts)
        .Field("threeDayAdverts", &S::threeDayAdverts)
        .Field("sevenDayAdverts", &S::sevenDayAdverts)
        .Field("timeSinceAdvert", &S::timeSinceAdvert);
}

bool MetaDataStorageTemplateSegment::CheckRequirements(const std::string& segmentTier, int day,
                                                       const std::map<int, int>& advertCountMap,
                                                       int secondsSinceAdvert) const {
    // All conditions must hold. The advert counts are minimums over overlapping windows, so
    // today's videos count in all three. The time is a maximum: a row with 3600 accepts 3600
    // seconds since the last advert but not 3601, and zero or less switches the check off.
    return segmentTier == tier && (!day1 || day == 1) && AdvertsWithin(advertCountMap, 1) >= oneDayAdverts &&
           AdvertsWithin(advertCountMap, 3) >= threeDayAdverts &&
           AdvertsWithin(advertCountMap, 7) >= sevenDayAdverts &&
           (timeSinceAdvert <= 0 || timeSinceAdvert >= secondsSinceAdvert);
}

std::string PlayerSegments::Choose(const std::vector<MetaDataStorageTemplateSegmentTier*>& tiers,
                                   const std::vector<MetaDataStorageTemplateSegment*>& segments,
                                   const std::string& region, int day,
                                   const std::map<int, int>& advertCountMap, int secondsSinceAdvert) {
    std::string tier;
    const auto tierRow =
        std::find_if(tiers.begin(), tiers.end(), [&](const auto* row) { return row->region == region; });
    // A region without a row leaves the tier empty, so only segment rows with an empty tier can
    // still match before the default is returned.
    if (tierRow != tiers.end())
        tier = (*tierRow)->tier;
    for (const MetaDataStorageTemplateSegment* row : segments)
        if (row->CheckRequirements(tier, day, advertCountMap, secondsSinceAdvert))
            return row->id;
    return DefaultSegment;
}

int PlayerSegments::Day(double firstLaunchTime, double now) {
    // Days are full 24-hour spans from the first launch, counted from 1: 86399 seconds later is
    // still day 1, and 86400 is day 2. A clock set before the first launch also gives day 1.
    return static_cast<int>(std::floor(std::max(0.0, now - firstLaunchTime) / SecondsPerDay)) + 1;
}

// Segment compares this with the first launch time, so that time must also be in local wall-clock
// seconds, not UTC.
double PlayerSegments::LocalWallClockSeconds(const Engine::Clock& clock) {
    return clock.UtcSeconds() + clock.LocalTime().utcOffsetSeconds;
}

std::string PlayerSegments::Segment(const Torvane::MetaDataStorageAsset& tables, double firstLaunchTime,
                                    Torvane::Utilities::Adverts::AdvertManager& adverts,
                                    const Engine::Clock& clock) {
    // The cap is the largest 32-bit int and is applied before the cast, because converting a
    // larger double to int is undefined.
    const auto seconds = static_cast<int>(std::min(adverts.TimeSinceVideoRewardComplete(), 2147483647.0));
    return Choose(tables.GetDataStorage<MetaDataStorageTemplateSegmentTier>(),
                  tables.GetDataStorage<MetaDataStorageTemplateSegment>(), Torvane::Locale::Region(),
                  Day(firstLaunchTime, LocalWallClockSeconds(clock)), adverts.DailyVideoRewardCount(),
                  seconds);
}

} // namespace Template
