#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPose.h"
#include "engine/base/Event.h"
#include "engine/object/Component.h"

#include <string>
#include <vector>

namespace Engine {

/// Whether a clip player repeats its clip.
enum class ClipLoop : std::uint8_t {
    Clip, // as the clip says
    Once,
    Loop
};

/// Plays one clip at a time on its object and the parts below it, at the animation stage of each
/// frame. A clip that does not loop stops at its end and raises Finished. Clip events reach every
/// event receiver on the object, also when `culled` skips the posing.
class ClipPlayer : public Component {
    VANTREL_TYPE(ClipPlayer, Component)
public:
    /// Starts the current clip from its beginning.
    void Play();
    /// Makes the clip added under `name` current and plays it; false when there is none.
    bool Play(std::string_view name);
    /// Stops where it is; the pose stays.
    void Stop() { playing = false; }
    /// Stops a playing clip posed back at its beginning; a player that is not playing is left as it is.
    void StopAtStart();
    [[nodiscard]] bool IsPlaying() const { return playing; }

    [[nodiscard]] AnimationClip* Clip() const { return clip.Get(); }
    /// Makes `value` the current clip, at its beginning, without playing it.
    void SetClip(AnimationClip* value);
    /// Keeps a clip under a name, for Play(name).
    void AddClip(AnimationClip& value, std::string name);
    [[nodiscard]] AnimationClip* GetClip(std::string_view name) const;

    /// Whether enabling the player starts its clip from the beginning (the default).
    [[nodiscard]] bool PlayOnEnable() const { return playOnEnable; }
    void SetPlayOnEnable(bool value) { playOnEnable = value; }
    [[nodiscard]] float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    [[nodiscard]] bool Loops() const;
    void SetLoop(ClipLoop value) { loop = value; }
    /// Seconds since the clip started, counting every loop.
    [[nodiscard]] double Time() const { return time; }
    void SetTime(double seconds);
    /// Time over the clip's length: it passes 1 as a looping clip goes round.
    [[nodiscard]] double NormalisedTime() const;
    void SetNormalisedTime(double value);
    [[nodiscard]] bool Culled() const { return culled; }
    /// While culled the clip still runs and sends its events; only the posing is skipped.
    void SetCulled(bool value) { culled = value; }

    /// Poses the object at the current time now.
    void Sample();
    /// Moves the clip on by `seconds` of clip time (times the speed), as each frame does.
    void Advance(double seconds);

    /// Raised when a clip that does not loop reaches its end.
    Event<ClipPlayer&> Finished;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    static void Describe(TypeBuilder<ClipPlayer>& type);
    [[nodiscard]] float ClipSeconds() const;

    Ref<AnimationClip> clip;
    float speed = 1;
    ClipLoop loop = ClipLoop::Clip;
    bool playOnEnable = true;
    bool culled = false;

    std::vector<std::pair<std::string, Ref<AnimationClip>>> named;
    PoseBindings bindings;
    PoseBuffer pose;
    double time = 0;
    bool playing = false;
    bool atStart = true; // events at the very time reached are still due
    bool bound = false;
    SubscriptionId frameWork = 0;
};

} // namespace Engine
