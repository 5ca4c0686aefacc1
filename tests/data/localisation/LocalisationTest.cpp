/*
 * Checks the table of translated texts, the string that caches its translation, and the locale
 * built from the device and the chosen language. The table fixture writes sheets, an asset naming
 * the sheets and a template naming the asset, then rescans and loads the template. Translation
 * needs a language to be set on the table first and then walks from specific codes to general
 * ones. The locale tests put a device locale among the application's services before they question
 * the static Locale functions.
 */
#include "data/localisation/Locale.h"
#include "data/localisation/LocalisationDataStorage.h"
#include "data/localisation/LocalisationHelper.h"
#include "data/rows/RowsTestApp.h"
#include "engine/types/Register.h"

#include <gmock/gmock.h>

namespace LocalisationTest {

/// The texts of one sheet of the game.
class MenuTexts : public Torvane::LocalisationDataStorageNode {
    VANTREL_TYPE(MenuTexts, Torvane::LocalisationDataStorageNode)
};

} // namespace LocalisationTest

VANTREL_REGISTER(LocalisationTest::MenuTexts)

namespace {

using Torvane::Locale;
using Torvane::LocalisationDataStorage;
using Torvane::LocalisationHelper;
using Torvane::LocalisationString;

class LocalisationTableTest : public DataTest::ContentTest {
protected:
    LocalisationTableTest() {
        // A key is built from the sheet's file name and the row's key, so Title in Menu.csv
        // becomes loc_menu_title. The empty cells drive the fallback cases: Quit has only an en-us
        // text and Lonely only a German one.
        Write("localisation/Menu.csv", "Key,en-us,fr,pt-BR,zh-hant,de\n"
                                       "Title,Play,Jouer,Jogar,開始,\n"
                                       "Quit,Quit,,,,\n"
                                       "Lonely,,,,,Einsam\n");
        Write("localisation/Languages.csv", "Code,Name,Currency Symbols\nPT-BR,Português,R$\n");
        Write("data/texts.yaml", "class: LocalisationDataStorageAsset\n"
                                 "sheets: {MenuTexts: localisation/Menu, "
                                 "LocalisationDataStorageLanguage: localisation/Languages}\n");
        Write("templates/Texts.yaml", "components:\n  LocalisationDataStorage: { asset: data/texts }\n");
        // The scan comes after the last file is written and before the load, which asks for the
        // template by its name.
        Rescan();
        table = Content().Load<LocalisationDataStorage>("templates/Texts");
    }

    LocalisationDataStorage* table = nullptr;
};

/// Converts keys by putting them in brackets, counting its calls.
class BracketConverter final : public Torvane::ILocalisationConverter {
public:
    [[nodiscard]] std::string Language() const override { return "en"; }
    [[nodiscard]] std::string LanguageCode() const override { return "en-US"; }
    std::string ConvertLocalisationText(const std::string& key) override {
        ++calls;
        return "[" + key + "]";
    }
    // Tells a cached value from a fresh conversion, which the returned text alone cannot do.
    int calls = 0;
};

} // namespace

TEST_F(LocalisationTableTest, KeysAreStoredInLowerCaseWithTheirSheet) {
    ASSERT_NE(table, nullptr);
    // The three rows of the menu sheet; the language sheet adds no keys to the map.
    EXPECT_EQ(table->Map().size(), 3u);
    EXPECT_TRUE(table->Map().contains("loc_menu_title"));
    EXPECT_EQ(LocalisationHelper::FormatLocalisationKey("Hello_World"), "loc_hello_world");
    // Given sheet and key apart, only the key is lower-cased, while the form above lowers the
    // whole name.
    EXPECT_EQ(LocalisationHelper::FormatLocalisationKey("Menu", "Title"), "loc_Menu_title");
    const auto& language = table->GetSingleDataStorage<Torvane::LocalisationDataStorageLanguage>();
    EXPECT_EQ(language.GetDisplayName(0, {}), "pt-br (Português)");
    EXPECT_EQ(language.currencySymbols, "R$");
}

