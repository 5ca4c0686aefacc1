/*
 * Tests the video decoder on its own and then the player inside a running application. Both use
 * one generated clip in which an aircraft moves, so finding the aircraft in a picture tells which
 * picture it is. Damaged sources are made by cutting or altering that clip's bytes. The player
 * tests advance time by frames of a sixtieth of a second, so the expected picture numbers follow
 * from the number of frames run. The last test draws the interface and checks the pixels.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/base/Errors.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/draw/UiRenderer.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoDecoder.h"
#include "support/HeadlessDevice.h"
#include "support/TempFolder.h"
#include "support/TestVideo.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace Engine::Testing {

namespace {

using TestSupport::TestVideo;
using Bytes = std::vector<std::uint8_t>;

constexpr int ClipFrames = 24; // two seconds at 12 a second

const Bytes& Clip() {
    // Encoded once, on the first call, and shared by all tests. A local static is ready whenever
    // that call comes, even from the parameters of a test suite.
    static const Bytes clip = TestVideo::Encode(ClipFrames);
    return clip;
}

std::shared_ptr<const Bytes> Shared(Bytes bytes) { return std::make_shared<const Bytes>(std::move(bytes)); }

/// Where the aircraft of picture `index` is found, from its body's left edge.
int ExpectedAircraft(int index) { return TestVideo::AircraftLeft(index); }

// The length must not exceed the clip's size.
Bytes Truncated(std::size_t length) {
    return Bytes(Clip().begin(), Clip().begin() + static_cast<long>(length));
}

// Changes up to 24 bytes, starting at the given fraction of the clip, and keeps the length. The
// exclusive or with a nonzero value alters every byte it touches.
Bytes Garbled(double where) {
    Bytes bytes = Clip();
    const auto start = static_cast<std::size_t>(static_cast<double>(bytes.size()) * where);
    for (std::size_t i = start; i < start + 24 && i < bytes.size(); ++i)
        bytes[i] ^= 0x5A;
    return bytes;
}

} // namespace

TEST(VideoDecoder, DecodesEveryPictureInOrderThenEndsAndRewinds) {
    VideoDecoder decoder(Shared(Clip()));
    EXPECT_EQ(decoder.Width(), TestVideo::Width);
    EXPECT_EQ(decoder.Height(), TestVideo::Height);
    EXPECT_DOUBLE_EQ(decoder.FrameRate(), 12.0);
    Bitmap picture;
    for (int index = 0; index < ClipFrames; ++index) {
        // Stops at the first missing picture, since the checks after it would look at an old one.
        ASSERT_TRUE(decoder.Next(picture)) << index;
        ASSERT_EQ(picture.width, TestVideo::Width);
        ASSERT_EQ(picture.height, TestVideo::Height);
        EXPECT_NEAR(TestVideo::FindAircraft(picture.pixels, picture.width), ExpectedAircraft(index), 1)
            << index;
    }
    // A false result means a regular end; damage is reported by an exception instead, as the
    // damaged cases below check.
    EXPECT_FALSE(decoder.Next(picture));
    EXPECT_EQ(decoder.FramesDecoded(), ClipFrames);

    // Rewinding has to work after the end was reached, and the first picture must come back.
    decoder.Rewind();
    ASSERT_TRUE(decoder.Next(picture));
    EXPECT_NEAR(TestVideo::FindAircraft(picture.pixels, picture.width), ExpectedAircraft(0), 1);
    // The sky is blue at the top and the aircraft light; colours survive the conversion.
    const std::uint8_t* sky = picture.At(50, 2);
    // Channel 0 is red and channel 2 blue, so exchanged channels would fail here.
    EXPECT_GT(sky[2], sky[0] + 40);
    const std::uint8_t* body = picture.At(ExpectedAircraft(0) + 2, 29);
    EXPECT_GT(body[0], 200);
}

// Holds a function instead of the bytes, so the damaged copy is made when its test runs.
struct DamageCase {
    const char* name;
    Bytes (*make)();
};

class DamagedVideo : public testing::TestWithParam<DamageCase> {};

/// A damaged file is refused with a FormatError, when opened or when the damage is reached, and
/// never decodes to the end as if it were whole.
TEST_P(DamagedVideo, IsRefusedAndNeverReadAsWhole) {
    const Bytes bytes = GetParam().make();
    int decoded = 0;
    try {
        // Opened inside the try block because damaged headers may already throw here, with no
        // picture decoded.
        VideoDecoder decoder(Shared(bytes));
        Bitmap picture;
        while (decoder.Next(picture))
            ++decoded;
        // Reached when Next reports a regular end, which would pass a damaged file off as a whole
        // one.
        FAIL() << "decoded " << decoded << " pictures without noticing";
    } catch (const FormatError&) {
    }
    EXPECT_LT(decoded, ClipFrames);
}

// The cuts range from 60 bytes to all but the last byte. The garbled cases keep the full length
// and start their damage 1% and 60% of the way in.
INSTANTIATE_TEST_SUITE_P(
    Video, DamagedVideo,
    testing::Values(DamageCase{"Empty", [] { return Bytes(); }},
                    DamageCase{"NotAVideo",
                               [] { return Bytes{'O', 'g', 'g', 'S', 'n', 'o', 't', ' ', 'a'}; }},
                    DamageCase{"CutInTheHeaders", [] { return Truncated(60); }},
                    DamageCase{"CutInThePictures", [] { return Truncated(Clip().size() * 2 / 3); }},
                    DamageCase{"CutBeforeTheLastPage", [] { return Truncated(Clip().size() - 1); }},
                    DamageCase{"GarbledHeaders", [] { return Garbled(0.01); }},
                    DamageCase{"GarbledPictures", [] { return Garbled(0.6); }}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

class VideoPlayerTest : public UiFixture {
protected:
    // Image and player sit on the same object, which is how the player finds where to show its
    // pictures. The handlers are subscribed before any source is set, so the first events are
    // counted too.
    VideoPlayerTest() {
        RectTransform& rect = AddRect("Video", nullptr, {TestVideo::Width * 5, TestVideo::Height * 5});
        image = &rect.GetSceneObject().AddComponent<RawImage>();
        player = &rect.GetSceneObject().AddComponent<VideoPlayer>();
        player->PrepareCompleted.Subscribe([this](VideoPlayer&) { ++prepared; });
        player->LoopPointReached.Subscribe([this](VideoPlayer&) { ++ends; });
        player->ErrorReceived.Subscribe(
            [this](VideoPlayer&, const std::string& message) { errors.push_back(message); });
    }
    void Seconds(double seconds) {
        // Adding a half rounds to the nearest whole frame, so a product just under an integer does
        // not lose one: 1.9 seconds run 114 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            Frame();
    }
    // Needs a player that already has a texture, so call it after a picture was shown.
    int ShownAircraft() const {
        return TestVideo::FindAircraft(player->Texture()->Pixels().pixels, player->Texture()->Pixels().width);
    }

    RawImage* image = nullptr;
    VideoPlayer* player = nullptr;
    // These add up over a whole test, so preparing a second time reads as 2.
    int prepared = 0;
    int ends = 0;
    std::vector<std::string> errors;
};

TEST_F(VideoPlayerTest, PreparesOnTheNextFrameThenShowsPicturesOnTime) {
    player->SetClip(&VideoClip::Create("Flight", Clip()));
    player->Play();
    EXPECT_EQ(prepared, 0) << "never inside the call";
    EXPECT_FALSE(player->IsPrepared());
    // This frame prepares the clip and shows picture 0; playing time counts from here.
    Frame();
    EXPECT_EQ(prepared, 1);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->Frame(), 0);
    EXPECT_EQ(image->Texture(), player->Texture()) << "the raw image on the same object shows it";
    EXPECT_EQ(image->Texture()->Width(), TestVideo::Width);
    // Sixty frames make one second, and 12 pictures a second lead to picture 12.
    Seconds(1.0);
    EXPECT_EQ(player->Frame(), 12);
    EXPECT_NEAR(ShownAircraft(), ExpectedAircraft(12), 1);

    player->Pause();
    Seconds(0.5);
    EXPECT_EQ(player->Frame(), 12);
    player->Play();
    // The paused half second does not count: only the half second after resuming adds its 6
    // pictures, 12 + 6 = 18.
    Seconds(0.5);
    EXPECT_EQ(player->Frame(), 18);
    EXPECT_TRUE(errors.empty());
}

TEST_F(VideoPlayerTest, AClipThatEndsReportsItOnceAndStops) {
    player->SetClip(&VideoClip::Create("Flight", Clip()));
    player->Play();
    Frame();
    // The clip lasts two seconds, so 1.9 stops short of the end and the next 0.2 goes past it.
    Seconds(1.9);
    EXPECT_EQ(ends, 0);
    Seconds(0.2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_NEAR(ShownAircraft(), ExpectedAircraft(ClipFrames - 1), 1) << "the last picture stays";
    // Another second checks that the end is not reported again while the player stands still.
    Seconds(1);
    EXPECT_EQ(ends, 1);

    // After an end, Play prepares the clip anew, which is why the count below reaches 2.
    player->Play();
    Frame();
    EXPECT_EQ(prepared, 2);
    EXPECT_EQ(player->Frame(), 0) << "playing again starts over";
}

TEST_F(VideoPlayerTest, ALoopingClipStartsOverAtEachEnd) {
    player->SetClip(&VideoClip::Create("Flight", Clip()));
    player->SetLooping(true);
    player->Play();
    Frame();
    // Ends fall at 2 and 4 seconds; the remaining half second leads to picture 6 of the third
    // round.
    Seconds(4.5);
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->Frame(), 6);
    EXPECT_NEAR(ShownAircraft(), ExpectedAircraft(6), 1);
}

TEST_F(VideoPlayerTest, StopForgetsThePositionAndANewSourceStops) {
    player->SetClip(&VideoClip::Create("Flight", Clip()));
    player->Play();
    Frame();
    Seconds(0.5);
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    // -1 stands for no current picture, unlike 0, which is the first one.
    EXPECT_EQ(player->Frame(), -1);
    player->Play();
    Frame();
    EXPECT_EQ(player->Frame(), 0);
    // Setting a source while playing stops the player; it does not carry on with the new clip.
    player->SetClip(&VideoClip::Create("Other", Clip()));
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(VideoPlayerTest, PlaysAFileByPathAndByFileAddress) {
    TestSupport::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "a flight.ogv";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the player opens it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(Clip().data()), static_cast<std::streamsize>(Clip().size()));
    // The space in the file's name is written as %20 in the address, so the player has to decode
    // it to find the file.
    for (const std::string& url : {file.string(), "file://" + folder.Path().string() + "/a%20flight.ogv"}) {
        player->SetUrl(url);
        player->Play();
        Frame();
        EXPECT_TRUE(player->IsPlaying()) << url;
        player->Stop();
    }
    // One preparation for each of the two forms, as Stop ends the first before the second is set.
    EXPECT_EQ(prepared, 2);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

struct BadSource {
    const char* name;
    Bytes clip;      // played as a clip when not empty
    std::string url; // otherwise this address
};

// Inherits the handlers and counters of VideoPlayerTest and adds the parameter.
class VideoPlayerBadSource : public VideoPlayerTest, public testing::WithParamInterface<BadSource> {};

/// A source that cannot be played reaches the error report, never the end report, and is no
/// recorded error of the application.
TEST_P(VideoPlayerBadSource, ReportsAnErrorAndStops) {
    const BadSource& source = GetParam();
    if (!source.clip.empty())
        player->SetClip(&VideoClip::Create("Damaged", source.clip));
    else
        player->SetUrl(source.url);
    player->Play();
    // Longer than the two-second clip, so a source wrongly played through would have reported its
    // end by now.
    Seconds(3);
    // Exactly one report, not one a frame. That the application itself recorded no error is
    // checked when UiFixture is destroyed.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(player->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Video, VideoPlayerBadSource,
                         testing::Values(BadSource{"Truncated", Truncated(Clip().size() / 2), {}},
                                         BadSource{"Garbled", Garbled(0.5), {}},
                                         BadSource{"MissingFile", {}, "/nonexistent/flight.ogv"},
                                         BadSource{"NetworkAddress", {}, "https://127.0.0.1/flight.ogv"},
                                         BadSource{"BrokenEscape", {}, "file:///tmp/a%2"},
                                         BadSource{"NoSource", {}, ""}),
                         [](const testing::TestParamInfo<BadSource>& info) {
                             // The test's name comes from this field, so it must be unique and
                             // made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

TEST_F(VideoPlayerTest, APictureOfTheClipIsOnScreen) {
    const std::unique_ptr<GraphicsDevice> device = TestSupport::HeadlessDevice(540, 960);
    if (!device)
        GTEST_SKIP() << "this machine cannot draw";
    // The interface takes the device's size before the next frame, so the canvas is scaled to the
    // pixels that are drawn: 540 / 1080 = 0.5.
    ui.SetScreenSize(glm::vec2(device->Size()));
    player->SetClip(&VideoClip::Create("Flight", Clip()));
    player->Play();
    Frame();
    Seconds(1.0);
    UiRenderer renderer(app, *device);
    device->BeginFrame();
    device->Bind(nullptr);
    device->Clear({0, 0, 0, 1});
    renderer.Draw(ui.BuildDrawLists(), glm::vec2(device->Size()));
    const Image shot = device->ReadPixels();
    // The variable names a file in which to keep the picture; without it the picture goes to the
    // temporary folder.
    const char* keep = std::getenv("VANTREL_VIDEO_PNG");
    SavePng(shot, keep ? keep : (std::filesystem::temp_directory_path() / "video-frame.png").string());

    // The image is 500 x 300 canvas units in the middle of a 1080 x 1920 canvas drawn at half size:
    // 250 x 150 pixels, 2.5 pixels to a picture pixel.
    const int left = 270 - 125, top = 480 - 75;
    // Multiplying before dividing keeps the factor of 2.5 in whole numbers: row 29 becomes 145 / 2
    // = 72, where 5 / 2 first would give 58.
    const auto at = [&](int x, int y) { return shot.Pixel(left + x * 5 / 2, top + y * 5 / 2); };
    // One second of playing shows picture 12, so its expected aircraft position finds the body on
    // screen.
    const Rgba8 body = at(ExpectedAircraft(12) + 8, 29);
    EXPECT_GT(body.r, 200);
    const Rgba8 sky = at(90, 4);
    EXPECT_GT(sky.b, sky.r + 40);
    EXPECT_LT(shot.Pixel(10, 10).r, 10) << "outside the image the screen stays clear";
}

} // namespace Engine::Testing
