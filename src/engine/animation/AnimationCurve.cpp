/*
 * Builds curves from code or content and evaluates them. Keys enter through AddKey, which keeps
 * their times rising without duplicates; the search in Evaluate and the division in Segment rely
 * on that. AddKey takes slopes as they come, so code that wants them derived calls SetTangents
 * after the last key. Evaluate wraps the time into the range of the keys, then blends the two keys
 * around it.
 */
#include "engine/animation/AnimationCurve.h"

#include "engine/content/Node.h"
#include "engine/math/Mathf.h"
#include "engine/types/Codecs.h"
#include "engine/types/Register.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <optional>

VANTREL_ENUM(Engine::WrapMode, Clamp, Loop, PingPong)
VANTREL_ENUM(Engine::TangentMode, Smooth, Linear, Flat, Constant)

namespace Engine {

namespace {

// Gives 0 instead of dividing by zero when b is not later than a.
float Slope(const Keyframe& a, const Keyframe& b) {
    return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0.0f;
}

std::optional<float> Seconds(const std::string& text) {
    double parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed))
        return std::nullopt;
    return static_cast<float>(parsed);
}

Keyframe ReadKeyList(const Content::Node& node) {
    if (!node.IsSequence() || (node.Size() != 2 && node.Size() != 4))
        node.Fail("expected a key as [seconds, value] or [seconds, value, in, out]");
    const auto at = [&](std::size_t i) { return static_cast<float>(node.Items()[i].AsDouble()); };
    Keyframe key{at(0), at(1), 0, 0};
    if (node.Size() == 4) {
        key.inTangent = at(2);
        key.outTangent = at(3);
    }
    return key;
}

template <typename E>
E ReadEnum(const Content::Node* node, E fallback) {
    if (!node)
        return fallback;
    return static_cast<E>(ReadEnumValue(typeid(E), *node));
}

/// Keys as `seconds: value` or as a list; true when any key gave its own slopes.
bool ReadKeys(AnimationCurve& curve, const Content::Node& keys) {
    bool explicitSlopes = false;
    if (keys.IsMapping()) {
        for (const auto& [time, value] : keys.Entries()) {
            const std::optional<float> seconds = Seconds(time);
            if (!seconds)
                value.Fail(fmt::format("'{}' is not a time in seconds", time));
            curve.AddKey({*seconds, static_cast<float>(value.AsDouble()), 0, 0});
        }
        return false;
    }
    if (!keys.IsSequence())
        keys.Fail("expected keys as 'seconds: value' or a list of [seconds, value]");
    for (const Content::Node& item : keys.Items()) {
        curve.AddKey(ReadKeyList(item));
        // One key with four items is enough. ReadValue then leaves the slopes alone unless
        // `tangents` is given, so two-item keys in the same list stay level.
        explicitSlopes |= item.Size() == 4;
    }
    return explicitSlopes;
}

AnimationCurve Preset(const Content::Node& node) {
    const std::string& name = node.Text();
    if (name == "linear")
        return AnimationCurve::Linear(0, 0, 1, 1);
    if (name == "easeInOut")
        return AnimationCurve::EaseInOut(0, 0, 1, 1);
    // The arguments here are start time, end time and value, unlike the two presets above.
    if (name == "constant")
        return AnimationCurve::Constant(0, 1, 1);
    node.Fail(fmt::format("'{}' is no curve; write linear, easeInOut, constant or keys", name));
}

} // namespace

// Keys may come unsorted; of two at the same time, the later in the list wins.
AnimationCurve::AnimationCurve(std::vector<Keyframe> initial) {
    for (const Keyframe& key : initial)
        AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    AnimationCurve curve({{startTime, startValue, 0, 0}, {endTime, endValue, 0, 0}});
    curve.SetTangents(TangentMode::Linear);
    return curve;
}

