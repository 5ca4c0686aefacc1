#pragma once

#include "engine/types/Codecs.h"

#include <string>

namespace Template {

/// The values the template's experiment variables start with, authored in the runtime configuration
/// and replaced by the remote configuration when it names them.
struct TemplateExperimentDefaults {
    /// Player segments (wildcard patterns) excluded from each advert kind; empty excludes none.
    struct SegmentDefaults {
        std::string interstitialsDisabledSegment;
        std::string bannersDisabledSegment;
        std::string rewardedVideosDisabledSegment;
        std::string rewardedVideosBypassedSegment;

        static void Describe(Engine::RecordBuilder<SegmentDefaults>& record);
    };
    /// The game's own defaults; this game has none.
    struct GameDefaults {
        static void Describe(Engine::RecordBuilder<GameDefaults>& record) { (void)record; }
    };

    bool advertsDisabled = false;
    bool bannersEnabled = true;
    bool interstitialsEnabled = true;
    bool rewardedVideosEnabled = true;
    bool bypassRewardedVideos = false;
    double advertInterval = 120;              // seconds between interstitials
    double advertBlockTime = 60;              // seconds without interstitials after the start
    double firstSessionAdvertBlockTime = 120; // the same, in the first session
    SegmentDefaults segmentDefaults;
    GameDefaults gameDefaults;

    static void Describe(Engine::RecordBuilder<TemplateExperimentDefaults>& record);
};

} // namespace Template
