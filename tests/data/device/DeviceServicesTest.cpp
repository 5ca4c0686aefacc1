#include "data/DataTestApp.h"
#include "data/device/DeviceHelper.h"
#include "data/device/DeviceLinks.h"
#include "data/device/DeviceTime.h"
#include "data/device/HapticFeedback.h"
#include "data/device/ScreenMetrics.h"
#include "platform/device/Haptics.h"
#include "platform/device/Opener.h"

#include <gtest/gtest.h>

namespace {

using Torvane::HapticFeedback;

// Keeps the requested kinds in call order, so comparing the whole list also shows which calls were
// not passed on.
class RecordingHaptics final : public Platform::IHaptics {
public:
    void Play(Platform::HapticKind kind) override { played.push_back(kind); }
    std::vector<Platform::HapticKind> played;
};

class DeviceServicesTest : public DataTest::AppTest {
protected:
    // The cast is unchecked and holds only as long as the fixture's application runs on a
    // ManualClock.
    Engine::ManualClock& Clock() { return static_cast<Engine::ManualClock&>(app.GetClock()); }
    // The interface is named in Set so that the recorder is registered as an IOpener and not under
    // its own type. The test shares ownership of the same object and reads its calls afterwards.
    std::shared_ptr<Platform::RecordingOpener> InstallOpener() {
        auto opener = std::make_shared<Platform::RecordingOpener>();
        app.GetServices().Set<Platform::IOpener>(opener);
        return opener;
    }
    // Overwrites the shared current metrics in place, so a test may switch screens several times.
    // The last member is a rectangle spanning the whole screen.
    void UseScreen(int width, int height, float dpi) {
        Torvane::ScreenMetrics::Current() = {width, height, dpi, {0, 0, float(width), float(height)}};
    }
};

} // namespace

TEST_F(DeviceServicesTest, HapticsPlayOnlyWhileEnabledAndWithAVibrator) {
    HapticFeedback::ImpactVibrate(HapticFeedback::ImpactStyle::Heavy); // no vibrator: nothing, no error
    auto haptics = std::make_shared<RecordingHaptics>();
    app.GetServices().Set<Platform::IHaptics>(haptics);
    // The first Heavy call came before the service was set and the Light call below comes after
    // disabling, so just these three reach the recorder. The kinds are translated on the way: an
    // Error notification is played as Failure.
    HapticFeedback::ImpactVibrate(HapticFeedback::ImpactStyle::Heavy);
    HapticFeedback::NotificationVibrate(HapticFeedback::NotificationType::Error);
    HapticFeedback::SelectionVibrate();
    HapticFeedback::SetEnabled(false);
    HapticFeedback::ImpactVibrate(HapticFeedback::ImpactStyle::Light);
    EXPECT_EQ(haptics->played,
              (std::vector<Platform::HapticKind>{Platform::HapticKind::Heavy, Platform::HapticKind::Failure,
                                                 Platform::HapticKind::Selection}));
    EXPECT_EQ(HapticFeedback::Pattern(HapticFeedback::ImpactStyle::Heavy),
              (std::vector<std::int64_t>{0, 25}));
    EXPECT_EQ(HapticFeedback::Pattern(HapticFeedback::NotificationType::Warning),
              (std::vector<std::int64_t>{0, 25, 175, 25}));
    // Haptics are on again before the next call, so the disabled state cannot be what decides its
    // outcome. Style 3 must then throw instead of passing silently.
    HapticFeedback::SetEnabled(true);
    EXPECT_THROW(HapticFeedback::ImpactVibrate(static_cast<HapticFeedback::ImpactStyle>(3)),
                 Engine::NotSupportedError);
}

TEST_F(DeviceServicesTest, SteadyTimeCountsSleepAndFrameTimeIsCapped) {
    // Just the difference between two readings is compared, so the clock may start at any value.
    const double before = Torvane::SteadyTime::Now();
    Clock().Advance(2);
    EXPECT_DOUBLE_EQ(Torvane::SteadyTime::Now() - before, 2.0);
    // A frame of 1 s is reported as about 0.0667 s, one fifteenth of a second, while the 0.01 s
    // frame below is under the cap and passes unchanged.
    app.RunFrame(1.0);
    EXPECT_FLOAT_EQ(Torvane::TimeHelper::CappedUnscaledDeltaTime(), 0.06666667f);
    app.RunFrame(0.01);
    EXPECT_FLOAT_EQ(Torvane::TimeHelper::CappedUnscaledDeltaTime(), 0.01f);
}

