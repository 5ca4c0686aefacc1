/*
 * Describes the configuration records and assets to the engine and loads the two assets by name.
 * The Describe functions pair a name with a member pointer, and RuntimeConfiguration nests
 * AdvertConfiguration and GameSettingsConfiguration as fields that have Describe functions of
 * their own. Both GetInstance functions go through the resources of the current application, so
 * one must exist before they are called. The deep link helpers derive their results from two of
 * the loaded strings and change nothing.
 */
#include "template/config/RuntimeConfiguration.h"

#include "data/localisation/TextCase.h"
#include "engine/app/Application.h"
#include "engine/content/Resources.h"
#include "engine/types/Register.h"

// The enumerator lists below repeat the enums of the header, in the same order. An enumerator
// added in the header has to be added here as well.
VANTREL_REGISTER(Template::RuntimeConfiguration)
VANTREL_REGISTER(Template::TemplateConfiguration)
VANTREL_ENUM(Template::RuntimeConfiguration::ExperimentPhase, Alpha, Bravo, Charlie, Delta, Echo, Foxtrot,
             Golf, Hotel, India, Juliett, Kilo, Lima, Mike, November, Oscar, Papa, Quebec, Romeo, Sierra,
             Tango, Uniform, Victor, Whiskey, XRay, Yankee, Zulu)
VANTREL_ENUM(Template::RuntimeConfiguration::BannerPosition, Bottom, Top, Deprecated)
VANTREL_ENUM(Template::RuntimeConfiguration::BannerVisibility, Always, OnlyInMenu, Never, Deprecated)
VANTREL_ENUM(Template::RuntimeConfiguration::Orientation, Portrait, Landscape)
VANTREL_ENUM(Template::RuntimeConfiguration::BannerSetting, Default, Bottom, Top, Disabled)

