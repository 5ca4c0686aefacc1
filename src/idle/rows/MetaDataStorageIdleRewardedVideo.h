#pragma once

#include "idle/rows/MetaDataStorageIdle.h"

namespace Template {

/// A timed offer paid for by watching an advert.
class MetaDataStorageIdleOpportunity : public MetaDataStorageNodeIdle {
    VANTREL_TYPE(MetaDataStorageIdleOpportunity, MetaDataStorageNodeIdle)
public:
    /// "x" + multiplier + " " + duration + "s".
    [[nodiscard]] std::string
    GetDisplayName(int index, const std::vector<Torvane::DataStorageNode*>& nodeList) const override;

    int offerDuration = 0; // seconds
    int duration = 0;      // seconds
    int lockout = 0;       // seconds
    float multiplier = 0;

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorageIdleOpportunity>& type);
};

/// The offer of one of the world's rewarded-video objects. (`VideoType`: `Type` would hide the
/// object's class.)
class MetaDataStorageIdleRewardedVideo : public MetaDataStorageIdleOpportunity {
    VANTREL_TYPE(MetaDataStorageIdleRewardedVideo, MetaDataStorageIdleOpportunity)
public:
    enum class VideoType {
        RecruitsCargo = 0,
        ActivitySpeedup = 1,
        ExpressCheckIn = 2,
        Helicopter = 3,
        CrateSoft = 4
    };

    /// The type's name + " boost " + the offer's display name.
    [[nodiscard]] std::string
    GetDisplayName(int index, const std::vector<Torvane::DataStorageNode*>& nodeList) const override;
    /// The advert placement: the type's name in lower case + "_boost".
    [[nodiscard]] std::string Placement() const;

    VideoType type = VideoType::RecruitsCargo;

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorageIdleRewardedVideo>& type);
};

[[nodiscard]] std::string Name(MetaDataStorageIdleRewardedVideo::VideoType type);

} // namespace Template
