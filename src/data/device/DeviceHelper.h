#pragma once

#include "core/util/VersionNumber.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Torvane {

/// A fact about the device, for analytics.
using DeviceValue = std::variant<std::string, float, bool, int>;

/// What the host knows of the installed build; installed among the application's services.
struct PackageInfo {
    std::optional<std::int64_t> versionCode; // none when the build has none
    std::string identifier;                  // the package's name, as its store knows it
};

/// Facts about the device for analytics and layout. The game plays as the phone build does, so the
/// platform it reports is the phone's.
class DeviceHelper {
public:
    static constexpr float MaximumPhoneScreenSize = 6.5f; // inches

    /// In this order: Platform, Model, BatteryStatus, BatteryLevel, ScreenSize, Tablet, ScreenWidth,
    /// ScreenHeight, ScreenSafeWidth, ScreenSafeHeight.
    [[nodiscard]] static std::vector<std::pair<std::string, DeviceValue>> Data();
    [[nodiscard]] static std::string Platform() { return "Android"; }
    [[nodiscard]] static bool IsAndroid() { return true; }
    [[nodiscard]] static bool IsIos() { return false; }
    [[nodiscard]] static bool IsIPhoneX() { return false; }
    /// The operating system's version, as "12"; empty when it cannot be read.
    [[nodiscard]] static std::string OsVersionString();
    /// Version 0 when the text does not read as one.
    [[nodiscard]] static VersionNumber OsVersion();
    [[nodiscard]] static VersionNumber ParseOsVersion(const std::string& text);
    /// The diagonal in inches; 0 when the density is unknown.
    [[nodiscard]] static float PhysicalScreenSize();
    [[nodiscard]] static bool IsTablet() { return PhysicalScreenSize() >= MaximumPhoneScreenSize; }
    [[nodiscard]] static float ScreenDpi();
    [[nodiscard]] static int PointDpi() { return 160; }
    /// Reads the version from an os-release text ("VERSION_ID=12").
    [[nodiscard]] static std::string VersionFromOsRelease(const std::string& text);
};

class ScreenSizeHelper {
public:
    enum class AspectRatio { Unlisted = 0, FourByThree = 1, SixteenByNine = 2, SixteenByTen = 3 };
    static constexpr float DefaultScreenSize = 5.5f; // inches, assumed when the density is unknown

    [[nodiscard]] static glm::vec2 ScreenResolution();
    /// The device's density, or the one of a 5.5-inch screen when it reports less than 1.
    [[nodiscard]] static float ScreenDpi();
    [[nodiscard]] static float PhysicalScreenSizeInInches();
    [[nodiscard]] static float ConvertPixelsToInches(float pixels);
    [[nodiscard]] static glm::vec2 ConvertPixelsToInches(glm::vec2 pixels);
    [[nodiscard]] static float ConvertInchesToPixels(float inches);
    [[nodiscard]] static glm::vec2 ConvertInchesToPixels(glm::vec2 inches);
    /// Landscape shapes only: a portrait screen is always `Unlisted`.
    [[nodiscard]] static AspectRatio CurrentAspectRatio();
};

class ApplicationInfo {
public:
    static constexpr const char* LogCategory = "Torvane.ApplicationInfo";
    /// The installed build's version code, its low 32 bits as an unsigned decimal; empty when it has
    /// none. Read once per run.
    [[nodiscard]] static std::string BuildNumber();
    /// "." + `BuildNumber`, or empty.
    [[nodiscard]] static std::string BuildNumberSuffix();
};

} // namespace Torvane
