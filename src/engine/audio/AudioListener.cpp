/*
 * Holds the listener's volume, limited to 0..1, and its pose, whose direction vectors are stored
 * exactly as given.
 */
#include "engine/audio/AudioListener.h"

#include "engine/base/Errors.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void AudioListener::SetVolume(float value) {
    // std::clamp would let NaN through, because every comparison with NaN is false.
    if (std::isnan(value))
        throw ArgumentError("the listener's volume is not a number");
    volume = std::clamp(value, 0.0f, 1.0f);
}

void AudioListener::SetOrientation(const glm::vec3& newForward, const glm::vec3& newUp) {
    forward = newForward;
    up = newUp;
}

} // namespace Engine
