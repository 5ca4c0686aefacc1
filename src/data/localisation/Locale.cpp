/*
 * Works out which language, region and number style the application runs with. The device's
 * identifier is cut down to ICU's form and split into language and country once, and the result
 * stays in a state object among the application's services. A language in the preference store
 * takes precedence over the device's, while the region comes from the device or the default. The
 * culture is built from both on first request and then kept, so the language stored by that time
 * decides it. The region tests are plain list lookups that ignore case.
 */
#include "data/localisation/Locale.h"

#include "data/localisation/TextCase.h"
#include "engine/app/Application.h"
#include "platform/store/PreferenceStore.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>

namespace Torvane {

namespace {

/// What the device said about its locale, and the culture made from it: read once per run.
struct LocaleState {
    // Kept apart from the optionals because both can still be unset after a read; testing them
    // instead would ask a silent device again on every query.
    bool read = false;
    std::optional<std::string> language; // none when the device did not tell
    std::optional<std::string> country;
    std::optional<CultureInfo> culture;
};

LocaleState& State() { return Engine::Application::Current().GetServices().FindOrCreate<LocaleState>(); }

// An installed DeviceLocale wins even when its identifier is empty; the environment is asked only
// when none is installed.
std::string DeviceIdentifier() {
    if (const auto* device = Engine::Application::Current().GetServices().Find<DeviceLocale>())
        return device->identifier;
    return DeviceLocale::FromEnvironment(Platform::ProcessEnvironment).identifier;
}

/// "en_US.UTF-8@euro" and "fr-CA" become ICU's "en_US" and "fr_CA".
std::string IcuIdentifier(std::string identifier) {
    // With neither a dot nor an at sign, find_first_of gives npos and substr keeps the whole text.
    identifier = identifier.substr(0, identifier.find_first_of(".@"));
    std::replace(identifier.begin(), identifier.end(), '-', '_');
    return identifier;
}

void ReadDevice(LocaleState& state) {
    state.read = true;
    const std::string identifier = IcuIdentifier(DeviceIdentifier());
    // The encoding suffix is already cut off, so "C.UTF-8" arrives here as "C" and also gives "en"
    // and "US".
    if (identifier == "C" || identifier == "POSIX") { // the portable locale of C programs
        state.language = "en";
        state.country = "US";
        return;
    }
    const icu::Locale locale(identifier.c_str());
    // Returning here leaves language and country unset, which is what lets value_or supply the
    // defaults later.
    if (identifier.empty() || locale.isBogus() || *locale.getLanguage() == '\0')
        return;
    state.language = ToLowerInvariant(locale.getLanguage());
    state.country = ToUpperInvariant(locale.getCountry());
}

LocaleState& DeviceState() {
    LocaleState& state = State();
    if (!state.read)
        ReadDevice(state);
    return state;
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string result;
    text.toUTF8String(result);
    return result;
}

// The digit group sizes counted from the decimal separator, the last one repeating. Hindi as
// written in India has a primary size of 3 and a secondary of 2, giving {3, 2} and 12,34,567; US
// English has no different secondary size, giving {3} and 1,234,567.
std::vector<int> GroupSizes(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(locale, status));
    const auto* decimal = dynamic_cast<const icu::DecimalFormat*>(format.get());
    // A formatter that is not a DecimalFormat has no group sizes to ask for, so groups of three
    // are assumed.
    if (U_FAILURE(status) || !decimal)
        return {3};
    const int primary = decimal->getGroupingSize();
    const int secondary = decimal->getSecondaryGroupingSize();
    if (secondary > 0 && secondary != primary)
        return {primary, secondary};
    return {primary};
}

/// True when the locale can format today's date, as the culture's users will ask it to.
bool CanFormatDates(const icu::Locale& locale) {
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateTimeInstance(icu::DateFormat::kShort, icu::DateFormat::kShort, locale));
    if (!format)
        return false;
    // The application's clock counts seconds and ICU milliseconds.
    const double now = Engine::Application::Current().GetClock().UtcSeconds() * 1000.0;
    icu::UnicodeString text;
    format->format(now, text);
    return text.length() > 0;
}

