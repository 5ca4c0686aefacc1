#pragma once

#include "engine/object/DataAsset.h"
#include "template/analytics/AttributionSettings.h"
#include "template/experiments/TemplateExperimentDefaults.h"

#include <string>
#include <vector>

namespace Template {

/// The advert service's identifiers per platform and the segments that see no interstitials or banners.
struct AdvertConfiguration {
    std::string advertisingIdIos;
    std::string advertisingSecretIos;
    std::string bannerIdIos;
    std::string interstitialIdIos;
    std::string rewardedIdIos;
    std::string advertisingIdAndroid;     // the application id
    std::string advertisingSecretAndroid; // the security token: a setting, never logged
    std::string bannerIdAndroid;          // comma-separated unit lists
    std::string interstitialIdAndroid;
    std::string rewardedIdAndroid;
    std::string mediationSdkKey; // the mediation account's key: a setting, never logged
    std::vector<std::string> noInterstitialSegmentList = DefaultNoInterstitialSegments();

    [[nodiscard]] static std::vector<std::string> DefaultNoInterstitialSegments();
    static void Describe(Engine::RecordBuilder<AdvertConfiguration>& record);
};

/// Switches of game features; authored, read by nothing in this game.
struct GameSettingsConfiguration {
    bool neverDisplayLogo = false;
    bool firstSessionOnlyLogo = false;
    bool disableLogoAfterPlay = false;
    bool disableScoreDisplay = false;
    bool autoStartGame = false;
    bool autoRestartGame = false;
    bool allowBonus = false;
    bool disableReview = false;
    bool showSettings = true;
    bool enableSound = true;
    bool enableMusic = false;
    bool showPlayerName = false;

    static void Describe(Engine::RecordBuilder<GameSettingsConfiguration>& record);
};

/// The game's settings that the template reads at start: addresses, keys and ids of the outside
/// services, the experiment defaults and the logo splash. Loaded from `RuntimeConfigurationName`.
class RuntimeConfiguration : public Engine::DataAsset {
    VANTREL_TYPE(RuntimeConfiguration, Engine::DataAsset)
public:
    enum class ExperimentPhase {
        Alpha = 0,
        Bravo,
        Charlie,
        Delta,
        Echo,
        Foxtrot,
        Golf,
        Hotel,
        India,
        Juliett,
        Kilo,
        Lima,
        Mike,
        November,
        Oscar,
        Papa,
        Quebec,
        Romeo,
        Sierra,
        Tango,
        Uniform,
        Victor,
        Whiskey,
        XRay,
        Yankee,
        Zulu
    };
    enum class BannerPosition { Bottom = 0, Top = 1, Deprecated = 2 };
    enum class BannerVisibility { Always = 0, OnlyInMenu = 1, Never = 2, Deprecated = 3 };
    enum class Orientation { Portrait = 0, Landscape = 1 };
    enum class BannerSetting { Default = 0, Bottom = 1, Top = 2, Disabled = 3 };

    static constexpr const char* RuntimeConfigurationName = "configuration/runtimeconfiguration";
    static constexpr const char* DefaultLogoSplashPrefab = "LogoSplash/prefab_logosplash";

    /// Loads the asset afresh; null when the content has none.
    [[nodiscard]] static RuntimeConfiguration* GetInstance();

    /// The prefix and the identifier, lower-cased.
    [[nodiscard]] std::string DeepLinkScheme() const;
    [[nodiscard]] bool DeepLinkSchemeValid() const;
    [[nodiscard]] const std::string& SurveyUrl() const { return surveyUrl; }
    [[nodiscard]] const std::string& SurveyKey() const { return surveyKey; }
    [[nodiscard]] const Template::AdvertConfiguration& GetAdvertConfiguration() const {
        return advertConfiguration;
    }

    std::string discordUrl;
    std::string facebookUrl;
    std::string instagramUrl;
    std::string twitterUrl;
    std::string supportEmail;
    std::string gdprRequestEmail; // the mailbox of the players' data requests
    std::string supportUrl;
    std::string facebookReferrerKey; // hexadecimal
    std::string storePageUrl; // the game's page in its store; "{id}" stands for the package's identifier
    std::string surveyUrl;
    std::string surveyKey;
    std::string testSurveyUrl;
    std::string testSurveyKey;
    ExperimentPhase experimentPhase = ExperimentPhase::Alpha;
    std::string houseAdvertsApiKey;
    std::string mixpanelToken;
    std::string deepLinkIdentifier;
    std::string deepLinkSchemePrefix;
    std::string applicationIdentfierPrefix;
    std::vector<std::string> deepLinkIdentifierWhitelist;
    std::string googleAppId;
    std::string googleLeaderboardId;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    BannerVisibility bannerVisibility = BannerVisibility::Always;
    bool continueBannerSettingSet = false;
    bool launchBannerSettingSet = false;
    Orientation orientation = Orientation::Portrait;
    bool loadEditorSaveGame = false;
    BannerSetting launchBannerSetting = BannerSetting::Default;
    BannerSetting menuBannerSetting = BannerSetting::Default;
    BannerSetting gameBannerSetting = BannerSetting::Default;
    BannerSetting continueBannerSetting = BannerSetting::Default;
    std::string logoSplashPrefab = DefaultLogoSplashPrefab;
    std::string tenjinApiKey;
    Template::AdvertConfiguration advertConfiguration;
    AttributionSettings attribution;
    TemplateExperimentDefaults experimentDefaults;
    GameSettingsConfiguration gameSettings;

    static void Describe(Engine::TypeBuilder<RuntimeConfiguration>& type);
};

/// The template's own settings: the devices that get test adverts.
class TemplateConfiguration : public Engine::DataAsset {
    VANTREL_TYPE(TemplateConfiguration, Engine::DataAsset)
public:
    static constexpr const char* TemplateConfigurationName = "configuration/templateconfiguration";

    /// Loads the asset afresh; null when the content has none.
    [[nodiscard]] static TemplateConfiguration* GetInstance();

    int versionNumber = 1;
    std::vector<std::string> adMobTestDevices;

    static void Describe(Engine::TypeBuilder<TemplateConfiguration>& type);
};

} // namespace Template