TEST_F(DeviceServicesTest, TrustedTimeKeepsTheShortestRoundTrip) {
    Torvane::TrustedTime trusted;
    // Starts at -1 so that the check for 0 proves that a failed try writes its output instead of
    // leaving it alone.
    double real = -1;
    EXPECT_FALSE(trusted.TryGetRealTime(real));
    EXPECT_EQ(real, 0);
    Clock().Advance(100);
    auto slow = trusted.StartAcquisition();
    Clock().Advance(4); // a 4 s round trip: the server's time was taken about 2 s ago
    // Half of the round trip is added to the server's time: 1000 + 4 / 2 = 1002.
    slow->Complete(1000);
    ASSERT_TRUE(trusted.TryGetRealTime(real));
    EXPECT_DOUBLE_EQ(real, 1002);
    auto fast = trusted.StartAcquisition();
    Clock().Advance(1);
    // A trip of 1 s beats the stored one of 4 s, so the estimate is replaced: 2000 + 1 / 2 =
    // 2000.5.
    fast->Complete(2000);
    ASSERT_TRUE(trusted.TryGetRealTime(real));
    EXPECT_DOUBLE_EQ(real, 2000.5);
    auto late = trusted.StartAcquisition();
    Clock().Advance(31); // longer than any useful round trip
    late->Complete(9999);
    auto slower = trusted.StartAcquisition();
    Clock().Advance(2);
    slower->Complete(5000);
    // The kept estimate runs on with the clock: 31 s and 2 s have passed since 2000.5, which gives
    // 2033.5. Had the 2 s sample been taken, the answer would be 5000 + 2 / 2 = 5001.
    ASSERT_TRUE(trusted.TryGetRealTime(real));
    EXPECT_DOUBLE_EQ(real, 2000.5 + 33) << "neither the late nor the slower sample replaced the best one";
}

TEST_F(DeviceServicesTest, EmailAddressesAreTrimmedAndChecked) {
    struct Case {
        std::string address;
        bool valid;
        std::string trimmed;
    };
    // The loop variable is a copy that can be changed, because ValidateAddress trims the string it
    // is given in place.
    for (Case each : std::vector<Case>{{" ops@example.com  ", true, "ops@example.com"},
                                       {"ops@example.", false, ""},
                                       {"@example.com", false, ""},
                                       {"ops@", false, ""},
                                       {"example.com", false, ""},
                                       {"", false, ""}}) {
        // Saved before the call, so a failure message shows the address as it was passed in.
        const std::string original = each.address;
        EXPECT_EQ(Torvane::EmailHelper::ValidateAddress(each.address), each.valid) << original;
        if (each.valid) {
            EXPECT_EQ(each.address, each.trimmed);
        }
    }
    // A space becomes %20 and not a plus sign, a real plus and the slash are escaped too, and the
    // accented letter is written as its two UTF-8 bytes, in lower-case hex.
    EXPECT_EQ(Torvane::EmailHelper::EscapeText("a+b c/é"), "a%2bb%20c%2f%c3%a9");
    EXPECT_EQ(Torvane::EmailHelper::EscapeText(""), "");
}

TEST_F(DeviceServicesTest, MailAndSharingGoThroughTheOpener) {
    EXPECT_FALSE(Torvane::EmailHelper::SendEmail("ops@example.com", "Hi", "x"))
        << "no opener: nothing was sent";
    auto opener = InstallOpener();
    EXPECT_TRUE(Torvane::EmailHelper::SendEmail(" ops@example.com", "Hi there", "a+b"));
    EXPECT_FALSE(Torvane::EmailHelper::SendEmail("ops@", "Hi", "x"));
    EXPECT_FALSE(Torvane::EmailHelper::SendEmail("o ps@example.com", "Hi", "x"))
        << "the device refused the link";
    EXPECT_TRUE(Torvane::SocialSharingHelper::Share("Look", "Base", false, "", "https://example.com/a", {}));
    // The three calls are the good mail, the one the opener refused and the share. The address
    // "ops@" failed the check before the opener was asked, so it left no entry, whereas a refused
    // link is still recorded.
    ASSERT_EQ(opener->Calls().size(), 3u);
    EXPECT_EQ(opener->Calls()[0].link, "mailto:ops@example.com?subject=Hi%20there&body=a%2bb");
    // The recipient stays empty, and the body is the text and the link joined by an escaped line
    // feed, %0a.
    EXPECT_EQ(opener->Calls()[2].link, "mailto:?subject=Base&body=Look%0ahttps%3a%2f%2fexample.com%2fa");
}

TEST_F(DeviceServicesTest, SharedFilesGoAlongAsFileLinksUnlessALinkStandsForThem) {
    auto opener = InstallOpener();
    EXPECT_TRUE(Torvane::SocialSharingHelper::ShareImage("My base", "Base", "/tmp/shots/base 1.png"));
    // With no text the body starts straight with the first file, and a line feed separates it from
    // the second.
    EXPECT_TRUE(Torvane::SocialSharingHelper::Share("", "Two", false, "", "", {"/a.png", "/b.png"}));
    EXPECT_TRUE(
        Torvane::SocialSharingHelper::Share("", "Link", false, "", "https://example.com", {"/a.png"}));
    ASSERT_EQ(opener->Calls().size(), 3u);
    EXPECT_EQ(opener->Calls()[0].link,
              "mailto:?subject=Base&body=My%20base%0afile%3a%2f%2f%2ftmp%2fshots%2fbase%201.png");
    EXPECT_EQ(opener->Calls()[1].link,
              "mailto:?subject=Two&body=file%3a%2f%2f%2fa.png%0afile%3a%2f%2f%2fb.png");
    EXPECT_EQ(opener->Calls()[2].link, "mailto:?subject=Link&body=https%3a%2f%2fexample.com");
}

