/*
 * Describes the experiment defaults to the engine's record builder by pairing a text name with
 * each member. The outer record lists the segment patterns and the game's own defaults as nested
 * records, and these two carry their own Describe.
 */
#include "template/experiments/TemplateExperimentDefaults.h"

namespace Template {

void TemplateExperimentDefaults::SegmentDefaults::Describe(Engine::RecordBuilder<SegmentDefaults>& record) {
    record.Field("interstitialsDisabledSegment", &SegmentDefaults::interstitialsDisabledSegment)
        .Field("bannersDisabledSegment", &SegmentDefaults::bannersDisabledSegment)
        .Field("rewardedVideosDisabledSegment", &SegmentDefaults::rewardedVideosDisabledSegment)
        .Field("rewardedVideosBypassedSegment", &SegmentDefaults::rewardedVideosBypassedSegment);
}

void TemplateExperimentDefaults::Describe(Engine::RecordBuilder<TemplateExperimentDefaults>& record) {
    using D = TemplateExperimentDefaults;
    // A member added to the struct also needs a line here, since the builder learns of members
    // only through these calls. The names are plain text, so the compiler does not notice when one
    // stops matching its member.
    record.Field("advertsDisabled", &D::advertsDisabled)
        .Field("bannersEnabled", &D::bannersEnabled)
        .Field("interstitialsEnabled", &D::interstitialsEnabled)
        .Field("rewardedVideosEnabled", &D::rewardedVideosEnabled)
        .Field("bypassRewardedVideos", &D::bypassRewardedVideos)
        .Field("advertInterval", &D::advertInterval)
        .Field("advertBlockTime", &D::advertBlockTime)
        .Field("firstSessionAdvertBlockTime", &D::firstSessionAdvertBlockTime)
        .Field("segmentDefaults", &D::segmentDefaults)
        .Field("gameDefaults", &D::gameDefaults);
}

} // namespace Template