// The zero slopes are kept and give the easing: from 0 to 1, a quarter of the way holds 0.15625,
// not 0.25.
AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return AnimationCurve({{startTime, startValue, 0, 0}, {endTime, endValue, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float startTime, float endTime, float value) {
    return AnimationCurve({{startTime, value, 0, 0}, {endTime, value, 0, 0}});
}

// lower_bound finds the first key not earlier than the new one, so a key at an equal time is
// replaced, slopes included.
void AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(keys.begin(), keys.end(), key.time,
                                     [](const Keyframe& k, float time) { return k.time < time; });
    if (at != keys.end() && at->time == key.time)
        *at = key;
    else
        keys.insert(at, key);
}

// Overwrites explicit slopes too. For keys (0, 0), (1, 2), (2, 2), Smooth gives the middle key (2
// - 0) / (2 - 0) = 1 and the ends 0; Linear gives the middle key 2 coming in and 0 going out.
void AnimationCurve::SetTangents(TangentMode mode) {
    const std::size_t n = keys.size();
    std::vector<Keyframe> before = keys;
    for (std::size_t i = 0; i < n; ++i) {
        Keyframe& key = keys[i];
        const Keyframe* previous = i > 0 ? &before[i - 1] : nullptr;
        const Keyframe* next = i + 1 < n ? &before[i + 1] : nullptr;
        switch (mode) {
        case TangentMode::Smooth:
            key.inTangent = key.outTangent = previous && next ? Slope(*previous, *next) : 0.0f;
            break;
        case TangentMode::Linear:
            key.inTangent = previous ? Slope(*previous, key) : (next ? Slope(key, *next) : 0.0f);
            key.outTangent = next ? Slope(key, *next) : key.inTangent;
            break;
        case TangentMode::Flat:
            key.inTangent = key.outTangent = 0;
            break;
        case TangentMode::Constant:
            key.inTangent = key.outTangent = Step;
            break;
        }
    }
}

float AnimationCurve::Duration() const {
    return keys.size() < 2 ? 0.0f : keys.back().time - keys.front().time;
}

// Needs at least one key, which Evaluate ensures. Times from start to end pass unchanged, so with
// Loop and keys from 1 to 3, time 3 stays at the last key, while 3.5 becomes 1.5, or 2.5 with
// PingPong.
float AnimationCurve::WrapTime(float time) const {
    const float start = keys.front().time, end = keys.back().time, length = end - start;
    if (length <= 0 || (time >= start && time <= end))
        return Mathf::Clamp(time, start, end);
    const WrapMode mode = time < start ? preWrap : postWrap;
    switch (mode) {
    case WrapMode::Clamp:
        return Mathf::Clamp(time, start, end);
    case WrapMode::Loop:
        return start + Mathf::Repeat(time - start, length);
    case WrapMode::PingPong:
        return start + Mathf::PingPong(time - start, length);
    }
    return time;
}

float AnimationCurve::Segment(const Keyframe& a, const Keyframe& b, float time) const {
    const float span = b.time - a.time;
    // Tested first, as an infinite slope would spoil the polynomial below. An infinite slope on
    // either side makes the whole segment a step.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent))
        return time < b.time ? a.value : b.value;
    // s runs from 0 to 1, so slopes per second are scaled by span. From 0 to 4 over 2 s with level
    // slopes, the middle gives 0.5 * 0 + 0.5 * 4 = 2; an out slope of 2 adds 0.125 * 2 * 2 = 0.5.
    const float s = (time - a.time) / span, s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    if (keys.size() == 1)
        return keys.front().value;
    time = WrapTime(time);
    // Finds the first key strictly later, so at a key's own time that key is the left one and a
    // step already shows its value.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    if (next == keys.end())
        return keys.back().value;
    if (next == keys.begin())
        return keys.front().value;
    return Segment(*(next - 1), *next, time);
}

void ReadValue(AnimationCurve& value, const Content::Node& node, ReadContext&) {
    if (node.IsScalar()) {
        value = Preset(node);
        return;
    }
    if (!node.IsMapping())
        node.Fail("expected a curve: a preset name or {keys: ...}");
    // Checked before the entries are read, so a misspelt key fails instead of being ignored.
    for (const auto& [key, entry] : node.Entries())
        if (key != "keys" && key != "tangents" && key != "wrap" && key != "preWrap" && key != "postWrap")
            entry.Fail(fmt::format("unknown key '{}' of a curve", key));
    AnimationCurve curve;
    const bool explicitSlopes = ReadKeys(curve, node.At("keys"));
    if (!explicitSlopes || node.Find("tangents"))
        curve.SetTangents(ReadEnum(node.Find("tangents"), TangentMode::Smooth));
    // `wrap` sets both sides and either can override it: `wrap: loop` with `preWrap: clamp`
    // repeats only after the last key.
    const WrapMode wrap = ReadEnum(node.Find("wrap"), WrapMode::Clamp);
    curve.SetPreWrap(ReadEnum(node.Find("preWrap"), wrap));
    curve.SetPostWrap(ReadEnum(node.Find("postWrap"), wrap));
    // Assigned last, so `value` changes only once the whole mapping has been read.
    value = std::move(curve);
}

} // namespace Engine