// Entries must be upper case, since the region is upper-cased before the search; their order does
// not matter. Keep the array size equal to the number of entries: a larger size would add empty
// views, and an empty region would then count as a member.
constexpr std::array<std::string_view, 27> EuRegions = {"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES",
                                                        "FI", "FR", "GR", "HR", "HU", "IE", "IT", "LT", "LU",
                                                        "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK"};

// Only the region is upper-cased, so the listed codes must already be in upper case.
bool IsOneOf(std::string_view region, std::initializer_list<std::string_view> regions) {
    const std::string upper = ToUpperInvariant(region);
    return std::find(regions.begin(), regions.end(), upper) != regions.end();
}

} // namespace

DeviceLocale DeviceLocale::FromEnvironment(const Platform::EnvironmentLookup& environment) {
    // A variable that is set but empty counts as unset: with LC_ALL empty, no LC_MESSAGES and LANG
    // "fr_FR.UTF-8", the result is "fr_FR.UTF-8".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (std::optional<std::string> value = environment(name); value && !value->empty())
            return {*value};
    return {};
}

std::string Locale::Language() {
    // Reading works without a preference store and then uses the device's language; SetLanguage
    // has no such fallback.
    if (const auto* store = Engine::Application::Current().GetServices().Find<Platform::PreferenceStore>())
        if (store->Has(LanguageKey))
            return store->Get(LanguageKey);
    return DeviceLanguage();
}

void Locale::SetLanguage(std::string_view language) {
    Engine::Application::Current().GetServices().Get<Platform::PreferenceStore>().Set(LanguageKey, language);
}

std::string Locale::DeviceLanguage() { return DeviceState().language.value_or(DefaultLanguage()); }

std::string Locale::Region() { return DeviceState().country.value_or(DefaultRegion()); }

bool Locale::IsEuRegion(std::string_view region) {
    const std::string upper = ToUpperInvariant(region);
    return std::find(EuRegions.begin(), EuRegions.end(), upper) != EuRegions.end();
}

bool Locale::IsEeaRegion(std::string_view region) {
    // The EEA is the EU's list plus these three, so a change to EuRegions also reaches this test
    // and IsGdprRegion.
    return IsOneOf(region, {"IS", "LI", "NO"}) || IsEuRegion(region);
}
bool Locale::IsDpa18Region(std::string_view region) { return IsOneOf(region, {"GB"}); }
bool Locale::IsGdprRegion(std::string_view region) { return IsDpa18Region(region) || IsEeaRegion(region); }
bool Locale::IsCcpaRegion(std::string_view region) { return IsOneOf(region, {"US"}); }

// The culture is written only after every check has passed, so a false result leaves it as it was
// and the caller can try another name with the same object.
bool Locale::TryMakeCulture(const std::string& name, CultureInfo& culture) {
    const icu::Locale locale(IcuIdentifier(name).c_str());
    // ICU accepts any well-formed name; a culture exists only for a language it knows.
    if (name.empty() || locale.isBogus() || *locale.getISO3Language() == '\0' || !CanFormatDates(locale))
        return false;
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(locale, status);
    if (U_FAILURE(status))
        return false;
    // The name is kept as given, with its dash; FormatDate converts it to ICU's underscore form
    // itself.
    culture.name = name;
    culture.numberFormat.decimalSeparator =
        ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    culture.numberFormat.groupSeparator =
        ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
    culture.numberFormat.negativeSign =
        ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol));
    culture.numberFormat.percentSymbol = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kPercentSymbol));
    culture.numberFormat.groupSizes = GroupSizes(locale);
    return true;
}

const CultureInfo& Locale::GetCultureInfo() {
    LocaleState& state = State();
    if (!state.culture) {
        CultureInfo culture;
        // Three steps: the language in use, then "en-US" from ICU, then the invariant number style
        // under the name "en-US" if ICU can supply neither. The state is therefore filled on each
        // path.
        if (!TryMakeCulture(LanguageCode(), culture) && !TryMakeCulture(DefaultLanguageCode(), culture))
            culture = {DefaultLanguageCode(), Engine::NumberStyle::Invariant()};
        state.culture = std::move(culture);
    }
    return *state.culture;
}

} // namespace Torvane
