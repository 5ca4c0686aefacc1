#pragma once

#include "engine/text/NumberFormat.h"
#include "platform/device/DataFolders.h"

#include <string>
#include <string_view>

namespace Torvane {

/// The device's locale as its host reads it: "en_US.UTF-8", "fr-CA", "C". Installed among the
/// application's services; without one, the process environment is asked.
struct DeviceLocale {
    std::string identifier;

    /// LC_ALL, then LC_MESSAGES, then LANG; empty when none is set.
    [[nodiscard]] static DeviceLocale FromEnvironment(const Platform::EnvironmentLookup& environment);
};

/// How a culture writes numbers and dates.
struct CultureInfo {
    std::string name; // "en-US"
    Engine::NumberStyle numberFormat;
};

/// The device's language and region, the language the player chose, and the privacy-region tests.
/// Every query falls back to "en", "US" or the "en-US" culture instead of failing.
class Locale {
public:
    static constexpr const char* LogCategory = "Torvane.Locale";
    /// The preference key of the language the player chose.
    static constexpr const char* LanguageKey = "Locale_Language";

    /// The chosen language, else the device's.
    [[nodiscard]] static std::string Language();
    /// Stores the text as it is.
    static void SetLanguage(std::string_view language);
    /// Lower case; "en" when the device does not tell.
    [[nodiscard]] static std::string DeviceLanguage();
    /// Upper case; "US" when the device does not tell.
    [[nodiscard]] static std::string Region();

    [[nodiscard]] static std::string DefaultLanguage() { return "en"; }
    [[nodiscard]] static std::string DefaultRegion() { return "US"; }
    [[nodiscard]] static std::string DefaultLanguageCode() {
        return DefaultLanguage() + "-" + DefaultRegion();
    }
    /// "fr-CA".
    [[nodiscard]] static std::string LanguageCode() { return Language() + "-" + Region(); }
    /// "fr_CA".
    [[nodiscard]] static std::string Identifier() { return Language() + "_" + Region(); }

    [[nodiscard]] static bool IsEuRegion(std::string_view region);
    [[nodiscard]] static bool IsEeaRegion(std::string_view region);
    [[nodiscard]] static bool IsDpa18Region(std::string_view region);
    [[nodiscard]] static bool IsGdprRegion(std::string_view region);
    [[nodiscard]] static bool IsCcpaRegion(std::string_view region);
    [[nodiscard]] static bool EuRegion() { return IsEuRegion(Region()); }
    [[nodiscard]] static bool GdprRegion() { return IsGdprRegion(Region()); }
    [[nodiscard]] static bool CcpaRegion() { return IsCcpaRegion(Region()); }

    /// The culture named by `LanguageCode`, made once per run; "en-US" when that one is unknown.
    [[nodiscard]] static const CultureInfo& GetCultureInfo();
    /// The culture of that name, or none when it is unknown.
    [[nodiscard]] static bool TryMakeCulture(const std::string& name, CultureInfo& culture);
};

} // namespace Torvane
