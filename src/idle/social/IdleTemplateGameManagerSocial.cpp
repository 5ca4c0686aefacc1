// The survey, review and community prompts: when each is due, how often it was seen, the survey
// reward paid when the survey service sends the player back, and the device's rate-this-app prompt.

#include "core/util/UriExtensions.h"
#include "data/device/DeviceHelper.h"
#include "data/localisation/LocalisationHelper.h"
#include "data/save/SaveGameManager.h"
#include "engine/app/Application.h"
#include "idle/hud/MainMenuPanel.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/rows/MetaDataStorageIdleGlobals.h"
#include "platform/device/RatePrompt.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "template/config/RuntimeConfiguration.h"
#include "template/data/TemplateDataManager.h"
#include "template/initialiser/BaseTemplateInitialiser.h"

#include <cctype>
#include <cmath>
#include <fmt/format.h>
#include <memory>
#include <openssl/evp.h>

namespace Template {

namespace {

/// Characters of a balance written as a whole number.
std::size_t WholeDigits(double value) { return fmt::format("{:.0f}", value).size(); }

// The cast to unsigned char matters: std::tolower is undefined for negative values, which a plain
// char can hold for bytes above 127.
std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

/// The host and the path of "scheme://host/path?query#fragment".
std::pair<std::string, std::string> HostAndPath(const std::string& link) {
    const std::size_t scheme = link.find("://");
    if (scheme == std::string::npos)
        return {};
    const std::size_t start = scheme + 3;
    // The query and fragment are cut off before the slash is searched for, so a slash inside a
    // query value cannot be taken for the start of the path.
    const std::size_t end = link.find_first_of("?#", start);
    const std::string rest = link.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const std::size_t slash = rest.find('/');
    if (slash == std::string::npos)
        return {rest, "/"};
    return {rest.substr(0, slash), rest.substr(slash)};
}

// Text made up of white space alone comes back empty; otherwise only the ends are cut and inner
// spaces stay.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

::Platform::IRatePrompt* RatePrompt() {
    // The result is null where the application has no such service, so callers test it before use.
    return Engine::Application::Current().GetServices().Find<::Platform::IRatePrompt>();
}

} // namespace

int IdleTemplateGameManager::ReviewLastSeenDay() {
    // The first launch day is the fallback, so a new player counts as having seen the review that
    // day and is not asked before a later one.
    return SaveGameManager().GetInt(ReviewLastSeenDayKey, FirstLaunchDay());
}
void IdleTemplateGameManager::SetReviewLastSeenDay(int day) {
    SaveGameManager().SetInt(ReviewLastSeenDayKey, day);
}
int IdleTemplateGameManager::SurveyLastSeenDay() {
    return SaveGameManager().GetInt(SurveyLastSeenDayKey, FirstLaunchDay());
}
void IdleTemplateGameManager::SetSurveyLastSeenDay(int day) {
    SaveGameManager().SetInt(SurveyLastSeenDayKey, day);
}
int IdleTemplateGameManager::SurveySeenCount() { return SaveGameManager().GetInt(SurveySeenCountKey, 0); }
void IdleTemplateGameManager::SetSurveySeenCount(int count) {
    SaveGameManager().SetInt(SurveySeenCountKey, count);
}
bool IdleTemplateGameManager::SurveyRewardGiven() {
    return SaveGameManager().GetBoolean(SurveyRewardGivenKey, false);
}
void IdleTemplateGameManager::SetSurveyRewardGiven(bool given) {
    SaveGameManager().SetBoolean(SurveyRewardGivenKey, given);
}
bool IdleTemplateGameManager::SeenJoinDiscord() {
    return SaveGameManager().GetBoolean(SeenJoinDiscordKey, false);
}
void IdleTemplateGameManager::SetSeenJoinDiscord(bool seen) {
    SaveGameManager().SetBoolean(SeenJoinDiscordKey, seen);
}

// Prompts when a rising balance gains digits and ends on 1, 4, 7, 10 and so on, that is, on
// entering a new group of thousands. Going from 999 to 1000 moves from 3 digits to 4, and 4 % 3 is
// 1, so it prompts. A jump from 999 to 10000 ends on 5 digits and does not.
void IdleTemplateGameManager::OnCurrencyChangedReview(double from, double to) {
    // Written as a negated comparison so that a NaN on either side also ends here.
    if (!(to > from))
        return;
    const std::size_t digits = WholeDigits(to);
    if (digits % 3 == 1 && WholeDigits(from) < digits)
        ShowSocialDialog();
}

// Offers at most one prompt per occasion. The survey goes first; if it declines, either the
// community invitation or the review follows, never both.
void IdleTemplateGameManager::ShowSocialDialog() {
    if (!mainMenuPanel)
        return; // every prompt is a state of the HUD
    if (ShowSurveyDialog())
        return;
    // The community invitation needs an address to open: without one the review takes its turn.
    const bool inviteToCommunity =
        !RuntimeConfiguration().discordUrl.empty() && HasBeenOffline() && !SeenJoinDiscord();
    // A day or a flag is saved only when the panel reports that it showed the prompt, so a refused
    // prompt stays due for a later occasion.
    if (!inviteToCommunity) {
        if (ReviewLastSeenDay() != CurrentDay() && mainMenuPanel && mainMenuPanel->ShowReview())
            SetReviewLastSeenDay(CurrentDay());
    } else if (ShowJoinDiscord()) {
        SetSeenJoinDiscord(true);
    }
}

bool IdleTemplateGameManager::ShowJoinDiscord() { return mainMenuPanel && mainMenuPanel->ShowJoinDiscord(); }

// True means that the survey claims this occasion, not that it was shown; false lets
// ShowSocialDialog go on to the other prompts.
bool IdleTemplateGameManager::ShowSurveyDialog() {
    if (!SupportsSurvey())
        return false;
    if (SurveyLastSeenDay() == CurrentDay() || SurveyRewardGiven())
        return false;
    // With a first launch on day 10, days 10 to 12 are refused and day 13 is the earliest. The
    // count is tested before it is raised, so counts 0, 1 and 2 pass and the survey shows three
    // times at most.
    if (CurrentDay() - FirstLaunchDay() <= 2 || SurveySeenCount() > 2)
        return false;
    // The survey keeps its turn while another state shows: no other prompt takes this occasion.
    if (!mainMenuPanel || !mainMenuPanel->ShowSurveyDialog())
        return true;
    AnalyticsManager().LogDesignEvent(static_cast<float>(CurrentDay() - FirstLaunchDay()),
                                      {"Survey", "Offer"});
    // Recorded only after the panel accepted the dialog, so an occasion on which it could not show
    // uses up neither the day nor one of the three showings.
    SetSurveyLastSeenDay(CurrentDay());
    SetSurveySeenCount(SurveySeenCount() + 1);
    return true;
}

// The token is the player id encrypted with AES-256 in ECB mode and written as hex. No IV or
// random part enters, so the same id and key give the same token every time, which is what lets
// OnSurveyDeepLink compare strings.
std::optional<std::string> IdleTemplateGameManager::SurveyToken(const std::string& playerId,
                                                                const std::string& key) {
    // The key is 256 bits of ASCII; anything else cannot have made a token, so no link matches.
    if (key.size() != 32)
        return std::nullopt;
    // The deleter frees the cipher context on every way out, including the early returns below.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            &EVP_CIPHER_CTX_free);
    if (!context || EVP_EncryptInit_ex(context.get(), EVP_aes_256_ecb(), nullptr,
                                       reinterpret_cast<const unsigned char*>(key.data()), nullptr) != 1)
        return std::nullopt;
    // Padding makes the output longer than the input by 1 to 16 bytes, hence the extra block. An
    // id of 10 bytes becomes 16 bytes, or 32 hex digits; one of 16 bytes becomes 32 bytes, or 64
    // digits.
    std::vector<unsigned char> output(playerId.size() + 16);
    int written = 0, last = 0;
    if (EVP_EncryptUpdate(context.get(), output.data(), &written,
                          reinterpret_cast<const unsigned char*>(playerId.data()),
                          static_cast<int>(playerId.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), output.data() + written, &last) != 1)
        return std::nullopt;
    // Two lower-case digits per byte, with a leading zero where needed; the caller lowers the
    // link's token to match.
    std::string hex;
    for (int i = 0; i < written + last; ++i)
        hex += fmt::format("{:02x}", output[static_cast<std::size_t>(i)]);
    return hex;
}

// Pays the survey reward once, and returns true only for the link that caused the payment. A wrong
// host or path, a missing token, a reward already given or a token for another player id all
// return false and change nothing.
bool IdleTemplateGameManager::OnSurveyDeepLink(const std::string& link) {
    const auto [host, path] = HostAndPath(link);
    std::string token;
    if (host != "survey" || path != "/complete" || !Torvane::UriExtensions::GetQuery(link, "token", token) ||
        SurveyRewardGiven())
        return false;
    const std::optional<std::string> expected = SurveyToken(PlayerId(), RuntimeConfiguration().SurveyKey());
    if (!expected || *expected != Lower(token))
        return false;
    // The change is shared so that a listener can hold on to it after this function returns, for
    // instance until its own display is ready.
    auto reward = std::make_shared<DeferredHardCurrencyChange>(*this, Globals().surveyHardCurrencyReward);
    if (!SurveyRewardHasCompleted.Empty())
        SurveyRewardHasCompleted.Invoke(reward);
    // Set whether or not anyone listened. From here on further links are turned down, and
    // ShowSurveyDialog stops offering the survey.
    SetSurveyRewardGiven(true);
    AnalyticsManager().LogDesignEvent(static_cast<float>(CurrentDay() - FirstLaunchDay()),
                                      {"Survey", "Complete"});
    return true;
}

void IdleTemplateGameManager::InitialiseRateApp() {
    ::Platform::IRatePrompt* prompt = RatePrompt();
    if (!prompt)
        return;
    // Takes a bare key, turns it into the localisation format and trims the result, so stray
    // spaces or line breaks in the translations do not reach the prompt.
    const auto text = [this](const char* key) {
        return Trimmed(
            DataManager().ConvertLocalisationText(Torvane::LocalisationHelper::FormatLocalisationKey(key)));
    };
    ::Platform::RatePromptSettings settings;
    settings.storePage = RuntimeConfiguration().storePageUrl;
    // Only the first "{id}" is replaced, and 4 is the length of that marker. Without package
    // information it is replaced by nothing, so the marker itself never stays in that place.
    if (const std::size_t at = settings.storePage.find("{id}"); at != std::string::npos) {
        const auto* package = Engine::Application::Current().GetServices().Find<Torvane::PackageInfo>();
        settings.storePage.replace(at, 4, package ? package->identifier : std::string());
    }
    settings.title = text("idle_rate_title");
    settings.message = text("idle_rate_message");
    settings.rateButton = text("idle_rate_ok");
    settings.postponeButton = text("idle_rate_postpone");
    settings.rejectButton = text("idle_rate_reject");
    // The game decides when to ask, so the prompt's own conditions are met at once.
    settings.minimumSessions = 0;
    settings.minimumCustomEvents = 0;
    settings.secondsAfterInstall = 0;
    settings.secondsAfterLaunch = 0;
    settings.secondsAfterPostpone = 0;
    settings.requiresInternet = true;
    settings.useSystemReview = false;
    settings.debug = false;
    prompt->Configure(settings);
}

void IdleTemplateGameManager::ShowRatePrompt() {
    if (::Platform::IRatePrompt* prompt = RatePrompt())
        prompt->Show(true);
}

void IdleTemplateGameManager::SetupSurveyReward() {
    // The action holds a Ref instead of a bare this, and looks the manager up at each link, so a
    // link that arrives after the manager is gone does nothing.
    TemplateInitialiser().RegisterDeepLinkAction(
        [self = Engine::Ref<IdleTemplateGameManager>(*this)](const std::string& link, bool) {
            if (IdleTemplateGameManager* live = self.Get())
                live->OnSurveyDeepLink(link);
        });
}

} // namespace Template
