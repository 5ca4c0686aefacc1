#pragma once

#include <cstdint>
#include <limits>
#include <vector>

namespace Engine {

class ReadContext;
namespace Content {
class Node;
}

/// One key of a curve: a value at a time, with the slopes (value per second) on its two sides. An
/// infinite slope holds the previous value until the next key: a step.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

/// What a curve gives before its first key or after its last one.
enum class WrapMode : std::uint8_t {
    Clamp,   // the value of the nearest end key
    Loop,    // the keys repeat
    PingPong // the keys run forward, then backward
};

/// How keys added without explicit slopes get them.
enum class TangentMode : std::uint8_t {
    Smooth,  // the slope through the two neighbours; flat at the ends
    Linear,  // straight lines between keys
    Flat,    // level at every key: eases in and out of each
    Constant // steps: each key's value holds until the next key
};

/// A value over time, from keys joined by cubic Hermite segments.
class AnimationCurve {
public:
    static constexpr float Step = std::numeric_limits<float>::infinity();

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// From `startValue` at `startTime` to `endValue` at `endTime` in a straight line.
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    /// Level at both ends: the value eases out of the start and into the end.
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    /// The same value from `startTime` to `endTime`.
    static AnimationCurve Constant(float startTime, float endTime, float value);

    [[nodiscard]] float Evaluate(float time) const;

    /// Adds a key in time order; a key at the time of an existing one replaces it.
    void AddKey(const Keyframe& key);
    /// Sets the slopes of every key from its neighbours.
    void SetTangents(TangentMode mode);
    [[nodiscard]] const std::vector<Keyframe>& Keys() const { return keys; }
    [[nodiscard]] bool Empty() const { return keys.empty(); }
    /// Seconds from the first key to the last; 0 with fewer than two keys.
    [[nodiscard]] float Duration() const;
    [[nodiscard]] float StartTime() const { return keys.empty() ? 0 : keys.front().time; }
    [[nodiscard]] float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    [[nodiscard]] WrapMode PreWrap() const { return preWrap; }
    [[nodiscard]] WrapMode PostWrap() const { return postWrap; }
    void SetPreWrap(WrapMode mode) { preWrap = mode; }
    void SetPostWrap(WrapMode mode) { postWrap = mode; }

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    [[nodiscard]] float WrapTime(float time) const;
    [[nodiscard]] float Segment(const Keyframe& a, const Keyframe& b, float time) const;

    std::vector<Keyframe> keys;
    WrapMode preWrap = WrapMode::Clamp;
    WrapMode postWrap = WrapMode::Clamp;
};

/// A curve in content: a preset name ("linear", "easeInOut", "constant": over 0..1 s from 0 to 1,
/// 1 for constant), or a mapping `{keys: ..., tangents: smooth, wrap: clamp, preWrap, postWrap}` whose
/// keys are `seconds: value` or a list of `[seconds, value]` / `[seconds, value, in, out]`.
void ReadValue(AnimationCurve& value, const Content::Node& node, ReadContext& context);

} // namespace Engine
