#pragma once

#include "engine/base/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/sprite/Bitmap.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class RawImage;
class UiTexture;
class VideoClip;
class VideoDecoder;

/// Plays a video clip, or the video file that `url` names (a path, or a "file://" address), into a
/// texture that its target image shows (by default the raw image on the same object). Time runs
/// unscaled, so a paused game does not freeze a video. Playing is asked for and reported later:
/// `Play` prepares the source on the next frame, then `PrepareCompleted` comes with the first
/// picture on screen. A clip that ends raises `LoopPointReached`; a looping one starts over, any
/// other stops. A source that cannot be read or decoded raises `ErrorReceived` and stops.
class VideoPlayer final : public Component {
    VANTREL_TYPE(VideoPlayer, Component)
public:
    VideoPlayer();
    ~VideoPlayer() override;

    [[nodiscard]] VideoClip* Clip() const;
    /// A new source stops what plays.
    void SetClip(VideoClip* value);
    [[nodiscard]] const std::string& Url() const { return url; }
    void SetUrl(std::string value);
    [[nodiscard]] bool IsLooping() const { return looping; }
    void SetLooping(bool value) { looping = value; }
    [[nodiscard]] RawImage* Target() const;
    void SetTarget(RawImage* value);

    /// Starts or resumes; the clip wins over the url when both are set.
    void Play();
    /// Holds the current picture; `Play` goes on from it.
    void Pause();
    /// Ends playing and forgets the position; the next `Play` starts from the first picture.
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return state == State::Playing; }
    [[nodiscard]] bool IsPrepared() const { return decoder != nullptr; }
    /// Index of the picture on screen, from 0; -1 before the first.
    [[nodiscard]] std::int64_t Frame() const { return frame; }
    /// Seconds into the clip.
    [[nodiscard]] double Time() const { return time; }
    [[nodiscard]] int Width() const;
    [[nodiscard]] int Height() const;
    /// The texture the pictures go to; it lives as long as the player.
    [[nodiscard]] const std::shared_ptr<UiTexture>& Texture() const { return texture; }

    Event<VideoPlayer&> PrepareCompleted;
    Event<VideoPlayer&> LoopPointReached;
    Event<VideoPlayer&, const std::string&> ErrorReceived;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;

private:
    enum class State : std::uint8_t { Stopped, Preparing, Playing, Paused };
    static void Describe(TypeBuilder<VideoPlayer>& type);

    void Prepare();
    void Advance(double seconds);
    void Show();
    void Fail(const std::string& message);
    void Unprepare();

    Ref<VideoClip> clip;
    std::string url;
    bool looping = false;
    bool playOnAwake = false;
    Ref<RawImage> target;

    State state = State::Stopped;
    std::unique_ptr<VideoDecoder> decoder;
    std::shared_ptr<UiTexture> texture;
    Bitmap picture;
    std::int64_t frame = -1;
    double time = 0;
};

} // namespace Engine
