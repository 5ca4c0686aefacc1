/*
 * Builds clips from content or from a model's keyframes and finds the events that a span of play
 * time meets. When reading, TrackFor settles what a track writes and its value type, that type
 * sets the number of curves, and each key is split into one number per curve. Slopes are set after
 * a track's last key is in. OnLoaded sorts the events and fills in a missing length; EventsBetween
 * relies on both and keeps no state between calls.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/render/Model.h"
#include "engine/types/Register.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <optional>

VANTREL_ENUM(Engine::ClipProperty, Position, Rotation, Scale, Active, Field)
VANTREL_REGISTER(Engine::AnimationClip)

namespace Engine {

namespace {

using Content::Node;

/// Keys of clips are plain values: they name nothing.
class NoReferences final : public ReadContext {
public:
    Object* ResolveReference(const Node& node, const TypeInfo&) override {
        node.Fail("a key of a clip cannot name an object");
    }
};

/// The most loops one frame may cross when collecting events; a longer step skips the rest.
constexpr int MaxLoopsPerStep = 64;

// The whole text must be one finite number: "0.5" passes, while "0.5s" and "inf" give nullopt.
std::optional<float> Seconds(const std::string& text) {
    double parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed))
        return std::nullopt;
    return static_cast<float>(parsed);
}

int ChannelCount(ClipValue value) {
    switch (value) {
    case ClipValue::Vector2:
        return 2;
    case ClipValue::Vector3:
        return 3;
    case ClipValue::Colour:
    case ClipValue::Vector4:
        return 4;
    default:
        return 1;
    }
}

/// The value type of a stored field, when clips can write it.
std::optional<ClipValue> ValueOf(const FieldInfo& field) {
    // Matched by the codec's address. A type added here also needs cases in ChannelCount and
    // ReadKeyValue unless a single number holds it.
    const FieldCodec* codec = field.codec;
    const std::pair<const FieldCodec*, ClipValue> known[] = {
        {&CodecFor<float>(), ClipValue::Float},       {&CodecFor<double>(), ClipValue::Double},
        {&CodecFor<int>(), ClipValue::Int},           {&CodecFor<std::int64_t>(), ClipValue::Int64},
        {&CodecFor<bool>(), ClipValue::Bool},         {&CodecFor<Colour>(), ClipValue::Colour},
        {&CodecFor<glm::vec2>(), ClipValue::Vector2}, {&CodecFor<glm::vec3>(), ClipValue::Vector3},
        {&CodecFor<glm::vec4>(), ClipValue::Vector4},
    };
    for (const auto& [each, value] : known)
        if (each == codec)
            return value;
    return std::nullopt;
}

/// One key's value, as channels.
glm::vec4 ReadKeyValue(const ClipTrack& track, const Node& node) {
    NoReferences none;
    // Tested before the switch, which has no case for flags. A flag becomes 1 or 0 in all four
    // places, of which ReadTrack uses the first.
    if (track.property == ClipProperty::Active || track.value == ClipValue::Bool)
        return glm::vec4(node.AsBool() ? 1.0f : 0.0f);
    // One number scales all axes alike: `scale: 2` gives 2 in each of the three channels; other
    // nodes go on to the Vector3 case.
    if (track.property == ClipProperty::Scale && node.IsScalar())
        return glm::vec4(static_cast<float>(node.AsDouble()));
    switch (track.value) {
    case ClipValue::Colour: {
        Colour colour;
        ReadValue(colour, node, none);
        return {colour.r, colour.g, colour.b, colour.a};
    }
    case ClipValue::Vector2: {
        glm::vec2 v;
        ReadValue(v, node, none);
        return {v, 0, 0};
    }
    case ClipValue::Vector3: {
        glm::vec3 v;
        ReadValue(v, node, none);
        return {v, 0};
    }
    case ClipValue::Vector4: {
        glm::vec4 v;
        ReadValue(v, node, none);
        return v;
    }
    default:
        return glm::vec4(static_cast<float>(node.AsDouble()));
    }
}

/// The property a key of a part's mapping names: a transform property, "active" or "Class.field".
ClipTrack TrackFor(const std::string& path, const std::string& property, const Node& where) {
    // Starts as a Vector3 position, so rotation and scale only change the property and keep three
    // channels.
    ClipTrack track{path, ClipProperty::Position, {}, {}, ClipValue::Vector3, {}};
    if (property == "position" || property == "rotation" || property == "scale") {
        track.property = property == "position"   ? ClipProperty::Position
                         : property == "rotation" ? ClipProperty::Rotation
                                                  : ClipProperty::Scale;
        return track;
    }
    if (property == "active") {
        track.property = ClipProperty::Active;
        track.value = ClipValue::Bool;
        return track;
    }
    const auto dot = property.find('.');
    if (dot == std::string::npos)
        where.Fail(fmt::format("unknown property '{}'; expected position, rotation, scale, active or "
                               "Class.field",
                               property));
    track.property = ClipProperty::Field;
    track.component = property.substr(0, dot);
    track.field = property.substr(dot + 1);
    // The code after each Fail uses type, field and value unchecked, which relies on Fail not
    // returning.
    const TypeInfo* type = TypeRegistry::Instance().Find(track.component);
    if (!type || !type->IsA(Component::StaticType()))
        where.Fail(fmt::format("unknown component class '{}'", track.component));
    const FieldInfo* field = type->FindField(track.field);
    if (!field)
        where.Fail(fmt::format("{} has no field '{}'", type->Name(), track.field));
    const std::optional<ClipValue> value = ValueOf(*field);
    if (!value)
        where.Fail(fmt::format("{}.{} is not a number, flag, colour or vector", type->Name(), track.field));
    track.value = *value;
    return track;
}

// Flags step, since a smooth curve from 0 to 1 would pass through values that are neither on nor
// off.
TangentMode DefaultTangents(const ClipTrack& track) {
    const bool steps = track.property == ClipProperty::Active || track.value == ClipValue::Bool;
    return steps ? TangentMode::Constant : TangentMode::Smooth;
}

ClipTrack ReadTrack(const std::string& path, const std::string& property, const Node& keys) {
    if (!keys.IsMapping())
        keys.Fail("expected keys as 'seconds: value'");
    ClipTrack track = TrackFor(path, property, keys);
    track.channels.resize(static_cast<std::size_t>(ChannelCount(track.value)));
    TangentMode tangents = DefaultTangents(track);
    for (const auto& [time, value] : keys.Entries()) {
        // Has to come before the time check, which would refuse this word as a number.
        if (time == "tangents") {
            tangents = static_cast<TangentMode>(ReadEnumValue(typeid(TangentMode), value));
            continue;
        }
        const std::optional<float> seconds = Seconds(time);
        if (!seconds)
            value.Fail(fmt::format("'{}' is not a time in seconds", time));
        const glm::vec4 channels = ReadKeyValue(track, value);
        for (std::size_t i = 0; i < track.channels.size(); ++i)
            track.channels[i].AddKey({*seconds, channels[static_cast<int>(i)], 0, 0});
    }
    // Done after the loop because slopes depend on neighbouring keys, and because `tangents` may
    // stand before, between or after the keys.
    for (AnimationCurve& channel : track.channels)
        channel.SetTangents(tangents);
    return track;
}

} // namespace

// Channels the track lacks stay 0, and those past the fourth are ignored.
glm::vec4 ClipTrack::Evaluate(float seconds) const {
    glm::vec4 result(0);
    for (std::size_t i = 0; i < channels.size() && i < 4; ++i)
        result[static_cast<int>(i)] = channels[i].Evaluate(seconds);
    return result;
}

float ClipTrack::EndTime() const {
    float end = 0;
    for (const AnimationCurve& channel : channels)
        end = std::max(end, channel.EndTime());
    return end;
}

void ReadValue(ClipParts& value, const Node& node, ReadContext&) {
    if (!node.IsMapping())
        node.Fail("expected parts by path, each with its animated properties");
    value.tracks.clear();
    for (const auto& [part, properties] : node.Entries()) {
        if (!properties.IsMapping())
            properties.Fail(
                "expected properties of the part: position, rotation, scale, active or Class.field");
        // "." stands for the animated object itself, which tracks mark with an empty path.
        const std::string path = part == "." ? std::string() : part;
        for (const auto& [property, keys] : properties.Entries())
            value.tracks.push_back(ReadTrack(path, property, keys));
    }
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("parts", &AnimationClip::parts)
        .Field("events", &AnimationClip::events);
}

AnimationClip& AnimationClip::FromModelClip(const ModelClip& source) {
    auto& clip = DataAsset::Create<AnimationClip>();
    clip.SetName(source.name);
    clip.length = source.length;
    clip.loop = source.loop;
    for (const ModelTrack& from : source.tracks) {
        ClipTrack track{from.part, ClipProperty::Position, {}, {}, ClipValue::Vector3, {}};
        track.property = from.property == ModelProperty::Position   ? ClipProperty::Position
                         : from.property == ModelProperty::Rotation ? ClipProperty::Rotation
                                                                    : ClipProperty::Scale;
        track.channels.resize(3);
        for (const ModelKey& key : from.keys)
            for (int i = 0; i < 3; ++i)
                track.channels[static_cast<std::size_t>(i)].AddKey({key.time, key.value[i], 0, 0});
        for (AnimationCurve& channel : track.channels)
            channel.SetTangents(TangentMode::Smooth);
        clip.parts.tracks.push_back(std::move(track));
    }
    // Must follow the loop above: a source length of 0 is replaced here by the time of the last
    // key.
    clip.OnLoaded();
    return clip;
}

// The length only grows, even one set by SetLength: at 2 s, a track ending at 3 s makes it 3 s.
// The end is read from the stored track because the argument has been moved from.
void AnimationClip::AddTrack(ClipTrack track) {
    parts.tracks.push_back(std::move(track));
    length = std::max(length, parts.tracks.back().EndTime());
}

// Adding and sorting move events within the vector, so pointers collected earlier by EventsBetween
// must not be used afterwards.
void AnimationClip::AddEvent(ClipEvent event) {
    events.push_back(std::move(event));
    SortEvents();
}

// The sort is stable, so events at the same time stay in the order they were added.
void AnimationClip::SortEvents() {
    std::stable_sort(events.begin(), events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
}

void AnimationClip::OnLoaded() {
    SortEvents();
    // A length above 0 is kept even if the keys run longer. Events do not count towards a derived
    // length.
    if (length > 0)
        return;
    for (const ClipTrack& track : parts.tracks)
        length = std::max(length, track.EndTime());
}

void AnimationClip::EventsBetween(double from, double to, bool fromIncluded, bool looping,
                                  std::vector<const ClipEvent*>& met) const {
    // A step backwards meets nothing. Results are appended to `met`, which is not cleared.
    if (events.empty() || to < from)
        return;
    // Open at `from` and closed at `to`, so when one call starts where the last ended, an event on
    // the border is met once. `fromIncluded` lets a first call from 0 meet an event at 0.
    const auto inWindow = [&](double t) { return (t > from || (fromIncluded && t == from)) && t <= to; };
    // A length of 0 cannot loop and would be a divisor below.
    if (!looping || length <= 0) {
        for (const ClipEvent& event : events)
            if (inWindow(event.time))
                met.push_back(&event);
        return;
    }
    // With length 2, an event at 0.5 and a step from 1.5 to 4.6, cycles 0 to 2 place the event at
    // 0.5, 2.5 and 4.5; the first lies before `from`, so the event is met twice.
    const double first = std::floor(from / length);
    const double last = std::min(std::floor(to / length), first + MaxLoopsPerStep);
    for (double cycle = first; cycle <= last; ++cycle)
        for (const ClipEvent& event : events)
            if (inWindow(cycle * length + event.time))
                met.push_back(&event);
}

} // namespace Engine