TEST_F(LocalisationTableTest, TranslationFollowsTheFallbackChain) {
    struct Case {
        std::string language;
        std::string key;
        std::string expected;
    };
    // Two outcomes without a text are told apart: a key not in the table comes back as it is,
    // while a known key with no text along the chain gives a "Missing" message. The German text of
    // Lonely does not help French, as de is not on its chain.
    const std::vector<Case> cases = {
        {"fr-CA", "loc_menu_title", "Jouer"},                      // fr-ca, then fr
        {"fr-CA", "loc_menu_quit", "Quit"},                        // fr-ca, fr, then en-us
        {"PT-BR", "loc_menu_title", "Jogar"},                      // the code is lower-cased first
        {"zh-hant-tw", "loc_menu_title", "開始"},                  // zh-hant-tw, then zh-hant
        {"en-gb", "loc_menu_title", "Play"},                       // en-gb, en, en-us
        {"fr", "loc_menu_unknown", "loc_menu_unknown"},            // not in the table: the key itself
        {"fr", "loc_menu_lonely", "Missing: fr: loc_menu_lonely"}, // no text down to en-us
        {"fr", "loc_Menu_title", "Jouer"},                         // a sheet name keeps its case
    };
    for (const Case& each : cases) {
        table->SetLanguage(each.language);
        EXPECT_EQ(table->Translate(each.key), each.expected) << each.language << " " << each.key;
    }
}

TEST_F(LocalisationTableTest, TranslatingBeforeALanguageIsSetFails) {
    // No language is assumed, not even en-us, which is otherwise the last resort.
    EXPECT_THROW((void)table->Translate("loc_menu_title"), Engine::InvalidOperationError);
}

TEST_F(LocalisationTableTest, TheTableListsTheSupportedLanguagesItHas) {
    // The codes follow the column order and are cut to supported ones: en-us gives en and pt-BR
    // gives pt, while zh-hant stays whole.
    EXPECT_EQ(table->Localisations(), (std::vector<std::string>{"en", "fr", "pt", "zh-hant", "de"}));
}

TEST(LocalisationCodes, FallbackAndValidCodes) {
    std::string code;
    // One call takes one step. The last part is dropped if there is one, a bare language goes to
    // en-us, and en-us itself, being the end of the chain, throws.
    ASSERT_TRUE(LocalisationDataStorage::TryGetFallbackLanguageCode("zh-hant-tw", code));
    EXPECT_EQ(code, "zh-hant");
    ASSERT_TRUE(LocalisationDataStorage::TryGetFallbackLanguageCode("pt", code));
    EXPECT_EQ(code, "en-us");
    EXPECT_THROW(LocalisationDataStorage::TryGetFallbackLanguageCode("en-us", code),
                 Engine::InvalidOperationError);
    // The result is in lower case and cut to a supported code. For an unsupported one the output
    // is emptied: code still holds "pt" when "iw" is tried, and must end up as "".
    for (const auto& [id, expected] : std::vector<std::pair<std::string, std::string>>{
             {"zh-Hans-CN", "zh-hans"}, {"en-us", "en"}, {"pt-br", "pt"}, {"iw", ""}}) {
        EXPECT_EQ(LocalisationDataStorage::GetValidLocalisationCode(id, code), !expected.empty()) << id;
        EXPECT_EQ(code, expected) << id;
    }
    EXPECT_EQ(LocalisationHelper::SupportedLocalisationKeys().size(), 34u);
}

TEST(LocalisationStringTest, ConvertsOnceAndMarksTextsWithoutConverter) {
    LocalisationString text = std::string("play");
    // Without a converter the key comes back marked with an asterisk and is not cached, so a
    // converter set later still takes effect.
    EXPECT_EQ(text.Value(), "*play");
    EXPECT_FALSE(text.HasCachedValue());
    BracketConverter converter;
    text.Initialise(&converter);
    EXPECT_EQ(text.Value(), "[play]");
    EXPECT_EQ(std::string(text), "[play]");
    // The conversion to std::string used the value cached by the call before it.
    EXPECT_EQ(converter.calls, 1);
    text.SetKey("quit");
    EXPECT_EQ(text.Value(), "[quit]");
    text.Refresh();
    EXPECT_EQ(text.Value(), "[quit]");
    // One call for "play", one after the key changed and one after Refresh, which gives up the
    // cached text even though the key is the same.
    EXPECT_EQ(converter.calls, 3);
    LocalisationString other("title");
    other.Copy(text);
    EXPECT_EQ(other.Key(), "quit");
    EXPECT_EQ(other.Value(), "*quit") << "copying takes the key, not the converter";
    EXPECT_EQ(LocalisationHelper::LocaliseKey(converter, "Menu", "Title"), "[loc_Menu_title]");
}