TEST_F(DeviceServicesTest, ScreenShapesAndSizes) {
    using Ratio = Torvane::ScreenSizeHelper::AspectRatio;
    // The ratio is taken as width to height without turning the screen: 1920 x 1080 is 16:9, but
    // the same screen upright matches no listed shape.
    for (const auto& [width, height, ratio] :
         std::vector<std::tuple<int, int, Ratio>>{{1920, 1080, Ratio::SixteenByNine},
                                                  {1024, 768, Ratio::FourByThree},
                                                  {1280, 800, Ratio::SixteenByTen},
                                                  {1080, 1920, Ratio::Unlisted}}) {
        UseScreen(width, height, 0);
        EXPECT_EQ(Torvane::ScreenSizeHelper::CurrentAspectRatio(), ratio) << width << "x" << height;
    }
    // With a dpi of 0 the two helpers answer differently: DeviceHelper reports size 0 and
    // therefore no tablet, while ScreenSizeHelper answers 5.5 inches.
    UseScreen(1080, 1920, 0);
    EXPECT_EQ(Torvane::DeviceHelper::PhysicalScreenSize(), 0);
    EXPECT_FALSE(Torvane::DeviceHelper::IsTablet());
    EXPECT_NEAR(Torvane::ScreenSizeHelper::PhysicalScreenSizeInInches(), 5.5f, 1e-4f);
    UseScreen(1536, 2048, 256); // 6 x 8 inches
    // The size is the diagonal: 1536 / 256 = 6 and 2048 / 256 = 8, and the root of 36 + 64 is 10.
    EXPECT_FLOAT_EQ(Torvane::DeviceHelper::PhysicalScreenSize(), 10);
    EXPECT_TRUE(Torvane::DeviceHelper::IsTablet());
    // At 256 dots per inch, 2 inches are 2 * 256 = 512 pixels, and the next line goes the other
    // way.
    EXPECT_FLOAT_EQ(Torvane::ScreenSizeHelper::ConvertInchesToPixels(2), 512);
    EXPECT_FLOAT_EQ(Torvane::ScreenSizeHelper::ConvertPixelsToInches(512), 2);
    // The pairs are read by position, so adding or moving an entry in Data shifts the indexes
    // below. std::get checks the stored type as well and throws if the value is of another kind.
    const auto data = Torvane::DeviceHelper::Data();
    ASSERT_EQ(data.size(), 10u);
    EXPECT_EQ(data[0].first, "Platform");
    EXPECT_EQ(std::get<bool>(data[5].second), true);
    EXPECT_EQ(std::get<int>(data[7].second), 2048);
}

TEST_F(DeviceServicesTest, VersionsReadLeniently) {
    // The quotes around the value are dropped, and text without a VERSION_ID line gives an empty
    // string.
    EXPECT_EQ(Torvane::DeviceHelper::VersionFromOsRelease("NAME=\"Debian\"\nVERSION_ID=\"12\"\n"), "12");
    EXPECT_EQ(Torvane::DeviceHelper::VersionFromOsRelease("NAME=x\n"), "");
    EXPECT_EQ(Torvane::DeviceHelper::ParseOsVersion("12.4").Length(), 2);
    // Text that holds no number reads as version 0 instead of failing.
    EXPECT_EQ(Torvane::DeviceHelper::ParseOsVersion("rolling").ToString(), "0");
}

TEST_F(DeviceServicesTest, TheBuildNumberKeepsTheLow32BitsAndIsReadOnce) {
    // This first read finds no build number, and that empty answer is what the application keeps.
    EXPECT_EQ(Torvane::ApplicationInfo::BuildNumberSuffix(), "");
    // The package information arrives after the first read, so the 42 no longer shows. Code that
    // sets it must run before anything asks for the build number.
    Engine::Application::Current().GetServices().Set(
        std::make_shared<Torvane::PackageInfo>(Torvane::PackageInfo{42}));
    EXPECT_EQ(Torvane::ApplicationInfo::BuildNumber(), "") << "read once per run";
}

TEST(BuildNumber, ALongVersionCodeKeepsItsLow32Bits) {
    // A fresh application is needed here, since the number is read once per run and an earlier
    // read would hide the value set below.
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    // 4000000000 is below 2^32 = 4294967296, so it fills just the low half and the 3 sits above
    // it. Dropping the high half leaves 4000000000, which must be treated as unsigned: it exceeds
    // 2^31, so a signed 32-bit reading would print a negative number.
    app.GetServices().Set(
        std::make_shared<Torvane::PackageInfo>(Torvane::PackageInfo{(std::int64_t{3} << 32) | 4000000000}));
    EXPECT_EQ(Torvane::ApplicationInfo::BuildNumberSuffix(), ".4000000000");
}
