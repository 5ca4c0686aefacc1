/*
 * Runs the template's start on a device set to German, with two localisation tables written as
 * content files, and checks which language is chosen and whose text wins. StartWith writes the
 * files, sets the locale, runs the start and leaves the data manager in `data`, so a test of the
 * fixture calls it before reading anything. The configuration test stands apart: it needs no start
 * and works on a plain object.
 */
#include "data/localisation/Locale.h"
#include "template/config/RuntimeConfiguration.h"
#include "template/data/TemplateDataManager.h"
#include "template/initialiser/StartTest.h"

namespace {

/// A start with the two localisation tables of `templateLanguages` and `gameLanguages`, on a
/// device in German.
class TemplateDataTest : public TemplateStart::StartTest {
protected:
    void StartWith(const std::string& templateLanguages, const std::string& gameLanguages) {
        WriteContent("texts/template/Languages.csv",
                     "Code,Name,Currency Symbols\nen-us,English,$\nde,Deutsch,€\n");
        // These rows carry two text cells, so the language list has to name two codes. "Both" is
        // in the game's table too; "Only" is here alone, which shows whether the template's text
        // is still reached.
        WriteContent("texts/template/Template.csv",
                     "Key," + templateLanguages +
                         "\nBoth,template,template\nOnly,template only,nur Vorlage\n");
        WriteContent("texts/game/Template.csv", "Key," + gameLanguages + "\nBoth,game,Spiel\n");
        WriteContent("texts/template.yaml", "class: LocalisationDataStorageAsset\nsheets:\n"
                                            "  LocalisationDataStorageLanguage: texts/template/Languages\n"
                                            "  LocalisationTemplate: texts/template/Template\n");
        WriteContent(
            "texts/game.yaml",
            "class: LocalisationDataStorageAsset\nsheets:\n  LocalisationTemplate: texts/game/Template\n");
        WriteContent("data_template_localisation.yaml",
                     "components:\n  LocalisationDataStorage: { asset: texts/template }\n");
        WriteContent("data_game_localisation.yaml",
                     "components:\n  LocalisationDataStorage: { asset: texts/game }\n");
        // The fixture's constructor has already set en_US, so this has to come after it, and
        // before Begin for the start to see it.
        app->GetServices().Set(std::make_shared<Torvane::DeviceLocale>(Torvane::DeviceLocale{"de_DE"}));
        // Without this a first session would wait about four seconds for the remote configuration,
        // longer than the 30 frames Begin runs by default.
        remote->ready = true;
        // A failing ASSERT returns from the enclosing function, which is why this method returns
        // void.
        ASSERT_NE(Begin(), nullptr);
        data = Current()->DataManager();
        ASSERT_NE(data, nullptr);
    }
    Template::TemplateDataManager* data = nullptr;
};

TEST_F(TemplateDataTest, ALanguageBothTablesHoldIsTakenAndTheGameTableWins) {
    StartWith("en-us,de", "en-us,de");
    EXPECT_EQ(data->Language(), "de");
    EXPECT_EQ(data->LanguageCode(), "de-DE");
    // Both tables hold this key: the game's German cell is "Spiel", the template's is "template".
    EXPECT_EQ(data->ConvertLocalisationText("loc_template_both"), "Spiel");
    EXPECT_EQ(data->ConvertLocalisationText("loc_template_only"), "nur Vorlage");
    // A key that neither table holds comes back unchanged.
    EXPECT_EQ(data->ConvertLocalisationText("loc_nowhere"), "loc_nowhere");
    ASSERT_EQ(data->LanguageNameMap().size(), 2u);
    EXPECT_EQ(data->LanguageNameMap()[1], (std::pair<std::string, std::string>{"de", "Deutsch"}));
}

TEST_F(TemplateDataTest, ALanguageTheTemplateLacksFallsBackToEnglish) {
    // German is only in the game's table and French only in the template's, which leaves English
    // as the one language in both.
    StartWith("en-us,fr", "en-us,de");
    EXPECT_EQ(data->Language(), "en");
    EXPECT_EQ(data->LanguageCode(), "en-US");
    EXPECT_EQ(data->ConvertLocalisationText("loc_template_both"), "game");
    EXPECT_THROW(data->LoadRemoteData({}), Engine::NotSupportedError);
}

TEST(RuntimeConfigurationTest, TheDeepLinkSchemeIsThePrefixAndIdentifierInLowerCase) {
    Template::RuntimeConfiguration configuration;
    EXPECT_EQ(configuration.logoSplashPrefab, "LogoSplash/prefab_logosplash");
    EXPECT_EQ(configuration.deepLinkIdentifier, "");
    EXPECT_EQ(configuration.advertConfiguration.noInterstitialSegmentList.size(), 12u);
    EXPECT_FALSE(configuration.DeepLinkSchemeValid());
    configuration.deepLinkSchemePrefix = "Vantrel";
    // A prefix alone already yields a scheme, "vantrel", but it is not valid until the identifier
    // is filled in too.
    EXPECT_FALSE(configuration.DeepLinkSchemeValid());
    EXPECT_EQ(configuration.DeepLinkScheme(), "vantrel");
    configuration.deepLinkIdentifier = "BASE";
    EXPECT_TRUE(configuration.DeepLinkSchemeValid());
    EXPECT_EQ(configuration.DeepLinkScheme(), "vantrelbase");
}

} // namespace
