/*
 * Reports device, screen and build facts for analytics and layout. Screen values are read from
 * `ScreenMetrics::Current()` on each call, so they follow its changes, while the build number is
 * kept in the application's services after its first read. The two screen classes treat an unknown
 * density differently: `DeviceHelper` reports a size of 0, whereas `ScreenSizeHelper` assumes a
 * 5.5-inch diagonal so that its conversions still work.
 */
#include "data/device/DeviceHelper.h"

#include "data/device/ScreenMetrics.h"
#include "engine/app/Application.h"
#include "engine/math/Mathf.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace Torvane {

namespace {

float PixelDiagonal() {
    const ScreenMetrics& screen = ScreenMetrics::Current();
    return std::hypot(static_cast<float>(screen.width), static_cast<float>(screen.height));
}

/// The build number, read once per run.
struct BuildNumberCache {
    // Unset means not read yet; an empty string means it was read and the build has no number.
    // Without that difference, an absent number would be looked up on every call.
    std::optional<std::string> text;
};

} // namespace

std::vector<std::pair<std::string, DeviceValue>> DeviceHelper::Data() {
    const ScreenMetrics& screen = ScreenMetrics::Current();
    // Measured once, so that "ScreenSize" and "Tablet" agree. An unknown density gives 0 and
    // therefore not a tablet.
    const float size = PhysicalScreenSize();
    return {{"Platform", Platform()},
            {"Model", std::string("Desktop")},
            {"BatteryStatus", std::string("Unknown")},
            {"BatteryLevel", -1.0f},
            {"ScreenSize", size},
            {"Tablet", size >= MaximumPhoneScreenSize},
            {"ScreenWidth", screen.width},
            {"ScreenHeight", screen.height},
            {"ScreenSafeWidth", screen.safeArea.width},
            {"ScreenSafeHeight", screen.safeArea.height}};
}

std::string DeviceHelper::VersionFromOsRelease(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("VERSION_ID="))
            continue;
        // 11 is the length of "VERSION_ID=". The step below strips a surrounding pair of double
        // quotes, so VERSION_ID="22.04" gives 22.04.
        std::string value = line.substr(11);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

std::string DeviceHelper::OsVersionString() {
    std::ifstream file("/etc/os-release");
    if (!file)
        return {};
    std::ostringstream text;
    text << file.rdbuf();
    return VersionFromOsRelease(text.str());
}

VersionNumber DeviceHelper::ParseOsVersion(const std::string& text) {
    VersionNumber version;
    if (!VersionNumber::TryParse(text, version))
        VersionNumber::TryParse("0", version);
    return version;
}

VersionNumber DeviceHelper::OsVersion() { return ParseOsVersion(OsVersionString()); }

float DeviceHelper::PhysicalScreenSize() {
    const ScreenMetrics& screen = ScreenMetrics::Current();
    // Guards the divisions below against a density of zero.
    if (screen.dpi <= Engine::Mathf::Epsilon)
        return 0;
    return std::hypot(static_cast<float>(screen.width) / screen.dpi,
                      static_cast<float>(screen.height) / screen.dpi);
}

float DeviceHelper::ScreenDpi() { return ScreenMetrics::Current().dpi; }

glm::vec2 ScreenSizeHelper::ScreenResolution() {
    const ScreenMetrics& screen = ScreenMetrics::Current();
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

float ScreenSizeHelper::ScreenDpi() {
    const float dpi = ScreenMetrics::Current().dpi;
    // A 1920 by 1080 screen has a diagonal of about 2203 pixels, so the assumed density is 2203 /
    // 5.5, or about 400.
    return dpi < 1 ? PixelDiagonal() / DefaultScreenSize : dpi;
}

float ScreenSizeHelper::PhysicalScreenSizeInInches() { return PixelDiagonal() / ScreenDpi(); }

float ScreenSizeHelper::ConvertPixelsToInches(float pixels) {
    // The diagonal cancels out, leaving `pixels / ScreenDpi()`, the inverse of
    // `ConvertInchesToPixels` apart from rounding.
    return pixels / PixelDiagonal() * PhysicalScreenSizeInInches();
}

glm::vec2 ScreenSizeHelper::ConvertPixelsToInches(glm::vec2 pixels) {
    return {ConvertPixelsToInches(pixels.x), ConvertPixelsToInches(pixels.y)};
}

float ScreenSizeHelper::ConvertInchesToPixels(float inches) { return ScreenDpi() * inches; }

glm::vec2 ScreenSizeHelper::ConvertInchesToPixels(glm::vec2 inches) {
    return {ConvertInchesToPixels(inches.x), ConvertInchesToPixels(inches.y)};
}

ScreenSizeHelper::AspectRatio ScreenSizeHelper::CurrentAspectRatio() {
    const ScreenMetrics& screen = ScreenMetrics::Current();
    // Height over width: 1024 by 768 gives 0.75, 1920 by 1080 gives 0.5625 and 1920 by 1200 gives
    // 0.625. The windows around these values admit near fits such as 1366 by 768 (0.562), and they
    // do not overlap, so the order of the tests does not matter.
    const float r = static_cast<float>(screen.height) / static_cast<float>(screen.width);
    if (r > 0.74f && r < 0.76f)
        return AspectRatio::FourByThree;
    if (r > 0.5525f && r < 0.5725f)
        return AspectRatio::SixteenByNine;
    if (r > 0.615f && r < 0.635f)
        return AspectRatio::SixteenByTen;
    return AspectRatio::Unlisted;
}

std::string ApplicationInfo::BuildNumber() {
    auto& cache = Engine::Application::Current().GetServices().FindOrCreate<BuildNumberCache>();
    if (!cache.text) {
        // A `PackageInfo` installed after the first call goes unnoticed, because the cached text,
        // even an empty one, is then final.
        const auto* package = Engine::Application::Current().GetServices().Find<PackageInfo>();
        // The mask drops the high half: a version code of 4294967301, which is 2^32 + 5, reads as
        // "5".
        cache.text = package && package->versionCode
                         ? std::to_string(static_cast<std::uint32_t>(*package->versionCode & 0xFFFFFFFF))
                         : std::string();
    }
    return *cache.text;
}

std::string ApplicationInfo::BuildNumberSuffix() {
    const std::string number = BuildNumber();
    // The dot comes only with a number, so the result can be appended to a version as it is: 42
    // gives ".42".
    return number.empty() ? std::string() : "." + number;
}

} // namespace Torvane
