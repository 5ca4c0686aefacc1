#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/object/DataAsset.h"
#include "engine/types/Codecs.h"

#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace Engine {

struct ModelClip;

/// What a track of a clip writes on its part.
enum class ClipProperty : std::uint8_t {
    Position, // local, metres
    Rotation, // local, Euler degrees
    Scale,    // local factor
    Active,   // the part's own active flag
    Field     // a stored field of a component on the part
};

/// The type of the value a track writes; fields of these types can be animated.
enum class ClipValue : std::uint8_t { Float, Double, Int, Int64, Bool, Colour, Vector2, Vector3, Vector4 };

/// Keys for one property of one part: one curve for each channel of the value (x, y, z, w or r, g, b,
/// a; Euler x, y, z for rotations).
struct ClipTrack {
    std::string path; // of the part below the animated object ("Hinge/Door"); empty for the object
    ClipProperty property = ClipProperty::Position;
    std::string component; // the class name, for fields
    std::string field;
    ClipValue value = ClipValue::Vector3;
    std::vector<AnimationCurve> channels;

    /// The channels at `seconds` of clip time, in x, y, z, w.
    [[nodiscard]] glm::vec4 Evaluate(float seconds) const;
    [[nodiscard]] float EndTime() const;
};

/// A named call to the animated object's event receivers at a time of the clip.
struct ClipEvent {
    float time = 0; // seconds
    std::string name;
    std::string text;

    static void Describe(RecordBuilder<ClipEvent>& record) {
        record.Field("time", &ClipEvent::time)
            .Field("name", &ClipEvent::name)
            .Field("text", &ClipEvent::text);
    }
};

/// The tracks of a clip as content writes them: parts, each with properties, each with keys.
struct ClipParts {
    std::vector<ClipTrack> tracks;
};

/// Keyframes on the named parts below an animated object, and events at times. Played by a clip
/// player or an animator; a clip itself holds no playing state.
class AnimationClip : public DataAsset {
    VANTREL_TYPE(AnimationClip, DataAsset)
public:
    /// A clip made from keyframes stored with a model.
    static AnimationClip& FromModelClip(const ModelClip& source);

    /// Seconds; the time of the last key unless set.
    [[nodiscard]] float Length() const { return length; }
    void SetLength(float seconds) { length = seconds; }
    [[nodiscard]] bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }

    [[nodiscard]] const std::vector<ClipTrack>& Tracks() const { return parts.tracks; }
    void AddTrack(ClipTrack track);
    [[nodiscard]] const std::vector<ClipEvent>& Events() const { return events; }
    /// Adds an event, keeping them in order of time.
    void AddEvent(ClipEvent event);

    /// The events met while play time (seconds since the clip started, counting every loop) moves
    /// from `from` to `to`: those after `from` (or at it, when `fromIncluded`) up to `to`, in order.
    void EventsBetween(double from, double to, bool fromIncluded, bool looping,
                       std::vector<const ClipEvent*>& met) const;

    void OnLoaded() override;

private:
    static void Describe(TypeBuilder<AnimationClip>& type);
    void SortEvents();

    float length = 0;
    bool loop = true;
    ClipParts parts;
    std::vector<ClipEvent> events;
};

/// Parts as `{path: {position: {seconds: [x, y, z]}, "Class.field": {seconds: value}, ...}}`; see the
/// authoring guide.
void ReadValue(ClipParts& value, const Content::Node& node, ReadContext& context);

} // namespace Engine