namespace Template {

// This is the default initialiser of noInterstitialSegmentList, so a freshly built
// AdvertConfiguration starts with these twelve segments rather than with an empty list. Each call
// returns a new vector, so changing one configuration's list leaves the others alone.
std::vector<std::string> AdvertConfiguration::DefaultNoInterstitialSegments() {
    // The names are all lower case, without separators. Only the us and tier1 groups have a day1
    // entry; apac, tier2 and row have paying and engaging alone.
    return {"uspaying",      "usengaging", "usday1",      "apacpaying",    "apacengaging", "tier1paying",
            "tier1engaging", "tier1day1",  "tier2paying", "tier2engaging", "rowpaying",    "rowengaging"};
}

void AdvertConfiguration::Describe(Engine::RecordBuilder<AdvertConfiguration>& record) {
    using A = AdvertConfiguration;
    // The compiler checks the member pointer but not the string beside it, and a member left out
    // of the chain still compiles. A new setting therefore needs its line here as well as in the
    // struct.
    record.Field("advertisingIdIos", &A::advertisingIdIos)
        .Field("advertisingSecretIos", &A::advertisingSecretIos)
        .Field("bannerIdIos", &A::bannerIdIos)
        .Field("interstitialIdIos", &A::interstitialIdIos)
        .Field("rewardedIdIos", &A::rewardedIdIos)
        .Field("advertisingIdAndroid", &A::advertisingIdAndroid)
        .Field("advertisingSecretAndroid", &A::advertisingSecretAndroid)
        .Field("bannerIdAndroid", &A::bannerIdAndroid)
        .Field("interstitialIdAndroid", &A::interstitialIdAndroid)
        .Field("rewardedIdAndroid", &A::rewardedIdAndroid)
        .Field("mediationSdkKey", &A::mediationSdkKey)
        .Field("noInterstitialSegmentList", &A::noInterstitialSegmentList);
}

void GameSettingsConfiguration::Describe(Engine::RecordBuilder<GameSettingsConfiguration>& record) {
    using G = GameSettingsConfiguration;
    // Only names and members are tied together here. The starting values come from the header,
    // where showSettings and enableSound are true and the other switches false.
    record.Field("neverDisplayLogo", &G::neverDisplayLogo)
        .Field("firstSessionOnlyLogo", &G::firstSessionOnlyLogo)
        .Field("disableLogoAfterPlay", &G::disableLogoAfterPlay)
        .Field("disableScoreDisplay", &G::disableScoreDisplay)
        .Field("autoStartGame", &G::autoStartGame)
        .Field("autoRestartGame", &G::autoRestartGame)
        .Field("allowBonus", &G::allowBonus)
        .Field("disableReview", &G::disableReview)
        .Field("showSettings", &G::showSettings)
        .Field("enableSound", &G::enableSound)
        .Field("enableMusic", &G::enableMusic)
        .Field("showPlayerName", &G::showPlayerName);
}

// No pointer is kept between calls, so code that reads several settings does better to hold the
// result than to call again. Test it for null before use.
RuntimeConfiguration* RuntimeConfiguration::GetInstance() {
    return Engine::Application::Current().GetResources().Load<RuntimeConfiguration>(RuntimeConfigurationName);
}

// Joins the two parts with no separator and lower-cases the whole: prefix "Game" and identifier
// "One" give "gameone". Empty parts are not refused here, so ask DeepLinkSchemeValid first.
std::string RuntimeConfiguration::DeepLinkScheme() const {
    return Torvane::ToLowerInvariant(deepLinkSchemePrefix + deepLinkIdentifier);
}

// Both parts must be present. With prefix "game" and an empty identifier this is false, although
// DeepLinkScheme would still return "game". Only emptiness is tested, not which characters the
// parts hold.
bool RuntimeConfiguration::DeepLinkSchemeValid() const {
    return !deepLinkSchemePrefix.empty() && !deepLinkIdentifier.empty();
}

void RuntimeConfiguration::Describe(Engine::TypeBuilder<RuntimeConfiguration>& type) {
    using R = RuntimeConfiguration;
    // Each string repeats the spelling of its member exactly, so renaming a member means changing
    // both halves of its line.
    type.Field("discordUrl", &R::discordUrl)
        .Field("facebookUrl", &R::facebookUrl)
        .Field("instagramUrl", &R::instagramUrl)
        .Field("twitterUrl", &R::twitterUrl)
        .Field("supportEmail", &R::supportEmail)
        .Field("gdprRequestEmail", &R::gdprRequestEmail)
        .Field("supportUrl", &R::supportUrl)
        .Field("facebookReferrerKey", &R::facebookReferrerKey)
        .Field("surveyUrl", &R::surveyUrl)
        .Field("surveyKey", &R::surveyKey)
        .Field("storePageUrl", &R::storePageUrl)
        .Field("testSurveyUrl", &R::testSurveyUrl)
        .Field("testSurveyKey", &R::testSurveyKey)
        .Field("experimentPhase", &R::experimentPhase)
        .Field("houseAdvertsApiKey", &R::houseAdvertsApiKey)
        .Field("mixpanelToken", &R::mixpanelToken)
        .Field("deepLinkIdentifier", &R::deepLinkIdentifier)
        .Field("deepLinkSchemePrefix", &R::deepLinkSchemePrefix)
        .Field("applicationIdentfierPrefix", &R::applicationIdentfierPrefix)
        .Field("deepLinkIdentifierWhitelist", &R::deepLinkIdentifierWhitelist)
        .Field("googleAppId", &R::googleAppId)
        .Field("googleLeaderboardId", &R::googleLeaderboardId)
        .Field("bannerPosition", &R::bannerPosition)
        .Field("bannerVisibility", &R::bannerVisibility)
        .Field("continueBannerSettingSet", &R::continueBannerSettingSet)
        .Field("launchBannerSettingSet", &R::launchBannerSettingSet)
        .Field("orientation", &R::orientation)
        .Field("loadEditorSaveGame", &R::loadEditorSaveGame)
        .Field("launchBannerSetting", &R::launchBannerSetting)
        .Field("menuBannerSetting", &R::menuBannerSetting)
        .Field("gameBannerSetting", &R::gameBannerSetting)
        .Field("continueBannerSetting", &R::continueBannerSetting)
        .Field("logoSplashPrefab", &R::logoSplashPrefab)
        .Field("tenjinApiKey", &R::tenjinApiKey)
        .Field("advertConfiguration", &R::advertConfiguration)
        .Field("attribution", &R::attribution)
        .Field("experimentDefaults", &R::experimentDefaults)
        .Field("gameSettings", &R::gameSettings);
}

TemplateConfiguration* TemplateConfiguration::GetInstance() {
    // Uses the same route as RuntimeConfiguration::GetInstance but another asset name, so either
    // asset can be absent while the other loads.
    return Engine::Application::Current().GetResources().Load<TemplateConfiguration>(
        TemplateConfigurationName);
}

void TemplateConfiguration::Describe(Engine::TypeBuilder<TemplateConfiguration>& type) {
    type.Field("versionNumber", &TemplateConfiguration::versionNumber)
        .Field("adMobTestDevices", &TemplateConfiguration::adMobTestDevices);
}

} // namespace Template