class LocaleTest : public DataTest::ContentTest {
protected:
    // Call this before asking Locale anything that depends on the device, since it replaces the
    // service the answers come from.
    void UseDevice(std::string identifier) {
        app.GetServices().Set(
            std::make_shared<Torvane::DeviceLocale>(Torvane::DeviceLocale{std::move(identifier)}));
    }
};

TEST(LocaleDevice, TheDeviceLocaleGivesLanguageAndRegion) {
    struct Case {
        std::string identifier, language, region;
    };
    for (const Case& each : std::vector<Case>{{"fr_CA.UTF-8", "fr", "CA"},
                                              {"pt-BR", "pt", "BR"},
                                              {"C", "en", "US"},
                                              {"POSIX", "en", "US"},
                                              {"C.UTF-8", "en", "US"},
                                              {"", "en", "US"}}) {
        // A new application for each case, so no service or choice carries over from the one
        // before. It must stay alive while Locale is asked, as the static functions take no
        // application.
        Engine::Application fresh{std::make_unique<Engine::ManualClock>()};
        fresh.GetServices().Set(
            std::make_shared<Torvane::DeviceLocale>(Torvane::DeviceLocale{each.identifier}));
        EXPECT_EQ(Locale::DeviceLanguage(), each.language) << each.identifier;
        EXPECT_EQ(Locale::Region(), each.region) << each.identifier;
    }
}

TEST_F(LocaleTest, TheChosenLanguageIsStoredAndComesFirst) {
    UseDevice("de_DE");
    EXPECT_EQ(Locale::Language(), "de");
    EXPECT_EQ(Locale::LanguageCode(), "de-DE");
    Locale::SetLanguage("fr");
    EXPECT_EQ(preferences->Get("Locale_Language"), "fr");
    EXPECT_EQ(Locale::Language(), "fr");
    // The language is the chosen one but the region is still the device's, hence "fr_DE"; the
    // default code stays en-US whatever is chosen.
    EXPECT_EQ(Locale::Identifier(), "fr_DE");
    EXPECT_EQ(Locale::DefaultLanguageCode(), "en-US");
}

TEST_F(LocaleTest, CulturesComeFromTheLanguageCodeOrFallBackToUsEnglish) {
    UseDevice("de_DE");
    const Torvane::CultureInfo& german = Locale::GetCultureInfo();
    EXPECT_EQ(german.name, "de-DE");
    EXPECT_EQ(german.numberFormat.decimalSeparator, ",");
    EXPECT_EQ(german.numberFormat.groupSeparator, ".");
    Torvane::CultureInfo unknown;
    EXPECT_FALSE(Locale::TryMakeCulture("xx-QQ", unknown));
    // Set after the culture was first asked for, so it no longer has an effect on it.
    Locale::SetLanguage("xx");
    EXPECT_EQ(Locale::GetCultureInfo().name, "de-DE") << "the culture is made once per run";
}

TEST(LocaleRegions, PrivacyRegionsIgnoreCase) {
    for (const char* region : {"gb", "no", "fr", "IS"})
        EXPECT_TRUE(Locale::IsGdprRegion(region)) << region;
    for (const char* region : {"ch", "us", ""})
        EXPECT_FALSE(Locale::IsGdprRegion(region)) << region;
    EXPECT_TRUE(Locale::IsCcpaRegion("us"));
    // Norway belongs to the EEA but not to the EU, and it counts as a GDPR region above, so these
    // lists cannot stand in for one another.
    EXPECT_FALSE(Locale::IsEuRegion("no"));
    EXPECT_TRUE(Locale::IsEeaRegion("no"));
}
