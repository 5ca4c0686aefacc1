/*
 * Plays a clip or a local file onto a RawImage, as a small state machine driven by Update. Play
 * only requests the start: the next Update opens the source, shows the first picture and moves on
 * to Playing, after which each Update decodes whatever pictures have come due. Errors thrown on
 * the way stop the player and go out through ErrorReceived. The picture buffer and texture are
 * kept for the player's whole life, while the decoder exists only between preparing and stopping.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/text/Hex.h"
#include "engine/types/Register.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoDecoder.h"

#include <cmath>

VANTREL_REGISTER(Engine::VideoPlayer)

namespace Engine {

namespace {

/// The file a url names: a plain path, or a "file://" address with its escapes undone. Any other
/// scheme is refused: the player reads only what lies on this device.
std::filesystem::path FileOf(const std::string& url) {
    constexpr std::string_view scheme = "file://";
    if (!url.starts_with(scheme)) {
        if (url.find("://") != std::string::npos)
            throw NotSupportedError("video: only files on this device play, not " + url);
        return url;
    }
    std::string path;
    for (std::size_t i = scheme.size(); i < url.size(); ++i) {
        if (url[i] != '%') {
            path += url[i];
            continue;
        }
        // The two digits after the percent sign make one byte, so "a%20b" becomes "a b". Zero is
        // refused along with malformed digits, so no NUL gets into the path.
        const int byte = Hex::ByteAt(url, i + 1);
        if (byte <= 0)
            throw FormatError("video: a broken escape in " + url);
        path += static_cast<char>(byte);
        i += 2;
    }
    return path;
}

} // namespace

VideoPlayer::VideoPlayer() : texture(std::make_shared<UiTexture>()) {}
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(TypeBuilder<VideoPlayer>& type) {
    type.Field("clip", &VideoPlayer::clip)
        .Field("url", &VideoPlayer::url)
        .Field("loop", &VideoPlayer::looping)
        .Field("playOnAwake", &VideoPlayer::playOnAwake)
        .Field("target", &VideoPlayer::target);
}

VideoClip* VideoPlayer::Clip() const { return clip.Get(); }

void VideoPlayer::SetClip(VideoClip* value) {
    if (clip.Get() == value)
        return;
    // The decoder still reads the old source, so it goes first. Playback does not resume by
    // itself; Play has to be called again.
    Stop();
    clip = Ref<VideoClip>(value);
}

void VideoPlayer::SetUrl(std::string value) {
    if (url == value)
        return;
    Stop();
    url = std::move(value);
}

RawImage* VideoPlayer::Target() const { return target.Get(); }

void VideoPlayer::SetTarget(RawImage* value) {
    target = Ref<RawImage>(value);
    if (value)
        value->SetTexture(texture);
}

int VideoPlayer::Width() const { return decoder ? decoder->Width() : 0; }
int VideoPlayer::Height() const { return decoder ? decoder->Height() : 0; }

void VideoPlayer::OnCreated() {
    if (!target.Get())
        target = Ref<RawImage>(GetComponent<RawImage>());
}

void VideoPlayer::OnEnabled() {
    if (playOnAwake)
        Play();
}

void VideoPlayer::OnDisabled() { Stop(); }

// Resuming keeps the decoder and the time, whereas a start from Stopped prepares afresh. In the
// other two states the call changes nothing.
void VideoPlayer::Play() {
    if (state == State::Paused)
        state = State::Playing;
    else if (state == State::Stopped)
        state = State::Preparing;
}

void VideoPlayer::Pause() {
    if (state == State::Playing)
        state = State::Paused;
}

void VideoPlayer::Stop() {
    state = State::Stopped;
    Unprepare();
}

void VideoPlayer::Unprepare() {
    decoder.reset();
    // -1 stands for no picture yet; the first one is number 0.
    frame = -1;
    time = 0;
}

void VideoPlayer::Update() {
    try {
        if (state == State::Preparing)
            Prepare();
        else if (state == State::Playing)
            Advance(App().GetTime().unscaledDeltaTime);
    } catch (const Error& error) {
        Fail(error.what());
    }
}

void VideoPlayer::Prepare() {
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    // A clip takes precedence over a url when both are set.
    if (const VideoClip* source = clip.Get())
        bytes = source->Bytes();
    else if (!url.empty())
        bytes = VideoClip::FromFile(FileOf(url)).Bytes();
    else
        throw InvalidOperationError("video: nothing to play");
    decoder = std::make_unique<VideoDecoder>(bytes);
    if (!decoder->Next(picture))
        throw FormatError("video: the clip holds no picture");
    frame = 0;
    time = 0;
    // Set before the event, so that a handler can already pause or stop the player.
    state = State::Playing;
    Show();
    PrepareCompleted.Invoke(*this);
}

void VideoPlayer::Advance(double seconds) {
    // The time decides which picture is due. At 25 pictures per second, 0.1 s gives 2.5, so
    // picture 2 is due; coming from picture 0, the loop decodes two and shows only the last.
    // Pictures are not skipped undecoded, since later ones build on earlier ones.
    time += seconds;
    const double rate = decoder->FrameRate();
    bool changed = false;
    // Frame times summed up fall a little short of whole periods; a microsecond counts as on time.
    while (state == State::Playing && frame < static_cast<std::int64_t>(std::floor(time * rate + 1e-6))) {
        if (decoder->Next(picture)) {
            ++frame;
            changed = true;
            continue;
        }
        // The clip's length is the pictures it holds, each shown for one frame period.
        const double length = static_cast<double>(frame + 1) / rate;
        if (!looping) {
            if (changed)
                Show();
            // The player is fully stopped before the event, so a handler may call Play to start
            // over. The frame number stays at the last picture and the time at the clip's full
            // length.
            state = State::Stopped;
            decoder.reset();
            time = length;
            LoopPointReached.Invoke(*this);
            return;
        }
        decoder->Rewind();
        decoder->Next(picture);
        frame = 0;
        // Time past the end carries over into the next round, which keeps loops even: ten pictures
        // at 25 per second last 0.4 s, so 0.43 s becomes 0.03 s.
        time = std::max(0.0, time - length);
        changed = true;
        LoopPointReached.Invoke(*this);
    }
    // A LoopPointReached handler may have called Stop, which drops the decoder; the picture is
    // then not shown.
    if (changed && decoder)
        Show();
}

void VideoPlayer::Show() {
    texture->SetPixels(picture);
    // Assigned each time because a target found in OnCreated or loaded from a field has not been
    // given the texture yet.
    if (RawImage* image = target.Get())
        image->SetTexture(texture);
}

void VideoPlayer::Fail(const std::string& message) {
    // Stopping comes first, so a handler that calls Play gets a fresh attempt at the next Update.
    Stop();
    ErrorReceived.Invoke(*this, message);
}

} // namespace Engine
