#pragma once

#include "ui/widgets/splines/HermiteSpline3.h"

#include <string_view>

namespace Engine {
class ClipPlayer;
}

namespace Torvane {

/// Poses an object by sampling its clip player's current clip, and records a clip's motion.
struct AnimationHelper {
    /// A spline of numSamples + 1 nodes: the object's world position as value and its forward
    /// direction as gradient, at evenly spaced times of the clip named `clipName`. The player is left
    /// playing that clip once, at speed 0, at its end pose. Fails with a KeyNotFoundError when the player
    /// holds no such clip, and an ArgumentError for fewer than one sample.
    [[nodiscard]] static Maths::HermiteSpline3
    ConvertAnimationToHermiteSpline(Engine::ClipPlayer& animation, std::string_view clipName, int numSamples);
    /// Plays the current clip, moves it to the normalised time and poses the object now; stops
    /// the player again when asked.
    static void SampleAnimationNormalizedTime(Engine::ClipPlayer& animation, float normalizedSampleTime,
                                              bool stopAnimationAfterSample);
    /// The same with the time in seconds.
    static void SampleAnimationTime(Engine::ClipPlayer& animation, float sampleTime,
                                    bool stopAnimationAfterSample);
};

} // namespace Torvane
