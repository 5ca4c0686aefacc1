/*
 * Poses an object at chosen moments of a clip, once for a caller or repeatedly to turn the clip's
 * motion into a spline. The recording finds its clip by name and takes over the player's clip,
 * speed and loop mode, while the single-sample helpers use whatever the player has set. In each
 * case the time is set before sampling.
 */
#include "ui/widgets/splines/AnimationHelper.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/base/Errors.h"
#include "engine/object/SceneObject.h"

#include <string>
#include <vector>

namespace Torvane {

namespace {

/// The player keeps one time for its clip: the clip time given is the one posed.
void SampleAt(Engine::ClipPlayer& animation, float clipTime) {
    animation.SetTime(clipTime);
    animation.Sample();
}

} // namespace

// Both checks throw before any player setting is changed. For a clip of 2 seconds and 4 samples,
// the loop records clip times 0, 0.5, 1 and 1.5 at normalised times 0, 0.25, 0.5 and 0.75; the
// sample after it adds the end pose at 2 and 1.
Maths::HermiteSpline3 AnimationHelper::ConvertAnimationToHermiteSpline(Engine::ClipPlayer& animation,
                                                                       std::string_view clipName,
                                                                       int numSamples) {
    Engine::AnimationClip* clip = animation.GetClip(clipName);
    if (!clip)
        throw Engine::KeyNotFoundError("The clip player holds no clip named '" + std::string(clipName) + "'");
    if (numSamples < 1)
        throw Engine::ArgumentError("A recording needs at least one sample");
    // Held by reference, so each read in the loop sees the pose just sampled.
    const Engine::Transform& transform = animation.GetSceneObject().GetTransform();
    const float length = clip->Length();
    animation.SetClip(clip);
    // At speed 0 playback adds no time of its own to what SampleAt sets.
    animation.SetSpeed(0);
    animation.SetLoop(Engine::ClipLoop::Once); // a looping clip would pose its start at its length
    animation.Play();
    std::vector<Maths::HermiteSpline3::Node> nodes;
    float normalisedTime = 0, clipTime = 0;
    for (int i = 0; i < numSamples; ++i) {
        SampleAt(animation, clipTime);
        nodes.emplace_back(transform.Position(), transform.Forward(), normalisedTime);
        normalisedTime += 1.0f / static_cast<float>(numSamples);
        clipTime += length / static_cast<float>(numSamples);
    }
    SampleAt(animation, clipTime);
    nodes.emplace_back(transform.Position(), transform.Forward(), normalisedTime);
    return Maths::HermiteSpline3(nodes);
}

void AnimationHelper::SampleAnimationNormalizedTime(Engine::ClipPlayer& animation, float normalizedSampleTime,
                                                    bool stopAnimationAfterSample) {
    animation.Play();
    animation.SetNormalisedTime(normalizedSampleTime);
    animation.Sample();
    if (stopAnimationAfterSample)
        animation.Stop();
}

void AnimationHelper::SampleAnimationTime(Engine::ClipPlayer& animation, float sampleTime,
                                          bool stopAnimationAfterSample) {
    animation.Play();
    animation.SetTime(sampleTime);
    animation.Sample();
    if (stopAnimationAfterSample)
        animation.Stop();
}

} // namespace Torvane
